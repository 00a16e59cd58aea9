#pragma once
// The desktop's advert service: no network and no advertiser, just a full-screen advert card with
// a progress bar and a skip button. Every placement is always ready; an advert lasts a few seconds.
// Finishing, skipping or failing reaches the callback on the frame thread, in update().
//
//   LocalAdvertService adverts;
//   world.addOverlay(adverts);          // while the card shows it takes all pointer input
//   adverts.show("rewardedVideo", [](AdOutcome o) { ... });
#include <functional>
#include <string>
#include <vector>

#include "platform/Overlay.h"
#include "platform/Services.h"
#include "platform/Viewport.h"

namespace ww {

class LocalAdvertService : public AdvertService, public Overlay {
 public:
  static constexpr double kDefaultSeconds = 5.0;

  // The card's colours. The game gives it its theme's (see app/AdvertLook).
  struct Look {
    Color dimmer{0.02f, 0.03f, 0.06f, 0.92f};
    Color cardTop{0.16f, 0.42f, 0.66f, 1};
    Color cardBottom{0.09f, 0.18f, 0.40f, 1};
    Color text{1, 1, 1, 1};
    Color barTrack{1, 1, 1, 0.25f};
    Color barFill{0.98f, 0.77f, 0.18f, 1};
    Color skipFill{0.13f, 0.15f, 0.22f, 1};
    Color skipText{1, 1, 1, 1};
  };

  explicit LocalAdvertService(double advertSeconds = kDefaultSeconds) : advertSeconds_(advertSeconds) {}

  bool isSupported() const override { return true; }
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady(const std::string& placement) const override;
  // A request while a card is already showing fails (its callback hears it in the next update).
  void show(const std::string& placement, std::function<void(AdOutcome)> onOutcome) override;
  void update(double unscaledSeconds) override;

  bool isShown() const override { return shown_; }
  void handlePointer(const Pointer& pointer, const Viewport& viewport) override;
  void draw(Painter& painter, const Viewport& viewport) const override;

  const std::string& gameId() const { return gameId_; }
  const std::string& placement() const { return placement_; }
  // How much of the advert has played, 0 to 1.
  double progress() const;
  // The skip button in window pixels.
  static PixelRect skipButton(const Viewport& viewport);
  // Asked each time the card is drawn, so it follows a theme chosen while the game runs.
  void setLook(std::function<Look()> look) { look_ = std::move(look); }
  Look look() const { return look_ ? look_() : Look{}; }

 private:
  struct Due {
    std::function<void(AdOutcome)> callback;
    AdOutcome outcome;
  };
  void end(AdOutcome outcome);

  double advertSeconds_;
  std::string gameId_;
  bool shown_ = false;
  std::string placement_;
  std::function<void(AdOutcome)> callback_;
  double elapsed_ = 0;
  bool skipAsked_ = false;
  bool pressedOnSkip_ = false;
  std::vector<Due> due_;
  std::function<Look()> look_;
};

}  // namespace ww
