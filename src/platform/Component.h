#pragma once
// The base of everything attached to a scene object: images, labels, buttons, behaviours.
#include <typeinfo>

#include "platform/Handle.h"

namespace ww {

class Behaviour;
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

  // The frame asks every component these each frame, so they avoid dynamic_cast.
  Behaviour* asBehaviour() const { return behaviour_; }
  // The component's own class, recorded when it is attached.
  const std::type_info* exactType() const { return exactType_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;
  GameObject* owner_ = nullptr;
  Behaviour* behaviour_ = nullptr;  // this, when it is a behaviour
  const std::type_info* exactType_ = nullptr;
  bool enabled_ = true;
  bool removed_ = false;
};

}  // namespace ww
