// Stands in for the desktop front end in a build without SDL.
#ifndef WORDWHEEL_HAVE_SDL

#include <cstdio>

#include "app/DesktopLoop.h"

namespace ww {

int runDesktop(const ProgramOptions&) {
  std::fprintf(stderr, "wordwheel: the windowed game is not built in (try --headless --script FILE)\n");
  return 2;
}

std::unique_ptr<Screenshotter> makeScreenshotter() { return nullptr; }

}  // namespace ww

#endif
