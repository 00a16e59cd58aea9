// The board answers a found word, a hint, a shuffle and a rejected word with movement, while the
// game's own state changes at once, as the game's rules say.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "scenes/AnswerPanels.h"
#include "scenes/effects/BoardFeedback.h"
#include "scenes/effects/GlowFit.h"
#include "scenes/effects/RejectedWordPlate.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

// Plays level one (letters F, O, R) in the real game scene and checks two things side by side: the
// state the game reads, which changes at the input, and what is drawn, which catches up through
// the effects. A label's text stands for the first and its drawnText for the second. The tests
// start an effect with a drag or a tap, look at once, then advance time by the effect's own
// constants and look again.
class BoardFeedbackOnLevelOne : public ::testing::Test {
 protected:
  void SetUp() override {
    // A hint costs 30 coins, so 60 are enough for the test that uses one.
    game.store.setInt("Coins", 60);
    game.start("GamePlay");
  }
  BoardFeedback& feedback() { return *game.object("BoardFeedback").get<BoardFeedback>(); }
  // Box k of the panel of word `panel` ("lessthensix/#0/#1" is box 1 of OR).
  GameObject& box(int panel, int k) {
    return game.object("lessthensix/#" + std::to_string(panel) + "/#" + std::to_string(k));
  }
  // Child 0 of a box carries the letter, as a label and an image. Child 1 is the part that goes
  // inactive once the letter is found or hinted, which is how the tests tell that a box is open.
  Label& letterOf(GameObject& b) { return *b.child(0)->get<Label>(); }
  GameHarness game;
};

TEST_F(BoardFeedbackOnLevelOne, AFoundWordIsFoundAtOnceWhileItsLettersFlyInAndPopOnLanding) {
  game.drag("OR");
  GameObject& o = box(0, 0);
  GameObject& r = box(0, 1);
  EXPECT_FALSE(o.child(1)->activeInHierarchy()) << "found at the release, as the game says";
  EXPECT_FALSE(r.child(1)->activeInHierarchy());
  EXPECT_EQ(feedback().flying(), 2u);
  EXPECT_EQ(letterOf(o).text, "O") << "the letter is there for the game";
  EXPECT_EQ(letterOf(o).drawnText(), "") << "but drawn only once it lands";
  EXPECT_FALSE(o.child(0)->get<Image>()->enabled());
  EXPECT_FLOAT_EQ(o.get<Animator>()->popScale(), 1) << "the pop waits for the letter";

  // Long enough for the first letter only: the second sets off kLetterStagger later and is still
  // in the air.
  game.waitSeconds(BoardFeedback::kLetterFlight);
  EXPECT_EQ(letterOf(o).drawnText(), "O") << "the first letter has landed";
  // A pop starts from scale 1, the same as at rest, so a couple of frames must pass before it can
  // be measured.
  game.frames(2);
  EXPECT_GT(o.get<Animator>()->popScale(), 1) << "and its box pops";
  // The second letter lands at flight plus stagger after the release, which this wait completes.
  game.waitSeconds(BoardFeedback::kLetterStagger);
  EXPECT_EQ(letterOf(r).drawnText(), "R");
  EXPECT_TRUE(r.child(0)->get<Image>()->enabled());
  EXPECT_EQ(feedback().flying(), 0u);
  EXPECT_FALSE(game.tryObject("FlyingLetter")) << "the flying letters are gone";
}

TEST_F(BoardFeedbackOnLevelOne, APauseHoldsLettersInFlightUntilResume) {
  game.drag("OR");
  game.tap("PauseButton");
  // The half second after the resume is enough to land both letters, so a whole second here would
  // be too if the pause did not hold them.
  game.waitSeconds(1);
  EXPECT_EQ(feedback().flying(), 2u);
  EXPECT_EQ(letterOf(box(0, 0)).drawnText(), "");
  game.tap("ResumeButton");
  game.waitSeconds(0.5);
  EXPECT_EQ(feedback().flying(), 0u);
  EXPECT_EQ(letterOf(box(0, 0)).drawnText(), "O");
}

TEST_F(BoardFeedbackOnLevelOne, AHintGlowsOnItsOwnBoxWithoutAFlight) {
  game.tap("HintButton");
  GameObject& hinted = box(0, 0);
  EXPECT_FALSE(hinted.child(1)->activeInHierarchy());
  EXPECT_EQ(feedback().flying(), 0u);
  EXPECT_EQ(letterOf(hinted).drawnText(), "O");
  GameObject& glow = game.object("Glow");
  ASSERT_TRUE(glow.activeInHierarchy());
  // The boxes as the level's layout scaled them.
  const float scale = game.object("lessthensix").worldScale().x;
  const float drawnBox = panels::kSmallBox * scale;
  const float pitch = panels::kSmallPitch * scale;
  EXPECT_FLOAT_EQ(glow.size().x, drawnBox + 2 * GlowFit::kMargin);
  // Half the glow must be less than the distance from the box's centre to the next box's near
  // edge. With a drawn box of 40 and a pitch of 50, that edge is 50 - 20 = 30 away, so the glow
  // would have to stay narrower than 60.
  EXPECT_LT(glow.size().x / 2, pitch - drawnBox / 2) << "it stops short of the next box";
}

