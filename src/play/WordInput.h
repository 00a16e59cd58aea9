#pragma once
// The word a drag spells on the wheel, as the rest of the board sees it: the letter slots (word)
// add their letters and widen the plate behind it, the trail (Touches) clears it at a press and
// draws in its rope, the level (LevelHandler) reads it at the release. MatchingScript, on
// "Main Camera", is the one there is; the others find it through this and need nothing else of it.
//
//   if (WordInput* input = WordInput::on(world.find("Main Camera"))) input->builtWord();
#include <string>

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/LineSegment.h"

namespace ww {

class WordInput {
 public:
  // The word input on that object, or nullptr.
  static WordInput* on(const GameObject* object) { return object ? object->get<WordInput>() : nullptr; }

  // The word spelt since the last release ("" after it).
  virtual const std::string& builtWord() const = 0;
  // Appends the letter a slot took last (word::character) and shows the word.
  virtual void textbox() = 0;
  // The label showing the word, and the plate behind it; nullptr when the scene has none.
  virtual Label* shownWord() const = 0;
  virtual GameObject* plate() const = 0;
  // What the trail is drawn in.
  virtual const Material& trailMaterial() const = 0;

 protected:
  ~WordInput() = default;
};

}  // namespace ww
