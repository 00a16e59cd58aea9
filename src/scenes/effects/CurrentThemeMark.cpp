#include "scenes/effects/CurrentThemeMark.h"

#include "platform/GameObject.h"
#include "scenes/SceneKit.h"
#include "state/SavedState.h"

namespace ww {

void CurrentThemeMark::show() {
  // An unknown theme number shows theme 0, and so marks it.
  const ThemePalette& shown = themePalette(SavedState(prefs()).theme());
  const auto& palettes = themePalettes();
  for (size_t i = 0; i < marks.size(); ++i)
    if (GameObject* mark = marks[i].get()) mark->setActive(i < palettes.size() && &palettes[i] == &shown);
}

}  // namespace ww
