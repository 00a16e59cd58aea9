#pragma once
// Tells the player when a link could not be opened (rate-us's store page on a desktop with no
// browser to open it): a short notice near the bottom of the screen for kSeconds, drawn above the
// dialogs and taking no input. The link opener has written the reason to the log.
//
// Its object stays shown; the notice is its child "LinkNoticePanel".
#include "platform/Behaviour.h"

namespace ww {

class LinkNotice : public Behaviour {
 public:
  static constexpr double kSeconds = 3;
  static constexpr const char* kText = "The store page could not be opened";

  void onFirstFrame() override;
  void onFrame() override;

 private:
  double shownFor_ = 0;
};

}  // namespace ww
