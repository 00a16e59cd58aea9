/*
 * Uses the compiler's checked addition, so a sum past the int range is detected before it can
 * reach the store.
 */
#include "rewards/CoinBalance.h"

#include <limits>

#include "platform/PrefStore.h"

namespace ww {

int saturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Overflow needs both operands to have the same sign, so b alone tells which limit was passed.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int addCoins(PrefStore& store, int amount) {
  const int balance = saturatingAdd(store.getInt(kCoinsKey), amount);
  store.setInt(kCoinsKey, balance);
  return balance;
}

}  // namespace ww
