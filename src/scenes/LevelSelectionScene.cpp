/*
 * Assembles the menu scene by running the panel builders one after another on a single canvas. The
 * controller is made first, because the panel builders take it by reference and store what they
 * build in its fields. The shop is built without it, so its field and its back button are wired
 * here afterwards. The lookups by name come near the end, once the builders have run.
 */
#include "scenes/LevelSelectionScene.h"

#include "menus/UIContoller.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/PrefStore.h"
#include "platform/SoundPlayer.h"
#include "platform/World.h"
#include "scenes/LevelSelectionPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/ShopPanel.h"
#include "scenes/description/MenuDescriber.h"
#include "scenes/effects/SceneEffects.h"
#include "state/GameNames.h"

namespace ww {

namespace {
UIContoller& buildController(World& world) {
  GameObject& holder = world.create("UIController");
  UIContoller& ui = holder.add<UIContoller>();
  holder.add<MenuDescriber>();
  SoundPlayer& music = holder.add<SoundPlayer>();
  music.clip = {"MenuMusic"};
  music.loop = true;
  music.playing = true;
  // The click has its own child object, so it does not share a player with the looping music.
  GameObject& clickHolder = world.create("ButtonSound", &holder);
  clickHolder.add<SoundPlayer>().clip = {"MenuClick"};
  ui.buttonSoundHolder = clickHolder;
  return ui;
}
}  // namespace

// The menus: main menu, themes, shop, packs, groups and level buttons, over the theme backdrop.
// Panels built later draw above earlier ones.
void buildLevelSelectionScene(World& world) {
  GameObject& camera = world.create(names::kMainCamera);
  camera.setTag(Camera::kMainTag);
  camera.add<Camera>();
  UIContoller& ui = buildController(world);

  GameObject& canvas = world.create("MenuCanvas");
  canvas.add<Canvas>();
  buildThemeBackdrops(world, canvas, "Themes", "Theme", ui.Themes);
  buildMainMenu(world, canvas, ui);
  buildThemePanel(world, canvas, ui);
  buildLevelSelectionPanel(world, canvas, ui);
  GameObject& shop = onDialogLayer(buildShopPanel(world, canvas, "ShopPanel", "shopBack"));
  ui.shopPanel = shop;
  // The shop's back button gets the same operation and rank as the pack panel's.
  if (GameObject* close = shop.findDescendant("shopBack")) {
    close->get<Button>()->bind(ui, "panelBackButtons");
    pressedByBack(*close, BackRank::MenuPanel);
  }
  buildLoading(world, canvas, ui);
  buildAdvertObjects(world);
  GameObject* coin = world.findAny("Coin");
  // Counting needs both the text and the coin, so it is skipped when either name finds nothing.
  if (GameObject* coins = world.findAny(names::kCoinsText); coins && coin) countCoins(*coins, *coin, {world.findAny("FreeCoinsButton")});
  addSceneFade(world, storedThemePalette(world));
}

}  // namespace ww
