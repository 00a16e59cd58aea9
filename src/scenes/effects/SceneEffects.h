#pragma once
// The effects a scene builder adds: the fade-in of a scene that replaces another, and the coin
// count-up of a coin label with its flying coins.
//
//   addSceneFade(world, palette);
//   countCoins(coinsText, coinIcon, {&giftAmount});
#include <vector>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/World.h"
#include "scenes/SceneKit.h"

namespace ww {

class CoinCounter;

// A veil in the theme's backdrop that clears as the scene appears; nothing for the program's first
// scene, which replaces no other, nor while motion is turned down.
void addSceneFade(World& world, const ThemePalette& palette);
// Makes `label` count to each new coin value, with coins flying from the first active source (the
// canvas centre when none is) to `icon`, which pops as they land.
CoinCounter& countCoins(GameObject& label, GameObject& icon, std::vector<Handle<GameObject>> sources);

}  // namespace ww
