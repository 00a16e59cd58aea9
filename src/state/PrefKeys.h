#pragma once
// Every key of the preference store, one named constant each, with the type it is used with.
// The game writes them out literally where the game's own code always has; these constants are
// the one list, for typed access, tools and tests.
#include <array>
#include <string_view>

#include "platform/PrefStore.h"

namespace ww::keys {

inline constexpr const char* kLevel = "level";                   // int: 0-based level to play
inline constexpr const char* kUnlock = "unlock";                 // int: levels 0..unlock-1 playable
inline constexpr const char* kCoins = "Coins";                   // int: the player's coins
inline constexpr const char* kOneTime = "OneTime";               // int: 1 once first-run set-up ran
inline constexpr const char* kGiftCount = "giftcnt";             // int: next gift level
inline constexpr const char* kCoinReward = "CoinReward";         // int: 1 = next finished advert pays
inline constexpr const char* kPlayAdd = "PlayAdd";               // int: presses of the menu's play
inline constexpr const char* kAdsCounter = "adscounter";         // int: completions since an advert
inline constexpr const char* kRateCounter = "ratecounter";       // int: completions towards rate-us
inline constexpr const char* kRateFinish = "ratefinish";         // int: 1 = rate-us was shown
inline constexpr const char* kMusic = "music";                   // int: 1 = music muted
inline constexpr const char* kSound = "sound";                   // int: 1 = effects off
inline constexpr const char* kThemePrefs = "thePrefs";           // int: 0-based theme
inline constexpr const char* kTextBackground = "textbgsdf";      // float: word plate's x scale
inline constexpr const char* kLastLoadedLevel = "laloleprefs";   // int: 1-based level last chosen
inline constexpr const char* kUnlockedPacks = "unpaprefs";       // int: pack reached
inline constexpr const char* kLastReward = "LastReward";         // int: last daily day claimed
inline constexpr const char* kLastRewardTime = "LastRewardTime"; // string: "O" time of that claim
inline constexpr const char* kTimedRewardsTime = "TimedRewardsTime";  // string: "O" start of the wait

struct TypedKey {
  const char* name;
  PrefType type;
};

inline constexpr std::array<TypedKey, 19> kAllKeys{{
    {kLevel, PrefType::Int},           {kUnlock, PrefType::Int},          {kCoins, PrefType::Int},
    {kOneTime, PrefType::Int},         {kGiftCount, PrefType::Int},       {kCoinReward, PrefType::Int},
    {kPlayAdd, PrefType::Int},         {kAdsCounter, PrefType::Int},      {kRateCounter, PrefType::Int},
    {kRateFinish, PrefType::Int},      {kMusic, PrefType::Int},           {kSound, PrefType::Int},
    {kThemePrefs, PrefType::Int},      {kTextBackground, PrefType::Float}, {kLastLoadedLevel, PrefType::Int},
    {kUnlockedPacks, PrefType::Int},   {kLastReward, PrefType::Int},      {kLastRewardTime, PrefType::String},
    {kTimedRewardsTime, PrefType::String},
}};

}  // namespace ww::keys
