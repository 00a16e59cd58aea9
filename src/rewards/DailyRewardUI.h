#pragma once
// One day tile of the calendar: its day caption, amount and background; child 3 of the background
// is the claimed mark.
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Vec.h"

namespace ww {

class Image;
class Label;

class DailyRewardUI : public Behaviour {
 public:
  void Refresh();

  Handle<Label> txtDay;
  Handle<Label> txtReward;
  Handle<Image> imgBackground;
  int day = 0;
  int reward = 0;
  bool isClaimed = false;
  bool isAvailable = false;
  Color availableColor{1, 1, 1, 1};
  Color claimedColor{1, 1, 1, 1};
};

}  // namespace ww
