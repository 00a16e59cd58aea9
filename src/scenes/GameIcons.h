#pragma once
// The game's icons, drawn from a few strokes each: "pause", "play", "next", "shuffle", "bulb"
// (hint), "sound-on", "sound-off", "music-on", "music-off", "coin" (a rim and a star, for a disc of
// the coin's colour), "gift", "star", "lock", "back", "close", "cart", "home", "calendar", "check",
// "video", "settings", "paw", "menu". The scenes' images name them (Image::icon).
#include "platform/Icons.h"

namespace ww {

void registerGameIcons(Icons& icons);

}  // namespace ww
