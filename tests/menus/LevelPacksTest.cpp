/*
 * Checks how the 250 levels are divided into four packs and the packs into groups, when groups
 * open, and how both are captioned. Levels and groups are numbered from zero, while captions show
 * levels counted from one. Tables of cases pin the edges, and running sums prove that packs and
 * groups join up without gaps or overlaps. Moving a boundary therefore affects the opening table,
 * the ranges and the captions together.
 */
#include "menus/LevelPacks.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

struct OpeningCase {
  const char* name;
  Pack pack;
  int unlocked;
  int open;
};

// Apart from the first two Fish groups, a group opens when the unlocked number reaches its first
// level plus one: the second Reptiles group starts at level 30 and opens at 31. The second Fish
// group starts at level 5 and already opens at 5. The first Fish group is open even for a negative
// number, and a huge number gives no more groups than the pack has.
TEST(LevelPacks, GroupButtonsOpenAtTheEdgesOfTheirTable) {
  const OpeningCase cases[] = {
      {"fish, nothing played", Pack::Fish, 1, 1},  {"fish at 4", Pack::Fish, 4, 1},
      {"fish opens its second group at 5", Pack::Fish, 5, 2},  {"fish at 10", Pack::Fish, 10, 2},
      {"fish at 11", Pack::Fish, 11, 3},           {"fish at 15", Pack::Fish, 15, 3},
      {"fish at 16", Pack::Fish, 16, 4},           {"fish far on", Pack::Fish, 251, 4},
      {"fish with a negative count", Pack::Fish, -3, 1},
      {"reptiles at 20", Pack::Reptiles, 20, 0},   {"reptiles at 21", Pack::Reptiles, 21, 1},
      {"reptiles at 30", Pack::Reptiles, 30, 1},   {"reptiles at 31", Pack::Reptiles, 31, 2},
      {"reptiles at 60", Pack::Reptiles, 60, 4},   {"reptiles at 61", Pack::Reptiles, 61, 5},
      {"birds at 70", Pack::Birds, 70, 0},         {"birds at 71", Pack::Birds, 71, 1},
      {"birds at 90", Pack::Birds, 90, 1},         {"birds at 91", Pack::Birds, 91, 2},
      {"birds at 150", Pack::Birds, 150, 4},       {"birds at 151", Pack::Birds, 151, 5},
      {"mammals at 170", Pack::Mammals, 170, 0},   {"mammals at 171", Pack::Mammals, 171, 1},
      {"mammals at 180", Pack::Mammals, 180, 1},   {"mammals at 181", Pack::Mammals, 181, 2},
      {"mammals at 190", Pack::Mammals, 190, 2},   {"mammals at 191", Pack::Mammals, 191, 3},
      {"mammals at 210", Pack::Mammals, 210, 3},   {"mammals at 211", Pack::Mammals, 211, 4},
      {"mammals at 230", Pack::Mammals, 230, 4},   {"mammals at 231", Pack::Mammals, 231, 5},
      {"mammals at the int limit", Pack::Mammals, 2147483647, 5},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelPacks::openGroupCount(c.pack, c.unlocked), c.open) << c.name;
}

// Expected place of one group: first is a zero-based level number, levels is how many levels the
// group holds, and panel is the number groupPanel() must give.
struct GroupCase {
  Pack pack;
  int group;
  int first;
  int levels;
  int panel;
};

TEST(LevelPacks, EachGroupCoversItsRangeOfLevelsOnItsPanel) {
  // Mammals changes its group size midway: groups 0 and 1 hold 10 levels from 170 and 180, then
  // groups of 20 start at 190. Neither the first level nor the panel can therefore be worked out
  // from one size per pack. In these cases groups of 5, 10 and 20 levels go with panels 0, 1 and
  // 2.
  const GroupCase cases[] = {
      {Pack::Fish, 0, 0, 5, 0},        {Pack::Fish, 3, 15, 5, 0},        {Pack::Reptiles, 0, 20, 10, 1},
      {Pack::Reptiles, 4, 60, 10, 1},  {Pack::Birds, 0, 70, 20, 2},      {Pack::Birds, 4, 150, 20, 2},
      {Pack::Mammals, 0, 170, 10, 1},  {Pack::Mammals, 1, 180, 10, 1},   {Pack::Mammals, 2, 190, 20, 2},
      {Pack::Mammals, 4, 230, 20, 2},
  };
  for (const auto& c : cases) {
    const std::string name = LevelPacks::packName(c.pack) + " group " + std::to_string(c.group);
    EXPECT_EQ(LevelPacks::groupFirstLevel(c.pack, c.group), c.first) << name;
    EXPECT_EQ(LevelPacks::groupLevelCount(c.pack, c.group), c.levels) << name;
    EXPECT_EQ(LevelPacks::groupPanel(c.pack, c.group), c.panel) << name;
  }
}

