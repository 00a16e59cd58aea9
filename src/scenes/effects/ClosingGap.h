#pragma once
// Closes a dialog card up when one of its rows goes: while `row` is hidden, the card shrinks by the
// row's height and the rows above and below it slide together (over kSeconds of game time), so no
// hole is left where it was; shown again, it opens back up. Positions are the card's own layout,
// recorded when the behaviour is created.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class ClosingGap : public Behaviour {
 public:
  static constexpr double kSeconds = 0.25;

  Handle<GameObject> row;  // a child of the card
  float gap = 0;           // how much the card loses without it

  void onCreate() override;
  void onFrame() override;
  float closed() const { return closed_; }

 private:
  void place();
  struct Rest {
    Handle<GameObject> child;
    float y;
  };
  std::vector<Rest> rests_;
  float cardHeight_ = 0;
  float rowY_ = 0;
  float closed_ = 0;  // 0 open .. gap closed
};

}  // namespace ww
