#pragma once
// The reward scene in words: the coins and the back button; the daily calendar, each day with its
// coins and whether it is claimed or ready, the wait for the next one and its claim button; the
// hourly bonus's wait or readiness and its claim button; the test buttons when they are shown. The
// popups that say what was paid are dialogs.
//
//   rewardCanvas.add<RewardsDescriber>();
#include "scenes/description/ScreenDescriber.h"

namespace ww {

class RewardsDescriber : public ScreenDescriber {
 protected:
  void describe(DescribedScreen& screen) override;

 private:
  DescribedGroup dailyGroup() const;
  DescribedGroup hourlyGroup() const;
};

}  // namespace ww
