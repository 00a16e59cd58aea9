#pragma once
// Where the game keeps its files.
//
//   std::string dir = defaultDataDir();           // $XDG_DATA_HOME/wordwheel or ~/.local/share/wordwheel
//   if (!createDataDir(dir, error)) ...           // mkdir -p, new folders 0700
#include <string>

namespace ww {

// "" when neither an absolute XDG_DATA_HOME nor HOME is set.
std::string defaultDataDir();

// Creates the directory and its missing parents (0700); false with a one-line reason when it
// cannot, or when something other than a directory is in the way.
bool createDataDir(const std::string& dir, std::string& error);

}  // namespace ww
