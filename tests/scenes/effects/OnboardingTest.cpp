// The first level of a fresh store teaches the drag, and stops for good once a word is found.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Label.h"
#include "platform/LineSegment.h"
#include "play/LevelHandler.h"
#include "play/BoardBand.h"
#include "scenes/effects/BoardLayout.h"
#include "scenes/effects/Onboarding.h"
#include "state/PrefKeys.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Depth is ignored: two objects on the same spot at different z are at distance 0.
float distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class OnboardingOnLevelOne : public ::testing::Test {
 protected:
  void playFromTheMenu() {
    game.start();
    game.tap("play");
    game.waitSeconds(1);
    ASSERT_EQ(game.world().sceneName(), "GamePlay");
  }
  // Asks for the hierarchy, so a hidden parent counts as hidden too.
  bool shown() { return game.object("Onboarding").activeInHierarchy(); }
  // The wheel slot holding a letter of level 1 (R O F).
  Vec3 slotOf(const std::string& letter) {
    // Slots are numbered from 1 and matched by the letter they show, so a test doesn't depend on
    // which slot holds which letter. Without a match the failure is recorded and the origin is
    // returned, so the test runs on.
    for (int i = 1; i <= 3; ++i) {
      GameObject& slot = game.object("CTextBox" + std::to_string(i));
      if (slot.get<Label>()->text == letter) return slot.position();
    }
    ADD_FAILURE() << "no slot shows " << letter;
    return {};
  }
  // Runs frames until the fingertip is on the slot; false when it never gets there.
  bool waitForFingerOn(Vec3 slot, double seconds = 4) {
    // Each turn runs one frame and adds its length to t, so the limit is in game time. The check
    // comes before the frame: a finger already on the slot returns true without moving the game
    // on. A finger that is hidden doesn't count, even if it stands on the slot.
    for (double t = 0; t < seconds; t += GameHarness::kFrame) {
      GameObject& finger = game.object("OnboardingFinger");
      if (finger.activeInHierarchy() && distance(finger.position(), slot) < 1) return true;
      game.frames(1);
    }
    return false;
  }
  GameHarness game;
};

TEST_F(OnboardingOnLevelOne, AFreshStoreSeesTheLineInTheBandUnderTheBoxes) {
  playFromTheMenu();
  ASSERT_TRUE(shown());
  GameObject& line = game.object("OnboardingText");
  EXPECT_EQ(line.get<Label>()->text, "Drag across the letters to make a word");
  const BoardBand band = BoardBand::of(*game.object("Main Camera").get<LevelHandler>());
  EXPECT_GE(band.height(), BoardLayout::kOnboardingStrip) << "the boxes leave the line its strip";
  const GameObject& lowest = game.object("lessthensix/#2/#0");
  // Positions are centres and y grows upwards, so half the height is taken off for the lower edge
  // of the box and added for the upper edge of the line.
  const float lowestBox = lowest.position().y - lowest.worldSize().y / 2;
  EXPECT_LT(line.position().y + line.size().y / 2, lowestBox) << "below the boxes";
  EXPECT_GT(line.position().y - line.size().y / 2, game.object("SelectedText").position().y + 60) << "above the word";
  // Showing the line must not write the key; finding a word does that.
  EXPECT_FALSE(game.store.hasKey(keys::kOnboardingDone.name));
}

TEST_F(OnboardingOnLevelOne, TheFingertipDragsAcrossTheFirstWordsLettersInOrderAndLeavesATrail) {
  playFromTheMenu();
  ASSERT_TRUE(waitForFingerOn(slotOf("O"))) << "the first word, OR, starts on O";
  // The finger may be caught on O at the very start of a showing, so the limit allows the whole
  // appearing time plus one leg, with a tenth of a second to spare.
  ASSERT_TRUE(waitForFingerOn(slotOf("R"), Onboarding::kAppear + Onboarding::kPerLetter + 0.1)) << "and goes on to R";
  GameObject& stretch = game.object("OnboardingTrail/#0");
  EXPECT_TRUE(stretch.activeInHierarchy());
  EXPECT_LT(distance(stretch.get<LineSegment>()->points[0], slotOf("O")), 1) << "from O";
  EXPECT_LT(distance(stretch.get<LineSegment>()->points[1], slotOf("R")), 1) << "to the fingertip on R";
  EXPECT_FALSE(game.object("OnboardingTrail/#1").activeInHierarchy()) << "a two-letter word has one stretch";
}

