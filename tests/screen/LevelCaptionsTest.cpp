// The sub-pack caption of a level on the game screen.
#include <gtest/gtest.h>

#include "screen/LevelCaptions.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Levels count from 0 and the number within a sub-pack from 1, so level 5, the first of MANGO,
// shows "1".
struct CaptionCase {
  int level;
  const char* word;
  const char* number;
};

class LevelCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(LevelCaption, NamesTheSubPackAndTheNumberWithinIt) {
  const CaptionCase& c = GetParam();
  GameHarness game;
  game.store.setInt("level", c.level);
  game.start("GamePlay");
  EXPECT_EQ(game.text("PackName"), c.word) << "level " << c.level;
  EXPECT_EQ(game.text("PackLevel"), c.number) << "level " << c.level;
}

// Levels outside 0 to 249 stay with the nearest sub-pack and go on counting: the last one shows 20
// at level 249 and 21 at 250, and -3 gives -3 + 1 = -2. The lowest int is written as a subtraction
// because 2147483648 doesn't fit an int.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelCaption,
    ::testing::Values(CaptionCase{0, "APRICOT", "1"}, CaptionCase{4, "APRICOT", "5"}, CaptionCase{5, "MANGO", "1"},
                      CaptionCase{19, "BANANA", "5"}, CaptionCase{20, "BASIL", "1"}, CaptionCase{69, "SORREL", "10"},
                      CaptionCase{70, "JASMIN", "1"}, CaptionCase{169, "ROSE", "20"}, CaptionCase{170, "ALMOND", "1"},
                      CaptionCase{189, "FIG", "10"}, CaptionCase{190, "PEANUTS", "1"},
                      CaptionCase{249, "PISTACHINO", "20"}, CaptionCase{250, "PISTACHINO", "21"},
                      CaptionCase{-3, "APRICOT", "-2"}, CaptionCase{-2147483647 - 1, "APRICOT", "-2147483647"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SubPacks, CoverTheLevelsWithoutGapsInTheMenusRanges) {
  const auto& packs = subPacks();
  // The first level not yet covered. A gap or an overlap makes the next sub-pack's first level
  // differ from it.
  int next = 0;
  for (const SubPack& pack : packs) {
    EXPECT_EQ(pack.first, next) << pack.word;
    EXPECT_EQ(subPackIndex(pack.first), subPackIndex(pack.last)) << pack.word;
    next = pack.last + 1;
  }
  EXPECT_EQ(next, 250);
}

}  // namespace
}  // namespace ww::test
