#include "backends/headless/ScriptedAdverts.h"

#include <algorithm>

namespace ww {

void ScriptedAdverts::initialize(const std::string& gameId, bool) {
  gameId_ = gameId;
  ++initializeCount_;
}

bool ScriptedAdverts::isReady(const std::string&) const { return readiness_ == Readiness::Ready; }

void ScriptedAdverts::show(const std::string& placement, std::function<void(AdOutcome)> onOutcome) {
  if (!isReady(placement)) return;
  shown_.push_back(placement.empty() ? "default" : placement);
  pending_.push_back({outcome_, std::move(onOutcome), !placement.empty()});
}

// Only the rewarded placement has a card in the window; a plain advert there is never ready.
bool ScriptedAdverts::isShown() const {
  return std::any_of(pending_.begin(), pending_.end(), [](const Pending& p) { return p.rewarded; });
}

void ScriptedAdverts::draw(Painter& painter, const Viewport& viewport) const {
  if (!isShown()) return;
  const auto& tips = HouseCard::tips();
  HouseCard::draw(painter, viewport, look_ ? look_() : HouseCard::Look{}, tips[(shown_.size() - 1) % tips.size()], 0,
                  3);
}

// Called at the start of each frame: what was shown in an earlier frame ends now.
void ScriptedAdverts::update(double) {
  std::vector<Pending> ending;
  ending.swap(pending_);
  for (auto& advert : ending)
    if (advert.callback) advert.callback(advert.outcome);
}

}  // namespace ww
