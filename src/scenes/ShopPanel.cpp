#include "scenes/ShopPanel.h"

#include "scenes/SceneKit.h"

namespace ww {

// The shop's look and bindings arrive with the rewards; until then the panel holds its buttons.
GameObject& buildShopPanel(World& world, GameObject& parent, const std::string& panelName, const std::string& closeName) {
  GameObject& panel = makeDialog(world, parent, panelName, {900, 1300}, "Shop");
  GameObject& card = *panel.child(0);
  makeButton(world, card, "FreeCoinsButton", {0, 380, 0}, {700, 130}, "Free coins", kit::kCoinGold);
  for (int i = 1; i <= 5; ++i)
    makeButton(world, card, "Buy" + std::to_string(i), {0, 380 - 150.0f * static_cast<float>(i), 0}, {700, 120}, "",
               kit::kInk);
  makeButton(world, card, closeName, {0, -560, 0}, {400, 110}, "Close", kit::kInk);
  return panel;
}

void buildAdvertObjects(World& world) { world.create("GameObjectAds"); }

}  // namespace ww
