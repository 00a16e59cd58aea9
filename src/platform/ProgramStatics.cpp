/*
 * Reset functions gather in one list, built on first use so that static initialisers can register
 * in any order.
 */
#include "platform/ProgramStatics.h"

#include <vector>

namespace ww {

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> all;
  return all;
}
}  // namespace

bool ProgramStatics::onReset(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void ProgramStatics::resetAll() {
  for (auto& reset : resets()) reset();
}

}  // namespace ww
