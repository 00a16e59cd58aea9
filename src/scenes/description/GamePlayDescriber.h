#pragma once
// The game screen in words: the level's number and caption, the coins, the wheel's letters in
// order (each a control that types it), the word being typed, each answer row ("Row 1: 2 letters,
// found: OR"), the word meaning shown, and the controls in sight. It says what just happened: the
// letters as they are taken, "FOR: found", "FRO: not a word of this level", "OR: already found",
// a letter given back, a hint's letter, the shuffled letters, the level complete, a meaning shown.
//
// It sits on "Canvas", after "Main Camera" in the hierarchy, so a release is matched before it
// looks at the board in the same frame.
//
//   GamePlayDescriber& words = canvas.add<GamePlayDescriber>();
//   words.level = &level;
//   words.meanings = &meaningCard;
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "scenes/description/ScreenDescriber.h"

namespace ww {

class LevelHandler;
class MeaningCard;

class GamePlayDescriber : public ScreenDescriber {
 public:
  Handle<LevelHandler> level;
  Handle<MeaningCard> meanings;

  void onFirstFrame() override;

 protected:
  bool lookAgain(bool moved) override;
  void describe(DescribedScreen& screen) override;
  void noticeChanges(std::vector<std::string>& news) override;
  DescribedControl describeButton(GameObject& button) const override;

 private:
  struct Row {
    std::vector<Handle<GameObject>> boxes;
    std::string word;
  };
  // What the news is read from, frame to frame.
  struct Board {
    bool operator==(const Board&) const = default;
    std::string built;
    std::vector<std::string> wheel;
    std::vector<std::vector<bool>> found;  // per row, per box
    std::string shaking;                   // a rejected word while it shakes
    bool complete = false;
    std::string meaning;
    bool noticeShown = false;
  };

  void gatherRows();
  Board read() const;
  DescribedGroup wheelGroup(const Board& board) const;
  DescribedGroup answersGroup(const Board& board) const;
  std::string rowLine(size_t row, const std::vector<bool>& found) const;
  void noticeLetters(const Board& now, std::vector<std::string>& news);
  bool noticeFinds(const Board& now, std::vector<std::string>& news) const;
  bool noticeRejection(const Board& now, std::vector<std::string>& news) const;
  bool hintedNow(const GameObject& box) const;

  std::vector<Row> rows_;
  Board now_;  // read each frame by lookAgain(), before describe() and noticeChanges()
  Board last_;
  Board described_;
  std::string describedHeading_;
  // The letters that follow a letter given back, typed again: not said a second time.
  std::string retyping_;
};

}  // namespace ww
