/*
 * Builds the controls, decorations and dialogs around the game board as a tree of nodes. Each
 * public builder makes its nodes under the canvas and stores pointers to the ones the game needs
 * later in UIManager or LevelHandler, so those fields are how running code reaches this tree.
 * Buttons are tied to one of these two objects by a handler name given as a string. Siblings draw
 * in the order they are built, so the order of calls decides what covers what. Several nodes start
 * inactive and wait for other code to show them.
 */
#include "scenes/GamePlayHud.h"

#include <utility>

#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "play/AS_rotation.h"
#include "play/FloatingAmount.h"
#include "play/LevelHandler.h"
#include "play/stepsMove.h"
#include "scenes/effects/CentredPair.h"
#include "scenes/effects/ClosingGap.h"
#include "scenes/effects/GlowFit.h"
#include "scenes/effects/PackProgress.h"
#include "scenes/GamePlayBoard.h"
#include "scenes/ShopPanel.h"
#include "screen/UIManager.h"
#include "state/GameNames.h"

namespace ww {

namespace {
// Shared by the captions under the round buttons and the word LEVEL in the top bar, so a change
// resizes both.
constexpr float kCaptionFont = 40;
// The middle of the top bar's free stretch, between the shop button and the coins.
constexpr float kCaptionCentre = -5;

// Callers that want a bare icon pass a fill with zero alpha, then set icon and iconColor on the
// Image of the returned node.
GameObject& circle(World& world, GameObject& parent, const std::string& name, Vec3 at, float diameter, Color color) {
  GameObject& node = makeNode(world, &parent, name, at, {diameter, diameter});
  Image& image = node.add<Image>();
  image.shape = Shape::Circle;
  image.color = color;
  return node;
}

// A see-through bubble: a faint fill and a lighter rim.
void clearBubble(World& world, GameObject& parent, const std::string& name, Vec3 at, float diameter, Color fill) {
  // The rim takes its alpha from the fill, half as much again: a fill of 0.2 gives a rim of 0.3. A
  // fill above about 0.66 would ask for a rim alpha over 1.
  Image& image = *circle(world, parent, name, at, diameter, fill).get<Image>();
  image.outlineWidth = 4;
  image.outlineColor = kit::kWhite.withAlpha(fill.a * 1.5f);
}

// A round icon button with its caption underneath, so every control says what it does.
GameObject& captionedButton(World& world, GameObject& parent, const std::string& name, Vec3 at, float diameter,
                            const std::string& icon, ButtonLook look, const std::string& caption) {
  GameObject& button = makeIconButton(world, parent, name, at, diameter, icon, look.fill);
  button.get<Image>()->iconColor = look.text;
  button.get<Image>()->outlineWidth = 4;
  button.get<Image>()->outlineColor = kit::kWhite.withAlpha(0.8f);
  // The caption is a child of the button, so it moves and hides with it. Its centre lies 34 units
  // under the disc's edge: for a diameter of 140 that is y -104, and the 56 high box starts 6
  // units below the disc.
  makeLabel(world, button, "Caption", {0, -(diameter / 2 + 34), 0}, {290, 56}, caption, kCaptionFont);
  return button;
}
}  // namespace

// Fills ui.Theme and ui.theme2 in palette order, so one index means the same theme in both lists.
// The two loops stay separate so that all the backgrounds are built before the first decoration,
// which then draws over them. Both kinds start inactive and show nothing until one of each is
// switched on.
void buildThemeDecorations(World& world, GameObject& canvas, UIManager& ui) {
  const auto& palettes = themePalettes();
  for (size_t t = 0; t < palettes.size(); ++t) {
    GameObject& background = makeBackground(world, canvas, "Theme" + std::to_string(t), palettes[t]);
    background.setActive(false);
    ui.Theme.emplace_back(&background);
  }
  // Soft bubbles in each theme's accent, placed differently per theme, behind everything else.
  for (size_t t = 0; t < palettes.size(); ++t) {
    GameObject& decor = makeNode(world, &canvas, "ThemeDecor" + std::to_string(t));
    // Moves the same three bubbles a little further for each theme. Theme 1 has a shift of 90,
    // which puts them at (-340, 470), (375, 250) and (-380, -830).
    const float shift = 90.0f * static_cast<float>(t);
    clearBubble(world, decor, "Bubble0", {-430 + shift, 560 - shift, 0}, 260, palettes[t].bubble);
    clearBubble(world, decor, "Bubble1", {420 - shift / 2, 160 + shift, 0}, 340, palettes[t].bubble);
    clearBubble(world, decor, "Bubble2", {-380, -860 + shift / 3, 0}, 300, palettes[t].bubble);
    // A large faint star turning slowly behind the corner: too big, too pale and too cut off by the
    // edge to be taken for a control.
    GameObject& star = circle(world, decor, "Sparkle", {500, -930, 0}, 420, kit::kWhite.withAlpha(0));
    star.get<Image>()->icon = "star";
    star.get<Image>()->iconColor = kit::kWhite.withAlpha(0.07f);
    // Only z is set, so the star turns in the plane of the screen.
    star.add<AS_rotation>().Speed = {0, 0, 0.2f};
    decor.setActive(false);
    ui.theme2.emplace_back(&decor);
  }
  // Footprints that wander along the bottom edge.
  GameObject& trail = makeNode(world, &canvas, "FootstepPath");
  // Four stops at x -300, -100, 100 and 300, all at y -915. The footprint is created on the first
  // one.
  std::vector<Handle<GameObject>> points;
  for (int i = 0; i < 4; ++i)
    points.emplace_back(&makeNode(world, &trail, "StepPoint" + std::to_string(i), {-300.0f + 200.0f * static_cast<float>(i), -915, 0}));
  // A bare paw print, without a disc behind it that would make it look like a button.
  GameObject& footprint = circle(world, trail, "Footprint", {-300, -915, 0}, 56, kit::kWhite.withAlpha(0));
  footprint.get<Image>()->icon = "paw";
  footprint.get<Image>()->iconColor = kit::kWhite.withAlpha(0.2f);
  footprint.add<Animation>();
  footprint.add<stepsMove>().stepPoints = points;
}

// Builds the bar and hands out its labels. The pack name, the pack level, the level number and the
// coins are created empty, because their text is set through the pointers stored at the end.
void buildTopBar(World& world, GameObject& canvas, UIManager& ui, LevelHandler& level, const ThemePalette& palette) {
  GameObject& bar = makePanel(world, canvas, "TopBar", {0, 860, 0}, {1080, 200}, kit::kInk.withAlpha(0.34f), 0);
  GameObject& pause = makeIconButton(world, bar, "PauseButton", {-460, 10, 0}, 110, "pause", palette.accentDark);
  pause.get<Image>()->iconColor = palette.onAccentDark;
  pause.get<Button>()->bind(ui, "pausebtn");
  pressedByBack(pause, BackRank::Pause);
  GameObject& shop = makeIconButton(world, bar, "ShopButton", {-335, 10, 0}, 110, "cart", palette.accentDark);
  shop.get<Image>()->iconColor = palette.onAccentDark;
  shop.get<Button>()->bind(ui, "shopbutton");

  GameObject& packName = makeLabel(world, bar, "PackName", {-20, 40, 0}, {380, 64}, "", 46, palette.text);
  // The word is right-aligned and its number left-aligned so that they meet: this box ends at x
  // 170 (-20 + 380 / 2) and the number's box starts at 190 (230 - 80 / 2). The line below uses the
  // same scheme with edges at 60 and 70.
  packName.get<Label>()->align = TextAlign::Right;
  GameObject& packLevel = makeLabel(world, bar, "PackLevel", {230, 40, 0}, {80, 64}, "", 46, kit::kCoinGold);
  packLevel.get<Label>()->align = TextAlign::Left;
  GameObject& levelCaption =
      makeLabel(world, bar, "LevelCaption", {-40, -30, 0}, {200, 56}, "LEVEL", kCaptionFont, palette.text);
  levelCaption.get<Label>()->align = TextAlign::Right;
  GameObject& levelNumber = makeLabel(world, bar, "LevelNumber", {135, -30, 0}, {130, 56}, "", 44, palette.text);
  levelNumber.get<Label>()->align = TextAlign::Left;
  // Both lines stand centred between the buttons and the coins, however long the sub-pack's word.
  for (auto [word, number] : {std::pair{&packName, &packLevel}, std::pair{&levelCaption, &levelNumber}}) {
    // One component per line of text, both on the bar itself, so the bar carries two of the same
    // type.
    CentredPair& pair = bar.add<CentredPair>();
    pair.first = word;
    pair.second = number;
    // The centre comes from the neighbours: the shop button ends at -335 + 55 = -280 and the coins
    // panel starts at 395 - 125 = 270, and halfway between them is -5. Moving or resizing either
    // one means working it out again.
    pair.centreX = kCaptionCentre;
  }

  GameObject& coins = makePanel(world, bar, "CoinsPanel", {395, 10, 0}, {250, 96}, kit::kInk.withAlpha(0.55f), 48);
  coins.get<Image>()->shape = Shape::Pill;
  makeCoinIcon(world, coins, "CoinIcon", {-82, 0, 0}, 68);
  GameObject& coinsText = makeLabel(world, coins, names::kCoinsText, {35, 0, 0}, {160, 80}, "", 52);

  // The field names need care: theme receives the label of the pack's name, levelnos the number
  // beside it, and levelno the number after LEVEL.
  ui.theme = packName.get<Label>();
  ui.levelnos = packLevel.get<Label>();
  ui.levelno = levelNumber.get<Label>();
  ui.Coins = coinsText.get<Label>();
  // The same label as ui.Coins, so text set through either pointer shows in the one place.
  level.Coins = coinsText.get<Label>();
}

void buildBoardEffects(World& world, GameObject& canvas, LevelHandler& level, const ThemePalette& palette) {
  // A ring that the glow's behaviour fits to the hinted box.
  GameObject& glow = makePanel(world, canvas, "Glow", {}, {100, 100}, kit::kCoinGold.withAlpha(0.22f), 20);
  glow.get<Image>()->outlineWidth = 8;
  glow.get<Image>()->outlineColor = kit::kCoinGold;
  glow.add<GlowFit>().level = &level;
  glow.setActive(false);
  level.Glow = &glow;

  GameObject& caption = makePanel(world, canvas, "CaptionPanel", {0, -95, 0}, {560, 170}, palette.accent, 85);
  caption.get<Image>()->shape = Shape::Pill;
  caption.get<Image>()->outlineWidth = 6;
  caption.get<Image>()->outlineColor = kit::kWhite;
  GameObject& captionText = makeLabel(world, caption, "CaptionText", {}, {520, 140}, "", 96, palette.onAccent);
  caption.setActive(false);
  // LevelHandler receives the label, while it is the panel around it that is switched off. To show
  // a caption, the label's parent must be activated as well as the text set.
  level.captiontexts = captionText.get<Label>();

  // The gift's amount rises in the middle of the wheel, the one free place the player is looking at
  // as the finger leaves the gift word, clear of the boxes and of the wheel's letters.
  GameObject& amount = makeNode(world, &canvas, "GiftAmount", wheel::kCentre + Vec3{0, -20, 0}, {400, 110});
  makeLabel(world, amount, "GiftAmountText", {}, {400, 110}, "", 80, kit::kCoinGold);
  amount.add<FloatingAmount>();
  amount.setActive(false);
  // This is the parent node, not its label. The scene also finds it by the name GiftAmount, as a
  // place for coins to fly from, so a new name must be changed there too.
  level.coinanitext = &amount;
}

// Shuffle and hint act on the LevelHandler, the toggles on the UIManager. Each toggle is a pair of
// buttons at the same spot, so just one of the pair should be active at a time. The ON button
// starts active and the OFF button hidden, and UIManager gets both to swap them.
void buildSideControls(World& world, GameObject& canvas, UIManager& ui, LevelHandler& level,
                       const ThemePalette& palette) {
  captionedButton(world, canvas, names::kShuffleButton, {-420, -380, 0}, 140, "shuffle", palette.secondary(), "SHUFFLE")
      .get<Button>()
      ->bind(level, "shuffle");
  // The 30 is plain text in the caption and is not read from a setting, so it does not follow a
  // price changed elsewhere.
  captionedButton(world, canvas, "HintButton", {420, -380, 0}, 140, "bulb", palette.primary(), "HINT 30")
      .get<Button>()
      ->bind(level, "Hint");

  const ButtonLook off{kit::kInk.withAlpha(0.6f), kit::kWhite};
  GameObject& soundOn = captionedButton(world, canvas, "SoundOnButton", {-395, -650, 0}, 120, "sound-on",
                                        palette.secondary(), "SOUND ON");
  soundOn.get<Button>()->bind(ui, "soundON");
  GameObject& soundOff = captionedButton(world, canvas, "SoundOffButton", {-395, -650, 0}, 120, "sound-off", off,
                                         "SOUND OFF");
  soundOff.get<Button>()->bind(ui, "soundOFF");
  soundOff.setActive(false);
  GameObject& musicOn = captionedButton(world, canvas, "MusicOnButton", {395, -650, 0}, 120, "music-on",
                                        palette.secondary(), "MUSIC ON");
  musicOn.get<Button>()->bind(ui, "MusicON");
  GameObject& musicOff = captionedButton(world, canvas, "MusicOffButton", {395, -650, 0}, 120, "music-off", off,
                                         "MUSIC OFF");
  // Handler names are plain strings that the compiler does not check against the receiver. Keep
  // the capitals as they stand here.
  musicOff.get<Button>()->bind(ui, "MusicOFf");
  musicOff.setActive(false);
  ui.soundonn = &soundOn;
  ui.soundofff = &soundOff;
  ui.musiconn = &musicOn;
  ui.musicofff = &musicOff;
}

namespace {
// Relies on makeDialog putting the card in as the dialog's first child. There is no check, so a
// dialog without children must not be passed.
GameObject& cardOf(GameObject& dialog) { return *dialog.child(0); }

void buildPauseDialog(World& world, GameObject& layer, UIManager& ui, const ThemePalette& palette) {
  GameObject& dialog = makeDialog(world, layer, "PauseDialog", {760, 640}, "Paused", palette);
  GameObject& resume =
      makeButton(world, cardOf(dialog), "ResumeButton", {0, 30, 0}, {480, 130}, "RESUME", palette.primary());
  resume.get<Button>()->bind(ui, "Resume");
  // While the pause dialog is open, back means resume and not a return to the main menu.
  pressedByBack(resume, BackRank::Dialog);
  makeButton(world, cardOf(dialog), "MainMenuButton", {0, -150, 0}, {480, 130}, "MAIN MENU", kit::kInk)
      .get<Button>()
      ->bind(ui, "MainMenu");
  ui.PauseDialog = &dialog;
}

// Where the level just played stands in its pack: a line over a bar, and stars when the pack is done.
void buildPackProgress(World& world, GameObject& card, const ThemePalette& palette) {
  GameObject& line = makeLabel(world, card, "PackProgressText", {0, 255, 0}, {600, 64}, "", 44, palette.accentDark);
  GameObject& track = makePanel(world, card, "PackProgressBar", {0, 195, 0}, {560, 24}, kit::kInk.withAlpha(0.12f), 12);
  track.get<Image>()->shape = Shape::Pill;
  // Starts as wide as it is high, 24 by 24, which as a pill is a plain dot. A narrower fill could
  // not keep both its ends fully round.
  GameObject& fill = makePanel(world, track, "Fill", {}, {24, 24}, palette.accentDark, 12);
  fill.get<Image>()->shape = Shape::Pill;
  GameObject& stars = makeNode(world, &card, "PackStars", {0, 255, 0});
  // The stars share the row of the progress line and stand just outside it: the line reaches x
  // 300, and a star 90 wide centred at 350 begins at 305.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& star = circle(world, stars, side < 0 ? "StarLeft" : "StarRight", {side * 350, 0, 0}, 90,
                              kit::kWhite.withAlpha(0));
    star.get<Image>()->icon = "star";
    star.get<Image>()->iconColor = kit::kCoinGold;
  }
  stars.setActive(false);
  PackProgress& progress = card.add<PackProgress>();
  progress.line = line.get<Label>();
  progress.fill = &fill;
  progress.stars = &stars;
}

