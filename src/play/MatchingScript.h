#pragma once
// Builds the word of a drag on "Main Camera" and handles the release: matching, then a fresh wheel
// (new Touches, new word behaviours, hover areas closed, plate hidden).
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Label.h"
#include "platform/LineSegment.h"
#include "play/WordInput.h"

namespace ww {

class MatchingScript : public Behaviour, public WordInput {
 public:
  // The word built in the current drag; "" after every release.
  static std::string charc;

  Handle<Label> Selectedtxt;
  std::vector<Handle<GameObject>> textboxes;
  Material rope;
  Handle<GameObject> selectedtextbg;

  void onFirstFrame() override;
  void onFrame() override;
  // Appends the letter taken last and shows the word.
  void textbox() override;
  const std::string& builtWord() const override { return charc; }
  Label* shownWord() const override { return Selectedtxt.get(); }
  GameObject* plate() const override { return selectedtextbg.get(); }
  const Material& trailMaterial() const override { return rope; }
  const Operations& operations() const override;

 private:
  void release();
  void renewSlot(GameObject& slot);
};

}  // namespace ww
