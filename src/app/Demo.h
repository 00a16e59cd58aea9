#pragma once
// The demo: the built-in script src/app/demo.wws played by the ScriptRunner on a fresh headless
// game, its screenshots in a directory, each tap and screenshot told on standard output.
//
//   return runDemo(options, options.demoDir);   // 0 played through; 1 it stopped; 2 no screenshots here
#include <string>

#include "app/ProgramOptions.h"

namespace ww {

int runDemo(const ProgramOptions& options, const std::string& dir);
// The built-in script, as src/app/demo.wws has it.
const char* demoScript();

}  // namespace ww
