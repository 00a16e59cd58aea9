/*
 * Maps each non-empty key to pointers it does not own; a rename needs a remove under the old key
 * and an add under the new.
 */
#include "platform/ObjectIndex.h"

#include <algorithm>

namespace ww {

void ObjectIndex::add(const std::string& key, GameObject& object) {
  if (!key.empty()) objects_[key].push_back(&object);
}

void ObjectIndex::remove(const std::string& key, GameObject& object) {
  if (key.empty()) return;
  auto found = objects_.find(key);
  if (found == objects_.end()) return;
  std::erase(found->second, &object);
  if (found->second.empty()) objects_.erase(found);
}

// The span views the stored list itself, so a later add or remove under that key can invalidate
// it.
std::span<GameObject* const> ObjectIndex::objectsWith(const std::string& key) const {
  auto found = objects_.find(key);
  if (found == objects_.end()) return {};
  return found->second;
}

}  // namespace ww
