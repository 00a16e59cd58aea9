/*
 * Finds the world through owner_, which must be set before the call.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"

namespace ww {

World& Component::world() const { return owner_->world(); }

}  // namespace ww
