#pragma once
// One letter slot of the wheel ("CTextBox1".."CTextBox6"): takes the slot the first time the pointer
// is over its open hover area in a drag. The selection state it shares with the other input
// classes is static and lives for the program's run.
#include <string>

#include "platform/Behaviour.h"

namespace ww {

class word : public Behaviour {
 public:
  // The letter of the slot taken last.
  static std::string character;
  // A slot was taken since the last release.
  static bool wordpreescheck;

  bool mouseoveronce = false;

  void onFirstFrame() override;
  void onHover() override;
};

}  // namespace ww
