#pragma once
// The game's settings, with their defaults in this one place. The command line may override them.
#include <string>

namespace ww {

struct Settings {
  // The game's identifier at the advert service.
  std::string advertGameId = "3141592";
  // The store page that rate-us opens.
  std::string storePageLink = "https://example.com/wordwheel";
  // The scene object that receives the purchase messages.
  std::string purchaseObjectName = "PurchaseManager";
  // Shows the calendar's test buttons in the reward scene.
  bool debugRewards = false;
};

}  // namespace ww
