#pragma once
// The base of everything attached to a scene object: images, labels, buttons, behaviours.
#include "platform/Handle.h"

namespace ww {

class GameObject;
class World;

class Component : public Tracked {
 public:
  ~Component() override = default;

  GameObject& object() const { return *owner_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  // Marked for removal; it goes at the end of the frame and gets no callbacks until then.
  bool isRemoved() const { return removed_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool removed_ = false;
};

}  // namespace ww
