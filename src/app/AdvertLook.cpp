/*
 * Builds a new card look from the palette on each call and keeps nothing, so a caller that wants
 * another theme's colours calls again.
 */
#include "app/AdvertLook.h"

namespace ww {

HouseCard::Look advertLook(const ThemePalette& palette) {
  HouseCard::Look look;
  look.cardTop = palette.backgroundTop;
  look.cardBottom = palette.backgroundBottom;
  look.text = palette.text;
  look.barFill = palette.accent;
  look.skipFill = palette.accent;
  look.skipText = palette.onAccent;
  look.bubble = palette.panel;
  look.onBubble = palette.onPanel;
  return look;
}

}  // namespace ww
