#pragma once
// The meaning card of the game screen: "Meanings" (carrying MeaningCard, above the board and the
// wheel letters, below the dialogs) with the tap areas' holder "MeaningTaps" and the hidden card
// "MeaningCard" (its word "MeaningWord", part of speech "MeaningKind", definition "MeaningText").
#include "platform/GameObject.h"
#include "platform/World.h"
#include "scenes/SceneKit.h"

namespace ww {

class LevelHandler;

void buildMeaningCard(World& world, GameObject& canvas, LevelHandler& level, const ThemePalette& palette);

}  // namespace ww
