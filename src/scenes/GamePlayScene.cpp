#include "scenes/GamePlayScene.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LineSegment.h"
#include "platform/PrefStore.h"
#include "platform/Settings.h"
#include "platform/SoundPlayer.h"
#include "platform/World.h"
#include "play/LevelHandler.h"
#include "play/MatchingScript.h"
#include "play/Touches.h"
#include "scenes/AnswerPanels.h"
#include "scenes/GamePlayBoard.h"
#include "scenes/GamePlayHud.h"
#include "scenes/MeaningCardPanel.h"
#include "scenes/SceneKit.h"
#include "scenes/description/GamePlayDescriber.h"
#include "scenes/effects/BoardFeedback.h"
#include "scenes/effects/BoardLayout.h"
#include "scenes/effects/LinkNotice.h"
#include "scenes/effects/Onboarding.h"
#include "scenes/effects/SceneEffects.h"
#include "scenes/ShopPanel.h"
#include "screen/MeaningCard.h"
#include "screen/UIManager.h"
#include "state/GameNames.h"

namespace ww {

namespace {
constexpr int kCoinsPerGiftLetter = 5;

void nameClips(UIManager& ui) {
  ui.Click = {"Click"};
  ui.ClickBTN = {"ClickBTN"};
  ui.clicksounds = {"clicksounds"};
  ui.ERROR = {"ERROR"};
  ui.CLEAR = {"CLEAR"};
  ui.LevelCompletesound = {"LevelCompletesound"};
  ui.shufflesound = {"shufflesound"};
  ui.hint = {"hint"};
  ui.alreadysound = {"alreadysound"};
}

// The onboarding of the first level: its line in the band under the boxes, a fingertip and its trail.
void buildOnboarding(World& world, GameObject& layer, LevelHandler& level, const ThemePalette& palette) {
  GameObject& onboarding = makeNode(world, &layer, "Onboarding");
  onboarding.add<Onboarding>().level = &level;
  makeLabel(world, onboarding, "OnboardingText", {0, 200, 0}, {1000, 70}, Onboarding::kLine, 40, palette.text);
  // The trail runs under the wheel's letters, as the player's own does.
  GameObject& trail = makeNode(world, &onboarding, "OnboardingTrail");
  trail.add<Canvas>().order = 0;
  for (int i = 0; i < 5; ++i) {
    LineSegment& stretch = makeNode(world, &trail, "Stretch" + std::to_string(i)).add<LineSegment>();
    stretch.worldSpace = true;
    stretch.startWidth = stretch.endWidth = 40;
    stretch.material = Material{"onboarding", kit::kWhite};
  }
  GameObject& finger = makePanel(world, onboarding, "OnboardingFinger", {}, {96, 96}, kit::kWhite, 0);
  finger.get<Image>()->shape = Shape::Circle;
  finger.get<Image>()->outlineWidth = 6;
  finger.get<Image>()->outlineColor = palette.accent;
}

// Above the board and the wheel's letters, below the dialogs: letters in flight and the onboarding.
void buildBoardFeedback(World& world, GameObject& canvas, LevelHandler& level, const ThemePalette& palette) {
  GameObject& layer = makeNode(world, &canvas, "BoardFeedback");
  layer.add<Canvas>().order = 2;
  BoardFeedback& feedback = layer.add<BoardFeedback>();
  feedback.level = &level;
  feedback.word = world.findAny(names::kSelectedText);
  buildOnboarding(world, layer, level, palette);
}

// The notice that a link (rate-us's store page) could not be opened, above the dialogs.
void buildLinkNotice(World& world, GameObject& canvas) {
  GameObject& holder = makeNode(world, &canvas, "LinkNotice");
  holder.add<Canvas>().order = 7;
  holder.add<LinkNotice>();
  // At the foot of the screen, clear of the controls, wide enough for the line to stay on one line,
  // and rimmed so it stands out from a dialog's dimmer.
  GameObject& panel =
      makePanel(world, holder, "LinkNoticePanel", {0, -850, 0}, {980, 120}, kit::kInk.withAlpha(0.94f), 60);
  panel.get<Image>()->shape = Shape::Pill;
  panel.get<Image>()->outlineWidth = 4;
  panel.get<Image>()->outlineColor = kit::kWhite.withAlpha(0.5f);
  makeLabel(world, panel, "LinkNoticeText", {}, {920, 100}, LinkNotice::kText, 42, kit::kWhite);
  panel.setActive(false);
}

// The coin label counts to each new value; coins fly in from the gift word's amount, the gift
// button or the shop's free coins, whichever paid them.
void countGameCoins(World& world) {
  GameObject* label = world.findAny(names::kCoinsText);
  GameObject* icon = world.findAny("CoinIcon");
  if (!label || !icon) return;
  countCoins(*label, *icon, {world.findAny("GiftAmount"), world.findAny(names::kGiftCoins), world.findAny("FreeCoinsButton")});
}

// The screen in words, for a screen reader.
void describeBoard(World& world, GameObject& canvas, LevelHandler& level) {
  GamePlayDescriber& words = canvas.add<GamePlayDescriber>();
  words.level = &level;
  if (GameObject* meanings = world.findAny("Meanings")) words.meanings = meanings->get<MeaningCard>();
}
}  // namespace

void buildGamePlayScene(World& world) {
  // The board's colours follow the chosen theme (an unknown theme number gives theme 0).
  const ThemePalette& palette = storedThemePalette(world);

  GameObject& camera = world.create(names::kMainCamera);
  camera.setTag(Camera::kMainTag);
  camera.add<Camera>();
  LevelHandler& level = camera.add<LevelHandler>();
  MatchingScript& matching = camera.add<MatchingScript>();
  camera.add<Touches>();
  SoundPlayer& musicPlayer = camera.add<SoundPlayer>();
  musicPlayer.clip = {"GameMusic"};
  musicPlayer.loop = true;
  musicPlayer.play();
  level.givecoinds = kCoinsPerGiftLetter;

  GameObject& canvas = world.create(names::kCanvas);
  canvas.setTag(names::kScreenTag);
  canvas.add<Canvas>().order = 0;
  UIManager& ui = canvas.add<UIManager>();
  ui.audioSource = &canvas.add<SoundPlayer>();
  nameClips(ui);
  ui.storePageLink = world.context().settings.storePageLink;

  buildThemeDecorations(world, canvas, ui);
  buildTopBar(world, canvas, ui, level, palette);
  buildSmallPanels(world, canvas, level, palette);
  buildSixRowPanel(world, canvas, level, palette);
  canvas.add<BoardLayout>().level = &level;
  buildBoardEffects(world, canvas, level, palette);
  buildLetterWheel(world, canvas, level, matching, palette);
  buildSideControls(world, canvas, ui, level, palette);
  buildMeaningCard(world, canvas, level, palette);
  buildDialogs(world, canvas, ui, level, palette);
  buildBoardFeedback(world, canvas, level, palette);
  buildLinkNotice(world, canvas);
  countGameCoins(world);
  describeBoard(world, canvas, level);

  buildAdvertObjects(world);
  addSceneFade(world, palette);
}

}  // namespace ww
