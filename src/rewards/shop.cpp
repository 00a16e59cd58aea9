/*
 * Turns the shop's button operations into messages for other objects: an advert request followed
 * by a saved flag, or a product's message. No coins are added here.
 */
#include "rewards/shop.h"

#include "platform/Messages.h"
#include "platform/PrefStore.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "state/GameNames.h"
#include "state/PrefKeys.h"

namespace ww {

const shop::Product shop::kProducts[5] = {
    {"Buy240", 240}, {"Buy720", 720}, {"Buy1340", 1340}, {"Buy2940", 2940}, {"Buy6240", 6240},
};

const Operations& shop::operations() const {
  static const Operations table = Operations::of<shop>()
                                      .add("freecoins", &shop::freecoins)
                                      .add("inapppurchase1", &shop::inapppurchase1)
                                      .add("inapppurchase2", &shop::inapppurchase2)
                                      .add("inapppurchase3", &shop::inapppurchase3)
                                      .add("inapppurchase4", &shop::inapppurchase4)
                                      .add("inapppurchase5", &shop::inapppurchase5);
  return table;
}

void shop::freecoins() {
  GameObject* ads = world().find(names::kAdverts);
  // Without the adverts object the flag is not written either, so a request that was never sent
  // arms nothing.
  if (!ads) return;
  sendMessage(ads, names::kShowAdReward);
  // Armed after the request on purpose: an advert that is not ready leaves the flag for the next one.
  keys::kCoinReward.write(prefs(), 1);
}

// The index goes straight into kProducts, so it must be 0 to 4; 2, for example, sends "Buy1340".
// With no object name in the settings the press does nothing.
void shop::purchase(int product) {
  const std::string& name = settings().purchaseObjectName;
  if (name.empty()) return;
  sendMessage(world().find(name), kProducts[product].message);
}

}  // namespace ww
