#pragma once
// Centres two labels that read as one line, a word and the number after it ("NASTURTIUM 2",
// "LEVEL 249"), whose texts the game writes at run time: each frame the pair, a space apart, is
// placed so that it is centred on `centreX`, whatever the lengths of its texts. The first label
// draws right-aligned in its box and the second left-aligned, so they always meet at the space;
// only where that meeting point lies moves.
//
//   CentredPair& pair = topBar.add<CentredPair>();
//   pair.first = &packName;
//   pair.second = &packLevel;
#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class CentredPair : public Behaviour {
 public:
  Handle<GameObject> first;
  Handle<GameObject> second;
  float centreX = 0;

  void onFirstFrame() override { place(); }
  void onFrame() override { place(); }

 private:
  void place();
};

}  // namespace ww
