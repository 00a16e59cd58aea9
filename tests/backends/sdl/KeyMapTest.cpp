/*
 * Calls the key translation directly with SDL key codes and modifier masks, so no window or event
 * queue is needed; a key the game has no use for must come back as an empty optional.
 */
#ifdef WORDWHEEL_HAVE_SDL
// SDL's keys become the game's: letters by their meaning in the layout, the play keys, nothing else.
#include <SDL.h>
#include <gtest/gtest.h>

#include "backends/sdl/KeyMap.h"

namespace ww {
namespace {

using Kind = KeyPress::Kind;

TEST(KeyMap, LettersBecomeCapitalLettersUnlessAShortcutIsHeld) {
  EXPECT_EQ(gameKey(SDLK_a, KMOD_NONE), KeyPress::of('A'));
  EXPECT_EQ(gameKey(SDLK_z, KMOD_NONE), KeyPress::of('Z'));
  EXPECT_EQ(gameKey(SDLK_o, KMOD_LSHIFT), KeyPress::of('O')) << "Shift or Caps Lock makes no difference";
  EXPECT_EQ(gameKey(SDLK_o, KMOD_CAPS), KeyPress::of('O'));
  // Control, Alt and the GUI key are tried from one side of the keyboard or the other, and with
  // each of them held the letter must give nothing.
  for (int chord : {KMOD_LCTRL, KMOD_RALT, KMOD_LGUI})
    EXPECT_EQ(gameKey(SDLK_q, chord), std::nullopt) << "modifier " << chord;
}

TEST(KeyMap, ThePlayKeysAndNothingElse) {
  // An empty `game` means the key is not passed on. Tab appears twice because Shift turns it into
  // BackTab, unlike the letters, where Shift changes nothing.
  struct Case {
    int key, mod;
    std::optional<KeyPress> game;
  };
  const Case cases[] = {
      {SDLK_BACKSPACE, KMOD_NONE, KeyPress::key(Kind::Backspace)},
      {SDLK_RETURN, KMOD_NONE, KeyPress::key(Kind::Enter)},
      {SDLK_KP_ENTER, KMOD_NONE, KeyPress::key(Kind::Enter)},
      {SDLK_SPACE, KMOD_NONE, KeyPress::key(Kind::Space)},
      {SDLK_TAB, KMOD_NONE, KeyPress::key(Kind::Tab)},
      {SDLK_TAB, KMOD_RSHIFT, KeyPress::key(Kind::BackTab)},
      {SDLK_ESCAPE, KMOD_NONE, std::nullopt},
      {SDLK_F11, KMOD_NONE, std::nullopt},
      {SDLK_1, KMOD_NONE, std::nullopt},
      {SDLK_LEFT, KMOD_NONE, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(gameKey(c.key, c.mod), c.game) << SDL_GetKeyName(c.key);
}

}  // namespace
}  // namespace ww
#endif
