#include "app/AdvertLook.h"

namespace ww {

LocalAdvertService::Look advertLook(const ThemePalette& palette) {
  LocalAdvertService::Look look;
  look.cardTop = palette.backgroundTop;
  look.cardBottom = palette.backgroundBottom;
  look.text = palette.text;
  look.barFill = palette.accent;
  look.skipFill = palette.accent;
  look.skipText = palette.onAccent;
  return look;
}

}  // namespace ww