TEST_F(OnboardingOnLevelOne, ItNeverTakesInputAndStepsAsideWhileThePlayerDrags) {
  playFromTheMenu();
  // Waiting for the finger to reach R puts it exactly where the press lands, so the press would
  // fail to take the letter if the finger caught input.
  ASSERT_TRUE(waitForFingerOn(slotOf("R")));
  // A press right under the fingertip takes the letter under it.
  game.pointer().pointerAt(slotOf("R"));
  game.pointer().press();
  game.frames(2);
  EXPECT_TRUE(game.object("TextBoxHolder1/Highlight").activeSelf()) << "R was taken through the fingertip";
  EXPECT_FALSE(game.object("OnboardingFinger").activeInHierarchy()) << "no fingertip during a drag";
  EXPECT_TRUE(game.object("OnboardingText").activeInHierarchy()) << "the line stays";
  game.pointer().release();
  // A showing starts afresh after the release, so the appearing time is enough for the finger to
  // be active again.
  game.waitSeconds(Onboarding::kAppear);
  EXPECT_TRUE(game.object("OnboardingFinger").activeInHierarchy()) << "it shows the drag again after the release";
}

TEST_F(OnboardingOnLevelOne, AWrongWordKeepsItAndTheFirstWordFoundEndsItForGoodAcrossARestart) {
  playFromTheMenu();
  game.drag("ROF");
  game.waitSeconds(0.5);
  EXPECT_TRUE(shown()) << "no word found yet";
  // The finger demonstrates OR, but FOR is found here: whichever word comes first ends the lesson.
  game.drag("FOR");
  EXPECT_FALSE(shown());
  EXPECT_EQ(game.store.getInt(keys::kOnboardingDone.name), 1);
  game.waitSeconds(1);
  EXPECT_FALSE(shown()) << "it does not come back on the same level";

  game.restart();
  game.tap("play");
  game.waitSeconds(1);
  // Still being on the first level matters: otherwise the lesson could be absent because of the
  // level rather than the stored key.
  ASSERT_EQ(game.store.getInt("level"), 0) << "still level 1";
  EXPECT_FALSE(shown()) << "nor after a restart";
}

TEST(OnboardingIsDue, OnlyOnLevelOneOfAStoreThatHasNotCompletedALevelNorSeenAWordFound) {
  struct Case {
    int level, unlock, done;
    bool due;
  };
  // Levels count from 0, and an unlock of 0 or 1 both mean that no level is completed. Starting
  // from the due row {0, 1, 0}, unlock 2 alone, done 1 alone and level 5 alone are each enough to
  // turn it off.
  const Case cases[] = {{0, 1, 0, true},  {0, 0, 0, true},  {0, 2, 0, false},
                        {1, 2, 0, false}, {0, 1, 1, false}, {5, 1, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Onboarding::dueFor(c.level, c.unlock, c.done), c.due)
        << "level " << c.level << " unlock " << c.unlock << " done " << c.done;
}

TEST(OnboardingIsDue, AStoreThatPlayedOnDoesNotSeeItWhenItReplaysLevelOne) {
  GameHarness game;
  // The done key is left unset, so the unlock value alone has to keep the lesson away.
  game.store.setInt("unlock", 5);
  game.store.setInt("level", 0);
  game.start("GamePlay");
  game.frames(2);
  EXPECT_FALSE(game.object("Onboarding").activeInHierarchy());
}

TEST(OnboardingPose, OneShowingAppearsOnTheFirstLetterMovesThroughTheOthersThenFades) {
  // Both legs are 100 long and run along one axis, so halfway along the first leg is simply x =
  // 50.
  const std::vector<Vec3> stops{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
  EXPECT_FLOAT_EQ(Onboarding::poseAt(stops, 0).opacity, 0);
  EXPECT_EQ(Onboarding::poseAt(stops, Onboarding::kAppear / 2).at, stops[0]);
  const double firstLeg = Onboarding::kAppear + Onboarding::kPerLetter / 2;
  EXPECT_FLOAT_EQ(Onboarding::poseAt(stops, firstLeg).at.x, 50);
  // Counts the stops the finger has got to: between the first and the second it is 1, and at rest
  // on the last of three it is 3.
  EXPECT_EQ(Onboarding::poseAt(stops, firstLeg).reached, 1u);
  const double resting = Onboarding::kAppear + 2 * Onboarding::kPerLetter + Onboarding::kRest / 2;
  EXPECT_EQ(Onboarding::poseAt(stops, resting).at, stops[2]);
  EXPECT_EQ(Onboarding::poseAt(stops, resting).reached, 3u);
  EXPECT_FLOAT_EQ(Onboarding::poseAt(stops, resting).opacity, 1);
  // The length of a showing includes the pause at its end, so half a pause before that end the
  // finger has already faded out.
  const double gone = Onboarding::showingSeconds(3) - Onboarding::kPause / 2;
  EXPECT_FLOAT_EQ(Onboarding::poseAt(stops, gone).opacity, 0);
  // Time past one showing wraps round: half an appearing time into the second gives the same place
  // as half an appearing time into the first.
  EXPECT_EQ(Onboarding::poseAt(stops, Onboarding::showingSeconds(3) + Onboarding::kAppear / 2).at, stops[0])
      << "and shows it again";
}

}  // namespace
}  // namespace ww::test
