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
  // Shows the reward scene's test buttons (the calendar's, and the hourly bonus's reset).
  bool debugRewards = false;
  // Coins the hourly bonus pays when it is claimed after its wait.
  int hourlyBonusCoins = 25;
};

}  // namespace ww
