#pragma once
// The desktop front end's entry points. src/app/DesktopLoop.cpp defines them when the program is
// built with SDL (WORDWHEEL_HAVE_SDL); DesktopLoopFallback.cpp stands in otherwise.
//
//   if (options.demoDir.empty()) return runDesktop(options);
//   return runDemo(options, options.demoDir);
#include <memory>
#include <string>

#include "app/ProgramOptions.h"
#include "platform/Screenshotter.h"

namespace ww {

// Plays the game in a window until it is closed; returns the exit status.
int runDesktop(const ProgramOptions& options);
// Plays the demo, writing its screenshots to dir; returns the exit status.
int runDemo(const ProgramOptions& options, const std::string& dir);
// The software renderer the `screenshot` script command draws with; nullptr when none is built in.
std::unique_ptr<Screenshotter> makeScreenshotter();

}  // namespace ww
