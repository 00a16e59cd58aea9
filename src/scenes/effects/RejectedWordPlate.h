#pragma once
// The plate behind a rejected word. The release hides the game's plate at once while the rejected
// word shakes on for a moment; a stand-in drawn like the plate then sits under the shaking word
// until the shake ends, so word and plate shake together.
//
// It sits on the word ("SelectedText") after its CameraShake, so it follows this frame's jitter;
// the stand-in is a sibling drawn between the plate and the word, and draws only while it shakes.
#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class RejectedWordPlate : public Behaviour {
 public:
  Handle<GameObject> plate;    // the game's plate ("SelectedTextPlate")
  Handle<GameObject> standIn;  // drawn like it

  void onFirstFrame() override;
  void onFrame() override;
  bool drawn() const;

 private:
  Vec3 plateScale_{};
  Vec3 offset_{};  // the plate's place relative to the word
};

}  // namespace ww
