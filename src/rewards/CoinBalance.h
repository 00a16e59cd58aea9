#pragma once
// The player's coin balance in the store ("Coins"), changed without ever overflowing.
#include <string>

namespace ww {

class PrefStore;

inline constexpr const char* kCoinsKey = "Coins";

// Adds amount (which may be negative) to "Coins", saturating at the 32-bit limits; returns the new balance.
int addCoins(PrefStore& store, int amount);
// a + b saturated at the 32-bit limits.
int saturatingAdd(int a, int b);

}  // namespace ww