TEST(LevelPacks, GroupsOfAPackFollowEachOtherWithoutGaps) {
  // next is the level at which the coming group must start. It runs on across packs: the last Fish
  // group starts at 15 and holds 5, so the first Reptiles group must start at 20. The final sum of
  // 250 shows that no level is left over.
  int next = 0;
  for (Pack pack : {Pack::Fish, Pack::Reptiles, Pack::Birds, Pack::Mammals})
    for (int j = 0; j < LevelPacks::groupCount(pack); ++j) {
      EXPECT_EQ(LevelPacks::groupFirstLevel(pack, j), next) << LevelPacks::packName(pack) << " group " << j;
      next += LevelPacks::groupLevelCount(pack, j);
    }
  EXPECT_EQ(next, 250);
}

TEST(LevelPacks, EachLevelBelongsToThePackOfItsLetterCount) {
  struct Case {
    int level;
    Pack pack;
  };
  // The cases sit on both sides of each pack boundary. Numbers outside the levels go to the
  // nearest pack: -1 to Fish and 250 to Mammals.
  for (const Case& c : {Case{0, Pack::Fish}, Case{19, Pack::Fish}, Case{20, Pack::Reptiles}, Case{69, Pack::Reptiles},
                        Case{70, Pack::Birds}, Case{169, Pack::Birds}, Case{170, Pack::Mammals},
                        Case{249, Pack::Mammals}, Case{-1, Pack::Fish}, Case{250, Pack::Mammals}})
    EXPECT_EQ(LevelPacks::packOf(c.level), c.pack) << c.level;
  int next = 0;
  for (int p = 0; p < LevelPacks::kPackCount; ++p) {
    // The cast relies on the Pack values running from 0 to kPackCount - 1 in the order of their
    // levels. Reordering the enumerators would break the running sum.
    const Pack pack = static_cast<Pack>(p);
    EXPECT_EQ(LevelPacks::packFirstLevel(pack), next) << LevelPacks::packName(pack);
    next += LevelPacks::packLevelCount(pack);
  }
  EXPECT_EQ(next, 250);
  EXPECT_EQ(LevelPacks::packLevelCount(Pack::Birds), 100);
}

TEST(LevelPacks, CaptionsNameThePackAndTheLevelsShownToThePlayer) {
  // Captions add one to the zero-based numbers: Fish holds levels 0 to 19 and reads "1-20", and
  // its group 1 holds levels 5 to 9 and reads "6-10".
  EXPECT_EQ(LevelPacks::packCaption(Pack::Fish), "Fish \u00b7 levels 1-20");
  EXPECT_EQ(LevelPacks::packCaption(Pack::Reptiles), "Reptiles \u00b7 levels 21-70");
  EXPECT_EQ(LevelPacks::packCaption(Pack::Birds), "Birds \u00b7 levels 71-170");
  EXPECT_EQ(LevelPacks::packCaption(Pack::Mammals), "Mammals \u00b7 levels 171-250");
  EXPECT_EQ(LevelPacks::groupCaption(Pack::Fish, 1), "Levels 6-10");
  EXPECT_EQ(LevelPacks::groupCaption(Pack::Mammals, 2), "Levels 191-210");
  EXPECT_EQ(LevelPacks::groupTitle(Pack::Reptiles, 0), "Reptiles \u00b7 levels 21-30");
  EXPECT_EQ(LevelPacks::circleGroupName(Pack::Birds), "Image5");
}

}  // namespace
}  // namespace ww
