#include "scenes/GamePlayScene.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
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
#include "scenes/SceneKit.h"
#include "scenes/ShopPanel.h"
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
}  // namespace

void buildGamePlayScene(World& world) {
  // The board's colours follow the chosen theme (an unknown theme number gives theme 0).
  const ThemePalette& palette = themePalette(world.context().prefs.getInt("thePrefs"));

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
  buildBoardEffects(world, canvas, level, palette);
  buildLetterWheel(world, canvas, level, matching, palette);
  buildSideControls(world, canvas, ui, level, palette);
  buildDialogs(world, canvas, ui, level, palette);

  buildAdvertObjects(world);
}

}  // namespace ww
