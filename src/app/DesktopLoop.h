#pragma once
// The desktop front end's entry points. src/app/DesktopLoop.cpp defines them when the program is
// built with SDL (WORDWHEEL_HAVE_SDL); DesktopLoopFallback.cpp stands in otherwise.
//
//   return runDesktop(options);
#include <memory>
#include <string>

#include "app/ProgramOptions.h"
#include "platform/Screenshotter.h"

namespace ww {

// Plays the game in a window until it is closed; returns the exit status.
int runDesktop(const ProgramOptions& options);
// The software renderer the `screenshot` script command draws with; nullptr when none is built in.
std::unique_ptr<Screenshotter> makeScreenshotter();

}  // namespace ww
