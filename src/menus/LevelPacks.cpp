/*
 * Works out the layout of packs and groups by arithmetic instead of a table of levels.
 * groupFirstLevel and groupPanel are the base: group sizes follow from the panel, and pack starts,
 * pack sizes and captions follow from both. Levels count from 0 inside and from 1 in captions.
 * openGroupCount stands apart, because it compares the unlock count with the threshold arrays, so
 * a change to the group starts needs a matching change there.
 */
#include "menus/LevelPacks.h"

#include <array>

#include "state/GameNames.h"

namespace ww {

namespace {
// The unlock counts at which each further group button opens. The first fish group is always
// open; the second opens at 5, a level before its own first level is playable, as it always has.
constexpr std::array<int, 3> kFishOpensAt{5, 11, 16};
// Each threshold here and in the two arrays below is the group's first 0-based level plus one: the
// group from level 20 opens at 21, when that level becomes playable.
constexpr std::array<int, 5> kReptilesOpenAt{21, 31, 41, 51, 61};
constexpr std::array<int, 5> kBirdsOpenAt{71, 91, 111, 131, 151};
constexpr std::array<int, 5> kMammalsOpenAt{171, 181, 191, 211, 231};

template <size_t N>
int reached(const std::array<int, N>& thresholds, int unlocked) {
  int count = 0;
  for (int threshold : thresholds)
    if (unlocked >= threshold) ++count;
  return count;
}

std::string levelRange(int first, int count) {
  return std::to_string(first + 1) + "-" + std::to_string(first + count);
}
}  // namespace

// The last pack whose first level is not above the given level wins, which relies on the packs
// being in ascending level order.
Pack LevelPacks::packOf(int level) {
  Pack found = Pack::Fish;
  for (int p = 1; p < kPackCount; ++p)
    if (level >= packFirstLevel(static_cast<Pack>(p))) found = static_cast<Pack>(p);
  return found;
}

int LevelPacks::packFirstLevel(Pack pack) { return groupFirstLevel(pack, 0); }

// The end of the last group minus the start of the first: for Mammals 230 + 20 - 170 = 80.
int LevelPacks::packLevelCount(Pack pack) {
  const int last = groupCount(pack) - 1;
  return groupFirstLevel(pack, last) + groupLevelCount(pack, last) - packFirstLevel(pack);
}

int LevelPacks::groupCount(Pack pack) { return pack == Pack::Fish ? 4 : 5; }

int LevelPacks::groupFirstLevel(Pack pack, int group) {
  switch (pack) {
    case Pack::Fish: return 5 * group;
    case Pack::Reptiles: return 10 * group + 20;
    case Pack::Birds: return 20 * group + 70;
    // The first two mammal groups hold 10 levels and the rest 20, so the starts run 170, 180, 190,
    // 210, 230.
    case Pack::Mammals: return group < 2 ? 10 * group + 170 : 20 * group + 150;
  }
  return 0;
}

int LevelPacks::groupLevelCount(Pack pack, int group) {
  static constexpr std::array<int, 3> kPanelSizes{5, 10, 20};
  return kPanelSizes[static_cast<size_t>(groupPanel(pack, group))];
}

int LevelPacks::groupPanel(Pack pack, int group) {
  switch (pack) {
    case Pack::Fish: return 0;
    case Pack::Reptiles: return 1;
    case Pack::Birds: return 2;
    case Pack::Mammals: return group < 2 ? 1 : 2;
  }
  return 0;
}

int LevelPacks::openGroupCount(Pack pack, int unlocked) {
  switch (pack) {
    case Pack::Fish: return 1 + reached(kFishOpensAt, unlocked);
    // With 42 levels unlocked, 21, 31 and 41 are reached, so three reptile groups are open.
    case Pack::Reptiles: return reached(kReptilesOpenAt, unlocked);
    case Pack::Birds: return reached(kBirdsOpenAt, unlocked);
    case Pack::Mammals: return reached(kMammalsOpenAt, unlocked);
  }
  return 0;
}

int LevelPacks::letterCount(Pack pack) { return static_cast<int>(pack) + 3; }

std::string LevelPacks::circleGroupName(Pack pack) {
  return names::kCircleGroupPrefix + std::to_string(letterCount(pack));
}

std::string LevelPacks::packName(Pack pack) {
  switch (pack) {
    case Pack::Fish: return "Fish";
    case Pack::Reptiles: return "Reptiles";
    case Pack::Birds: return "Birds";
    case Pack::Mammals: return "Mammals";
  }
  return "";
}

std::string LevelPacks::packCaption(Pack pack) {
  return packName(pack) + " \u00b7 levels " + levelRange(packFirstLevel(pack), packLevelCount(pack));
}

std::string LevelPacks::groupCaption(Pack pack, int group) {
  return "Levels " + levelRange(groupFirstLevel(pack, group), groupLevelCount(pack, group));
}

std::string LevelPacks::groupTitle(Pack pack, int group) {
  return packName(pack) + " \u00b7 levels " + levelRange(groupFirstLevel(pack, group), groupLevelCount(pack, group));
}

}  // namespace ww
