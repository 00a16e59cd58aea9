#pragma once
// A clickable area the size of its object. Its enabled flag gates presses; a disabled button still
// shields what is behind it. A click (press and release over the same button) runs the bound
// operation of the bound behaviour, passing the button's object to operations that take one.
//
// An operation is bound by name, and the name is checked as it is bound: one the behaviour does
// not have is a fault of the scene that built the button (World::reportBindingFault).
#include <string>

#include "platform/Behaviour.h"
#include "platform/Component.h"

namespace ww {

class Button final : public Component {
 public:
  void bind(Behaviour& target, std::string operation);
  Behaviour* target() const { return target_.get(); }
  const std::string& operation() const { return operation_; }
  // Whether the bound behaviour is there and has the bound operation.
  bool resolves() const;
  // Runs the binding as a click would; false when the target or the operation is gone.
  bool click() {
    Behaviour* target = target_.get();
    return target && target->invoke(operation_, &object());
  }

  // The pointer went down on this button and is still held (drawn pressed).
  bool pressedLook = false;

 private:
  Handle<Behaviour> target_;
  std::string operation_;
};

}  // namespace ww
