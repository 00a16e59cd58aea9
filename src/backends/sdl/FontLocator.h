#pragma once
// Finds the game's font (DejaVu Sans Bold, and DejaVu Sans for regular text): first
// $WORDWHEEL_FONT_DIR, then beside the binary (a build tree or an unpacked copy can carry its own),
// then the system's fonts-dejavu-core directory, which is where an installed game finds it: the
// package depends on fonts-dejavu-core rather than carrying a copy.
#include <string>
#include <vector>

namespace ww {

struct FontFiles {
  std::string bold;     // empty when none was found
  std::string regular;  // may be empty
};

class FontLocator {
 public:
  static constexpr const char* kBoldName = "DejaVuSans-Bold.ttf";
  static constexpr const char* kRegularName = "DejaVuSans.ttf";
  static constexpr const char* kSystemDir = "/usr/share/fonts/truetype/dejavu";

  static FontFiles find();
  // The directories searched, in order.
  static std::vector<std::string> searchDirs();
};

}  // namespace ww
