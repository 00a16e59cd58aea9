// The keyboard plays through the pointer: a typed word of level 1 is matched as a dragged one,
// Backspace gives back the last letter, Enter ends the word, Space shuffles, and Tab and Enter
// reach and press the buttons a click could reach.
#include <gtest/gtest.h>

#include <cmath>

#include "app/KeyboardPlay.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/LineSegment.h"
#include "play/MatchingScript.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

using Kind = KeyPress::Kind;
const KeyPress kEnter = KeyPress::key(Kind::Enter);
const KeyPress kBackspace = KeyPress::key(Kind::Backspace);
const KeyPress kSpace = KeyPress::key(Kind::Space);
const KeyPress kTab = KeyPress::key(Kind::Tab);

// Keeps the order of the word and adds no Enter, so the word stays open until the caller ends it.
std::vector<KeyPress> letters(const std::string& word) {
  std::vector<KeyPress> out;
  for (char c : word) out.push_back(KeyPress::of(c));
  return out;
}

// Measured in the plane of the screen; z is ignored, so objects at different depths can still
// count as being in the same place.
float distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Runs level 1 with a KeyboardPlay hooked in between frames. A test puts key presses in keys, the
// hook hands them to the keyboard before the next frame, and the helpers run frames until the
// result is there. The level's words are OR, OF and FOR, on panels 0, 1 and 2.
class KeyboardOnLevelOne : public ::testing::Test {
 protected:
  void SetUp() override {
    // 4 is the next gift level that a first run stores. Without the entry the key would read 0,
    // the same number as the index of the level played here.
    game.store.setInt("giftcnt", 4);
    game.start("GamePlay");
    // Clearing the list after the hand-over delivers each batch once; otherwise the same letters
    // would be typed again on every frame.
    game.betweenFrames = [this](World& world) {
      keyboard.beforeFrame(world, keys);
      keys.clear();
    };
    game.frames(1);
  }
  // Presses the keys before the next frame and runs frames until the keyboard is idle.
  void type(const std::vector<KeyPress>& pressed) {
    keys = pressed;
    // The keyboard is still idle before the hook has run, so the loop also waits for keys to
    // empty. The guard turns a keyboard that never finishes into a failure after 300 frames
    // instead of a hang.
    for (int guard = 0; guard < 300 && (!keys.empty() || !keyboard.idle()); ++guard) game.frames(1);
    // A fatal assertion in a helper leaves only the helper; the calling test carries on.
    ASSERT_TRUE(keyboard.idle()) << "the keys were acted out";
    game.frames(1);
  }
  // Presses the keys and runs frames until the word being built is `built` (the keyboard still
  // holds the pointer).
  void typeUntilBuilt(const std::vector<KeyPress>& pressed, const std::string& built) {
    keys = pressed;
    // Waiting for keys to empty matters when charc already equals the wanted word, since the loop
    // would otherwise end before the new presses were handed over.
    for (int guard = 0; guard < 120 && (MatchingScript::charc != built || !keys.empty()); ++guard) game.frames(1);
    ASSERT_EQ(MatchingScript::charc, built);
    game.frames(2);
  }
  // Finds the slot by the letter it shows now, so it does not depend on how the wheel is arranged.
  // The position is that of the slot's parent; a letter on none of the three slots gives a default
  // Vec3.
  Vec3 holderOf(const std::string& letter) {
    for (int i = 1; i <= 3; ++i) {
      GameObject& slot = game.object("CTextBox" + std::to_string(i));
      if (slot.get<Label>()->text == letter) return slot.parent()->position();
    }
    return {};
  }
  // Reads the active flag of the second child of the slot's parent. A letter shown on no slot also
  // reads as unlit.
  bool lit(const std::string& letter) {
    for (int i = 1; i <= 3; ++i) {
      GameObject& slot = game.object("CTextBox" + std::to_string(i));
      if (slot.get<Label>()->text == letter) return slot.parent()->child(1)->activeSelf();
    }
    return false;
  }
  // Inverted: the object looked up is active while the word is still to be found, and inactive
  // afterwards.
  bool found(int panel) { return !game.object("lessthensix/#" + std::to_string(panel) + "/#0/#1").activeInHierarchy(); }

  GameHarness game;
  KeyboardPlay keyboard;
  std::vector<KeyPress> keys;
};

TEST_F(KeyboardOnLevelOne, TypedLettersLightTheirSlotsClickAndTheTrailJoinsThem) {
  game.audio.takeEffects();
  typeUntilBuilt(letters("OR"), "OR");
  EXPECT_TRUE(lit("O"));
  EXPECT_TRUE(lit("R"));
  EXPECT_FALSE(lit("F"));
  EXPECT_EQ(game.audio.takeEffects(), (std::vector<std::string>{"Click", "Click"}));
  EXPECT_EQ(game.text("SelectedText"), "OR");
  const LineSegment* first = game.object("Line0").get<LineSegment>();
  EXPECT_LT(distance(first->points[0], holderOf("O")), 1);
  EXPECT_LT(distance(first->points[1], holderOf("R")), 1) << "the trail joins O to R";
  // Two letters at 0.15 each.
  EXPECT_NEAR(game.store.getFloat("textbgsdf"), 0.3f, 1e-5);
  EXPECT_FALSE(found(0)) << "nothing is matched before Enter";
}

