/*
 * Wraps the saved keys in typed calls that read and write the store directly, caching nothing, so
 * a change made elsewhere shows at the next call.
 */
#include "state/SavedState.h"

#include <limits>

#include "state/PrefKeys.h"

namespace ww {

int saturatingAdd(int a, int b) {
  // Widened before adding: INT_MAX + 1 becomes 2147483648 and is clamped, where an int sum would
  // be undefined.
  const long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

int SavedState::coins() const { return keys::kCoins.read(prefs_); }

void SavedState::setCoins(int coins) { keys::kCoins.write(prefs_, coins); }

int SavedState::addCoins(int amount) {
  // Saturates only at the int limits, not at zero: 10 coins and -30 store -20.
  const int balance = saturatingAdd(coins(), amount);
  setCoins(balance);
  return balance;
}

bool SavedState::soundOn() const { return keys::kSound.read(prefs_) == 0; }
bool SavedState::musicMuted() const { return keys::kMusic.read(prefs_) == 1; }
int SavedState::theme() const { return keys::kThemePrefs.read(prefs_); }

bool SavedState::motionReduced() const { return keys::kReducedMotion.read(prefs_) == 1; }

void SavedState::setMotionReduced(bool reduced) { keys::kReducedMotion.write(prefs_, reduced ? 1 : 0); }

}  // namespace ww
