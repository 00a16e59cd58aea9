#pragma once
// The letter wheel of the game screen: the wheel disc, the 18 slot anchors (3, 4, 5 and 6 letters),
// the six slot holders with their bubble, highlight (child 1) and letter slot "CTextBox1".."6",
// and the built word "SelectedText" on its plate above the wheel.
#include "platform/GameObject.h"
#include "platform/World.h"
#include "scenes/SceneKit.h"

namespace ww {

class LevelHandler;
class MatchingScript;

namespace wheel {
inline constexpr Vec3 kCentre{0, -500, 0};
inline constexpr float kDisc = 620;
inline constexpr float kRadius = 215;
inline constexpr float kBubble = 176;
inline constexpr float kLetterSize = 110;
inline constexpr Vec3 kWordAt{0, -130, 0};
// The plate's own size; its x scale grows 0.15 per letter, so one letter is 84 units wide.
inline constexpr Vec2 kPlate{560, 170};
}  // namespace wheel

void buildLetterWheel(World& world, GameObject& parent, LevelHandler& level, MatchingScript& matching,
                      const ThemePalette& palette);

}  // namespace ww
