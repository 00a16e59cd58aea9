#include "state/SavedState.h"

#include <limits>

#include "state/PrefKeys.h"

namespace ww {

int saturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

int SavedState::coins() const { return prefs_.getInt(keys::kCoins); }

void SavedState::setCoins(int coins) { prefs_.setInt(keys::kCoins, coins); }

int SavedState::addCoins(int amount) {
  const int balance = saturatingAdd(coins(), amount);
  setCoins(balance);
  return balance;
}

int SavedState::level() const { return prefs_.getInt(keys::kLevel); }
int SavedState::unlock() const { return prefs_.getInt(keys::kUnlock); }
bool SavedState::soundOn() const { return prefs_.getInt(keys::kSound) == 0; }
bool SavedState::musicMuted() const { return prefs_.getInt(keys::kMusic) == 1; }
int SavedState::theme() const { return prefs_.getInt(keys::kThemePrefs); }

}  // namespace ww
