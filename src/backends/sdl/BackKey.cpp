/*
 * Turns the back key into one control by trying a fixed list of names against the world.
 */
#include "backends/sdl/BackKey.h"

#include "platform/Button.h"
#include "platform/World.h"

namespace ww {

const std::vector<std::string>& BackKey::controls() {
  static const std::vector<std::string> names = {
      "PurchaseNoticeClose", "RewardPopupClose", "TimedPopupClose", "RateCloseButton", "ShopCloseButton",
      "ResumeButton",        "5buttonsback",     "10buttonsback",   "20buttonsback",   "fishback",
      "raptileback",         "birdsback",        "mammalback",      "levelselectionback", "shopBack",
      "themeback",           "BackButton",       "PauseButton",
  };
  return names;
}

// List order is priority: ResumeButton wins over PauseButton when both are found. A name found
// without a Button is passed over.
GameObject* BackKey::target(const World& world) {
  for (const std::string& name : controls())
    if (GameObject* o = world.find(name); o && o->get<Button>()) return o;
  return nullptr;
}

}  // namespace ww
