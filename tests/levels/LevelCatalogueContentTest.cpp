/*
 * Checks the level data that LevelCatalogue serves against fixed facts about its wheels, word
 * lists and display words. Most tests walk the levels from 0 to levelCount() - 1, gather a tally
 * or a set of exceptions, and compare it whole with the expected one, so a new exception fails
 * just as a vanished one does. wheelSizeOf gives the expected wheel size independently of the
 * data, and the small string helpers compare words with wheels. An intended change to the level
 * data may need several of these totals and lists updated together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "levels/LevelCatalogue.h"

namespace ww {
namespace {

using LevelWord = std::pair<int, std::string>;

// The wheel size grows with the packs: fish 3, reptiles 4, birds 5, mammals 6.
int wheelSizeOf(int level) {
  // Levels count from 0, so each bound is the first level of the next band: 19 still gives 3 and
  // 20 gives 4.
  if (level < 20) return 3;
  if (level < 70) return 4;
  if (level < 170) return 5;
  return 6;
}

std::string joined(const std::vector<std::string>& letters) {
  std::string text;
  for (const std::string& letter : letters) text += letter;
  return text;
}

// Two texts sort to the same string exactly when they hold the same letters the same number of
// times. The parameter is a copy, so the caller's text keeps its order.
std::string sortedLetters(std::string text) {
  std::sort(text.begin(), text.end());
  return text;
}

bool isCapitalsOnly(const std::string& text) {
  // An empty text has to be refused separately, because all_of is true for an empty range.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Each wheel slot can be used once per word. On a wheel of G, A, R, D, O, N the word DANGER fails
// at E, whose count starts at 0 and drops to -1. Wheel entries must not be empty, since front()
// reads their first letter.
bool canBeSpelledOnWheel(const std::string& word, const std::vector<std::string>& wheel) {
  std::map<char, int> available;
  for (const std::string& letter : wheel) ++available[letter.front()];
  for (char c : word) {
    if (--available[c] < 0) return false;
  }
  return true;
}

class LevelCatalogueContent : public ::testing::Test {
 protected:
  // The record pointer is dereferenced unchecked, so the number must be that of an existing level.
  static const LevelRecord& level(int number) { return *LevelCatalogue::record(number); }
  static int levelCount() { return LevelCatalogue::size(); }
};

TEST_F(LevelCatalogueContent, WheelSizeFollowsThePackBands) {
  for (int n = 0; n < levelCount(); ++n) {
    EXPECT_EQ(static_cast<int>(level(n).charactor.size()), wheelSizeOf(n)) << "level " << n;
  }
}

TEST_F(LevelCatalogueContent, WheelEntriesAreSingleCapitalLetters) {
  for (int n = 0; n < levelCount(); ++n) {
    for (const std::string& letter : level(n).charactor) {
      EXPECT_EQ(letter.size(), 1u) << "level " << n << " letter \"" << letter << "\"";
      EXPECT_TRUE(isCapitalsOnly(letter)) << "level " << n << " letter \"" << letter << "\"";
    }
  }
}

TEST_F(LevelCatalogueContent, WordCountsAreDistributedAsDesigned) {
  std::map<int, int> levelsByWordCount;
  for (int n = 0; n < levelCount(); ++n)
    ++levelsByWordCount[static_cast<int>(level(n).words.size())];
  // The counts add up to 250 levels. Comparing whole maps also catches a level with a word count
  // not listed here, such as 1 or 13.
  const std::map<int, int> expected = {{2, 3},  {3, 17}, {4, 19},  {5, 15},  {6, 20}, {7, 30},
                                       {8, 28}, {9, 18}, {10, 30}, {11, 30}, {12, 40}};
  EXPECT_EQ(levelsByWordCount, expected);
}

TEST_F(LevelCatalogueContent, WordCountsStayWithinEachPacksRange) {
  struct Band {
    int first, last, fewestWords, mostWords;
  };
  for (const Band& band :
       {Band{0, 19, 2, 5}, Band{20, 69, 3, 9}, Band{70, 169, 4, 12}, Band{170, 249, 5, 12}}) {
    // The starting values lie outside the expected ranges, so the first level of a band replaces
    // both. The checks below ask for equality, so some level must actually reach each limit.
    std::size_t fewest = 100, most = 0;
    for (int n = band.first; n <= band.last; ++n) {
      fewest = std::min(fewest, level(n).words.size());
      most = std::max(most, level(n).words.size());
    }
    EXPECT_EQ(static_cast<int>(fewest), band.fewestWords)
        << "levels " << band.first << "-" << band.last;
    EXPECT_EQ(static_cast<int>(most), band.mostWords)
        << "levels " << band.first << "-" << band.last;
  }
}

TEST_F(LevelCatalogueContent, SmallPanelLevelsAndSixRowLevelsSplitSeventyFourToOneSeventySix) {
  int atMostSix = 0;
  // The 74 agrees with the distribution above: 3 + 17 + 19 + 15 + 20 levels have two to six words.
  for (int n = 0; n < levelCount(); ++n) atMostSix += level(n).words.size() <= 6 ? 1 : 0;
  EXPECT_EQ(atMostSix, 74);
  EXPECT_EQ(levelCount() - atMostSix, 176);
}

TEST_F(LevelCatalogueContent, WordLengthsAddUpToTwoThousandThirtyFourWords) {
  std::map<std::size_t, int> wordsByLength;
  int total = 0;
  for (int n = 0; n < levelCount(); ++n) {
    for (const std::string& word : level(n).words) {
      ++wordsByLength[word.size()];
      ++total;
    }
  }
  // These add up to the 2034 checked below. A word listed twice in a level, or in several levels,
  // counts each time.
  const std::map<std::size_t, int> expected = {{2, 447}, {3, 787}, {4, 518}, {5, 196}, {6, 86}};
  EXPECT_EQ(wordsByLength, expected);
  EXPECT_EQ(total, 2034);
}

TEST_F(LevelCatalogueContent, WordsAreCapitalsNoLongerThanTheWheel) {
  for (int n = 0; n < levelCount(); ++n) {
    for (const std::string& word : level(n).words) {
      EXPECT_TRUE(isCapitalsOnly(word)) << "level " << n << " word \"" << word << "\"";
      EXPECT_GE(word.size(), 2u) << "level " << n << " word \"" << word << "\"";
      EXPECT_LE(static_cast<int>(word.size()), wheelSizeOf(n))
          << "level " << n << " word \"" << word << "\"";
    }
  }
}

TEST_F(LevelCatalogueContent, EveryLevelHasAWordUsingTheWholeWheel) {
  for (int n = 0; n < levelCount(); ++n) {
    const auto& words = level(n).words;
    // Only the length is compared here; whether the letters match the wheel is left to the
    // spelling and display word tests.
    EXPECT_TRUE(std::any_of(
        words.begin(), words.end(),
        [&](const std::string& w) { return static_cast<int>(w.size()) == wheelSizeOf(n); }))
        << "level " << n;
  }
}

TEST_F(LevelCatalogueContent, DisplayWordIsALevelWordUsingEveryWheelLetterOnce) {
  for (int n = 0; n < levelCount(); ++n) {
    const LevelRecord& record = level(n);
    EXPECT_NE(std::find(record.words.begin(), record.words.end(), record.circleText),
              record.words.end())
        << "level " << n << " display word " << record.circleText;
    EXPECT_EQ(static_cast<int>(record.circleText.size()), wheelSizeOf(n)) << "level " << n;
    // Sorting both sides ignores slot order but still counts repeated letters, so the display word
    // must be a rearrangement of the whole wheel.
    EXPECT_EQ(sortedLetters(record.circleText), sortedLetters(joined(record.charactor)))
        << "level " << n << " display word " << record.circleText;
  }
}

TEST_F(LevelCatalogueContent, DisplayWordReadsTheWheelInSlotOrderInTwoHundredElevenLevels) {
  int inSlotOrder = 0;
  for (int n = 0; n < levelCount(); ++n)
    inSlotOrder += level(n).circleText == joined(level(n).charactor) ? 1 : 0;
  EXPECT_EQ(inSlotOrder, 211);
}

TEST_F(LevelCatalogueContent, DisplayWordIsTheLastWordExceptInTwentyFourLevels) {
  std::set<int> notLast;
  for (int n = 0; n < levelCount(); ++n) {
    // back() needs a level with at least one word.
    if (level(n).words.back() != level(n).circleText) notLast.insert(n);
  }
  const std::set<int> expected = {3,  5,  11,  15,  16,  19,  34,  45,  51,  68,  69,  80,
                                  83, 99, 109, 113, 134, 136, 141, 146, 151, 152, 235, 239};
  EXPECT_EQ(notLast, expected);
  // With 24 exceptions, 226 also fixes the catalogue at 250 levels.
  EXPECT_EQ(levelCount() - static_cast<int>(notLast.size()), 226);
}

TEST_F(LevelCatalogueContent, OnlyTheKnownWordsCannotBeSpelledOnTheirWheel) {
  std::set<LevelWord> unspellable;
  for (int n = 0; n < levelCount(); ++n) {
    for (const std::string& word : level(n).words) {
      if (!canBeSpelledOnWheel(word, level(n).charactor)) unspellable.insert({n, word});
    }
  }
  // Level 245 shows why one level can have many entries: its six-letter wheel spells GARDON, so it
  // has no E, and all nine words listed for it need one.
  const std::set<LevelWord> expected = {
      {121, "END"},  {138, "AIDS"},  {181, "DOG"},   {183, "SOME"},  {191, "DINNER"},
      {198, "AN"},   {202, "USE"},   {219, "SLAPS"}, {221, "BEN"},   {221, "BASS"},
      {245, "EAR"},  {245, "RED"},   {245, "AGE"},   {245, "READ"},  {245, "DEAR"},
      {245, "GEAR"}, {245, "ANGER"}, {245, "RANGE"}, {245, "DANGER"}};
  EXPECT_EQ(unspellable, expected);
}

TEST_F(LevelCatalogueContent, SixLevelsListOneWordTwice) {
  std::set<LevelWord> repeated;
  for (int n = 0; n < levelCount(); ++n) {
    const auto& words = level(n).words;
    for (const std::string& word : words) {
      // Both copies of a repeated word pass this test, but the set keeps a single entry for the
      // level and word.
      if (std::count(words.begin(), words.end(), word) > 1) repeated.insert({n, word});
    }
  }
  const std::set<LevelWord> expected = {{149, "RAN"}, {161, "ABLE"}, {165, "GAM"},
                                        {183, "CUT"}, {193, "ORT"},  {223, "BEAN"}};
  EXPECT_EQ(repeated, expected);
  EXPECT_EQ(std::count(level(149).words.begin(), level(149).words.end(), "RAN"), 2);
}

TEST_F(LevelCatalogueContent, ThreeLevelsDoNotRunFromShortToLong) {
  std::set<int> unsorted;
  for (int n = 0; n < levelCount(); ++n) {
    const auto& words = level(n).words;
    // Only length is compared, so words of equal length may stand in any order; a level is
    // reported when a shorter word follows a longer one.
    auto byLength = [](const std::string& a, const std::string& b) { return a.size() < b.size(); };
    if (!std::is_sorted(words.begin(), words.end(), byLength)) unsorted.insert(n);
  }
  EXPECT_EQ(unsorted, (std::set<int>{171, 191, 239}));
}

TEST_F(LevelCatalogueContent, TwelvePairsOfLevelsShareTheirWordList) {
  std::set<std::pair<int, int>> sharing;
  for (int a = 0; a < levelCount(); ++a) {
    // Starting at a + 1 reports each pair once, lower level first, and never pairs a level with
    // itself. The lists must match in order as well as in content.
    for (int b = a + 1; b < levelCount(); ++b) {
      if (level(a).words == level(b).words) sharing.insert({a, b});
    }
  }
  const std::set<std::pair<int, int>> expected = {{7, 14},    {8, 16},    {97, 99},   {109, 112},
                                                  {111, 113}, {134, 136}, {157, 168}, {158, 169},
                                                  {204, 247}, {205, 248}, {206, 249}, {226, 235}};
  EXPECT_EQ(sharing, expected);
}

TEST_F(LevelCatalogueContent, UnusualStringsAreKeptAsDesigned) {
  struct Case {
    int level;
    const char* word;
  };
  // These spellings are expected in the data, so correcting one there makes this test fail.
  for (const Case& c :
       {Case{26, "KAB"}, Case{28, "TACH"}, Case{31, "HET"}, Case{149, "GRANY"}, Case{156, "RABIT"},
        Case{113, "CORSE"}, Case{239, "DROGAN"}, Case{245, "GARDON"}}) {
    const auto& words = level(c.level).words;
    EXPECT_NE(std::find(words.begin(), words.end(), c.word), words.end())
        << "level " << c.level << " word " << c.word;
  }
}

}  // namespace
}  // namespace ww
