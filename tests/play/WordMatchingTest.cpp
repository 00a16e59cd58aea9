// Matching a released word against the answer boxes, in both layouts, and the completion.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "play/CameraShake.h"
#include "play/CameraShake1.h"
#include "play/LevelHandler.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

class WordMatching : public ::testing::Test {
 protected:
  void startLevel(int level) {
    game.store.setInt("level", level);
    game.store.setInt("giftcnt", 4);
    game.store.setInt("unlock", 1);
    game.start("GamePlay");
  }
  // Picks the cover list of the layout in use and counts the covers visible in the hierarchy, so
  // covers under an inactive panel don't count. Level 0 has OR, OF and FOR: 2 + 2 + 3 = 7 covers
  // at the start.
  int coversShowing() {
    LevelHandler& level = *game.object("Main Camera").get<LevelHandler>();
    const auto& covers = game.active("GreaterSix") ? level.hintboxes : level.sixhint;
    int count = 0;
    for (const auto& c : covers)
      if (c->activeInHierarchy()) ++count;
    return count;
  }
  // Child 0 of a box is its letter and child 1 its cover. A cover also reads as hidden when a
  // parent is inactive, so the answer holds only for a box in a panel that is showing.
  bool found(GameObject& box) { return !box.child(1)->activeInHierarchy(); }
  GameHarness game;
};

TEST_F(WordMatching, ALevelWordRevealsItsPanelWithTheSuccessSound) {
  startLevel(0);
  game.drag("OR");
  GameObject& panel = game.object("lessthensix/#0");
  for (size_t k = 0; k < 2; ++k) {
    GameObject& box = *panel.child(k);
    EXPECT_TRUE(found(box)) << k;
    EXPECT_FLOAT_EQ(box.get<Image>()->color.a, 1.0f);
    EXPECT_EQ(box.child(0)->get<Label>()->color, box.get<Image>()->color);
    EXPECT_TRUE(box.get<Animator>()->enabled());
  }
  EXPECT_EQ(game.audio.effects().back(), "CLEAR");
  EXPECT_EQ(game.text("SelectedText"), "");
  EXPECT_EQ(coversShowing(), 5);
  EXPECT_FALSE(game.active("CaptionPanel"));
}

TEST_F(WordMatching, AWordFoundAlreadyShakesItsBoxesAndIsRejected) {
  startLevel(0);
  game.drag("OR");
  // Takes out the sounds of the first drag, so that the next read sees only the second.
  game.audio.takeEffects();
  game.drag("OR");
  EXPECT_EQ(game.audio.takeEffects().back(), "ERROR");
  GameObject& panel = game.object("lessthensix/#0");
  EXPECT_NE(panel.child(0)->get<CameraShake1>(), nullptr);
  EXPECT_NE(panel.child(1)->get<CameraShake1>(), nullptr);
  EXPECT_TRUE(game.object("SelectedText").get<CameraShake>()->enabled());
  EXPECT_EQ(game.text("SelectedText"), "OR");
  game.waitSeconds(0.3);
  EXPECT_FALSE(game.object("SelectedText").get<CameraShake>()->enabled());
  EXPECT_EQ(game.text("SelectedText"), "");
  // 0.3 + 0.35 = 0.65 s since the drag, just past the 0.6 s after which a box shake removes
  // itself.
  game.waitSeconds(0.35);
  EXPECT_EQ(panel.child(0)->get<CameraShake1>(), nullptr) << "the box shake is gone after 0.6 s";
  EXPECT_FLOAT_EQ(panel.child(0)->localPosition().x, 0);
}

TEST_F(WordMatching, AWordOutsideTheLevelChangesNoBox) {
  startLevel(0);
  // The letters of OR in the wrong order: matching follows the order of the drag.
  game.drag("RO");
  EXPECT_EQ(game.audio.effects().back(), "ERROR");
  EXPECT_EQ(coversShowing(), 7);
  EXPECT_TRUE(game.object("SelectedText").get<CameraShake>()->enabled());
}

TEST_F(WordMatching, TheLastWordCompletesTheLevelAndTheDialogFollowsInOneAndAHalfSeconds) {
  startLevel(0);
  game.drag("OR");
  game.drag("OF");
  game.drag("FOR");
  EXPECT_TRUE(game.active("CaptionPanel"));
  const std::string praise = game.text("CaptionText");
  EXPECT_TRUE(praise == "WIN" || praise == "NICE" || praise == "BEST" || praise == "PERFECT") << praise;
  // 1.45 s stops just before the 1.5 s delay ends; the further 0.1 s makes 1.55 s and crosses it.
  game.waitSeconds(1.45);
  EXPECT_FALSE(game.active("CompleteDialog"));
  game.waitSeconds(0.1);
  EXPECT_TRUE(game.active("CompleteDialog"));
  EXPECT_EQ(game.store.getInt("unlock"), 2);
  EXPECT_EQ(game.audio.effects().back(), "LevelCompletesound");
}

