/*
 * Builds the shop dialog and the objects its buttons call into. buildShopPanel() first makes sure
 * through sceneShop() that a shop behaviour exists, then binds the free-coin and buy buttons to it
 * by operation name. buildAdvertObjects() looks up each object and behaviour before making it, so
 * a scene that already has them gets no second set. Theme colours are set from the stored palette
 * while building and then handed to a ThemedLook, which keeps them in step afterwards.
 */
#include "scenes/ShopPanel.h"

#include <string>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Settings.h"
#include "rewards/AdsManger.h"
#include "rewards/PurchaseNotice.h"
#include "rewards/shop.h"
#include "scenes/SceneKit.h"
#include "scenes/ThemedLook.h"
#include "state/GameNames.h"

namespace ww {

namespace {
using Role = ThemedLook::Role;

// A dialog's card and title follow the theme, for the menus, where the theme can change under it.
ThemedLook& followDialog(GameObject& dialog) {
  // Relies on makeDialog()'s layout: the card is child 0 and the title is the card's own child 0.
  // Neither is checked for null, so call this only on such a dialog.
  auto& look = dialog.add<ThemedLook>();
  GameObject& card = *dialog.child(0);
  look.follow(*card.get<Image>(), Role::Panel);
  look.follow(*card.child(0)->get<Label>(), Role::OnPanel);
  return look;
}
// The purchase notice draws above every shop panel.
constexpr int kNoticeLayer = 1000;

// The shop behaviour of the scene, building the advert object first when the scene has none yet.
shop& sceneShop(World& world) {
  // An advert object without a shop counts as missing too. buildAdvertObjects() adds whatever is
  // absent, which is why the second lookup can be dereferenced unchecked.
  GameObject* ads = world.findAny(names::kAdverts);
  if (!ads || !ads->get<shop>()) buildAdvertObjects(world);
  return *world.findAny(names::kAdverts)->get<shop>();
}

std::string coinsCaption(int coins) { return std::to_string(coins) + " coins"; }

void buildPurchaseNotice(World& world, GameObject& purchases) {
  const ThemePalette& palette = storedThemePalette(world);
  GameObject& notice = makeDialog(world, purchases, PurchaseNotice::kNoticeName, {900, 640}, "Shop closed", palette);
  GameObject& card = *notice.child(0);
  makeLabel(world, card, PurchaseNotice::kNoticeTextName, {0, 110, 0}, {820, 80}, "", 52, palette.onPanel);
  makeLabel(world, card, "PurchaseNoticeLine1", {0, 10, 0}, {820, 60}, "Purchases are unavailable", 44,
            palette.onPanel);
  makeLabel(world, card, "PurchaseNoticeLine2", {0, -50, 0}, {820, 60}, "in this build.", 44, palette.onPanel);
  GameObject& close = makeButton(world, card, "PurchaseNoticeClose", {0, -210, 0}, {360, 120}, "OK", palette.primary());
  pressedByBack(close, BackRank::Notice);
  ThemedLook& look = followDialog(notice);
  look.followButton(close, Role::Accent, Role::OnAccent);
  // These lines are found again by name and dereferenced unchecked, so each name here must match a
  // label made on the card above.
  for (const char* line : {PurchaseNotice::kNoticeTextName, "PurchaseNoticeLine1", "PurchaseNoticeLine2"})
    look.follow(*card.findChild(line)->get<Label>(), Role::OnPanel);
  // Added after its notice exists: attached at run time, it is created at once.
  close.get<Button>()->bind(purchases.add<PurchaseNotice>(), "CloseNotice");
}
}  // namespace

GameObject& buildShopPanel(World& world, GameObject& parent, const std::string& panelName,
                           const std::string& closeName) {
  const ThemePalette& palette = storedThemePalette(world);
  shop& buttons = sceneShop(world);
  GameObject& panel = makeDialog(world, parent, panelName, {900, 1360}, "Shop", palette);
  GameObject& card = *panel.child(0);
  ThemedLook& look = followDialog(panel);

  // The gold fill and ink text are fixed colours, not palette ones, so this button is not
  // registered with the look.
  GameObject& freeCoins = makeButton(world, card, "FreeCoinsButton", {0, 400, 0}, {760, 150}, "", kit::kCoinGold);
  makeCoinIcon(world, freeCoins, "Coin", {-310, 0, 0}, 90);
  makeLabel(world, freeCoins, "Text", {0, 22, 0}, {720, 70}, "Free 200 coins", 52, kit::kInk);
  makeLabel(world, freeCoins, "Hint", {0, -38, 0}, {720, 50}, "after a short tip", 40, kit::kInk);
  freeCoins.get<Button>()->bind(buttons, "freecoins");

  for (int i = 0; i < 5; ++i) {
    // Rows step down by 150 for buttons 124 high, leaving gaps of 26: y runs 240, 90, -60, -210,
    // -360. The last row ends at -422, clear of the close button, whose top is at -500.
    const float y = 240 - 150.0f * static_cast<float>(i);
    GameObject& buy = makeButton(world, card, "Buy" + std::to_string(i + 1), {0, y, 0}, {760, 124},
                                 coinsCaption(shop::kProducts[i].coins), palette.secondary(), 52);
    makeCoinIcon(world, buy, "Coin", {-310, 0, 0}, 76);
    look.followButton(buy, Role::AccentDark, Role::OnAccentDark);
    // Products count from 0 but names from 1: kProducts[0] is sold by "Buy1", which calls
    // "inapppurchase1".
    buy.get<Button>()->bind(buttons, "inapppurchase" + std::to_string(i + 1));
  }

  look.followButton(makeButton(world, card, closeName, {0, -560, 0}, {420, 120}, "Close", palette.primary()),
                    Role::Accent, Role::OnAccent);
  return panel;
}

void buildAdvertObjects(World& world) {
  GameObject* ads = world.findAny(names::kAdverts);
  if (!ads) ads = &world.create(names::kAdverts);
  if (!ads->get<AdsManger>()) ads->add<AdsManger>();
  if (!ads->get<shop>()) ads->add<shop>();

  const std::string& purchaseName = world.context().settings.purchaseObjectName;
  // With no purchase object named in the settings, the advert object and the shop still exist, but
  // no notice is built.
  if (purchaseName.empty()) return;
  GameObject* purchases = world.findAny(purchaseName);
  if (!purchases) {
    purchases = &world.create(purchaseName);
    // Only an object created here is given a canvas and its layer; one found in the scene keeps
    // its own setup.
    purchases->add<Canvas>().order = kNoticeLayer;
  }
  // The behaviour is added last in buildPurchaseNotice(), so its presence means the dialog is
  // already there.
  if (!purchases->get<PurchaseNotice>()) buildPurchaseNotice(world, *purchases);
}

}  // namespace ww
