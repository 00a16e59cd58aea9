/*
 * Binds a button to a behaviour's operation by name and checks the name at once.
 */
#include "platform/Button.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace ww {

void Button::bind(Behaviour& target, std::string operation) {
  target_ = &target;
  operation_ = std::move(operation);
  // The target and name are stored first because resolves reads them. A failed binding stays
  // stored, and click returns false while the name is not found.
  if (resolves()) return;
  std::string known;
  for (const std::string& name : target.operations().names()) known += (known.empty() ? "" : ", ") + name;
  world().reportBindingFault("button \"" + object().name() + "\" is bound to \"" + operation_ + "\", which \"" +
                             target.object().name() + "\" does not have (it has: " +
                             (known.empty() ? "no operations" : known) + "); the button does nothing");
}

bool Button::resolves() const {
  const Behaviour* target = target_.get();
  return target && target->operations().find(operation_);
}

}  // namespace ww
