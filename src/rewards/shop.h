#pragma once
// The shop panel's operations: free coins for a rewarded advert, and the five purchases, which are
// messages to the purchase object named by the settings.
#include <string>

#include "platform/Behaviour.h"

namespace ww {

class shop : public Behaviour {
 public:
  struct Product {
    const char* message;  // sent to the purchase object
    int coins;            // what the button says it sells
  };
  // The purchases in button order: inapppurchase1 sends "Buy240", and so on.
  static const Product kProducts[5];

  const Operations& operations() const override;

  // Asks "GameObjectAds" for a rewarded advert, then arms "CoinReward" for the next finished one.
  void freecoins();
  void inapppurchase1() { purchase(0); }
  void inapppurchase2() { purchase(1); }
  void inapppurchase3() { purchase(2); }
  void inapppurchase4() { purchase(3); }
  void inapppurchase5() { purchase(4); }

 private:
  void purchase(int product);
};

}  // namespace ww
