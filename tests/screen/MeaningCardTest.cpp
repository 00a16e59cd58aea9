// The meaning card: a tap on a found word's boxes shows what it means, between the boxes and the
// wheel, or that the game's dictionary has no meaning for it; unfound words show nothing; the tap is
// no drag; the next press, a few seconds or a dialog close it.
#include <gtest/gtest.h>

#include "levels/WordMeanings.h"
#include "platform/Button.h"
#include "screen/MeaningCard.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

class MeaningCardTest : public ::testing::Test {
 protected:
  void startOnLevel(int level) {
    game.store.setInt("level", level);
    game.store.setInt("unlock", level + 1);
    game.start("GamePlay");
  }
  // The tap area over the boxes of the level's n-th word, in the order of the answer rows.
  std::string tapOver(int word) { return "MeaningTaps/#" + std::to_string(word); }
  MeaningCard& card() { return *game.object("Meanings").get<MeaningCard>(); }
  float top(const std::string& path) {
    const GameObject& o = game.object(path);
    return o.position().y + o.size().y * o.worldScale().y / 2;
  }
  float bottom(const std::string& path) {
    const GameObject& o = game.object(path);
    return o.position().y - o.size().y * o.worldScale().y / 2;
  }

  GameHarness game;
};

TEST_F(MeaningCardTest, ATapOnAFoundWordShowsItsMeaningBetweenTheBoxesAndTheWheel) {
  startOnLevel(2);  // WO LOW OWL
  ASSERT_TRUE(game.drag("LOW"));
  game.waitSeconds(0.6);
  game.tap(tapOver(1));
  ASSERT_TRUE(game.active("MeaningCard"));
  const WordMeaning* low = WordMeanings::of("LOW");
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(game.text("MeaningWord"), "LOW");
  EXPECT_EQ(game.text("MeaningKind"), low->partOfSpeech);
  EXPECT_EQ(game.text("MeaningText"), low->definition);
  EXPECT_LT(top("MeaningCard"), bottom("lessthensix/#2/#0")) << "below the lowest boxes";
  // The boxes fill the band above the wheel, so the card lies over the wheel's top while it shows.
  EXPECT_GT(bottom("MeaningCard"), game.object("LetterWheel").position().y) << "over no more than the wheel's top";
}

TEST_F(MeaningCardTest, AnUnfoundWordShowsNothing) {
  startOnLevel(2);
  game.tap(tapOver(1));
  EXPECT_FALSE(game.active("MeaningCard")) << "LOW is not found yet";
  EXPECT_FALSE(game.object(tapOver(1)).get<Button>()->enabled());
}

// Every tap on a found word is answered: the words the dictionary lacks (all of level 1's) say so,
// without the click a meaning makes.
TEST_F(MeaningCardTest, AFoundWordWithoutAMeaningSaysTheDictionaryHasNone) {
  struct Case {
    int level;
    const char* word;
    int row;
  };
  for (const Case& c : {Case{0, "OR", 0}, Case{0, "FOR", 2}, Case{2, "WO", 0}}) {
    SCOPED_TRACE(c.word);
    ASSERT_EQ(WordMeanings::of(c.word), nullptr);
    startOnLevel(c.level);
    ASSERT_TRUE(game.drag(c.word));
    game.waitSeconds(0.6);
    game.audio.takeEffects();
    game.tap(tapOver(c.row));
    ASSERT_TRUE(game.active("MeaningCard"));
    EXPECT_EQ(card().shownWord(), c.word);
    EXPECT_EQ(game.text("MeaningWord"), c.word);
    EXPECT_EQ(game.text("MeaningKind"), "");
    EXPECT_EQ(game.text("MeaningText"), "no meaning in the game's dictionary");
    EXPECT_TRUE(game.audio.effects().empty()) << game.audio.effects().front();
    EXPECT_LT(top("MeaningCard"), bottom("lessthensix/#0/#0")) << "below the boxes";
    EXPECT_LE(top("MeaningText"), bottom("MeaningWord") + 1) << "the line under the word";
  }
}

TEST_F(MeaningCardTest, AWordFoundByHintsShowsItsMeaningToo) {
  game.store.setInt("Coins", 500);
  startOnLevel(2);
  // Hints uncover the first letters of all words, then the second ones, then the third: the eighth
  // finishes LOW (the last, OWL's L, stays covered).
  for (int i = 0; i < 8; ++i) game.tap("HintButton");
  game.tap(tapOver(1));
  EXPECT_EQ(card().shownWord(), "LOW");
}

TEST_F(MeaningCardTest, ATapOnTheBoxesIsNoDragAndLeavesTheGameAsItWas) {
  startOnLevel(2);
  ASSERT_TRUE(game.drag("LOW"));
  game.waitSeconds(0.6);
  const int foundBefore = game.store.getInt("Coins");
  game.audio.takeEffects();
  game.tap(tapOver(1));
  game.frames(2);
  for (const std::string& clip : game.audio.effects())
    EXPECT_TRUE(clip != "ERROR" && clip != "CLEAR" && clip != "Click") << clip << " after a tap on the boxes";
  EXPECT_EQ(game.text("SelectedText"), "");
  EXPECT_FALSE(game.active("SelectedTextPlate"));
  EXPECT_EQ(game.store.getInt("Coins"), foundBefore);
  EXPECT_TRUE(game.drag("OWL")) << "the wheel plays on behind the card";
  game.waitSeconds(0.1);
  EXPECT_FALSE(game.active("MeaningCard")) << "the drag's press closed it";
}

TEST_F(MeaningCardTest, TheNextPressOrEightSecondsCloseIt) {
  startOnLevel(2);
  ASSERT_TRUE(game.drag("LOW"));
  game.waitSeconds(0.6);
  game.tap(tapOver(1));
  ASSERT_TRUE(game.active("MeaningCard"));
  game.frames(2);  // the letter input the tap's release renewed sets the time scale on its first frame
  game.world().setTimeScale(0);
  game.waitSeconds(MeaningCard::kShownSeconds + 1);
  EXPECT_TRUE(game.active("MeaningCard")) << "pause holds it";
  game.world().setTimeScale(1);
  game.waitSeconds(MeaningCard::kShownSeconds + 0.1);
  EXPECT_FALSE(game.active("MeaningCard"));
  game.tap(tapOver(1));
  ASSERT_TRUE(game.active("MeaningCard"));
  game.pointer().pointerAt({0, -800, 0});
  game.pointer().press();
  EXPECT_FALSE(game.active("MeaningCard"));
  game.pointer().release();
}

TEST_F(MeaningCardTest, OnACrowdedLevelTheCardSitsUnderTheBoxes) {
  startOnLevel(170);  // eleven words in the six-row panel
  ASSERT_TRUE(game.drag("ROAD"));
  game.waitSeconds(0.6);
  int road = -1;
  for (int i = 0; i < 11 && road < 0; ++i)
    if (game.tryObject(tapOver(i)) && game.object(tapOver(i)).get<Button>()->enabled()) road = i;
  ASSERT_GE(road, 0);
  game.tap(tapOver(road));
  ASSERT_EQ(card().shownWord(), "ROAD");
  EXPECT_LT(top("MeaningCard"), bottom("SixRows/#5/#0")) << "below the lowest row";
}

}  // namespace
}  // namespace ww::test
