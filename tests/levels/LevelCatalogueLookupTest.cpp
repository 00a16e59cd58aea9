/*
 * Checks the level catalogue from two sides: record(), which gives one level by its zero-based
 * number, and listing(), which gives the levels as one tab-separated text. The first tests pin the
 * size, the valid range and a few chosen levels by value. The later ones cut the listing into
 * lines, compare them with the records field by field, and compare the whole text with a kept
 * file. A change to a level in the catalogue therefore needs the same change in the kept file, and
 * in the literals here if it is one of the chosen levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "levels/LevelCatalogue.h"
#include "support/BuildPaths.h"
#include "support/Files.h"

namespace ww {
namespace {

using Words = std::vector<std::string>;

// getline drops the newline and gives no extra empty line after a final one, so 250 lines that
// each end in a newline become exactly 250 elements.
std::vector<std::string> listingLines() {
  std::istringstream in(LevelCatalogue::listing());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LevelCatalogueLookup, HoldsTwoHundredFiftyLevels) {
  EXPECT_EQ(LevelCatalogue::size(), 250);
  for (int level = 0; level < LevelCatalogue::size(); ++level) {
    EXPECT_NE(LevelCatalogue::record(level), nullptr) << "level " << level;
  }
}

TEST(LevelCatalogueLookup, NumbersOutsideTheRangeHaveNoRecord) {
  // -1 and 250 are the nearest numbers outside the valid 0 to 249. The int limits would expose a
  // range check that overflows or shortens the number before comparing it.
  for (int level : {-1, 250, 251, -250, 1000, std::numeric_limits<int>::min(),
                    std::numeric_limits<int>::max()}) {
    EXPECT_EQ(LevelCatalogue::record(level), nullptr) << "level " << level;
  }
}

TEST(LevelCatalogueLookup, FirstLevelIsForOnAThreeLetterWheel) {
  const LevelRecord* level = LevelCatalogue::record(0);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->charactor, (Words{"R", "O", "F"}));
  EXPECT_EQ(level->words, (Words{"OR", "OF", "FOR"}));
  EXPECT_EQ(level->circleText, "FOR");
}

TEST(LevelCatalogueLookup, LastLevelIsFingerWithTenWords) {
  const LevelRecord* level = LevelCatalogue::record(249);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->charactor, (Words{"F", "I", "N", "G", "E", "R"}));
  ASSERT_EQ(level->words.size(), 10u);
  EXPECT_EQ(level->words.back(), "FINGER");
  EXPECT_EQ(level->circleText, "FINGER");
}

// The two levels differ only in the order of their wheel, U B S against S U B. Comparing the
// pointers as well makes sure that levels with equal words still have a record each.
TEST(LevelCatalogueLookup, LevelsSevenAndFourteenShareWordsButNotTheWheel) {
  const LevelRecord* seven = LevelCatalogue::record(7);
  const LevelRecord* fourteen = LevelCatalogue::record(14);
  ASSERT_NE(seven, nullptr);
  ASSERT_NE(fourteen, nullptr);
  EXPECT_EQ(seven->words, (Words{"US", "BUS", "SUB"}));
  EXPECT_EQ(fourteen->words, seven->words);
  EXPECT_EQ(seven->circleText, "SUB");
  EXPECT_EQ(fourteen->circleText, "SUB");
  EXPECT_EQ(seven->charactor, (Words{"U", "B", "S"}));
  EXPECT_EQ(fourteen->charactor, (Words{"S", "U", "B"}));
  EXPECT_NE(seven, fourteen);
}

TEST(LevelCatalogueLookup, GardonKeepsItsTwelveWordsInOrder) {
  const LevelRecord* level = LevelCatalogue::record(245);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->charactor, (Words{"G", "A", "R", "D", "O", "N"}));
  EXPECT_EQ(level->words, (Words{"AN", "AD", "EAR", "RED", "AGE", "READ", "DEAR", "GEAR", "ANGER",
                                 "RANGE", "DANGER", "GARDON"}));
  EXPECT_EQ(level->circleText, "GARDON");
}

TEST(LevelCatalogueLookup, ListingStartsWithTheFirstLevel) {
  const std::vector<std::string> lines = listingLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "0\tR O F\t3\tOR OF FOR\tFOR");
}

TEST(LevelCatalogueLookup, ListingHasOneLinePerLevelInOrder) {
  const std::vector<std::string> lines = listingLines();
  // This must stop the test on failure, because lines[249] below would read past the end of a
  // shorter vector.
  ASSERT_EQ(lines.size(), 250u);
  EXPECT_EQ(lines[249],
            "249\tF I N G E R\t10\tIN IF ENG REF FIN FIRE RING FINE FRIG FINGER\tFINGER");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].substr(0, lines[i].find('\t')), std::to_string(i)) << "line " << i;
  }
}

Words splitOnSpaces(const std::string& text) {
  std::istringstream in(text);
  Words parts;
  for (std::string part; in >> part;) parts.push_back(part);
  return parts;
}

TEST(LevelCatalogueLookup, ListingLinesCarryEachRecordsFields) {
  const std::vector<std::string> lines = listingLines();
  ASSERT_EQ(lines.size(), 250u);
  for (int level = 0; level < LevelCatalogue::size(); ++level) {
    // A line holds five fields parted by tabs: level number, wheel letters, word count, words,
    // circle text. Level 0 splits into "0", "R O F", "3", "OR OF FOR" and "FOR"; the second and
    // fourth are split again on spaces.
    std::istringstream line(lines[static_cast<std::size_t>(level)]);
    std::vector<std::string> fields;
    for (std::string field; std::getline(line, field, '\t');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 5u) << "level " << level;
    const LevelRecord& record = *LevelCatalogue::record(level);
    EXPECT_EQ(splitOnSpaces(fields[1]), record.charactor) << "level " << level;
    EXPECT_EQ(fields[2], std::to_string(record.words.size())) << "level " << level;
    EXPECT_EQ(splitOnSpaces(fields[3]), record.words) << "level " << level;
    EXPECT_EQ(fields[4], record.circleText) << "level " << level;
  }
}

// The listing kept beside this test was written by the catalogue before its table became string
// data: every field of every level must still come out byte for byte.
TEST(LevelCatalogueLookup, ListingMatchesTheKeptListingByteForByte) {
  const std::string kept = test::readFile(std::string(test::sourceDir()) + "/tests/levels/level-listing.txt");
  // Counting newlines first tells a kept file with the wrong number of lines apart from a listing
  // whose content differs.
  ASSERT_EQ(std::count(kept.begin(), kept.end(), '\n'), 250);
  EXPECT_EQ(LevelCatalogue::listing(), kept);
}

TEST(LevelCatalogueLookup, ListingWritesTheSameTextToAStream) {
  std::ostringstream out;
  LevelCatalogue::writeListing(out);
  EXPECT_EQ(out.str(), LevelCatalogue::listing());
  // The last line ends in a newline too, which is why 250 levels give 250 newlines in the kept
  // file and not 249.
  EXPECT_EQ(out.str().back(), '\n');
}

}  // namespace
}  // namespace ww