// The card opens with the gift row shown and the next button hidden, while the menu button is
// there from the start. Gift and next are handed to different owners, LevelHandler and UIManager,
// so both take part in the change from one to the other.
void buildCompleteDialog(World& world, GameObject& layer, UIManager& ui, LevelHandler& level,
                         const ThemePalette& palette) {
  GameObject& dialog = makeDialog(world, layer, "CompleteDialog", {860, 1040}, "Level complete!", palette);
  GameObject& card = cardOf(dialog);
  // This animator gets its curve and is enabled here. The gift coin's animator further down gets
  // neither and keeps its defaults.
  Animator& scaleIn = card.add<Animator>();
  scaleIn.curve = Animator::Curve::ScaleIn;
  scaleIn.setEnabled(true);
  makeLabel(world, card, "CompleteText", {0, 330, 0}, {760, 70}, "Well done!", 48, palette.onPanel);
  buildPackProgress(world, card, palette);

  // The gift: pressing it pays 20 to 39 coins and runs the completion once more.
  GameObject& gift = makeNode(world, &card, "Gift", {0, 60, 0}, {760, 200});
  GameObject& giftButton = makeButton(world, gift, names::kGiftButton, {40, 0, 0}, {460, 140}, "FREE GIFT",
                                      ButtonLook{kit::kCoinGold, kit::kInk});
  giftButton.get<Button>()->bind(ui, "GiveCoins");
  // The coin is a child of the button and touches its left end: -290 + 60 = -230, which is half of
  // the button's 460 width.
  GameObject& coin = circle(world, giftButton, names::kGiftCoins, {-290, 0, 0}, 120, kit::kCoinGold);
  coin.get<Image>()->icon = "gift";
  coin.get<Image>()->outlineWidth = 5;
  coin.get<Image>()->outlineColor = kit::kWhite;
  coin.add<Animator>();
  // The whole row is stored, so hiding it takes the button and its coin away together.
  level.Gift = &gift;

  GameObject& next = makeButton(world, card, "NextButton", {0, -150, 0}, {480, 140}, "NEXT LEVEL", palette.primary());
  next.get<Button>()->bind(ui, "NextBtn");
  next.setActive(false);
  ui.nextbtnani = &next;
  makeButton(world, card, "CompleteMenuButton", {0, -330, 0}, {480, 120}, "MAIN MENU", kit::kInk)
      .get<Button>()
      ->bind(ui, "MainMenu");
  // Once the gift is taken, the card closes up over the gift's row.
  ClosingGap& closing = card.add<ClosingGap>();
  closing.row = &gift;
  // The gift's row is 200 high; the other 30 is spacing that closes up with it.
  closing.gap = 230;
  level.completeddiload = &dialog;
}

