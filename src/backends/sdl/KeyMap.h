#pragma once
// The keys of SDL's keyboard the game plays with: letters (by the layout's meaning, so an AZERTY
// "A" is an A), Backspace, Enter (either one), Space, Tab and Shift+Tab. Escape and F11 are the
// window's own (back and full screen) and map to nothing here.
//
//   if (auto key = gameKey(event.key.keysym.sym, event.key.keysym.mod)) input.keys.push_back(*key);
#include <optional>

#include "platform/KeyPress.h"

namespace ww {

// `keycode` is an SDL_Keycode, `modifiers` an SDL_Keymod mask.
std::optional<KeyPress> gameKey(int keycode, int modifiers);

}  // namespace ww
