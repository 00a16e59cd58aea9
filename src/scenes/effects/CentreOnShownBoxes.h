#pragma once
// Centres the six-row panel on the boxes its level uses: on the first frame, once the level has
// filled the rows and hidden the boxes it does not need, the panel moves sideways so that the
// shown boxes sit in the middle of the canvas (a level of five-letter words leaves the sixth
// column empty; without this the grid would lean left).
#include "platform/Behaviour.h"

namespace ww {

class CentreOnShownBoxes : public Behaviour {
 public:
  void onFirstFrame() override;
};

}  // namespace ww
