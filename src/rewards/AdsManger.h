#pragma once
// The one place that talks to the advert service. Other code sends "ShowAdReward", "ShowVideo" or
// "ShowInterstial" to "GameObjectAds"; a rewarded advert watched to the end pays 200 coins once
// when the shop's free-coins button armed "CoinReward".
#include "platform/Behaviour.h"
#include "platform/Services.h"

namespace ww {

class AdsManger : public Behaviour {
 public:
  static constexpr const char* kRewardedPlacement = "rewardedVideo";
  static constexpr int kRewardCoins = 200;
  static constexpr double kPaymentGuardSeconds = 5.0;

  const Operations& operations() const override;

  void CallChart() {}
  // Shows the rewarded placement when it is ready; its outcome reaches HandleAdResult.
  void ShowAdReward();
  void ShowReward() {}
  // Exists so that the message of this name has a receiver; no advert is shown.
  void ShowInterstial() {}
  // Shows the default placement when it is ready; never pays.
  void ShowVideo();

  bool paymentGuarded() const { return OnceBool; }

 protected:
  void onCreate() override;
  void onFirstFrame() override;

 private:
  void WaitTime() { OnceBool = false; }
  void HandleAdResult(AdOutcome outcome);

  void showCoinsOnSceneLabel(int coins);
  // Where an outcome goes when the behaviour that asked for it is gone.
  static void deliverLate(AdOutcome outcome);

  bool OnceBool = false;
};

}  // namespace ww
