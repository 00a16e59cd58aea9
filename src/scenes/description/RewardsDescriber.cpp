/*
 * Puts the reward scene into words by finding its objects by name and reading their labels and
 * DailyRewardUI fields. The base class calls describe() with a screen to fill, and the groups are
 * pushed in reading order: coins and back button, daily, hourly, then the test buttons if they are
 * found. Every call reads the scene and the saved coins afresh and keeps nothing. An object that
 * is not found leaves out its line or controls, but the daily and hourly groups are always there.
 */
#include "scenes/description/RewardsDescriber.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/World.h"
#include "rewards/DailyRewardUI.h"
#include "scenes/description/Wording.h"
#include "state/SavedState.h"

namespace ww {

namespace {
// A missing object, or one without a Label, gives the same empty string as an empty label, so
// callers only test for empty.
std::string shownText(const World& world, const char* name) {
  const GameObject* o = world.find(name);
  const Label* label = o ? o->get<Label>() : nullptr;
  return label ? label->text : std::string();
}

// "Day 3: 30 coins, ready to claim".
std::string dayLine(const DailyRewardUI& tile) {
  std::string line = "Day " + std::to_string(tile.day) + ": " + std::to_string(tile.reward) + " coins";
  // Claimed is tested first, so a tile with both flags set reads as claimed.
  if (tile.isClaimed) return line + ", claimed";
  if (tile.isAvailable) return line + ", ready to claim";
  return line;
}
}  // namespace

void RewardsDescriber::describe(DescribedScreen& screen) {
  screen.title = "Rewards";
  DescribedGroup top{"top", "", {std::to_string(SavedState(prefs()).coins()) + " coins"}, {}};
  // The null check matters: controlsInSight(nullptr) would give the buttons outside the dialog,
  // not an empty list.
  if (GameObject* back = world().find("BackButton")) top.controls = controlsInSight(back);
  screen.groups.push_back(std::move(top));
  screen.groups.push_back(dailyGroup());
  screen.groups.push_back(hourlyGroup());
  if (GameObject* tests = world().find("DebugRewardsButtons"))
    screen.groups.push_back({"tests", "Test buttons", {}, controlsInSight(tests)});
}

DescribedGroup RewardsDescriber::dailyGroup() const {
  DescribedGroup group{"daily", "Daily reward", {}, {}};
  if (const GameObject* grid = world().find("DailyRewardsGroup"))
    for (const auto& tile : grid->children())
      if (const DailyRewardUI* day = tile->get<DailyRewardUI>(); day && tile->activeSelf())
        group.lines.push_back(dayLine(*day));
  if (const std::string due = shownText(world(), "TimeDueText"); !due.empty())
    group.lines.push_back("Next reward in " + due);
  if (GameObject* panel = world().find("DailyRewardsPanel")) group.controls = controlsInSight(panel);
  return group;
}

DescribedGroup RewardsDescriber::hourlyGroup() const {
  DescribedGroup group{"hourly", "Hourly bonus", {}, {}};
  // The timer text is read only when the ready text is empty; with both empty the group has no
  // line.
  if (!shownText(world(), "TimedReadyText").empty())
    group.lines.push_back("Ready");
  else if (const std::string wait = shownText(world(), "TimedTimerText"); !wait.empty())
    group.lines.push_back("Next bonus in " + wait);
  if (GameObject* panel = world().find("TimedRewardsPanel")) group.controls = controlsInSight(panel);
  return group;
}

}  // namespace ww
