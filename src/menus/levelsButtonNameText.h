#pragma once
// Writes "Level " + the button's name into the caption of every button on and under its object,
// on its first frame (the first frame its object is shown).
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Button.h"
#include "platform/Handle.h"

namespace ww {

class levelsButtonNameText : public Behaviour {
 public:
  std::vector<Handle<Button>> buttons;

  void assigningButtonsNameTexts();
  void onFirstFrame() override { assigningButtonsNameTexts(); }
};

}  // namespace ww
