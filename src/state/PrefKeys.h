#pragma once
// Every key the game saves, declared once: the name it is stored under (saved games depend on the
// spelling and the type), the value a store without it reads, and the values the game writes in
// ordinary play. Every read and write of the game goes through these; no other file spells a key.
//
//   PrefStore& prefs = world.context().prefs;
//   const int level = keys::kLevel.read(prefs);   // 0 in a store that never held it
//   keys::kSound.write(prefs, 1);
#include <array>
#include <climits>

#include "state/SavedKey.h"

namespace ww::keys {

// The level to play, 0-based; a level button writes it, the next button moves it on.
inline constexpr IntKey kLevel{"level", 0, 0, 249};
// Levels 0..unlock-1 are playable: 1 at the first menu, level + 2 for a level completed at the top.
inline constexpr IntKey kUnlock{"unlock", 0, 0, 251};
// The player's coins: 60 at the first menu; a hint below 30 is refused, so never negative.
inline constexpr IntKey kCoins{"Coins", 0, 0, INT_MAX};
// 1 once the first-run set-up has run.
inline constexpr IntKey kOneTime{"OneTime", 0, 0, 1};
// The next gift level: 4 at the first run, 5 further each time it is played.
inline constexpr IntKey kGiftCount{"giftcnt", 0, 0, 254};
// 1 = the next finished rewarded advert pays (the shop's free coins armed it).
inline constexpr IntKey kCoinReward{"CoinReward", 0, 0, 1};
// Presses of the main menu's play button.
inline constexpr IntKey kPlayAdd{"PlayAdd", 0, 0, INT_MAX};
// Completions since the last advert on the first levels: an advert at the third.
inline constexpr IntKey kAdsCounter{"adscounter", 0, 0, 2};
// Completions towards the rate-us dialog, and 1 once it was shown.
inline constexpr IntKey kRateCounter{"ratecounter", 0, 0, 2};
inline constexpr IntKey kRateFinish{"ratefinish", 0, 0, 1};
// 1 = the music is muted; 1 = the effects are off.
inline constexpr IntKey kMusic{"music", 0, 0, 1};
inline constexpr IntKey kSound{"sound", 0, 0, 1};
// The chosen colour theme, 0-based (the scenes' theme list).
inline constexpr IntKey kThemePrefs{"thePrefs", 0, 0, 3};
// The width of the plate behind the word being spelt: 0.15 a letter, 0 when the finger lifts.
inline constexpr FloatKey kTextBackground{"textbgsdf", 0.0f, 0.0f, 0.91f};
// The 1-based level last chosen on a level button; nothing reads it.
inline constexpr IntKey kLastLoadedLevel{"laloleprefs", 0, 0, 250};
// The pack "unlock" has reached; nothing reads it.
inline constexpr IntKey kUnlockedPacks{"unpaprefs", 0, 0, 3};
// The last day of the daily calendar claimed, and when.
inline constexpr IntKey kLastReward{"LastReward", 0, 0, 7};
inline constexpr TimeKey kLastRewardTime{"LastRewardTime"};
// The start of the hourly bonus's current wait.
inline constexpr TimeKey kTimedRewardsTime{"TimedRewardsTime"};
// 1 once the player found a word while the first level's fingertip was teaching the drag.
inline constexpr IntKey kOnboardingDone{"onboardingDone", 0, 0, 1};
// 1 = effects end at once (--reduced-motion, --full-motion): no fly-ins, glides, shakes, fades or
// count-ups.
inline constexpr IntKey kReducedMotion{"reducedMotion", 0, 0, 1};

inline constexpr auto kAllKeys = std::to_array<AnyKey>({
    &kLevel,         &kUnlock,     &kCoins,          &kOneTime,          &kGiftCount,
    &kCoinReward,    &kPlayAdd,    &kAdsCounter,     &kRateCounter,      &kRateFinish,
    &kMusic,         &kSound,      &kThemePrefs,     &kTextBackground,   &kLastLoadedLevel,
    &kUnlockedPacks, &kLastReward, &kLastRewardTime, &kTimedRewardsTime, &kOnboardingDone,
    &kReducedMotion,
});

}  // namespace ww::keys
