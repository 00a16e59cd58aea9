#pragma once
// The buttons in sight and the dialog in front, looked for again only when what they depend on
// changed: the buttons and input-blocking panels shown (gathered again when the tree changed,
// World::treeChanges), where each is drawn and whether a button is enabled, the window's size, an
// overlay shown or gone. A screen describer
// asks each frame; most frames nothing moved and the last answer stands.
//
//   SightCache sight;
//   sight.refresh(world);                  // once a frame
//   for (GameObject* button : sight.buttons()) ...
#include <vector>

#include "platform/Handle.h"

namespace ww {

class GameObject;
class World;

class SightCache {
 public:
  // Looks again when something changed; true when it did.
  bool refresh(const World& world);
  // Valid until the next refresh.
  const std::vector<GameObject*>& buttons() const { return buttons_; }
  GameObject* dialog() const { return dialog_.get(); }

 private:
  void gatherTargets(const World& world);
  std::vector<float> key(const World& world) const;

  unsigned long tree_ = 0;
  bool gathered_ = false;
  std::vector<Handle<GameObject>> targets_;
  std::vector<float> key_;
  std::vector<GameObject*> buttons_;
  Handle<GameObject> dialog_;
};

}  // namespace ww
