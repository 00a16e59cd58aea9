/*
 * Draws every number from one 256-bit state, so the same seed and the same order of calls repeat
 * the same values. Rejected draws advance the state too.
 */
#include "platform/Random.h"

namespace ww {

namespace {
uint64_t splitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
  // splitMix moves seed on at each call, so the four words differ; a state of all zeros would
  // yield only zeros.
  for (auto& s : state_) s = splitMix(seed);
}

// xoshiro256**: small, fast and the same on every platform, unlike the std distributions.
uint64_t Random::next() {
  const uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

int Random::range(int low, int high) {
  if (high <= low) return low;
  // Widened before subtracting, as high - low can overflow an int. For range(20, 40) the span is
  // 20, and a draw of 47 gives 20 + 7 = 27.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw;
  do draw = next();
  while (draw >= limit);
  return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(draw % span));
}

// The top 53 bits fill a double's precision exactly, so the largest result stays just below 1.
double Random::unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

Vec3 Random::insideUnitSphere() {
  for (;;) {
    const float x = static_cast<float>(unit() * 2 - 1);
    const float y = static_cast<float>(unit() * 2 - 1);
    const float z = static_cast<float>(unit() * 2 - 1);
    if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
  }
}

}  // namespace ww
