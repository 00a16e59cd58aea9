// Letter input through the real pointer path: the 0.1 s window, the trail segments, the plate
// behind the built word, and the fresh wheel after every release.
#include <gtest/gtest.h>

#include "platform/BoxCollider2D.h"
#include "platform/Label.h"
#include "platform/LineSegment.h"
#include "play/MatchingScript.h"
#include "play/Touches.h"
#include "play/word.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

class LetterInput : public ::testing::Test {
 protected:
  // The letters R, O and F sit in CTextBox1 to CTextBox3, which the tests below rely on when they
  // name a slot directly.
  void SetUp() override {
    game.store.setInt("giftcnt", 4);
    game.start("GamePlay");  // level 0: R O F
  }
  // An ASSERT cannot be used in a function that returns a value, so a missing letter is reported
  // as a failure and the first slot is returned to keep the reference valid.
  GameObject& slotFor(const char* letter) {
    GameObject* slot = game.pointer().untakenSlotFor(letter);
    EXPECT_NE(slot, nullptr) << letter;
    return slot ? *slot : game.object("CTextBox1");
  }
  // The two frames let the input code see the move. They also use up time: at 60 frames a second
  // the 0.1 s window is six frames long.
  void moveOnto(const char* letter) {
    game.pointer().pointerTo(slotFor(letter));
    game.frames(2);
  }
  // Counts the trail segments by their names, Line0 to Line7.
  int segments() {
    int count = 0;
    for (int i = 0; i < 8; ++i)
      if (game.world().find("Line" + std::to_string(i))) ++count;
    return count;
  }
  std::string shownWord() { return game.text("SelectedText"); }
  GameHarness game;
};

TEST_F(LetterInput, SlotsTakenAfterAPressBuildTheWordWithAClickEach) {
  game.pointer().pointerTo(slotFor("F"));
  game.pointer().press();
  game.frames(1);
  moveOnto("O");
  EXPECT_EQ(MatchingScript::charc, "FO");
  EXPECT_EQ(shownWord(), "FO");
  EXPECT_EQ(game.audio.effects(), (std::vector<std::string>{"Click", "Click"}));
  EXPECT_TRUE(game.object("CTextBox3").parent()->child(1)->activeSelf()) << "F's highlight";
  // Back over the taken letters: nothing more.
  game.pointer().pointerTo(game.object("CTextBox2"));
  game.frames(2);
  game.pointer().pointerTo(game.object("CTextBox3"));
  game.frames(2);
  EXPECT_EQ(MatchingScript::charc, "FO");
  EXPECT_EQ(game.audio.effects().size(), 2u);
}

// The pointer goes down away from the letters and reaches O only after 0.11 s. No letter is taken,
// so the release has nothing to match and makes no sound.
TEST_F(LetterInput, AFirstLetterReachedAfterTheTenthOfASecondTakesNothing) {
  game.pointer().pointerAt({0, 300, 0});
  game.pointer().press();
  game.waitSeconds(0.11);
  moveOnto("O");
  EXPECT_EQ(MatchingScript::charc, "");
  EXPECT_FALSE(word::wordpreescheck);
  game.pointer().release();
  EXPECT_TRUE(game.audio.effects().empty()) << "no click and no matching";
  EXPECT_EQ(segments(), 0);
}

TEST_F(LetterInput, ALetterJustInsideTheWindowIsTaken) {
  game.pointer().pointerAt({0, 300, 0});
  game.pointer().press();  // frame 0 of the window
  game.frames(4);          // 4/60 s later
  // The pointer is on the letter from the fifth frame on, about 0.083 s after the press and so
  // still inside 0.1 s.
  moveOnto("O");
  EXPECT_EQ(MatchingScript::charc, "O");
}

