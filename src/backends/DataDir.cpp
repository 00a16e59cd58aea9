/*
 * Picks the default data directory from the environment and creates a directory path level by
 * level; an empty path, the sign that no default was found, comes back as an error.
 */
#include "backends/DataDir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace ww {

namespace {
bool isDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

std::string defaultDataDir() {
  // Relative values of XDG_DATA_HOME are to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/wordwheel";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/wordwheel";
  return std::string();
}

bool createDataDir(const std::string& dir, std::string& error) {
  if (dir.empty()) {
    error = "no data directory: set HOME or XDG_DATA_HOME, or pass --data-dir";
    return false;
  }
  // For "/a/b" this tries "/a", then "/a/b". Searching from index 1 skips the leading slash.
  for (size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string prefix = slash == std::string::npos ? dir : dir.substr(0, slash);
    // EEXIST passes because another process may have made the folder since the check; the test
    // after the loop catches a final path that is no directory.
    if (!prefix.empty() && !isDirectory(prefix) && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
      error = "cannot create data directory " + prefix + ": " + std::strerror(errno);
      return false;
    }
    if (slash == std::string::npos) break;
  }
  if (!isDirectory(dir)) {
    error = "data directory " + dir + " is not a directory";
    return false;
  }
  return true;
}

}  // namespace ww