TEST_F(WordMatching, CompletionIsNotLatched) {
  startLevel(0);
  game.drag("OR");
  game.drag("OF");
  game.drag("FOR");
  game.object("CaptionPanel").setActive(false);
  game.drag("OR");  // rejected as found, yet no cover is showing
  EXPECT_TRUE(game.active("CaptionPanel"));
  // Both completions run out their 1.5 s delay within this wait, and each adds one to the counter.
  game.waitSeconds(1.6);
  EXPECT_EQ(game.store.getInt("ratecounter"), 2) << "the completion ran twice";
}

TEST_F(WordMatching, ASmallPanelWordWithHintedBoxesIsAcceptedAndFullyRevealed) {
  game.store.setInt("Coins", 60);
  startLevel(0);
  game.tap("HintButton");  // O of OR
  // Only R is still covered. One covered box is enough for the word to count as new, while a
  // small-panel word with none covered is rejected.
  game.drag("OR");
  EXPECT_EQ(game.audio.effects().back(), "CLEAR");
  EXPECT_TRUE(found(*game.object("lessthensix/#0").child(1)));
}

TEST_F(WordMatching, ASixRowWordFoundAgainIsAcceptedAndShakes) {
  startLevel(31);  // HE EAT ATE HAT HET | HEAT HATE on H A T E
  game.drag("HEAT");
  GameObject& row = *game.object("SixRows").child(0);
  for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(found(*row.child(k))) << k;
  game.audio.takeEffects();
  // The six-row layout differs from the small panel here: the repeated word gets the success sound
  // and a box shake, but not the shake of the word itself.
  game.drag("HEAT");
  EXPECT_EQ(game.audio.takeEffects().back(), "CLEAR");
  EXPECT_NE(row.child(0)->get<CameraShake1>(), nullptr);
  EXPECT_FALSE(game.object("SelectedText").get<CameraShake>()->enabled());
}

TEST_F(WordMatching, AFourLetterWordIsNeverComparedWithTheRowsOfThree) {
  startLevel(31);
  game.drag("HE");
  EXPECT_TRUE(found(*game.object("ThreeRows").child(0)->child(0)));
  EXPECT_EQ(game.audio.effects().back(), "CLEAR");
  const int before = coversShowing();
  game.drag("HATE");
  // HATE uncovers the four boxes of its own row and nothing else; a match in the rows of three
  // would lower the count further.
  EXPECT_EQ(coversShowing(), before - 4);
}

TEST_F(WordMatching, AWordInTwoRowsRevealsBothAtOnce) {
  startLevel(161);  // ... LACE ABLE ABLE CABLE on C A B L E
  game.drag("ABLE");
  // Rows 1 and 2 both hold ABLE; the first box of one and the last of the other are sampled. Row 0
  // holds LACE and stays covered.
  EXPECT_TRUE(found(*game.object("SixRows").child(1)->child(0)));
  EXPECT_TRUE(found(*game.object("SixRows").child(2)->child(3)));
  EXPECT_FALSE(found(*game.object("SixRows").child(0)->child(0)));
}

TEST_F(WordMatching, AWordPlacedNowhereIsRejected) {
  startLevel(161);  // CAB is the seventh short word
  const int before = coversShowing();
  // CAB belongs to the level but has no boxes, so it is treated like a wrong word.
  game.drag("CAB");
  EXPECT_EQ(game.audio.effects().back(), "ERROR");
  EXPECT_EQ(coversShowing(), before);
}

TEST_F(WordMatching, ASixRowLevelCompletesWithoutItsUnplacedWord) {
  startLevel(44);  // BE AT ATE EAT TEA BAT | BET nowhere | BEAT
  // BET is left out on purpose: completion depends on no cover showing, not on every level word
  // having been dragged.
  for (const char* w : {"BE", "AT", "ATE", "EAT", "TEA", "BAT", "BEAT"}) game.drag(w);
  EXPECT_EQ(coversShowing(), 0);
  EXPECT_TRUE(game.active("CaptionPanel"));
  game.waitSeconds(1.5);
  EXPECT_TRUE(game.active("CompleteDialog"));
}

}  // namespace
}  // namespace ww::test
