#pragma once
// A template: a name and a builder. Instantiating builds a fresh copy named name + "(Clone)".
//
//   Prefab twopanel{"2panel", [](GameObject& root) { buildPanel(root, 2); }};
//   GameObject& copy = world.instantiate(twopanel);    // "2panel(Clone)"
#include <functional>
#include <string>

namespace ww {

class GameObject;

struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace ww
