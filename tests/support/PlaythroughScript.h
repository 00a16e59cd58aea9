#pragma once
// Writes the automation script that plays all 250 levels in order from a fresh store: the main
// menu's play button, then on each level every word its wheel can spell (until every placed box is
// found), hints for the boxes left (topping "Coins" up with set-pref when short), the completion
// dialog, rate-us when it comes, and the next-level button. Committed as
// tests/scripts/playthrough_250.wws; a test keeps the file in step with this generator.
#include <string>

namespace ww::test {

struct PlaythroughFigures {
  int drags = 0;
  int hints = 0;
  int topUps = 0;
  int giftsPaid = 0;
};

std::string playthroughScript(PlaythroughFigures* figures = nullptr);

}  // namespace ww::test
