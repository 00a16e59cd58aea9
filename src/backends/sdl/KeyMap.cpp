#include "backends/sdl/KeyMap.h"

#include <SDL.h>

namespace ww {

std::optional<KeyPress> gameKey(int keycode, int modifiers) {
  using Kind = KeyPress::Kind;
  // With Ctrl, Alt or the system key held a letter is a shortcut of the desktop, not a letter.
  const bool chord = (modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
  if (keycode >= SDLK_a && keycode <= SDLK_z) {
    if (chord) return std::nullopt;
    return KeyPress::of(static_cast<char>('A' + (keycode - SDLK_a)));
  }
  switch (keycode) {
    case SDLK_BACKSPACE:
      return KeyPress::key(Kind::Backspace);
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return KeyPress::key(Kind::Enter);
    case SDLK_SPACE:
      return KeyPress::key(Kind::Space);
    case SDLK_TAB:
      return KeyPress::key((modifiers & KMOD_SHIFT) != 0 ? Kind::BackTab : Kind::Tab);
    default:
      return std::nullopt;
  }
}

}  // namespace ww
