/*
 * Runs one tip card at a time as a small state machine driven by update(). show() starts the card
 * or queues a failure, handlePointer() only notes that Skip was clicked, and the next update()
 * ends the card and reports the outcome. Callbacks therefore never run inside show() or the
 * pointer handling.
 */
#include "backends/LocalAdvertService.h"

#include <algorithm>
#include <cmath>

#include "platform/Pointer.h"

namespace ww {

void LocalAdvertService::initialize(const std::string& gameId, bool) { gameId_ = gameId; }

bool LocalAdvertService::isReady(const std::string& placement) const { return placement == kRewardedPlacement; }

void LocalAdvertService::show(const std::string& placement, std::function<void(AdOutcome)> onOutcome) {
  if (shown_ || !isReady(placement)) {
    if (onOutcome) due_.push_back({std::move(onOutcome), AdOutcome::Failed});
    return;
  }
  shown_ = true;
  ++cardsShown_;
  callback_ = std::move(onOutcome);
  elapsed_ = 0;
  skipAsked_ = pressedOnSkip_ = false;
}

void LocalAdvertService::update(double unscaledSeconds) {
  std::vector<Due> due;
  // Swapped out first, because a callback may call show() and add to due_ during the loop; such an
  // entry waits for the next update.
  due.swap(due_);
  for (Due& d : due) d.callback(d.outcome);
  if (!shown_) return;
  // Checked before the time, so a click on Skip wins even if the card would run out in this
  // update.
  if (skipAsked_) {
    end(AdOutcome::Skipped);
    return;
  }
  elapsed_ += std::max(0.0, unscaledSeconds);
  if (elapsed_ >= cardSeconds_) end(AdOutcome::Finished);
}

void LocalAdvertService::end(AdOutcome outcome) {
  shown_ = false;
  auto callback = std::move(callback_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  callback_ = nullptr;
  // The card is gone before the callback runs, so the callback may show another one.
  if (callback) callback(outcome);
}

double LocalAdvertService::progress() const {
  // Avoids dividing by zero.
  if (cardSeconds_ <= 0) return 1;
  return std::clamp(elapsed_ / cardSeconds_, 0.0, 1.0);
}

const HouseCard::Tip& LocalAdvertService::tip() const {
  const auto& tips = HouseCard::tips();
  // show() has already counted the current card: with 5 tips the first gives (1 + 4) % 5 = 0, and
  // the sixth is back at 0.
  return tips[(cardsShown_ + tips.size() - 1) % tips.size()];
}

// Everything the pointer does while the card shows is the card's; only a click on skip means anything.
void LocalAdvertService::handlePointer(const Pointer& pointer, const Viewport& viewport) {
  const bool overSkip = skipButton(viewport).contains(pointer.position);
  if (pointer.pressed) pressedOnSkip_ = overSkip;
  if (pointer.released) {
    // Press and release must both fall on Skip; sliding on or off it does nothing.
    if (pressedOnSkip_ && overSkip) skipAsked_ = true;
    pressedOnSkip_ = false;
  }
}

void LocalAdvertService::draw(Painter& painter, const Viewport& viewport) const {
  if (!shown_) return;
  // Rounded up, so 2.5 seconds left reads 3.
  const int secondsLeft = static_cast<int>(std::ceil(std::max(0.0, cardSeconds_ - elapsed_)));
  HouseCard::draw(painter, viewport, look(), tip(), progress(), secondsLeft);
}

std::optional<DescribedGroup> LocalAdvertService::describe(const Viewport& viewport) const {
  if (!shown_) return std::nullopt;
  DescribedControl skip;
  skip.id = "advert-skip";
  skip.name = HouseCard::kSkip;
  skip.area = skipButton(viewport);
  return DescribedGroup{"advert", "Tip: " + tip().heading, {tip().text}, {skip}};
}

}  // namespace ww
