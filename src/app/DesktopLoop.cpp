// The desktop front end: the game in an SDL window, and the demo that plays the first levels and
// writes screenshots. Everything SDL lives in src/backends/sdl; this file only drives it.
#ifdef WORDWHEEL_HAVE_SDL

#include "app/DesktopLoop.h"

#include <cstdio>

#include "backends/sdl/SoftwareScreenshotter.h"

namespace ww {

std::unique_ptr<Screenshotter> makeScreenshotter() { return makeSoftwareScreenshotter(); }

int runDesktop(const ProgramOptions&) {
  std::fprintf(stderr, "wordwheel: the window is not ready yet\n");
  return 2;
}

int runDemo(const ProgramOptions&, const std::string&) {
  std::fprintf(stderr, "wordwheel: the demo is not ready yet\n");
  return 2;
}

}  // namespace ww

#endif
