// The level-selection panel of "levelSelection": the pack panel, the four group lists and the
// three level-button panels the groups share.
#include "scenes/LevelSelectionPanels.h"

#include <array>
#include <string>

#include "menus/LevelPacks.h"
#include "menus/UIContoller.h"
#include "menus/levelsButtonNameText.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Viewport.h"
#include "platform/World.h"
#include "scenes/SceneKit.h"
#include "scenes/ThemedLook.h"
#include "scenes/effects/LevelButtonMarks.h"
#include "scenes/effects/LockShake.h"
#include "state/GameNames.h"

namespace ww {

namespace {
constexpr Color kPanelBase = Color::rgb(24, 30, 52);
constexpr Color kBackFill = Color::rgb(20, 24, 40, 150);
// Deep enough that their white captions read at 4.5:1.
constexpr std::array<Color, 4> kPackColors{Color::rgb(24, 100, 160), Color::rgb(34, 112, 60), Color::rgb(176, 86, 20),
                                           Color::rgb(112, 60, 150)};
// A locked button's caption sits on a light plate, so it reads on the locked tint as on white.
constexpr Color kCaptionPlate = kit::kWhite;
constexpr Color kDoneFill = Color::rgb(40, 150, 80);
// The corners of the buttons that open with progress, groups and levels alike.
constexpr float kLockableCorner = 36;
constexpr std::array<const char*, 4> kPackButtons{"fish", "raptile", "bird", "mammal"};
constexpr std::array<const char*, 4> kGroupLists{"FishGroups", "ReptileGroups", "BirdGroups", "MammalGroups"};
constexpr std::array<const char*, 4> kGroupBacks{"fishback", "raptileback", "birdsback", "mammalback"};
constexpr std::array<const char*, 4> kGroupOperations{"fishPackSubPanelButtonClick", "ReptilesPackSubPanelButtonClick",
                                                      "BirdPackSubPanelButtonClick", "MammalPackSubPanelButtonClick"};

GameObject& makeBackButton(World& world, GameObject& parent, const std::string& name, float y, UIContoller& ui,
                           BackRank rank) {
  GameObject& back = makeButton(world, parent, name, {0, y, 0}, {420, 130}, "Back", kBackFill, 56);
  back.get<Button>()->bind(ui, "panelBackButtons");
  return pressedByBack(back, rank);
}

// The lock mark of a closed button, shown while it is locked: a padlock drawn from a shackle
// outline and a body on a dark disc, so it reads on any button colour.
void addLockMark(World& world, GameObject& button, Vec3 at, float diameter) {
  const float d = diameter;
  GameObject& lock = makePanel(world, button, names::kLock, at, {d, d}, kit::kInk, 0);
  lock.get<Image>()->shape = Shape::Circle;
  GameObject& shackle =
      makePanel(world, lock, "Shackle", {0, d * 0.1f, 0}, {d * 0.34f, d * 0.42f}, kit::kWhite.withAlpha(0), d * 0.17f);
  shackle.get<Image>()->outlineWidth = d * 0.07f;
  shackle.get<Image>()->outlineColor = kit::kWhite;
  makePanel(world, lock, "Body", {0, -d * 0.13f, 0}, {d * 0.5f, d * 0.36f}, kit::kWhite, d * 0.06f);
}

// A button that opens with progress: its colour is a tint over its art, white when open and red
// when locked; a light rim keeps a locked one apart from a warm backdrop.
void makeLockable(GameObject& button) {
  Image& image = *button.get<Image>();
  image.tintsArt = true;
  image.outlineWidth = 5;
  image.outlineColor = kit::kWhite.withAlpha(0.85f);
}

// A plate under a caption of `characters` characters at `fontSize`; on an open (white) button it
// does not show.
void addCaptionPlate(World& world, GameObject& button, Vec3 at, float fontSize, size_t characters, float maxWidth) {
  const float width = std::min(maxWidth, fontSize * (0.68f * static_cast<float>(characters) + 0.9f));
  makePanel(world, button, "CaptionPlate", at, {width, fontSize * 1.35f}, kCaptionPlate, fontSize * 0.675f)
      .get<Image>()
      ->shape = Shape::Pill;
}

// The tick of a completed level and the ring of the current one, drawn over the button's tint and
// shown by its LevelButtonMarks.
void addLevelMarks(World& world, GameObject& button, Vec3 tickAt, float tick, UIContoller& ui) {
  GameObject& done = makePanel(world, button, "DoneMark", tickAt, {tick, tick}, kDoneFill, 0);
  done.get<Image>()->shape = Shape::Circle;
  done.get<Image>()->icon = "check";
  done.get<Image>()->outlineWidth = 4;
  done.get<Image>()->outlineColor = kit::kWhite;
  done.setActive(false);
  const Vec2 size = button.size();
  GameObject& ring = makePanel(world, button, "CurrentRing", {}, {size.x + 24, size.y + 24}, kit::kWhite.withAlpha(0),
                               button.get<Image>()->cornerRadius + 12);
  ring.get<Image>()->outlineWidth = 10;
  ring.get<Image>()->outlineColor = kit::kCoinGold;
  ring.setActive(false);
  button.add<LevelButtonMarks>().menu = &ui;
}

void closeButton(GameObject& button) {
  button.get<Button>()->setEnabled(false);
  button.get<Image>()->color = Color::red();
}

void buildPackPanel(World& world, GameObject& panel, UIContoller& ui) {
  GameObject& packs = makeNode(world, &panel, "PackPanel");
  ui.packMainPanel = packs;
  makeLabel(world, packs, "Title", {0, 760, 0}, {1000, 120}, "Choose a pack", 88, kit::kWhite);
  for (int p = 0; p < LevelPacks::kPackCount; ++p) {
    const Pack pack = static_cast<Pack>(p);
    const size_t i = static_cast<size_t>(p);
    const Vec2 size{880, 210};
    GameObject& button = makePanel(world, packs, kPackButtons[i], {0, 460 - 260.0f * static_cast<float>(p), 0}, size,
                                   kPackColors[i], 60);
    button.add<Button>().bind(ui, "packsButtonClick");
    makeLabel(world, button, "Text", {0, 36, 0}, {size.x - 60, 80}, LevelPacks::packCaption(pack), 52, kit::kWhite);
    makeLabel(world, button, "Letters", {0, -50, 0}, {size.x - 60, 60},
              std::to_string(LevelPacks::letterCount(pack)) + "-letter wheels", 44, kit::kWhite);
  }
  makeBackButton(world, packs, "levelselectionback", -760, ui, BackRank::MenuPanel);
}

void buildGroupList(World& world, GameObject& panel, Pack pack, UIContoller& ui,
                    std::vector<Handle<GameObject>>& groupButtons) {
  const size_t p = static_cast<size_t>(pack);
  GameObject& list = makeNode(world, &panel, kGroupLists[p]);
  ui.packsscrollPannels.emplace_back(list);
  makeLabel(world, list, "Title", {0, 760, 0}, {1000, 120}, LevelPacks::packCaption(pack), 60, kit::kWhite);
  makeLabel(world, list, "Hint", {0, 650, 0}, {1000, 70}, "Pick a group of levels", 48, kit::kWhite);
  for (int j = 0; j < LevelPacks::groupCount(pack); ++j) {
    const Vec2 size{860, 170};  // wide enough for "Levels 231-250" beside the lock
    const std::string caption = LevelPacks::groupCaption(pack, j);
    // Shaped as the level buttons are, so a locked group looks as a locked level does.
    GameObject& button = makePanel(world, list, std::to_string(j), {0, 430 - 215.0f * static_cast<float>(j), 0}, size,
                                   kit::kWhite, kLockableCorner);
    button.add<Button>();
    addCaptionPlate(world, button, {}, 60, caption.size(), size.x - 220);
    makeLabel(world, button, "Text", {}, size, caption, 60, kit::kInk);
    button.get<Button>()->bind(ui, kGroupOperations[p]);
    addLockMark(world, button, {size.x / 2 - 80, 0, 0}, 90);
    makeLockable(button);
    closeButton(button);
    groupButtons.emplace_back(button);
  }
  makeBackButton(world, list, kGroupBacks[p], -760, ui, BackRank::PackPanel);
  list.setActive(false);
}

// Level-button proportions of one panel.
struct LevelPanelLayout {
  const char* panelName;
  const char* holderName;
  const char* backName;
  int buttons;
  int columns;
  Vec2 buttonSize;
  float top;  // centre of the first row
  float rowStep;
  float circle;       // circle diameter
  float captionFont;  // also the letters' size
};

constexpr std::array<LevelPanelLayout, 3> kLevelPanels{{
    {"Levels5Panel", "LevelButtons5", "5buttonsback", 5, 1, {780, 210}, 560, 250, 90, 52},
    {"Levels10Panel", "LevelButtons10", "10buttonsback", 10, 2, {500, 220}, 560, 250, 66, 44},
    {"Levels20Panel", "LevelButtons20", "20buttonsback", 20, 2, {500, 140}, 660, 150, 56, 40},
}};

// A circle group "ImageN" of N lettered circles, hidden until a pack shows it; the circles are in
// the deep colour of the theme's background, which stands out on an open button and a locked one.
void addCircleGroup(World& world, GameObject& image, int letters, const LevelPanelLayout& layout, ThemedLook& look) {
  GameObject& group = makeNode(world, &image, names::kCircleGroupPrefix + std::to_string(letters));
  const float gap = layout.circle * 0.14f;
  const float width = static_cast<float>(letters) * layout.circle + static_cast<float>(letters - 1) * gap;
  for (int t = 0; t < letters; ++t) {
    const float x = -width / 2 + layout.circle / 2 + static_cast<float>(t) * (layout.circle + gap);
    GameObject& circle =
        makeNode(world, &group, "Circle" + std::to_string(t + 1), {x, 0, 0}, {layout.circle, layout.circle});
    Image& disc = circle.add<Image>();
    disc.shape = Shape::Circle;
    disc.color = storedThemePalette(world).backgroundBottom;
    Label& letter = circle.add<Label>("", layout.captionFont);
    letter.color = storedThemePalette(world).text;
    look.follow(disc, ThemedLook::Role::Deep);
    look.follow(letter, ThemedLook::Role::Text);
  }
  group.setActive(false);
}

void buildLevelButton(World& world, GameObject& holder, int number, Vec3 at, const LevelPanelLayout& layout,
                      UIContoller& ui, ThemedLook& look) {
  const Vec2 size = layout.buttonSize;
  GameObject& button = makePanel(world, holder, std::to_string(number), at, size, Color::red(), kLockableCorner);
  button.add<Button>().bind(ui, "levelButtonPanelClick");
  makeLockable(button);
  const float captionY = size.y / 2 - layout.captionFont * 0.85f;
  const float captionHeight = layout.captionFont * 1.3f;
  const float circlesY = (captionY - captionHeight / 2 - size.y / 2) / 2;  // centred below the caption
  // Captions read "Level N": at most 9 characters.
  addCaptionPlate(world, button, {0, captionY, 0}, layout.captionFont, 9, size.x - 3 * layout.captionFont);
  makeLabel(world, button, "Text", {0, captionY, 0}, {size.x - 40, captionHeight}, "", layout.captionFont, kit::kInk);
  GameObject& image = makeNode(world, &button, names::kCircleHolder, {0, circlesY, 0});
  for (int letters = 3; letters <= 6; ++letters) addCircleGroup(world, image, letters, layout, look);
  addLockMark(world, button, {size.x / 2 - layout.captionFont, captionY, 0}, layout.captionFont * 1.2f);
  addLevelMarks(world, button, {size.x / 2 - layout.captionFont, captionY, 0}, layout.captionFont * 1.3f, ui);
  button.get<Button>()->setEnabled(false);
}

void buildLevelPanel(World& world, GameObject& panel, const LevelPanelLayout& layout, UIContoller& ui,
                     Handle<GameObject>& holderField, ThemedLook& look) {
  GameObject& levels = makeNode(world, &panel, layout.panelName);
  ui.level51020Panels.emplace_back(levels);
  makeLabel(world, levels, names::kTitle, {0, 840, 0}, {1000, 100}, "Choose a level", 56, kit::kWhite);
  GameObject& holder = makeNode(world, &levels, layout.holderName);
  holder.add<levelsButtonNameText>();
  holderField = holder;
  const float columnStep = layout.buttonSize.x + 20;
  for (int i = 0; i < layout.buttons; ++i) {
    const int row = i / layout.columns;
    const int column = i % layout.columns;
    const float x = (static_cast<float>(column) - static_cast<float>(layout.columns - 1) / 2) * columnStep;
    const float y = layout.top - static_cast<float>(row) * layout.rowStep;
    buildLevelButton(world, holder, i + 1, {x, y, 0}, layout, ui, look);
  }
  makeBackButton(world, levels, layout.backName, -850, ui, BackRank::LevelPanel);
  levels.setActive(false);
}
}  // namespace

void buildLevelSelectionPanel(World& world, GameObject& canvas, UIContoller& ui) {
  GameObject& panel = makePanel(world, canvas, "LevelSelectionPanel", {},
                                {Viewport::kCanvasWidth, Viewport::kCanvasHeight}, kPanelBase, 0);
  panel.get<Image>()->blocksInput = true;
  panel.add<LockShake>();
  ui.levelSelectionPanel = panel;
  buildThemeBackdrops(world, panel, "LevelSelectionThemes", "LevelTheme", ui.levelSelectionTheme);

  buildPackPanel(world, panel, ui);
  buildGroupList(world, panel, Pack::Fish, ui, ui.fishesGroupButtons);
  buildGroupList(world, panel, Pack::Reptiles, ui, ui.reptilesGroupButtons);
  buildGroupList(world, panel, Pack::Birds, ui, ui.BirdsGroupButtons);
  buildGroupList(world, panel, Pack::Mammals, ui, ui.MammalGroupButtons);
  // The themes panel can change the theme under this panel.
  ThemedLook& look = panel.add<ThemedLook>();
  buildLevelPanel(world, panel, kLevelPanels[0], ui, ui.LevelButtons5, look);
  buildLevelPanel(world, panel, kLevelPanels[1], ui, ui.LevelButtons10, look);
  buildLevelPanel(world, panel, kLevelPanels[2], ui, ui.LevelButtons20, look);
  panel.setActive(false);
}

}  // namespace ww
