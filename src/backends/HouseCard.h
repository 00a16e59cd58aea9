#pragma once
// The card the game shows where an advertiser's advert would go, since none exists offline: a tip
// about the game that is true and useful, in the theme's colours, with a bar that runs out and a
// Skip button. Only drawing and the Skip button's place: the advert services decide when it shows
// and how it ends (LocalAdvertService in the window, ScriptedAdverts in scripts' screenshots).
//
//   HouseCard::draw(painter, viewport, look, HouseCard::tips(false)[0], 0.4, 2);
#include <string>
#include <vector>

#include "platform/Vec.h"
#include "platform/Viewport.h"

namespace ww {

class Painter;

class HouseCard {
 public:
  // The card's colours; the game gives it its theme's (see app/AdvertLook).
  struct Look {
    Color dimmer{0.02f, 0.03f, 0.06f, 0.92f};
    Color cardTop{0.16f, 0.42f, 0.66f, 1};
    Color cardBottom{0.09f, 0.18f, 0.40f, 1};
    Color text{1, 1, 1, 1};
    Color barTrack{1, 1, 1, 0.25f};
    Color barFill{0.98f, 0.77f, 0.18f, 1};
    Color skipFill{0.13f, 0.15f, 0.22f, 1};
    Color skipText{1, 1, 1, 1};
    Color bubble{1, 1, 1, 1};
    Color onBubble{0.13f, 0.15f, 0.22f, 1};
  };
  struct Tip {
    std::string heading;
    std::string text;
  };

  static constexpr const char* kSkip = "Skip";

  // The tips in the order the cards show them; the browser's add installing to the home screen.
  static const std::vector<Tip>& tips(bool inBrowser);
  // The tips of this build (the browser's in the browser).
  static const std::vector<Tip>& tips();

  // `shown` runs from 0 to 1 as the card's time passes; `secondsLeft` is shown beside the bar.
  static void draw(Painter& painter, const Viewport& viewport, const Look& look, const Tip& tip, double shown,
                   int secondsLeft);
  // The Skip button in window pixels.
  static PixelRect skipButton(const Viewport& viewport);
};

}  // namespace ww
