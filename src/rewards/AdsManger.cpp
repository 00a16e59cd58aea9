#include "rewards/AdsManger.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/ProgramStatics.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "state/GameNames.h"
#include "state/PrefKeys.h"
#include "state/SavedState.h"

namespace ww {

namespace {
// The AdsManger of the scene that is live now: the one created last, while it lives. Outcomes that
// outlive the scene that asked for them go there; a new program run starts with none.
Handle<AdsManger> currentScene;
// Outcomes asked for in an earlier program run (before an in-process restart) are dropped.
int programRun = 0;
const bool registered = ProgramStatics::onReset([] {
  currentScene = nullptr;
  ++programRun;
});

}  // namespace

const Operations& AdsManger::operations() const {
  static const Operations table = Operations::of<AdsManger>()
                                      .add("CallChart", &AdsManger::CallChart)
                                      .add(names::kShowAdReward, &AdsManger::ShowAdReward)
                                      .add("ShowReward", &AdsManger::ShowReward)
                                      .add(names::kShowInterstial, &AdsManger::ShowInterstial)
                                      .add(names::kShowVideo, &AdsManger::ShowVideo);
  return table;
}

void AdsManger::onCreate() { currentScene = this; }

void AdsManger::onFirstFrame() {
  if (adverts().isSupported()) adverts().initialize(settings().advertGameId, false);
}

void AdsManger::ShowAdReward() {
  if (!adverts().isReady(kRewardedPlacement)) return;
  Handle<AdsManger> asker(this);
  const int run = programRun;
  adverts().show(kRewardedPlacement, [asker, run](AdOutcome outcome) {
    if (run != programRun) return;
    if (AdsManger* self = asker.get(); self && !self->isRemoved() && !self->object().isDestroying())
      self->HandleAdResult(outcome);
    else
      deliverLate(outcome);
  });
}

void AdsManger::deliverLate(AdOutcome outcome) {
  AdsManger* current = currentScene.get();
  if (!current || current->isRemoved() || current->object().isDestroying()) return;  // "CoinReward" stays armed
  current->HandleAdResult(outcome);
}

void AdsManger::ShowVideo() {
  if (adverts().isReady("")) adverts().show("", nullptr);
}

void AdsManger::HandleAdResult(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::Failed:
      log().error("Video failed to show");
      return;
    case AdOutcome::Skipped:
      log().warning("Video was skipped - Do NOT reward the player");
      return;
    case AdOutcome::Finished:
      if (!OnceBool && keys::kCoinReward.read(prefs()) == 1) {
        keys::kCoinReward.write(prefs(), 0);
        showCoinsOnSceneLabel(SavedState(prefs()).addCoins(kRewardCoins));
        OnceBool = true;
        callLater(&AdsManger::WaitTime, kPaymentGuardSeconds);
      }
      log().info("Video completed - Offer a reward to the player");
      return;
  }
}

// The menus and the game screen both name their coin label "CoinsText"; a scene without one (the
// reward scene) just keeps the new balance in the store.
void AdsManger::showCoinsOnSceneLabel(int coins) {
  GameObject* holder = world().findAny(names::kCoinsText);
  if (!holder) return;
  Label* label = holder->get<Label>();
  if (!label) {
    auto below = holder->getInChildren<Label>();
    if (below.empty()) return;
    label = below.front();
  }
  label->setText(std::to_string(coins));
}

}  // namespace ww
