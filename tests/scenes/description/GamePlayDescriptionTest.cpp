// The game screen told in words, through the real scene played with the real pointer and keyboard:
// what a level shows (its title, the coins, the wheel's letters in order, each answer row, the
// controls in sight in Tab's order), what is said as the player plays, a dialog in front, a
// description handed over only when it changes, and an unfound word never given away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/KeyboardPlay.h"
#include "platform/Label.h"
#include "support/GameHarness.h"

namespace ww::test {
namespace {

using Kind = KeyPress::Kind;

std::vector<std::string> names(const std::vector<DescribedControl>& controls) {
  std::vector<std::string> out;
  for (const DescribedControl& c : controls) out.push_back(c.name);
  return out;
}

// Null when no group has the id. The pointer leads into the given screen, so it is looked up again
// after frames that may replace the description.
const DescribedGroup* group(const DescribedScreen& screen, const std::string& id) {
  for (const DescribedGroup& g : screen.groups)
    if (g.id == id) return &g;
  return nullptr;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Every word the description holds, as one text.
std::string allWords(const DescribedScreen& screen) {
  // Each piece ends in a newline, so a search cannot match across two of them: a line ending in F
  // followed by one starting with OR must not read as FOR.
  std::string out = screen.title + "\n";
  auto add = [&](const DescribedGroup& g) {
    out += g.label + "\n";
    for (const std::string& line : g.lines) out += line + "\n";
    for (const DescribedControl& c : g.controls) out += c.name + "\n";
  };
  for (const DescribedGroup& g : screen.groups) add(g);
  if (screen.dialog) add(*screen.dialog);
  return out;
}

// Level 1 (R O F on the wheel; OR, OF, FOR to find) from the menu, as a player reaches it; the
// keyboard plays through the pointer as in the window, and the description's presses go to it.
class DescribedLevelOne : public ::testing::Test {
 protected:
  // The hook is set before the game starts, so keys and requests go through the keyboard from the
  // first frame on.
  void SetUp() override {
    game.betweenFrames = [this](World& world) {
      keyboard.beforeFrame(world, keys, false, game.screen.takeRequests());
      keys.clear();
    };
    game.start();
    game.tap("play");
    game.waitSeconds(1);
    ASSERT_EQ(game.world().sceneName(), "GamePlay");
    // Drops what was said on the way here, so that each test hears only its own news.
    game.screen.takeAnnouncements();
  }
  const DescribedScreen& screen() { return game.screen.current(); }
  // Sends the keys and runs frames until they are taken and the keyboard has acted them out. The
  // limit of 300 frames makes a keyboard that never comes to rest fail a check and not hang the
  // run. The last two frames let the description catch up.
  void type(const std::vector<KeyPress>& pressed) {
    keys = pressed;
    for (int guard = 0; guard < 300 && (!keys.empty() || !keyboard.idle()); ++guard) game.frames(1);
    game.frames(2);
  }
  void typeWord(const std::string& word) {
    std::vector<KeyPress> pressed;
    for (char c : word) pressed.push_back(KeyPress::of(c));
    pressed.push_back(KeyPress::key(Kind::Enter));
    type(pressed);
  }
  // Runs frames until the requests made since the last frame are acted out.
  void settle() {
    // A request still waits in the screen at this point and the keyboard may be idle, so one frame
    // must run first to hand it over. Otherwise the loop would end before it began.
    game.frames(1);
    for (int guard = 0; guard < 300 && !keyboard.idle(); ++guard) game.frames(1);
    game.frames(2);
  }
  // Takes the announcements away, so a second call returns only what was said in between.
  std::vector<std::string> said() { return game.screen.takeAnnouncements(); }

  GameHarness game;
  KeyboardPlay keyboard;
  std::vector<KeyPress> keys;
};

TEST_F(DescribedLevelOne, ALevelIsToldByItsTitleCoinsLettersRowsAndControls) {
  EXPECT_EQ(screen().title, "Level 1, Apricot 1");
  ASSERT_TRUE(group(screen(), "coins"));
  EXPECT_EQ(group(screen(), "coins")->lines, std::vector<std::string>{"60 coins"});
  const DescribedGroup* wheel = group(screen(), "wheel");
  ASSERT_TRUE(wheel);
  // The slots' letters, in slot order.
  std::string slots;
  // The expected order is read from the slots on screen and not written out, so the test holds for
  // any arrangement of the letters.
  for (int i = 1; i <= 3; ++i) slots += (slots.empty() ? "" : ", ") + game.text("CTextBox" + std::to_string(i));
  EXPECT_EQ(wheel->lines.front(), "The wheel: " + slots);
  ASSERT_EQ(wheel->controls.size(), 3u);
  for (const DescribedControl& letter : wheel->controls) {
    EXPECT_FALSE(letter.tabStop) << letter.name << ": letters are typed, not tabbed to";
    ASSERT_TRUE(letter.key);
    EXPECT_EQ(std::string(1, letter.key->letter), letter.name);
  }
  const DescribedGroup* answers = group(screen(), "answers");
  ASSERT_TRUE(answers);
  EXPECT_EQ(answers->lines, (std::vector<std::string>{"Row 1: 2 letters, not found", "Row 2: 2 letters, not found",
                                                      "Row 3: 3 letters, not found"}));
  const DescribedGroup* controls = group(screen(), "controls");
  ASSERT_TRUE(controls);
  // Other tests here reach controls by their place in this list: 0 is Pause, 2 Shuffle and 3 Hint.
  // A change of order must be carried over to them.
  EXPECT_EQ(names(controls->controls),
            (std::vector<std::string>{"Pause", "Shop", "Shuffle", "Hint, 30 coins", "Sound", "Music"}));
  EXPECT_EQ(controls->controls[4].on, std::optional<bool>(true)) << "sound is on";
  EXPECT_FALSE(screen().dialog);
}

TEST_F(DescribedLevelOne, WhatThePlayerDoesIsSaid) {
  struct Case {
    const char* what;
    std::vector<KeyPress> keys;
    std::vector<std::string> said;
  };
  const KeyPress enter = KeyPress::key(Kind::Enter);
  // The cases share one level and run in this order: the second finds OR already found only
  // because the first found it. said() empties the list after each, so no case sees the news of
  // another.
  const std::vector<Case> cases{
      {"a word of the level", {KeyPress::of('O'), KeyPress::of('R'), enter}, {"O", "R", "OR: found"}},
      {"the same word again", {KeyPress::of('O'), KeyPress::of('R'), enter}, {"O", "R", "OR: already found"}},
      {"letters that are no word",
       {KeyPress::of('R'), KeyPress::of('O'), KeyPress::of('F'), enter},
       {"R", "O", "F", "ROF: not a word of this level"}},
      {"a letter given back, then the word",
       {KeyPress::of('O'), KeyPress::of('R'), KeyPress::key(Kind::Backspace), KeyPress::of('F'), enter},
       {"O", "R", "R deleted", "F", "OF: found"}},
  };
  for (const Case& c : cases) {
    type(c.keys);
    game.waitSeconds(0.4);  // the rejected word's shake is over
    EXPECT_EQ(said(), c.said) << c.what;
  }
}

TEST_F(DescribedLevelOne, AHintSaysItsLetterAndAShuffleTheNewOrder) {
  game.tap("HintButton");
  game.frames(2);
  EXPECT_EQ(said(), std::vector<std::string>{"Hint: row 1, letter 1 is O"});
  // A shown letter is added to the row's line, but the row still counts as not found.
  EXPECT_EQ(group(screen(), "answers")->lines[0], "Row 1: 2 letters, not found, letters shown: 1 O");
  game.tap("ShuffleButton");
  game.frames(2);
  // Read after the shuffle, so the announcement is compared with the order now on the wheel.
  std::string slots;
  for (int i = 1; i <= 3; ++i) slots += (slots.empty() ? "" : ", ") + game.text("CTextBox" + std::to_string(i));
  EXPECT_EQ(said(), std::vector<std::string>{"Shuffled: " + slots});
  EXPECT_EQ(group(screen(), "wheel")->lines.front(), "The wheel: " + slots);
}

TEST_F(DescribedLevelOne, TheLastWordSaysTheLevelIsCompleteAndTheDialogComesInFront) {
  typeWord("OR");
  typeWord("OF");
  // Discards the news of the first two words, so that last holds only what FOR brought.
  said();
  typeWord("FOR");
  const std::vector<std::string> last = said();
  ASSERT_FALSE(last.empty());
  // The praise word shown ("NICE") is said as a word ("Nice").
  EXPECT_EQ(lower(last.back()), lower("FOR: found. Level complete: " + game.text("CaptionText")));
  game.waitSeconds(2.2);
  ASSERT_TRUE(screen().dialog);
  EXPECT_EQ(screen().dialog->label, "Level complete!");
  EXPECT_EQ(screen().dialog->lines, (std::vector<std::string>{"Well done!", "Fish, 1 of 20"}));
  EXPECT_EQ(names(screen().dialog->controls), (std::vector<std::string>{"Free gift", "Next level", "Main menu"}));
  // The group itself stays in the description; only its controls are gone.
  EXPECT_TRUE(group(screen(), "controls")->controls.empty()) << "nothing behind the dialog can be reached";
}

TEST_F(DescribedLevelOne, PressingDescribedControlsPlaysThroughThePointer) {
  // The letters as controls: pressed in turn, then Enter, as a player on a phone's screen reader.
  for (const char* letter : {"O", "F"}) {
    // Fetched again for each letter, because the press changes the wheel's lines and a new
    // description takes the place of the old one.
    const DescribedGroup* wheel = group(screen(), "wheel");
    const auto it = std::find_if(wheel->controls.begin(), wheel->controls.end(),
                                 [&](const DescribedControl& c) { return c.name == letter; });
    ASSERT_NE(it, wheel->controls.end()) << letter;
    ASSERT_TRUE(game.screen.press(it->id));
    settle();
  }
  EXPECT_EQ(group(screen(), "wheel")->lines.back(), "Your word: O F");
  ASSERT_TRUE(game.screen.press("enter"));
  settle();
  // The path counts from 0, so #1 is row 2, OF. An object inactive at this place is how the scene
  // shows the word as found.
  EXPECT_FALSE(game.object("lessthensix/#1/#0/#1").activeInHierarchy()) << "OF is found";
  EXPECT_EQ(said().back(), "OF: found");

  ASSERT_TRUE(game.screen.press(group(screen(), "controls")->controls[0].id));  // Pause
  settle();
  game.waitSeconds(0.5);
  ASSERT_TRUE(screen().dialog);
  EXPECT_EQ(screen().dialog->label, "Paused");
  // Pausing stops the world's time but not its frames, which is why the press on Resume below is
  // still acted out.
  EXPECT_EQ(game.world().timeScale(), 0);
  EXPECT_EQ(names(screen().dialog->controls), (std::vector<std::string>{"Resume", "Main menu"}));
  ASSERT_TRUE(game.screen.press(screen().dialog->controls[0].id));
  settle();
  EXPECT_FALSE(screen().dialog);
  EXPECT_EQ(game.world().timeScale(), 1);
}

TEST_F(DescribedLevelOne, APressWhileAWordIsTypedEndsTheWordFirstAsALiftedFingerWould) {
  // No Enter here, so the word is still held when the shuffle is pressed.
  type({KeyPress::of('O'), KeyPress::of('R')});
  ASSERT_EQ(group(screen(), "wheel")->lines.back(), "Your word: O R");
  ASSERT_TRUE(game.screen.press(group(screen(), "controls")->controls[2].id));  // Shuffle
  settle();
  EXPECT_FALSE(game.object("lessthensix/#0/#0/#1").activeInHierarchy()) << "OR was matched";
  const std::vector<std::string> news = said();
  // Makes sure the index size() - 2 exists. The letters were announced too, so only the last two
  // entries are compared: the word's result first, then the shuffle.
  ASSERT_GE(news.size(), 2u);
  EXPECT_EQ(news[news.size() - 2], "OR: found");
  EXPECT_TRUE(news.back().starts_with("Shuffled: ")) << news.back();
}

TEST_F(DescribedLevelOne, AFocusRequestPutsTheKeyboardsRingOnThatButton) {
  // A copy and not a reference, since its id must outlive the description it came from.
  const DescribedControl hint = group(screen(), "controls")->controls[3];
  ASSERT_EQ(hint.name, "Hint, 30 coins");
  ASSERT_TRUE(game.screen.focus(hint.id));
  game.frames(1);
  EXPECT_EQ(keyboard.focused(), &game.object("HintButton"));
  type({KeyPress::key(Kind::Enter)});
  // The level starts with 60 coins and a hint costs 30, so 30 are left if Enter pressed this
  // button once.
  EXPECT_EQ(game.store.getInt("Coins"), 30) << "Enter pressed the focused hint";
  ASSERT_TRUE(game.screen.focus("letter1"));
  game.frames(2);
  EXPECT_EQ(keyboard.focused(), nullptr) << "the focus on a letter, which Tab does not reach: no ring";
  EXPECT_FALSE(game.object("KeyboardFocus").activeSelf());
}

TEST_F(DescribedLevelOne, TheDescriptionIsHandedOverOnlyWhenItChanges) {
  // Reaching the level has already made some descriptions, so the test compares with the count at
  // this moment.
  const long before = game.screen.descriptionsMade();
  game.waitSeconds(2);
  EXPECT_EQ(game.screen.descriptionsMade(), before) << "a still screen is told once";
  game.tap("HintButton");
  game.frames(2);
  EXPECT_GT(game.screen.descriptionsMade(), before);
}

TEST_F(DescribedLevelOne, AWordNotFoundYetIsNeverGivenAway) {
  typeWord("OR");
  typeWord("OF");
  const std::string words = allWords(screen());
  EXPECT_NE(words.find("found: OR"), std::string::npos) << words;
  // The search is for the letters side by side in capitals. The wheel's letters stand apart, with
  // a comma or a space between them, so they cannot match by themselves.
  EXPECT_EQ(words.find("FOR"), std::string::npos) << words;
}

TEST(DescribedMeanings, AFoundWordsMeaningIsAControlAndIsSaidWhenShown) {
  GameHarness game;
  // Counted from 0, so this is the third level; it has to be stored before the scene starts.
  game.store.setInt("level", 2);  // OWL
  game.start("GamePlay");
  game.frames(2);
  // Looks in the current description on each call, so the same function can show the control
  // missing first and present later.
  auto meaningControl = [&]() -> const DescribedControl* {
    for (const DescribedControl& c : group(game.screen.current(), "controls")->controls)
      if (c.name == "Meaning of OWL") return &c;
    return nullptr;
  };
  EXPECT_FALSE(meaningControl()) << "not before the word is found";
  game.drag("OWL");
  game.frames(2);
  const DescribedControl* meaning = meaningControl();
  ASSERT_TRUE(meaning);
  // Clears the news of the found word, so that the list compared below holds the meaning alone.
  game.screen.takeAnnouncements();
  game.pointer().tap(*meaning->button);
  game.frames(2);
  const std::string definition = game.text("MeaningText");
  ASSERT_FALSE(definition.empty());
  EXPECT_EQ(game.screen.takeAnnouncements(),
            std::vector<std::string>{"OWL, " + game.text("MeaningKind") + ": " + definition});
  EXPECT_EQ(group(game.screen.current(), "answers")->lines.back(),
            "OWL, " + game.text("MeaningKind") + ": " + definition);
}

TEST(DescribedNowhere, NoOneReadingMeansNothingIsDescribed) {
  GameHarness game;
  // Set before the start, because the scene's first frames would otherwise already make a
  // description.
  game.screen.setListening(false);
  game.start("GamePlay");
  game.drag("OR");
  game.waitSeconds(1);
  // The count covers the whole run, including a found word, which is announced when someone is
  // listening.
  EXPECT_EQ(game.screen.descriptionsMade(), 0);
  EXPECT_TRUE(game.screen.takeAnnouncements().empty());
}

}  // namespace
}  // namespace ww::test
