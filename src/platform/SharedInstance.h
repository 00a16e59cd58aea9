#pragma once
// The shared-instance pattern: a class's static `instance` takes the existing behaviour of that
// class among the loaded objects, or creates one on an object of its own that draws nothing.
//
//   static DailyRewards* instance(World& world) { return sharedInstance(world, _instance, "DailyRewards"); }
#include <string>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/World.h"

namespace ww {

template <class T>
T* sharedInstance(World& world, Handle<T>& slot, const std::string& objectName) {
  if (T* existing = slot.get()) return existing;
  if (T* found = world.findOfType<T>()) {
    slot = found;
    return found;
  }
  GameObject& holder = world.create(objectName);
  T& created = holder.add<T>();
  if (!slot) slot = &created;
  return slot.get();
}

}  // namespace ww
