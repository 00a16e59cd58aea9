/*
 * Builds a hidden card with three labels and hands its parts, with the level, to a MeaningCard
 * component on the holder.
 */
#include "scenes/MeaningCardPanel.h"

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "play/LevelHandler.h"
#include "screen/MeaningCard.h"

namespace ww {

namespace {
// Above the wheel letters (1), below the dialogs (5).
constexpr int kMeaningLayer = 2;
constexpr float kCardWidth = 940;
constexpr float kDefinitionFont = 42;
}  // namespace

void buildMeaningCard(World& world, GameObject& canvas, LevelHandler& level, const ThemePalette& palette) {
  GameObject& holder = makeNode(world, &canvas, "Meanings");
  holder.add<Canvas>().order = kMeaningLayer;
  MeaningCard& meanings = holder.add<MeaningCard>();
  // The tap node is a sibling of the card, not its child, so hiding the card leaves it active.
  GameObject& taps = makeNode(world, &holder, "MeaningTaps");

  GameObject& card = makePanel(world, holder, "MeaningCard", {}, {kCardWidth, 300}, palette.panel, 40);
  Image& fill = *card.get<Image>();
  fill.outlineWidth = 4;
  fill.outlineColor = palette.boxLetter;
  // The three labels start empty and on top of each other at the card's centre. Each is 940 - 80 =
  // 860 wide, which leaves 40 free at either side.
  GameObject& word = makeLabel(world, card, "MeaningWord", {}, {kCardWidth - 80, 70}, "", 60, palette.onPanel);
  GameObject& kind = makeLabel(world, card, "MeaningKind", {}, {kCardWidth - 80, 50}, "", 40, palette.onPanel);
  kind.get<Label>()->bold = false;
  GameObject& text =
      makeLabel(world, card, "MeaningText", {}, {kCardWidth - 80, 56}, "", kDefinitionFont, palette.onPanel);
  text.get<Label>()->bold = false;
  card.setActive(false);

  // The component is linked last, when the card and its labels exist.
  meanings.card = &card;
  meanings.taps = &taps;
  meanings.wordText = word.get<Label>();
  meanings.kindText = kind.get<Label>();
  meanings.definitionText = text.get<Label>();
  meanings.level = &level;
}

}  // namespace ww
