/*
 * Delivers a named operation to a target's behaviours, telling the observer first, even when
 * nobody receives it.
 */
#include "platform/Messages.h"

#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace ww {

int sendMessage(GameObject* target, const std::string& name) {
  if (!target) return 0;
  if (MessageObserver* observer = target->world().messageObserver())
    observer->messageSent({target->name(), target->path(), name, target});
  // Receivers are gathered before any runs; an operation may destroy a later one, whose handle
  // then reads empty and is skipped.
  std::vector<Handle<Behaviour>> receivers;
  for (Behaviour* b : target->getAll<Behaviour>())
    if (b->operations().find(name)) receivers.emplace_back(b);
  int received = 0;
  for (auto& handle : receivers)
    if (Behaviour* b = handle.get(); b && b->invoke(name)) ++received;
  return received;
}

}  // namespace ww
