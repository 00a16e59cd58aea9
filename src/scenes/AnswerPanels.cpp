#include "scenes/AnswerPanels.h"

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "play/AnswerBox.h"
#include "play/LevelHandler.h"
#include "state/GameNames.h"

namespace ww {

GameObject& makeAnswerBox(World& world, GameObject& parent, const std::string& name, Vec3 at, float size,
                          const std::string& coverName, const ThemePalette& palette) {
  const float radius = size * 0.2f;
  // The rim: revealing makes it opaque and gives the letter its colour, so it is the theme's dark
  // letter colour, which reads on the light found tile.
  GameObject& box = makePanel(world, parent, name, at, {size, size}, palette.boxLetter.withAlpha(0.45f), radius);
  box.add<Animator>();
  // The letter sits on a tile of the theme's found colour, inside the rim.
  GameObject& letter = makePanel(world, box, "Letter", {}, {size - 12, size - 12}, palette.boxFound, radius * 0.8f);
  Label& text = letter.add<Label>("", size * 0.62f);
  text.color = kit::kWhite.withAlpha(0);
  makePanel(world, box, coverName, {}, {size, size}, palette.boxCover, radius);
  // The gift marker sits on the box's top right corner, big enough to read on a small screen and
  // reaching out of the box by less than the gap to the next box.
  GameObject& gift = makeNode(world, &box, "GiftIcon", {size * 0.3f, size * 0.3f, 0}, {size * 0.56f, size * 0.56f});
  Image& icon = gift.add<Image>();
  icon.shape = Shape::Circle;
  icon.color = kit::kCoinGold;
  icon.icon = "gift";
  icon.outlineWidth = size * 0.05f;
  icon.outlineColor = kit::kWhite;
  gift.setActive(false);
  return box;
}

Prefab smallPanelPrefab(World& world, int letters, const ThemePalette& palette) {
  return Prefab{std::to_string(letters) + "panel", [&world, letters, palette](GameObject& root) {
                  for (int k = 0; k < letters; ++k)
                    makeAnswerBox(world, root, "Box" + std::to_string(k), {panels::kSmallPitch * static_cast<float>(k), 0, 0},
                                  panels::kSmallBox, "Cover", palette);
                }};
}

void buildSmallPanels(World& world, GameObject& parent, LevelHandler& level, const ThemePalette& palette) {
  GameObject& container = makeNode(world, &parent, "lessSix");
  GameObject& holder = makeNode(world, &container, names::kSmallPanels, panels::kHolderAt);
  holder.setLocalScale({panels::kHolderScale, panels::kHolderScale, 1});
  container.setActive(false);
  level.twopanel = smallPanelPrefab(world, 2, palette);
  level.thrpanel = smallPanelPrefab(world, 3, palette);
  level.fourpanel = smallPanelPrefab(world, 4, palette);
  level.fivepanel = smallPanelPrefab(world, 5, palette);
  level.sixpanel = smallPanelPrefab(world, 6, palette);
  level.lessSix = &container;
}

namespace {
// Rows of `boxes` boxes whose first box is centred at x = firstX; returns the row objects.
std::vector<GameObject*> buildRows(World& world, GameObject& holder, int boxes, float firstX,
                                   const ThemePalette& palette) {
  std::vector<GameObject*> rows;
  for (int r = 0; r < 6; ++r) {
    GameObject& row = makeNode(world, &holder, "Row" + std::to_string(r),
                               {0, panels::kRowTop - panels::kRowPitch * static_cast<float>(r), 0});
    for (int k = 0; k < boxes; ++k)
      makeAnswerBox(world, row, "Box" + std::to_string(k), {firstX + panels::kRowBoxPitch * static_cast<float>(k), 0, 0},
                    panels::kRowBox, "TBGs", palette);
    rows.push_back(&row);
  }
  return rows;
}
}  // namespace

void buildSixRowPanel(World& world, GameObject& parent, LevelHandler& level, const ThemePalette& palette) {
  GameObject& panel = makeNode(world, &parent, "GreaterSix");
  // Three boxes on the left, a gap, six on the right: 9 pitches and the gap fill 994 units.
  constexpr float kGap = 40;
  const float left = -(9 * panels::kRowBoxPitch + kGap) / 2 + panels::kRowBoxPitch / 2;
  GameObject& threes = makeNode(world, &panel, names::kThreeRows);
  GameObject& sixes = makeNode(world, &panel, names::kSixRows);
  const auto threeRows = buildRows(world, threes, 3, left, palette);
  const auto sixRows = buildRows(world, sixes, 6, left + 3 * panels::kRowBoxPitch + kGap, palette);

  for (GameObject* row : threeRows)
    for (size_t k = 0; k < 3; ++k) level.threeboxes.emplace_back(letterOf(*row->child(k))->get<Label>());
  for (GameObject* row : sixRows)
    for (size_t k = 0; k < 6; ++k) level.sixboxes.emplace_back(letterOf(*row->child(k))->get<Label>());

  // Hints reveal the first letters of every row first, rows of three before rows of six, then the
  // second letters, and so on: the order the small panels follow.
  for (size_t k = 0; k < 6; ++k) {
    if (k < 3)
      for (GameObject* row : threeRows) level.hintboxes.emplace_back(coverOf(*row->child(k)));
    for (GameObject* row : sixRows) level.hintboxes.emplace_back(coverOf(*row->child(k)));
  }
  panel.setActive(false);
  level.GreaterSix = &panel;
}

}  // namespace ww
