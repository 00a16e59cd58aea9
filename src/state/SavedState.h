#pragma once
// Typed access to the saved keys, with the arithmetic the game needs done safely.
//
//   SavedState state(prefs);
//   state.addCoins(200);          // saturates at the 32-bit limits
//   if (state.soundOn()) ...
#include "platform/PrefStore.h"

namespace ww {

// a + b, held at the int limits instead of overflowing.
int saturatingAdd(int a, int b);

class SavedState {
 public:
  explicit SavedState(PrefStore& prefs) : prefs_(prefs) {}

  // The coins go through here and nowhere else.
  int coins() const;
  void setCoins(int coins);
  // Adds (or with a negative amount takes) coins and returns the new balance.
  int addCoins(int amount);
  // Effects play only while "sound" reads 0; "music" exactly 1 mutes the music.
  bool soundOn() const;
  bool musicMuted() const;
  int theme() const;
  // The player asked for effects that end at once ("reducedMotion" exactly 1).
  bool motionReduced() const;
  void setMotionReduced(bool reduced);

 private:
  PrefStore& prefs_;
};

}  // namespace ww
