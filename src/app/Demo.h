#pragma once
// The demo: the built-in script src/app/demo.wws played by the ScriptRunner on a fresh headless
// game, its screenshots in a directory, each tap and screenshot told on standard output.
//
//   const int status = runDemo(ProgramOptions{}, "shots");  // 0 played; 1 or 2 it stopped (why: on stderr)
#include <string>

#include "app/ProgramOptions.h"

namespace ww {

int runDemo(const ProgramOptions& options, const std::string& dir);
// The built-in script, as src/app/demo.wws has it.
const char* demoScript();

}  // namespace ww