// Point 0 of a segment stays at a taken slot, while point 1 of the newest one follows the pointer
// until the next letter fixes it. With one letter taken there are two segments. When all three
// letters are taken no new one starts, so three remain and the last ends at R.
TEST_F(LetterInput, TheTrailJoinsTheTakenSlotsAndFollowsThePointerUntilTheLastLetter) {
  game.pointer().pointerTo(slotFor("F"));
  game.pointer().press();
  moveOnto("F");
  game.frames(5);  // past the window: "Line0" is made at F and pinned there, "Line1" starts
  EXPECT_EQ(segments(), 2);
  LineSegment* live = game.world().find("Line1")->get<LineSegment>();
  EXPECT_FLOAT_EQ(live->startWidth, 0.15f);
  EXPECT_FLOAT_EQ(live->endWidth, 0.15f);
  const Vec3 f = game.object("CTextBox3").parent()->position();
  EXPECT_NEAR(live->points[0].x, f.x, 1e-3);
  EXPECT_NEAR(live->points[0].y, f.y, 1e-3);
  game.pointer().pointerAt({100, -200, 0});
  game.frames(1);
  EXPECT_NEAR(live->points[1].x, 100, 1);
  EXPECT_NEAR(live->points[1].y, -200, 1);
  moveOnto("O");
  moveOnto("R");
  EXPECT_EQ(segments(), 3) << "Line0 to Line2";
  const Vec3 r = game.object("CTextBox1").parent()->position();
  LineSegment* last = game.world().find("Line2")->get<LineSegment>();
  // Moved far from R, so that a segment still following the pointer would show up in the next
  // check.
  game.pointer().pointerAt({-300, -300, 0});
  game.frames(1);
  EXPECT_NEAR(last->points[1].x, r.x, 1e-3) << "after the last letter nothing follows the pointer";
  EXPECT_NEAR(last->points[1].y, r.y, 1e-3);
  game.pointer().release();
  game.frames(1);
  EXPECT_EQ(segments(), 0);
}

// Two moves of two frames each take both letters inside the window, and four more frames pass its
// end. Only then are segments made, and by that time O is the latest letter, so Line0 and Line1
// both start there and none starts at F.
TEST_F(LetterInput, TwoLettersInsideTheWindowStartTheTrailAtTheSecond) {
  game.pointer().pointerTo(slotFor("F"));
  game.pointer().press();
  moveOnto("F");
  moveOnto("O");
  game.frames(4);
  EXPECT_EQ(MatchingScript::charc, "FO");
  EXPECT_EQ(segments(), 2);
  const Vec3 o = game.object("CTextBox2").parent()->position();
  EXPECT_NEAR(game.world().find("Line0")->get<LineSegment>()->points[0].x, o.x, 1e-3);
  EXPECT_NEAR(game.world().find("Line1")->get<LineSegment>()->points[0].y, o.y, 1e-3);
}

TEST_F(LetterInput, AReleaseInsideTheWindowLeavesNoSegmentButStillMatches) {
  game.pointer().pointerTo(slotFor("O"));
  game.pointer().press();
  moveOnto("O");
  game.pointer().pointerTo(slotFor("R"));
  game.frames(1);
  game.pointer().release();
  // Runs well past the end of the window, so a segment made late would be noticed.
  game.frames(10);
  EXPECT_EQ(segments(), 0);
  EXPECT_TRUE(game.object("lessthensix/#0/#0").child(1)->activeSelf() == false) << "OR was found";
}

// Each letter adds 0.15 to the plate's x scale, while y and z stay fixed. The running width is
// kept in the store under textbgsdf, and the release sets it back to 0.
TEST_F(LetterInput, ThePlateWidensByAStepPerLetterAndGoesAtTheRelease) {
  game.pointer().pointerTo(slotFor("F"));
  game.pointer().press();
  GameObject& plate = game.object("SelectedTextPlate");
  const float expected[] = {0.15f, 0.30f, 0.45f};
  const char* letters[] = {"F", "O", "R"};
  for (int i = 0; i < 3; ++i) {
    moveOnto(letters[i]);
    EXPECT_TRUE(plate.activeSelf());
    EXPECT_NEAR(plate.localScale().x, expected[i], 1e-5) << letters[i];
    EXPECT_FLOAT_EQ(plate.localScale().y, 0.63f);
    EXPECT_FLOAT_EQ(plate.localScale().z, 0.86f);
  }
  game.pointer().release();
  EXPECT_FALSE(plate.activeSelf());
  EXPECT_FLOAT_EQ(game.store.getFloat("textbgsdf"), 0.0f);
}