TEST_F(KeyboardOnLevelOne, EnterEndsTheWordAsAReleaseDoesAndItIsMatchedAsADragIs) {
  // The dragged game finishes its word before the first key is typed, because charc is a static
  // member that both games share.
  GameHarness dragged;
  dragged.store.setInt("giftcnt", 4);
  dragged.start("GamePlay");
  dragged.frames(1);
  dragged.audio.takeEffects();
  dragged.drag("OR");
  dragged.frames(1);

  game.audio.takeEffects();
  type({KeyPress::of('O'), KeyPress::of('R'), kEnter});
  EXPECT_TRUE(found(0));
  EXPECT_FALSE(found(1));
  EXPECT_EQ(game.audio.takeEffects(), dragged.audio.takeEffects()) << "the clicks and the success sound";
  // The loop below walks only the dragged game's entries, so the size comparison is what catches
  // an extra entry in the typed game.
  EXPECT_EQ(game.store.entries().size(), dragged.store.entries().size());
  for (const PrefEntry& entry : dragged.store.entries())
    EXPECT_EQ(game.store.getInt(entry.key), dragged.store.getInt(entry.key)) << entry.key;
  EXPECT_FLOAT_EQ(game.store.getFloat("textbgsdf"), 0);
  EXPECT_EQ(game.text("SelectedText"), "");
  EXPECT_FALSE(game.tryObject("Line0")) << "the release took the trail away";
  EXPECT_FALSE(lit("O"));
}

TEST_F(KeyboardOnLevelOne, BackspaceGivesBackTheLastLetterAndTheRestIsMatched) {
  typeUntilBuilt(letters("OFR"), "OFR");
  game.audio.takeEffects();
  typeUntilBuilt({kBackspace}, "OF");
  EXPECT_TRUE(lit("O"));
  EXPECT_TRUE(lit("F"));
  EXPECT_FALSE(lit("R")) << "R is free again";
  EXPECT_EQ(game.text("SelectedText"), "OF");
  // Accepts any number of clicks, even none, but no sound of a match or an error.
  for (const std::string& clip : game.audio.takeEffects()) EXPECT_EQ(clip, "Click") << "nothing was matched";
  EXPECT_NEAR(game.store.getFloat("textbgsdf"), 0.3f, 1e-5) << "the plate is two letters wide";
  // OFR is not a word of the level, so finding OF shows that the R was really dropped before
  // matching.
  type({kEnter});
  EXPECT_TRUE(found(1)) << "OF";
  EXPECT_FALSE(found(2)) << "not FOR";
}

TEST_F(KeyboardOnLevelOne, BackspaceOnTheOnlyLetterClearsTheWordWithoutMatchingIt) {
  typeUntilBuilt(letters("F"), "F");
  game.audio.takeEffects();
  type({kBackspace});
  EXPECT_EQ(game.text("SelectedText"), "");
  EXPECT_FALSE(lit("F"));
  EXPECT_TRUE(game.audio.takeEffects().empty()) << "no error sound: nothing was matched";
  EXPECT_FALSE(game.object("SelectedTextPlate").activeInHierarchy());
  EXPECT_FLOAT_EQ(game.store.getFloat("textbgsdf"), 0);
  type({KeyPress::of('O'), KeyPress::of('F'), kEnter});
  EXPECT_TRUE(found(1)) << "the next word types as ever";
}

TEST_F(KeyboardOnLevelOne, LettersThatNoUntakenSlotShowsAreIgnored) {
  // X and Q are on no slot, and the second O finds the only O already taken, which leaves O and R.
  typeUntilBuilt({KeyPress::of('X'), KeyPress::of('O'), KeyPress::of('O'), KeyPress::of('Q'), KeyPress::of('R')}, "OR");
  EXPECT_EQ(game.text("SelectedText"), "OR");
  type({kEnter});
  EXPECT_TRUE(found(0));
}

TEST_F(KeyboardOnLevelOne, SpaceShufflesTheWheel) {
  game.audio.takeEffects();
  type({kSpace});
  EXPECT_EQ(game.audio.takeEffects(), (std::vector<std::string>{"shufflesound"}));
}

TEST_F(KeyboardOnLevelOne, ADialogInFrontShieldsTheWheelFromTheKeyboard) {
  game.tap("PauseButton");
  // type also asserts that the keyboard goes idle, so letters it cannot play must be used up
  // rather than left waiting for the dialog to close.
  type(letters("OR"));
  EXPECT_FALSE(lit("O"));
  type({kSpace});
  EXPECT_TRUE(game.active("PauseDialog"));
}

TEST_F(KeyboardOnLevelOne, TabReachesOnlyTheShownDialogsButtonsAndEnterPressesTheFocusedOne) {
  // Finding all three words completes the level and brings up the dialog whose buttons are tested.
  for (const char* w : {"OR", "OF", "FOR"})
    type([&] {
      auto k = letters(w);
      k.push_back(kEnter);
      return k;
    }());
  game.waitSeconds(2.6);
  ASSERT_TRUE(game.object("NextButton").get<Button>()->enabled());
  std::set<std::string> reached;
  // Eight presses over three buttons go round more than twice, so the focus must wrap within the
  // dialog. Collecting names in a set leaves the order of the buttons open.
  for (int i = 0; i < 8; ++i) {
    type({kTab});
    ASSERT_TRUE(keyboard.focused());
    reached.insert(keyboard.focused()->name());
    EXPECT_TRUE(keyboard.focused()->isDescendantOf(game.object("CompleteDialog"))) << keyboard.focused()->name();
  }
  EXPECT_EQ(reached, (std::set<std::string>{"CoinimgButton", "NextButton", "CompleteMenuButton"}));
  GameObject& ring = game.object(KeyboardPlay::kFocusRing);
  EXPECT_TRUE(ring.activeInHierarchy());
  while (keyboard.focused()->name() != "NextButton") type({kTab});
  EXPECT_LT(distance(ring.position(), game.object("NextButton").position()), 1) << "the ring is on it";
  type({kEnter});
  // The saved level is 0-based: level 1 was played as 0, so the second level is 1.
  EXPECT_EQ(game.store.getInt("level"), 1) << "the next level";
}

}  // namespace
}  // namespace ww::test
