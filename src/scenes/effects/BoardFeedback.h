#pragma once
// Answers what the game did to the board with movement, after the game has done it: the letters of
// a found word fly from the word plate into their boxes, each box popping as its letter lands; after
// a shuffle each letter glides on its disc from its old slot to its new one. It only changes what is drawn: the
// boxes are found, and the slots hold their new letters, from the moment the game says so.
//
//   BoardFeedback& feedback = layer.add<BoardFeedback>();   // layer draws above board and wheel
//   feedback.level = &level;
//   feedback.word = &selectedText;
#include <array>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class Image;
class LevelHandler;
class Label;

class BoardFeedback : public Behaviour {
 public:
  static constexpr double kLetterFlight = 0.3;
  static constexpr double kLetterStagger = 0.06;
  static constexpr double kGlide = 0.28;
  // The built word's letters are this far apart on the plate, in canvas units.
  static constexpr float kPlateLetterAdvance = 58;

  Handle<LevelHandler> level;
  // The built word ("SelectedText"): found letters start from where it showed them.
  Handle<GameObject> word;

  void onFirstFrame() override;
  void onFrame() override;

  // Letters in the air now.
  size_t flying() const;

 private:
  struct Box {
    Handle<GameObject> box;
    bool found = false;
  };
  struct Group {
    std::vector<Box> boxes;
  };

  void collectBoxes();
  void answerNewlyFoundBoxes();
  void flyInto(const Group& group, const std::vector<size_t>& fresh);
  bool hintedNow(const GameObject& box) const;
  void followShuffles();
  void glide(const std::array<std::string, 6>& before, const std::array<std::string, 6>& after, int letters);
  GameObject& flyingLabel(const std::string& text, const Label& like, Vec3 at);
  static void carryBubble(GameObject& flyer, const Image& bubble);

  std::vector<Group> groups_;
  std::array<std::string, 6> slotLetters_;
  std::vector<Handle<GameObject>> flights_;
  std::vector<Handle<GameObject>> glides_;
};

}  // namespace ww
