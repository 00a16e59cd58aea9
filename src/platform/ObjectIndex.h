#pragma once
// The loaded objects by one of their keys (a name or a tag), kept as objects are made, renamed and
// freed, so a look-up reads one short list instead of walking the tree. An empty key is not kept:
// nearly every object has no tag.
//
//   ObjectIndex names;
//   names.add(object.name(), object);
//   for (GameObject* o : names.objectsWith("play")) ...
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace ww {

class GameObject;

class ObjectIndex {
 public:
  void add(const std::string& key, GameObject& object);
  void remove(const std::string& key, GameObject& object);
  // Every object kept under the key, in no particular order.
  std::span<GameObject* const> objectsWith(const std::string& key) const;

 private:
  std::unordered_map<std::string, std::vector<GameObject*>> objects_;
};

}  // namespace ww