void buildRateDialog(World& world, GameObject& layer, UIManager& ui, const ThemePalette& palette) {
  GameObject& dialog = makeDialog(world, layer, "RateUSDialog", {820, 640}, "Rate Wordwheel", palette);
  // Moved to y -100, the 640 high card covers y -420 to 220. With the complete card centred at 0,
  // that hides its lowest button, which ends at -390, and just clears its pack progress line,
  // which starts at 223. Resizing either card means checking these edges again.
  GameObject& card = cardOf(dialog);
  // It opens over the complete dialog: a little low, so it covers that dialog's buttons whole and
  // leaves its title (and "Well done!") to read above, rather than cutting a button in two.
  card.setLocalPosition({0, -100, 0});
  makeLabel(world, card, "RateText", {0, 110, 0}, {740, 70}, "Enjoying it? Tell others!", 44, palette.onPanel);
  makeButton(world, card, "RateButton", {0, -40, 0}, {480, 130}, "RATE US", palette.primary())
      .get<Button>()
      ->bind(ui, "rateusbtn");
  GameObject& later = makeButton(world, card, "RateCloseButton", {0, -210, 0}, {480, 120}, "LATER", kit::kInk);
  later.get<Button>()->bind(ui, "rateusbtnClose");
  // Back answers "later", so it never opens the store page.
  pressedByBack(later, BackRank::Popup);
  ui.RateUSDialog = &dialog;
}
}  // namespace

