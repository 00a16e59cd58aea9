#include "backends/LocalAdvertService.h"

#include <algorithm>
#include <cmath>

#include "platform/Painter.h"
#include "platform/Pointer.h"

namespace ww {

namespace {
// The card's layout in canvas units (origin at the centre, y up).
constexpr Vec3 kCardCentre{0, 60, 0};
constexpr Vec2 kCardSize{900, 1160};
constexpr Vec3 kBarCentre{0, -240, 0};
constexpr Vec2 kBarSize{760, 44};
constexpr Vec3 kSkipCentre{0, -420, 0};
constexpr Vec2 kSkipSize{380, 130};

PixelRect canvasRect(const Viewport& viewport, Vec3 centre, Vec2 size) { return viewport.toWindow(centre, size); }

void text(Painter& painter, const Viewport& viewport, const std::string& s, Vec3 centre, Vec2 size, float canvasSize,
          Color color) {
  painter.drawText(s, canvasRect(viewport, centre, size), canvasSize * viewport.scale(), color, TextAlign::Center,
                   true);
}
}  // namespace

void LocalAdvertService::initialize(const std::string& gameId, bool) { gameId_ = gameId; }

bool LocalAdvertService::isReady(const std::string&) const { return true; }

void LocalAdvertService::show(const std::string& placement, std::function<void(AdOutcome)> onOutcome) {
  if (shown_) {
    if (onOutcome) due_.push_back({std::move(onOutcome), AdOutcome::Failed});
    return;
  }
  shown_ = true;
  placement_ = placement;
  callback_ = std::move(onOutcome);
  elapsed_ = 0;
  skipAsked_ = pressedOnSkip_ = false;
}

void LocalAdvertService::update(double unscaledSeconds) {
  std::vector<Due> due;
  due.swap(due_);
  for (Due& d : due) d.callback(d.outcome);
  if (!shown_) return;
  if (skipAsked_) {
    end(AdOutcome::Skipped);
    return;
  }
  elapsed_ += std::max(0.0, unscaledSeconds);
  if (elapsed_ >= advertSeconds_) end(AdOutcome::Finished);
}

void LocalAdvertService::end(AdOutcome outcome) {
  shown_ = false;
  auto callback = std::move(callback_);
  callback_ = nullptr;
  // The card is gone before the callback runs, so the callback may show another advert.
  if (callback) callback(outcome);
}

double LocalAdvertService::progress() const {
  if (advertSeconds_ <= 0) return 1;
  return std::clamp(elapsed_ / advertSeconds_, 0.0, 1.0);
}

PixelRect LocalAdvertService::skipButton(const Viewport& viewport) {
  return canvasRect(viewport, kSkipCentre, kSkipSize);
}

// Everything the pointer does while the card shows is the card's; only a click on skip means anything.
void LocalAdvertService::handlePointer(const Pointer& pointer, const Viewport& viewport) {
  const bool overSkip = skipButton(viewport).contains(pointer.position);
  if (pointer.pressed) pressedOnSkip_ = overSkip;
  if (pointer.released) {
    if (pressedOnSkip_ && overSkip) skipAsked_ = true;
    pressedOnSkip_ = false;
  }
}

void LocalAdvertService::draw(Painter& painter, const Viewport& viewport) const {
  if (!shown_) return;
  const Look c = look();
  const PixelRect window{0, 0, static_cast<float>(viewport.windowWidth()), static_cast<float>(viewport.windowHeight())};
  painter.fillRoundedRect(window, 0, c.dimmer, c.dimmer);
  const float s = viewport.scale();
  painter.fillRoundedRect(canvasRect(viewport, kCardCentre, kCardSize), 48 * s, c.cardTop, c.cardBottom);
  text(painter, viewport, "Advert", {0, 520, 0}, {800, 110}, 84, c.text);
  text(painter, viewport, "Your video is playing", {0, 250, 0}, {820, 80}, 56, c.text);
  text(painter, viewport, "Thank you for supporting", {0, 120, 0}, {820, 64}, 44, c.text);
  text(painter, viewport, "Wordwheel", {0, 50, 0}, {820, 64}, 44, c.text);

  const PixelRect track = canvasRect(viewport, kBarCentre, kBarSize);
  painter.fillRoundedRect(track, track.h / 2, c.barTrack, c.barTrack);
  PixelRect filled = track;
  filled.w = static_cast<float>(track.w * progress());
  if (filled.w > 0) painter.fillRoundedRect(filled, std::min(track.h, filled.w) / 2, c.barFill, c.barFill);
  const int secondsLeft = static_cast<int>(std::ceil(std::max(0.0, advertSeconds_ - elapsed_)));
  text(painter, viewport, std::to_string(secondsLeft) + " s", {0, -170, 0}, {400, 60}, 44, c.text);

  const PixelRect skip = skipButton(viewport);
  painter.fillRoundedRect(skip, skip.h / 2, c.skipFill, c.skipFill);
  text(painter, viewport, "Skip", kSkipCentre, kSkipSize, 56, c.skipText);
}

}  // namespace ww