TEST_F(BoardFeedbackOnLevelOne, AShuffleGlidesTheLettersWhileTheSlotsHoldTheirNewLettersAtOnce) {
  auto letters = [&] {
    std::string s;
    for (int i = 1; i <= 3; ++i) s += game.object("CTextBox" + std::to_string(i)).get<Label>()->text;
    return s;
  };
  const std::string before = letters();
  std::string after = before;
  // A shuffle can deal the same order again, so it is pressed until the slots' text differs, at
  // most 20 times. The text can be compared straight after the tap because it does not wait for
  // the glide.
  for (int tries = 0; tries < 20 && after == before; ++tries) {
    game.waitSeconds(0.5);
    game.tap("ShuffleButton");
    after = letters();
  }
  ASSERT_NE(after, before) << "some shuffle moved a letter";
  size_t moved = 0;
  for (int i = 0; i < 3; ++i) {
    const Label& label = *game.object("CTextBox" + std::to_string(i + 1)).get<Label>();
    // The three letters of this level are all different, so an equal letter in a slot means that
    // it did not move.
    if (before[static_cast<size_t>(i)] == after[static_cast<size_t>(i)]) {
      EXPECT_EQ(label.drawnText(), label.text) << "a letter that stayed does not move";
    } else {
      EXPECT_EQ(label.drawnText(), "") << "slot " << i + 1 << " waits for its letter";
      ++moved;
    }
  }
  EXPECT_EQ(feedback().flying(), moved);
  // The extra frame makes sure the frame that ends the glide has run.
  game.waitSeconds(BoardFeedback::kGlide + GameHarness::kFrame);
  for (int i = 1; i <= 3; ++i) {
    const Label& label = *game.object("CTextBox" + std::to_string(i)).get<Label>();
    EXPECT_EQ(label.drawnText(), label.text) << i;
  }
  // The first two letters need not form a word of the level; the point is that they can be picked
  // up where they now lie.
  EXPECT_TRUE(game.drag(after.substr(0, 2))) << "the next drag reads the new letters";
}

TEST_F(BoardFeedbackOnLevelOne, AShuffledLetterTravelsOnItsDiscAndNoDiscIsLeftEmptyOnceTheyLand) {
  auto disc = [&](int slot) -> Image& {
    return *game.object("TextBoxHolder" + std::to_string(slot) + "/Bubble").get<Image>();
  };
  auto flyingDiscs = [&] {
    // Counts flying letters that have an image with the slots' colour and a circular shape; one
    // without an image counts as zero.
    int n = 0;
    game.world().forEachObject([&](GameObject& o) {
      const Image* image = o.get<Image>();
      n += o.name() == "FlyingLetter" && image && image->color == disc(1).color && image->shape == Shape::Circle;
    });
    return n;
  };
  auto emptyDiscs = [&] {
    int n = 0;
    for (int slot = 1; slot <= 3; ++slot) n += !disc(slot).enabled();
    return n;
  };
  int moved = 0;
  // Here the number of letters in flight tells whether the shuffle moved anything, and it is kept
  // to compare with the two disc counts.
  for (int tries = 0; tries < 20 && moved == 0; ++tries) {
    game.waitSeconds(0.5);
    game.tap("ShuffleButton");
    moved = static_cast<int>(feedback().flying());
  }
  ASSERT_GT(moved, 0) << "some shuffle moved a letter";
  EXPECT_EQ(flyingDiscs(), moved) << "each moving letter carries a disc like the slots'";
  EXPECT_EQ(emptyDiscs(), moved) << "the slots it goes to wait without theirs";
  // A second shuffle in mid-glide starts over from there; when it ends every slot has its disc.
  game.frames(5);
  game.tap("ShuffleButton");
  // The second shuffle may move fewer letters than the first or none, so only the end state is
  // checked: nothing flying and all three discs enabled.
  game.waitSeconds(BoardFeedback::kGlide + GameHarness::kFrame);
  EXPECT_EQ(feedback().flying(), 0u);
  EXPECT_EQ(emptyDiscs(), 0);
}

TEST_F(BoardFeedbackOnLevelOne, ARejectedWordShakesOnItsPlateUntilTheShakeEnds) {
  // Two objects are involved: this one is the plate that is drawn, while the component that
  // controls it sits on SelectedText.
  GameObject& standIn = game.object("RejectedWordPlate");
  const RejectedWordPlate& rejected = *game.object("SelectedText").get<RejectedWordPlate>();
  game.drag("ROF");
  EXPECT_FALSE(game.object("SelectedTextPlate").activeInHierarchy()) << "the release hid the game's plate";
  EXPECT_TRUE(rejected.drawn());
  EXPECT_NEAR(standIn.localScale().x, 0.45f, 1e-4) << "as wide as three letters made it";
  game.frames(2);
  // The positions are compared with each other, not with a resting place, so the check holds at
  // whatever offset the shake has reached.
  EXPECT_EQ(standIn.position().x - game.object("SelectedText").position().x, 0) << "it shakes with the word";
  game.waitSeconds(0.3);
  EXPECT_FALSE(rejected.drawn()) << "gone with the shake";
}

}  // namespace
}  // namespace ww::test