void buildDialogs(World& world, GameObject& canvas, UIManager& ui, LevelHandler& level, const ThemePalette& palette) {
  // Dialogs draw above the board, the trail and the wheel letters.
  GameObject& layer = makeNode(world, &canvas, "Dialogs");
  // This order must stay above 2, the layer of the flying letters, and below 7, the layer of the
  // link notice, or one of them would end up on the wrong side of the dialogs.
  layer.add<Canvas>().order = kit::kDialogLayer;
  buildPauseDialog(world, layer, ui, palette);
  buildCompleteDialog(world, layer, ui, level, palette);
  // Built after the complete dialog because it opens on top of it.
  buildRateDialog(world, layer, ui, palette);

  GameObject& shop = buildShopPanel(world, layer, "Shop", "ShopCloseButton");
  // The name searched for must be the one passed to buildShopPanel above. If it is not found, the
  // shop is still built, but its close button stays unbound and back does not close it.
  if (GameObject* close = shop.findDescendant("ShopCloseButton")) {
    close->get<Button>()->bind(ui, "shopback");
    pressedByBack(*close, BackRank::Shop);
  }
  shop.setActive(false);
  ui.Shop = &shop;

  // Comes last in the layer, so it draws over the other dialogs.
  GameObject& loading = makeDialog(world, layer, "Loading", {700, 300}, "Loading...", palette);
  ui.Loading = &loading;
}

}  // namespace ww
