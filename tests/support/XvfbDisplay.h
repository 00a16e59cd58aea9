#pragma once
// An X server of the test's own: Xvfb on a display it chooses itself (-displayfd), with DISPLAY pointing at it while it
// lives (the display the test process had is put back after). ok() is false when Xvfb is not
// installed or did not start; tests then skip. Under the sanitizers, what is allocated while it
// lives is left out of the leak check: the X and D-Bus libraries SDL's video loads keep memory to
// the end that is not the game's (the drawing code itself is leak-checked on surfaces).
//
//   XvfbDisplay display;
//   if (!display.ok()) GTEST_SKIP() << display.why();
#include <sys/types.h>

#include <string>

namespace ww::test {

class XvfbDisplay {
 public:
  explicit XvfbDisplay(int width = 1100, int height = 2000);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool ok() const { return pid_ > 0 && why_.empty(); }
  const std::string& why() const { return why_; }
  const std::string& name() const { return name_; }
  // What xdotool prints for `args` (on the display DISPLAY names: this one while it lives).
  static std::string xdotoolSays(const std::string& args);

 private:
  pid_t pid_ = -1;
  std::string name_, why_, previous_;
  bool hadPrevious_ = false;
};

}  // namespace ww::test
