#pragma once
// Headless adverts: readiness and outcomes are set by the script; a shown advert ends in the next
// frame with the outcome set at the time it was shown. Between the frame that shows a rewarded
// advert and the next, a screenshot sees the window's house card (HouseCard) where the window would
// show one; it never takes the pointer, since no frame runs while it is there.
#include <functional>
#include <string>
#include <vector>

#include "backends/HouseCard.h"
#include "platform/Overlay.h"
#include "platform/Services.h"

namespace ww {

class ScriptedAdverts : public AdvertService, public Overlay {
 public:
  enum class Readiness { Ready, Unready, Unsupported };

  void setReadiness(Readiness readiness) { readiness_ = readiness; }
  void setOutcome(AdOutcome outcome) { outcome_ = outcome; }

  bool isSupported() const override { return readiness_ != Readiness::Unsupported; }
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady(const std::string& placement) const override;
  void show(const std::string& placement, std::function<void(AdOutcome)> onOutcome) override;
  void update(double unscaledSeconds) override;

  bool isShown() const override;
  void handlePointer(const Pointer&, const Viewport&) override {}
  void draw(Painter& painter, const Viewport& viewport) const override;
  void setLook(std::function<HouseCard::Look()> look) { look_ = std::move(look); }

  const std::vector<std::string>& shown() const { return shown_; }
  const std::string& gameId() const { return gameId_; }
  int initializeCount() const { return initializeCount_; }

 private:
  struct Pending {
    AdOutcome outcome;
    std::function<void(AdOutcome)> callback;
    bool rewarded;
  };
  Readiness readiness_ = Readiness::Ready;
  AdOutcome outcome_ = AdOutcome::Finished;
  std::string gameId_;
  int initializeCount_ = 0;
  std::vector<std::string> shown_;
  std::vector<Pending> pending_;
  std::function<HouseCard::Look()> look_;
};

}  // namespace ww
