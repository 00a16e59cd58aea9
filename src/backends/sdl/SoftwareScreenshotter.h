#pragma once
// Screenshots with SDL's software renderer on a memory surface: no window, no display and no
// video driver are needed. The picture is the world's window size unless a size is given (the
// canvas is letterboxed onto it exactly as in a window of that size).
//
//   auto shots = makeSoftwareScreenshotter();
//   shots->write(world, "menu.png", error);
#include <memory>

#include "platform/Screenshotter.h"

namespace ww {

std::unique_ptr<Screenshotter> makeSoftwareScreenshotter(int width = 0, int height = 0);

}  // namespace ww
