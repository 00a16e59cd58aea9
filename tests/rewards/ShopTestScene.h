#pragma once
// A small scene for the shop and advert tests: a canvas with the coin label "CoinsText", the shop
// panel shown, and the advert objects, built by the real builders. "ShopTestScene" builds the shop
// panel first, "ShopTestSceneAdsFirst" the advert objects first; "PlainScene" has neither.
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/PrefStore.h"
#include "platform/World.h"
#include "scenes/SceneKit.h"
#include "scenes/ShopPanel.h"
#include "support/GameHarness.h"

namespace ww::test {

inline void buildShopTestScene(World& world, bool advertObjectsFirst) {
  if (advertObjectsFirst) buildAdvertObjects(world);
  GameObject& canvas = makeNode(world, nullptr, "Canvas", {}, {1080, 1920});
  canvas.add<Canvas>();
  makeLabel(world, canvas, "CoinsText", {0, 860, 0}, {300, 90}, std::to_string(world.context().prefs.getInt("Coins")),
            52);
  buildShopPanel(world, canvas, "ShopPanel", "shopBack").setActive(true);
  if (!advertObjectsFirst) buildAdvertObjects(world);
}

inline void addShopTestScenes(GameHarness& game) {
  game.scenes.add("ShopTestScene", [](World& world) { buildShopTestScene(world, false); });
  game.scenes.add("ShopTestSceneAdsFirst", [](World& world) { buildShopTestScene(world, true); });
  game.scenes.add("PlainScene", [](World& world) { world.create("Nothing"); });
}

}  // namespace ww::test
