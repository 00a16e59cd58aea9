#pragma once
// The trail of the letter wheel, on "Main Camera": a press opens the slots' hover areas for 0.1 s
// (closed again unless a slot was taken by then); each taken slot pins the live segment and starts
// the next one, whose end follows the pointer. A fresh Touches replaces this one at every release.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/LineSegment.h"

namespace ww {

class Touches : public Behaviour {
 public:
  // Letters on the wheel, copied from LevelHandler::inputtextbox; bounds the segments.
  static int textmeshnumber;
  // A slot was taken and the trail has not been pinned to it yet.
  static bool againenter;

  Handle<LineSegment> line;
  Vec3 mousePos{};
  Material material;
  int currLines = 0;
  Handle<GameObject> ssss;

  void onFirstFrame() override;
  void onFrame() override;

  void linefuc();
  void Deletelinerender();
  void waitssssss();
  const Operations& operations() const override;

 private:
  void createLine();
  void setHoverAreas(bool enabled);
  bool pauseDialogShown() const;
};

}  // namespace ww
