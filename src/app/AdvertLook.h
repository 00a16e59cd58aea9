#pragma once
// The desktop advert card in a theme's colours: the theme's background on the card, its accent on
// the progress bar and the skip button.
//
//   adverts.setLook([&] { return advertLook(themePalette(SavedState(program.prefs()).theme())); });
#include "backends/LocalAdvertService.h"
#include "scenes/SceneKit.h"

namespace ww {

LocalAdvertService::Look advertLook(const ThemePalette& palette);

}  // namespace ww
