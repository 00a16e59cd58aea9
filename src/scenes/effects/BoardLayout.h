#pragma once
// Lays out the answer boxes the level placed. Once the level's set-up has placed its panels (on
// creation, before any first frame reads where a box is), the holder of the layout in play
// ("lessthensix" for the small panels, "GreaterSix" for the six-row panel) is scaled and moved so
// that its shown boxes, with room for the gift markers whether they show or not, fill the band
// between the top bar and the praise caption, up to a largest box, centred in it. The panels keep
// the places the level gave them inside the holder. On the first level of a fresh store the band
// keeps a strip free under the boxes for the onboarding line.
//
//   canvas.add<BoardLayout>().level = &level;   // created after the LevelHandler
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "play/BoardBand.h"

namespace ww {

class LevelHandler;

class BoardLayout : public Behaviour {
 public:
  // The band the boxes may fill, in canvas units: under the top bar (its lower edge is at 760) and
  // over the praise caption and the word plate, with a margin at each side of the screen.
  static constexpr float kTop = 740;
  static constexpr float kBottom = BoardBand::kFloor + 20;
  static constexpr float kHalfWidth = 510;
  // No box grows beyond the wheel's letter bubbles.
  static constexpr float kLargestBox = 170;
  // Kept free under the boxes while the onboarding line shows there.
  static constexpr float kOnboardingStrip = 120;

  Handle<LevelHandler> level;

  void onCreate() override;

  // Where the holder goes: its scale, and the canvas point its boxes' middle moves to.
  struct Fit {
    float scale = 1;
    Vec3 centre{};
  };
  // The fit of content `width` x `height` (holder units) whose largest box is `box` wide.
  static Fit fitFor(float width, float height, float box, bool onboarding);

 private:
  void layOut(GameObject& holder, bool onboarding);
};

}  // namespace ww
