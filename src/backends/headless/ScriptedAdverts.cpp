#include "backends/headless/ScriptedAdverts.h"

namespace ww {

void ScriptedAdverts::initialize(const std::string& gameId, bool) {
  gameId_ = gameId;
  ++initializeCount_;
}

bool ScriptedAdverts::isReady(const std::string&) const { return readiness_ == Readiness::Ready; }

void ScriptedAdverts::show(const std::string& placement, std::function<void(AdOutcome)> onOutcome) {
  if (!isReady(placement)) return;
  shown_.push_back(placement.empty() ? "default" : placement);
  pending_.push_back({outcome_, std::move(onOutcome)});
}

// Called at the start of each frame: what was shown in an earlier frame ends now.
void ScriptedAdverts::update(double) {
  std::vector<Pending> ending;
  ending.swap(pending_);
  for (auto& advert : ending)
    if (advert.callback) advert.callback(advert.outcome);
}

}  // namespace ww