TEST_F(LetterInput, AWidthLeftInTheStoreByAnInterruptedDragCarriesIntoTheNextLetter) {
  game.store.setFloat("textbgsdf", 0.3f);
  game.pointer().pointerTo(slotFor("F"));
  game.pointer().press();
  moveOnto("F");
  // One letter adds its step to the stored width: 0.3 + 0.15 = 0.45, not the 0.15 of a fresh
  // start.
  EXPECT_NEAR(game.object("SelectedTextPlate").localScale().x, 0.45f, 1e-5);
  game.pointer().release();
  EXPECT_FLOAT_EQ(game.store.getFloat("textbgsdf"), 0.0f);
}

TEST_F(LetterInput, EveryReleaseGivesFreshInputBehavioursAndClosedHoverAreas) {
  // Only the address is kept, to tell afterwards that the component was replaced and not just
  // reset.
  const Touches* before = game.object("Main Camera").get<Touches>();
  game.drag("OF");
  game.frames(1);
  EXPECT_NE(game.object("Main Camera").get<Touches>(), before);
  // All six slots are checked, including the three this level has no letters for.
  for (int i = 1; i <= 6; ++i) {
    GameObject& slot = game.object("CTextBox" + std::to_string(i));
    SCOPED_TRACE(slot.name());
    EXPECT_FALSE(slot.get<BoxCollider2D>()->enabled());
    EXPECT_FALSE(slot.parent()->child(1)->activeSelf());
    EXPECT_EQ(slot.get<Label>()->color, Color::white());
    // Stops the test if the component is absent, since the next line reads through the pointer.
    ASSERT_NE(slot.get<word>(), nullptr);
    EXPECT_FALSE(slot.get<word>()->mouseoveronce);
  }
  EXPECT_EQ(MatchingScript::charc, "");
}

// A match attempt would add a sound of its own, so shufflesound as the only effect shows that the
// press on the button tried no word.
TEST_F(LetterInput, APressOnAButtonClearsTheShownWordAndMatchesNothing) {
  game.drag("RO");  // rejected: the shown word stays for the shake
  EXPECT_EQ(shownWord(), "RO");
  game.audio.takeEffects();
  game.tap("ShuffleButton");
  EXPECT_EQ(shownWord(), "");
  EXPECT_EQ(game.audio.effects(), (std::vector<std::string>{"shufflesound"}));
}

// The release comes one frame after the press, well inside the window. R is taken with a click and
// then matched as a word of one letter, which the level does not have, hence ERROR.
TEST_F(LetterInput, AShortTapOnALetterMatchesThatOneLetter) {
  game.pointer().pointerTo(slotFor("R"));
  game.pointer().press();
  game.frames(1);
  game.pointer().release();
  EXPECT_EQ(game.audio.effects(), (std::vector<std::string>{"Click", "ERROR"}));
}

// The hover areas open in the press itself, as no frame runs before the first check. Only the
// three slots with letters open, and after 0.1 s they are closed again without a release.
TEST_F(LetterInput, APressAwayFromTheWheelOpensTheHoverAreasForATenthOfASecond) {
  game.pointer().pointerAt({0, 300, 0});
  game.pointer().press();
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(game.object("CTextBox" + std::to_string(i)).get<BoxCollider2D>()->enabled(), i <= 3) << i;
  game.waitSeconds(0.1);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(game.object("CTextBox" + std::to_string(i)).get<BoxCollider2D>()->enabled()) << i;
}

}  // namespace
}  // namespace ww::test
