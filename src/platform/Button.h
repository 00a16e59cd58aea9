#pragma once
// A clickable area the size of its object. Its enabled flag gates presses; a disabled button still
// shields what is behind it. A click (press and release over the same button) runs the bound
// operation of the bound behaviour, passing the button's object to operations that take one.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Component.h"

namespace ww {

class Button final : public Component {
 public:
  void bind(Behaviour& target, std::string operation) {
    target_ = &target;
    operation_ = std::move(operation);
  }
  Behaviour* target() const { return target_.get(); }
  const std::string& operation() const { return operation_; }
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
