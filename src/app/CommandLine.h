#pragma once
// Reads the wordwheel command line.
//
//   std::string error;
//   std::optional<ProgramOptions> options = parseCommandLine({"--headless", "--script", "a.wws"}, error);
//   if (!options) std::cerr << "wordwheel: " << error << " (try --help)\n";
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramOptions.h"

namespace ww {

// The arguments after the program name; nullopt with a one-line reason for a bad command line.
std::optional<ProgramOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error);

// What --help prints.
std::string commandLineHelp();

}  // namespace ww
