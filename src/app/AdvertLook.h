#pragma once
// The house card in a theme's colours: the theme's background on the card, its accent on the bar
// and the skip button, its panel colour on the letter bubbles.
//
//   adverts.setLook([&] { return advertLook(themePalette(SavedState(program.prefs()).theme())); });
#include "backends/HouseCard.h"
#include "scenes/SceneKit.h"

namespace ww {

HouseCard::Look advertLook(const ThemePalette& palette);

}  // namespace ww
