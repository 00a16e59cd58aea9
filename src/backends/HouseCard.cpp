/*
 * Draws the tip card from fixed canvas positions, which the viewport turns into window pixels, and
 * supplies the tips it shows. It keeps no state about a running card: the caller passes the tip,
 * the share of time gone and the seconds left with every draw. The Skip button's rectangle comes
 * from one function, so what is drawn and what a caller tests clicks against stay the same.
 */
#include "backends/HouseCard.h"

#include <algorithm>
#include <array>

#include "platform/Painter.h"

namespace ww {

namespace {
// The layout in canvas units (origin at the centre, y up).
constexpr Vec3 kCardCentre{0, 50, 0};
// Centred at y 50, the card spans y from -440 to 540; the parts below must stay within that, as
// the Skip button does with -385 to -255.
constexpr Vec2 kCardSize{900, 980};
constexpr float kBubbleY = 420;
constexpr float kBubble = 120;
constexpr Vec3 kHeadingAt{0, 260, 0};
constexpr Vec2 kHeadingBox{820, 90};
constexpr float kHeadingSize = 60;
constexpr Vec3 kTipAt{0, 80, 0};
constexpr Vec2 kTipBox{800, 200};
constexpr Vec3 kBarCentre{0, -120, 0};
constexpr Vec2 kBarSize{640, 36};
constexpr Vec3 kSecondsAt{0, -180, 0};
constexpr Vec3 kSkipCentre{0, -320, 0};
constexpr Vec2 kSkipSize{380, 130};

// The box and the letter size are both in canvas units; the size is scaled here, so callers must
// not scale it themselves.
void text(Painter& painter, const Viewport& viewport, const std::string& s, Vec3 centre, Vec2 size, float canvasSize,
          Color color, bool bold = true) {
  painter.drawText(s, viewport.toWindow(centre, size), canvasSize * viewport.scale(), color, TextAlign::Center, bold);
}

// The card's mark: the game's letter bubbles spelling TIP.
void drawBubbles(Painter& painter, const Viewport& viewport, const HouseCard::Look& look) {
  const std::array<const char*, 3> letters{"T", "I", "P"};
  for (size_t i = 0; i < letters.size(); ++i) {
    // A step of 120 + 24 puts the three centres at x -144, 0 and 144.
    const Vec3 at{(static_cast<float>(i) - 1) * (kBubble + 24), kBubbleY, 0};
    painter.fillEllipse(viewport.toWindow(at, {kBubble, kBubble}), look.bubble);
    text(painter, viewport, letters[i], at, {kBubble, kBubble}, 72, look.onBubble);
  }
}

std::vector<HouseCard::Tip> commonTips() {
  return {
      {"Words have meanings", "Tap the boxes of a word you found to see what it means."},
      {"Stuck on a level?", "Shuffle the wheel: the same letters in a new order often show a new word."},
      {"Gift words pay", "Find the word whose boxes carry a gift: it pays coins for every letter."},
      {"Come back each day", "Claim the daily reward every day: each day in a row pays more."},
      {"Play from the keyboard", "Type a word's letters and press Enter; Space shuffles, Escape pauses."},
  };
}
}  // namespace

const std::vector<HouseCard::Tip>& HouseCard::tips(bool inBrowser) {
  // Both lists are built once and live until the program ends, so references to their tips stay
  // valid.
  static const std::vector<Tip> desktop = commonTips();
  static const std::vector<Tip> browser = [] {
    std::vector<Tip> all = commonTips();
    // The extra tip goes third, which shifts the later ones by one place in the browser.
    all.insert(all.begin() + 2,
               {"Play it offline", "Add Wordwheel to your home screen from the browser's menu: it starts even offline."});
    return all;
  }();
  return inBrowser ? browser : desktop;
}

const std::vector<HouseCard::Tip>& HouseCard::tips() {
#ifdef __EMSCRIPTEN__
  return tips(true);
#else
  return tips(false);
#endif
}

PixelRect HouseCard::skipButton(const Viewport& viewport) { return viewport.toWindow(kSkipCentre, kSkipSize); }

void HouseCard::draw(Painter& painter, const Viewport& viewport, const Look& look, const Tip& tip, double shown,
                     int secondsLeft) {
  const PixelRect window{0, 0, static_cast<float>(viewport.windowWidth()), static_cast<float>(viewport.windowHeight())};
  // Painted from back to front: the dimmer covers the whole window before the card goes over it.
  painter.fillRoundedRect(window, 0, look.dimmer, look.dimmer);
  const float s = viewport.scale();
  painter.fillRoundedRect(viewport.toWindow(kCardCentre, kCardSize), 48 * s, look.cardTop, look.cardBottom);
  drawBubbles(painter, viewport, look);
  // The heading stays on one line: a long one draws a little smaller.
  const float wide = painter.textWidth(tip.heading, kHeadingSize * s, true) / s;
  // The width was measured in pixels and divided back to canvas units. A heading 900 wide at size
  // 60 exceeds 812, so it is drawn at 60 * 812 / 900, about 54.
  const float heading = wide > kHeadingBox.x - 8 ? kHeadingSize * (kHeadingBox.x - 8) / wide : kHeadingSize;
  text(painter, viewport, tip.heading, kHeadingAt, kHeadingBox, heading, look.text);
  text(painter, viewport, tip.text, kTipAt, kTipBox, 48, look.text, false);

  const PixelRect track = viewport.toWindow(kBarCentre, kBarSize);
  painter.fillRoundedRect(track, track.h / 2, look.barTrack, look.barTrack);
  PixelRect filled = track;
  filled.w = static_cast<float>(track.w * std::clamp(shown, 0.0, 1.0));
  // The radius is at most half the filled width: at 0.02 the fill is 12.8 canvas units wide and
  // its radius 6.4, not the track's 18. At zero width nothing is drawn.
  if (filled.w > 0) painter.fillRoundedRect(filled, std::min(track.h, filled.w) / 2, look.barFill, look.barFill);
  text(painter, viewport, std::to_string(std::max(secondsLeft, 0)) + " s", kSecondsAt, {400, 60}, 44, look.text);

  const PixelRect skip = skipButton(viewport);
  painter.fillRoundedRect(skip, skip.h / 2, look.skipFill, look.skipFill);
  text(painter, viewport, kSkip, kSkipCentre, kSkipSize, 56, look.skipText);
}

}  // namespace ww
