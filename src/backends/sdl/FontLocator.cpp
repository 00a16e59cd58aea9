/*
 * Looks for the fonts directory by directory: searchDirs lists the candidates in order of
 * preference, and find stops at the first one holding the bold file.
 */
#include "backends/sdl/FontLocator.h"

#include <cstdlib>
#include <filesystem>

namespace ww {

namespace {
std::filesystem::path executableDir() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // An unreadable link gives an empty path, which searchDirs leaves out.
  return ec ? std::filesystem::path() : self.parent_path();
}

bool isFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}
}  // namespace

std::vector<std::string> FontLocator::searchDirs() {
  std::vector<std::string> dirs;
  if (const char* dir = std::getenv("WORDWHEEL_FONT_DIR"); dir && *dir) dirs.emplace_back(dir);
  if (const std::filesystem::path exe = executableDir(); !exe.empty()) dirs.push_back(exe.string());
  dirs.emplace_back(kSystemDir);
  return dirs;
}

FontFiles FontLocator::find() {
  FontFiles files;
  for (const std::string& dir : searchDirs()) {
    const std::filesystem::path bold = std::filesystem::path(dir) / kBoldName;
    // Bold decides: a directory with only the regular file is passed over, and regular is never
    // taken from a different directory than bold.
    if (!isFile(bold)) continue;
    files.bold = bold.string();
    const std::filesystem::path regular = std::filesystem::path(dir) / kRegularName;
    if (isFile(regular)) files.regular = regular.string();
    return files;
  }
  return files;
}

}  // namespace ww
