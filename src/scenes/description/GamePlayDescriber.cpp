/*
 * Turns the game board into words, both as a standing description and as news of what just
 * changed. The answer rows are gathered once, on the first frame; after that lookAgain() takes a
 * snapshot of the board into now_, and describe() and noticeChanges() both work from it. Two older
 * snapshots answer different questions: described_ tells whether the description is out of date,
 * last_ tells what is new since the last news. So lookAgain() has to run before the other two, and
 * last_ is replaced only after every comparison with it.
 */
#include "scenes/description/GamePlayDescriber.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/World.h"
#include "play/AnswerBox.h"
#include "play/CameraShake.h"
#include "play/LevelHandler.h"
#include "play/MatchingScript.h"
#include "scenes/description/Wording.h"
#include "scenes/effects/LinkNotice.h"
#include "screen/MeaningCard.h"
#include "state/GameNames.h"
#include "state/SavedState.h"

namespace ww {

namespace {
// A missing object or one without a label gives an empty string, so callers can join texts without
// checking.
std::string textOf(const World& world, const char* name) {
  const GameObject* o = world.findAny(name);
  const Label* label = o ? o->get<Label>() : nullptr;
  return label ? label->text : std::string();
}

bool shown(const GameObject* o) { return o && o->activeInHierarchy(); }

std::string letters(size_t count) { return std::to_string(count) + (count == 1 ? " letter" : " letters"); }

// A control worked by its key: it carries no button and is left out of the tab order.
DescribedControl typing(const std::string& id, const std::string& name, KeyPress key) {
  DescribedControl control;
  control.id = id;
  control.name = name;
  control.key = key;
  control.tabStop = false;
  return control;
}

}  // namespace

void GamePlayDescriber::onFirstFrame() {
  ScreenDescriber::onFirstFrame();
  // Rows come first because read() walks them. Storing the result in last_ makes the opening board
  // the starting point, so letters already open are not announced as news.
  gatherRows();
  last_ = read();
}

void GamePlayDescriber::gatherRows() {
  rows_.clear();
  for (GameObject* holder : rowsInPlay(world())) {
    Row row;
    for (const auto& box : holder->children()) {
      // Inactive boxes and children without a cover are left out of both the boxes and the word.
      if (!box->activeSelf() || !coverOf(*box)) continue;
      row.boxes.emplace_back(box.get());
      row.word += boxLetter(*box);
    }
    // Holders that spell nothing get no entry, so a row's spoken number is its index in rows_ plus
    // one, not its place among the holders.
    if (!row.word.empty()) rows_.push_back(std::move(row));
  }
}

// Copies the board into plain strings and flags, so two frames can be compared with the defaulted
// ==. A missing handler, word plate or meaning card leaves its fields at their defaults.
GamePlayDescriber::Board GamePlayDescriber::read() const {
  Board board;
  board.built = MatchingScript::charc;
  if (const LevelHandler* handler = level.get()) {
    // Bounded twice: the count is held to 0 to 6, then to the labels that exist. A count of 9 with
    // 6 labels reads 6; a negative one reads none.
    const size_t count = std::min<size_t>(std::clamp(LevelHandler::inputtextbox, 0, 6), handler->TextBoxAlpha.size());
    for (size_t i = 0; i < count; ++i)
      if (const Label* label = handler->TextBoxAlpha[i].get()) board.wheel.push_back(label->text);
    if (const Label* caption = handler->captiontexts.get()) board.complete = shown(caption->object().parent());
  }
  for (const Row& row : rows_) {
    std::vector<bool> found;
    // A box whose handle yields null counts as not found.
    for (const auto& box : row.boxes) found.push_back(box && isFound(*box));
    board.found.push_back(std::move(found));
  }
  // After the release, while no new word is being built, the plate still shows the rejected one.
  if (const GameObject* word = world().findAny(names::kSelectedText); word && board.built.empty())
    if (const auto* shake = word->get<CameraShake>(); shake && shake->isLive())
      if (const Label* label = word->get<Label>()) board.shaking = label->text;
  if (const MeaningCard* card = meanings.get()) board.meaning = card->shownWord();
  board.noticeShown = shown(world().findAny("LinkNoticePanel"));
  return board;
}

// ---- what the screen shows -------------------------------------------------------------------

// The board, the title and the coins are all describe() reads besides the buttons in sight.
bool GamePlayDescriber::lookAgain(bool moved) {
  now_ = read();
  // Coins and captions are not part of Board, so they are compared through this string. Anything
  // new that describe() reads must join either one, or a change in it alone will not refresh the
  // description.
  const std::string heading = textOf(world(), "LevelNumber") + textOf(world(), "PackName") +
                              textOf(world(), "PackLevel") + " " + std::to_string(SavedState(prefs()).coins());
  const bool changed = moved || !(now_ == described_) || heading != describedHeading_;
  described_ = now_;
  describedHeading_ = heading;
  return changed;
}

void GamePlayDescriber::describe(DescribedScreen& screen) {
  const Board& board = now_;
  const std::string pack = sentenceCase(textOf(world(), "PackName"));
  screen.title = "Level " + textOf(world(), "LevelNumber");
  if (!pack.empty()) screen.title += ", " + pack + " " + textOf(world(), "PackLevel");
  screen.groups.push_back({"coins", "", {std::to_string(SavedState(prefs()).coins()) + " coins"}, {}});
  screen.groups.push_back(wheelGroup(board));
  screen.groups.push_back(answersGroup(board));
  std::vector<DescribedControl> controls = controlsInSight();
  // A word's meaning opens once the word is found: until then its name would give the word away.
  std::erase_if(controls, [](const DescribedControl& c) {
    return !c.enabled && c.button && c.button->name().starts_with("MeaningTap");
  });
  screen.groups.push_back({"controls", "Controls", {}, std::move(controls)});
}

DescribedGroup GamePlayDescriber::wheelGroup(const Board& board) const {
  DescribedGroup group{"wheel", "Letters", {}, {}};
  group.lines.push_back("The wheel: " + listed(board.wheel));
  if (board.built.empty())
    group.lines.push_back("Type or press the letters of a word, then Enter.");
  else
    group.lines.push_back("Your word: " + spelled(board.built));
  const LevelHandler* handler = level.get();
  // Stops at the first empty letter, since the key is taken from character 0. Repeated letters
  // share a key but keep separate ids, such as "letter2" and "letter5".
  for (size_t i = 0; i < board.wheel.size() && !board.wheel[i].empty(); ++i) {
    DescribedControl letter = typing("letter" + std::to_string(i + 1), board.wheel[i], KeyPress::of(board.wheel[i][0]));
    const GameObject* holder = handler && i < handler->TextBox.size() ? handler->TextBox[i].get() : nullptr;
    // An active child 1 on the wheel slot marks its letter as taken; the control stays listed but
    // disabled.
    if (holder && holder->child(1) && holder->child(1)->activeSelf()) {
      letter.name += ", in your word";
      letter.enabled = false;
    }
    group.controls.push_back(std::move(letter));
  }
  // Enter and delete are offered only once a word has been started.
  if (!board.built.empty()) {
    group.controls.push_back(typing("enter", "Enter the word", KeyPress::key(KeyPress::Kind::Enter)));
    group.controls.push_back(typing("delete", "Delete the last letter", KeyPress::key(KeyPress::Kind::Backspace)));
  }
  return group;
}

std::string GamePlayDescriber::rowLine(size_t row, const std::vector<bool>& found) const {
  const Row& r = rows_[row];
  std::string line = "Row " + std::to_string(row + 1) + ": " + letters(r.word.size());
  if (std::all_of(found.begin(), found.end(), [](bool f) { return f; })) return line + ", found: " + r.word;
  line += ", not found";
  std::string shownSoFar;
  // Pairs each open box's position, counted from 1, with its letter: for "FOR" with only the
  // middle box open the line ends "not found, letters shown: 2 O".
  for (size_t k = 0; k < found.size() && k < r.word.size(); ++k)
    if (found[k]) shownSoFar += (shownSoFar.empty() ? "" : ", ") + std::to_string(k + 1) + " " + r.word[k];
  if (!shownSoFar.empty()) line += ", letters shown: " + shownSoFar;
  // The gift icon is looked for on the row's first box only, and a row already found has returned
  // before this.
  const GameObject* first = r.boxes.empty() ? nullptr : r.boxes.front().get();
  if (first && shown(giftIconOf(*first))) line += ", the gift word";
  return line;
}

DescribedGroup GamePlayDescriber::answersGroup(const Board& board) const {
  DescribedGroup group{"answers", "Words to find", {}, {}};
  for (size_t i = 0; i < rows_.size() && i < board.found.size(); ++i) group.lines.push_back(rowLine(i, board.found[i]));
  if (!board.meaning.empty())
    group.lines.push_back(listed({textOf(world(), "MeaningWord"), textOf(world(), "MeaningKind")}) + ": " +
                          textOf(world(), "MeaningText"));
  return group;
}

DescribedControl GamePlayDescriber::describeButton(GameObject& button) const {
  DescribedControl control = ScreenDescriber::describeButton(button);
  const std::string& name = button.name();
  if (name == "PauseButton") control.name = "Pause";
  if (name == "ShopButton") control.name = "Shop";
  if (name == names::kShuffleButton) control.name = "Shuffle";
  if (name == "HintButton") control.name = "Hint, " + std::to_string(LevelHandler::kHintCost) + " coins";
  // Both buttons of a pair get one id and name, so "SoundOnButton" and "SoundOffButton" read as a
  // single "Sound" control that is on or off.
  for (const char* toggle : {"Sound", "Music"})
    if (name == std::string(toggle) + "OnButton" || name == std::string(toggle) + "OffButton") {
      control.id = toggle;
      control.name = toggle;
      control.on = name.ends_with("OnButton");
    }
  // The tap areas over the words, in answer order: each shows its word's meaning.
  if (name.starts_with("MeaningTap")) {
    // Skips the 10 characters of "MeaningTap": "MeaningTap3" gives index 3, the fourth row. A
    // negative number becomes a huge size_t and fails the bound below.
    const size_t index = static_cast<size_t>(std::atoi(name.c_str() + 10));
    if (index < rows_.size()) control.name = "Meaning of " + rows_[index].word;
  }
  return control;
}

// ---- what just happened ----------------------------------------------------------------------

void GamePlayDescriber::noticeChanges(std::vector<std::string>& news) {
  // Each check compares now_ with last_, so a state that lasts many frames is told once, when it
  // begins. Finds and rejections are both worked out before the next test, which treats an emptied
  // word as a deletion only when neither explains it.
  const Board& now = now_;
  noticeLetters(now, news);
  const bool found = noticeFinds(now, news);
  const bool rejected = noticeRejection(now, news);
  if (now.built.empty() && !last_.built.empty() && !found && !rejected) {
    // The word ended with no match: its last letter was given back, and the rest is typed again.
    news.push_back(std::string(1, last_.built.back()) + " deleted");
    // With "FOR" gone, "R deleted" is said and "FO" is kept, so noticeLetters() stays silent while
    // F and O come back.
    retyping_ = last_.built.substr(0, last_.built.size() - 1);
  }
  // The same letters in a new order, repeats counted, are a shuffle. A wheel with other letters is
  // not announced, nor is a shuffle that lands on the same order.
  if (now.built.empty() && now.wheel != last_.wheel && !last_.wheel.empty() &&
      std::is_permutation(now.wheel.begin(), now.wheel.end(), last_.wheel.begin(), last_.wheel.end()))
    news.push_back("Shuffled: " + listed(now.wheel));
  if (now.complete && !last_.complete)
    news.push_back("Level complete: " + sentenceCase(textOf(world(), "CaptionText")));
  if (!now.meaning.empty() && now.meaning != last_.meaning)
    news.push_back(now.meaning + ", " + textOf(world(), "MeaningKind") + ": " + textOf(world(), "MeaningText"));
  if (now.noticeShown && !last_.noticeShown) news.push_back(LinkNotice::kText);
  last_ = now;
}

// Each letter as it joins the word, except those typed again after a letter was given back.
void GamePlayDescriber::noticeLetters(const Board& now, std::vector<std::string>& news) {
  // Only growth counts: the new word must extend the last one, so a shorter or replaced word says
  // nothing here.
  if (now.built.size() <= last_.built.size() || !now.built.starts_with(last_.built)) return;
  // While "FO" is being retyped, "F" and then "FO" are silent, and reaching "FO" ends the silence.
  // A different letter, as in "FX", ends it too, and the X is said.
  if (!retyping_.empty() && retyping_.starts_with(now.built)) {
    if (now.built == retyping_) retyping_.clear();
    return;
  }
  retyping_.clear();
  for (size_t i = last_.built.size(); i < now.built.size(); ++i) news.push_back(std::string(1, now.built[i]));
}

// Boxes found since the last frame: a hint's letter, or a whole word. True when a word was found.
bool GamePlayDescriber::noticeFinds(const Board& now, std::vector<std::string>& news) const {
  bool wordFound = false;
  // The row count is checked against both snapshots as well, since each is indexed by row.
  for (size_t r = 0; r < rows_.size() && r < now.found.size() && r < last_.found.size(); ++r) {
    const std::vector<bool>& before = last_.found[r];
    const std::vector<bool>& after = now.found[r];
    bool dragged = false;
    for (size_t k = 0; k < after.size() && k < before.size(); ++k) {
      if (!after[k] || before[k]) continue;
      const GameObject* box = rows_[r].boxes[k].get();
      // The result turns on how a box opened. One under the hint's glow is told as a letter and
      // leaves the result false, even if it completes the row and adds ": found"; any other newly
      // opened box makes it true.
      if (box && hintedNow(*box))
        news.push_back("Hint: row " + std::to_string(r + 1) + ", letter " + std::to_string(k + 1) + " is " +
                       rows_[r].word[k]);
      else
        dragged = true;
    }
    const bool whole = std::all_of(after.begin(), after.end(), [](bool f) { return f; });
    const bool wasWhole = std::all_of(before.begin(), before.end(), [](bool f) { return f; });
    if (whole && !wasWhole) news.push_back(rows_[r].word + ": found");
    wordFound = wordFound || dragged;
  }
  return wordFound;
}

// A released word that matched nothing new shakes on the plate for a moment.
bool GamePlayDescriber::noticeRejection(const Board& now, std::vector<std::string>& news) const {
  // The shake lasts several frames, so the word is told only when it first appears. Once the
  // shaking ends last_.shaking empties, and the same word can be told again.
  if (now.shaking.empty() || now.shaking == last_.shaking) return false;
  const bool ofTheLevel =
      std::any_of(rows_.begin(), rows_.end(), [&](const Row& row) { return row.word == now.shaking; });
  news.push_back(now.shaking + (ofTheLevel ? ": already found" : ": not a word of this level"));
  return true;
}

// A hint puts the glow on the box it opens.
bool GamePlayDescriber::hintedNow(const GameObject& box) const {
  const LevelHandler* handler = level.get();
  const GameObject* glow = handler ? handler->Glow.get() : nullptr;
  // A hidden glow may still sit where it was last used, so its position counts only while it is
  // shown.
  if (!shown(glow)) return false;
  const Vec3 a = glow->position(), b = box.position();
  // Matches within half a unit on x and y and ignores depth: a glow at x 120 fits a box at 120.25
  // but not one at 120.5.
  return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
}

}  // namespace ww
