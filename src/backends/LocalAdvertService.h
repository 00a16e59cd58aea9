#pragma once
// The advert service of the window and the browser: there is no advertiser, so plain adverts (the
// default placement) are never ready, and the rewarded placement shows a house card instead, a tip
// about the game (HouseCard) that Skip closes at once (skipped) and that finishes by itself after
// a few seconds (finished). Outcomes reach the callback on the frame thread, in update(). While the
// card shows it takes all pointer input.
//
//   LocalAdvertService adverts;
//   world.addOverlay(adverts);
//   if (adverts.isReady(LocalAdvertService::kRewardedPlacement))
//     adverts.show(LocalAdvertService::kRewardedPlacement, [](AdOutcome o) { ... });
#include <functional>
#include <string>
#include <vector>

#include "backends/HouseCard.h"
#include "platform/Overlay.h"
#include "platform/Services.h"
#include "platform/Viewport.h"

namespace ww {

class LocalAdvertService : public AdvertService, public Overlay {
 public:
  // The placement that shows a card; every other placement (the default "" included) is not ready.
  static constexpr const char* kRewardedPlacement = "rewardedVideo";
  static constexpr double kDefaultSeconds = 3.0;
  using Look = HouseCard::Look;

  explicit LocalAdvertService(double cardSeconds = kDefaultSeconds) : cardSeconds_(cardSeconds) {}

  bool isSupported() const override { return true; }
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady(const std::string& placement) const override;
  // A placement that is not ready, or a request while a card is already showing, fails (its
  // callback hears it in the next update).
  void show(const std::string& placement, std::function<void(AdOutcome)> onOutcome) override;
  void update(double unscaledSeconds) override;

  bool isShown() const override { return shown_; }
  void handlePointer(const Pointer& pointer, const Viewport& viewport) override;
  void draw(Painter& painter, const Viewport& viewport) const override;
  std::optional<DescribedGroup> describe(const Viewport& viewport) const override;

  const std::string& gameId() const { return gameId_; }
  // How much of the card's time has passed, 0 to 1.
  double progress() const;
  // The tip on the card (each card shows the next of HouseCard::tips()).
  const HouseCard::Tip& tip() const;
  // The skip button in window pixels.
  static PixelRect skipButton(const Viewport& viewport) { return HouseCard::skipButton(viewport); }
  // Asked each time the card is drawn, so it follows a theme chosen while the game runs.
  void setLook(std::function<Look()> look) { look_ = std::move(look); }
  Look look() const { return look_ ? look_() : Look{}; }

 private:
  struct Due {
    std::function<void(AdOutcome)> callback;
    AdOutcome outcome;
  };
  void end(AdOutcome outcome);

  double cardSeconds_;
  std::string gameId_;
  bool shown_ = false;
  size_t cardsShown_ = 0;
  std::function<void(AdOutcome)> callback_;
  double elapsed_ = 0;
  bool skipAsked_ = false;
  bool pressedOnSkip_ = false;
  std::vector<Due> due_;
  std::function<Look()> look_;
};

}  // namespace ww
