#include "scenes/GamePlayBoard.h"

#include <cmath>
#include <numbers>

#include "platform/BoxCollider2D.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "play/CameraShake.h"
#include "play/LevelHandler.h"
#include "play/MatchingScript.h"
#include "play/word.h"
#include "scenes/effects/RejectedWordPlate.h"
#include "state/GameNames.h"

namespace ww {

namespace {
// Anchors for n letters start at the top of the wheel and go round clockwise.
void addAnchors(World& world, GameObject& disc, LevelHandler& level) {
  int index = 0;
  for (int letters = 3; letters <= 6; ++letters)
    for (int j = 0; j < letters; ++j) {
      const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * j / letters;
      const Vec3 at{static_cast<float>(wheel::kRadius * std::cos(angle)), static_cast<float>(wheel::kRadius * std::sin(angle)), 0};
      level.textboxposition.emplace_back(&makeNode(world, &disc, "Anchor" + std::to_string(index++), at));
    }
}

GameObject& addSlot(World& world, GameObject& disc, int number, const ThemePalette& palette) {
  GameObject& holder = makeNode(world, &disc, "TextBoxHolder" + std::to_string(number));
  GameObject& bubble = makeNode(world, &holder, "Bubble", {}, {wheel::kBubble, wheel::kBubble});
  Image& fill = bubble.add<Image>();
  fill.shape = Shape::Circle;
  fill.color = kit::kInk.withAlpha(0.55f);
  GameObject& highlight = makeNode(world, &holder, "Highlight", {}, {wheel::kBubble, wheel::kBubble});
  Image& lit = highlight.add<Image>();
  lit.shape = Shape::Circle;
  // A taken letter stays white on its highlight, so the highlight is the theme's dark accent.
  lit.color = palette.accentDark;
  highlight.setActive(false);

  GameObject& slot = makeNode(world, &holder, names::kSlotPrefix + std::to_string(number), {}, {150, 150});
  Label& letter = slot.add<Label>("", wheel::kLetterSize);
  letter.world = true;
  // The letters draw above the trail, which lives at the top of the scene.
  slot.add<Canvas>().order = 1;
  slot.add<BoxCollider2D>().setEnabled(false);
  slot.add<word>();
  holder.setActive(false);
  return holder;
}
}  // namespace

void buildLetterWheel(World& world, GameObject& parent, LevelHandler& level, MatchingScript& matching,
                      const ThemePalette& palette) {
  GameObject& plate = makePanel(world, parent, "SelectedTextPlate", wheel::kWordAt, wheel::kPlate,
                                kit::kInk.withAlpha(0.6f), wheel::kPlate.y / 2);
  plate.get<Image>()->shape = Shape::Pill;
  plate.setLocalScale({0, 0.63f, 0.86f});
  plate.setActive(false);
  matching.selectedtextbg = &plate;
  // Drawn between the plate and the word: the plate's stand-in under a rejected, shaking word.
  GameObject& echo = makePanel(world, parent, "RejectedWordPlate", wheel::kWordAt, wheel::kPlate,
                               kit::kInk.withAlpha(0.6f), wheel::kPlate.y / 2);
  echo.get<Image>()->shape = Shape::Pill;

  GameObject& shown = makeLabel(world, parent, names::kSelectedText, wheel::kWordAt, {900, 120}, "", 80);
  CameraShake& shake = shown.add<CameraShake>();
  shake.shakeAmount = 12;
  shake.setEnabled(false);
  RejectedWordPlate& rejected = shown.add<RejectedWordPlate>();
  rejected.plate = &plate;
  rejected.standIn = &echo;

  GameObject& disc = makeNode(world, &parent, "LetterWheel", wheel::kCentre, {wheel::kDisc, wheel::kDisc});
  Image& ring = disc.add<Image>();
  ring.shape = Shape::Circle;
  ring.color = kit::kWhite.withAlpha(0.18f);
  addAnchors(world, disc, level);
  for (int number = 1; number <= 6; ++number) {
    GameObject& holder = addSlot(world, disc, number, palette);
    GameObject& slot = *holder.child(2);
    level.TextBox.emplace_back(&holder);
    level.TextBoxAlpha.emplace_back(slot.get<Label>());
    matching.textboxes.emplace_back(&slot);
  }
  // The trail runs under the letters: the highlight's colour keeps them readable where it crosses.
  matching.rope = Material{"rope", palette.accentDark};
}

}  // namespace ww
