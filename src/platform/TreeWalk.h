#pragma once
// The one walk over a tree of objects: depth first, in hierarchy order, each object before its
// children. Which objects it enters is chosen by a Walk; a visitor that returns bool stops the walk
// by returning false.
//
//   walkTree(world.roots(), Walk::Active, [](GameObject& o) { o.setTag("seen"); });
//   GameObject* box = nullptr;
//   walkSubtree(object, Walk::All, [&](GameObject& o) {
//     if (o.name() == "Box") box = &o;
//     return box == nullptr;  // false stops the walk
//   });
//
// Children added by the visitor are visited too (the walk indexes, so the lists may grow under it).
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/GameObject.h"

namespace ww {

enum class Walk {
  All,            // every object, those being destroyed included
  NotDestroying,  // skips objects being destroyed, and everything under them
  Active,         // skips hidden objects and objects being destroyed, and everything under them
};

namespace tree_walk {
template <Walk which>
bool enters(const GameObject& object) {
  if constexpr (which == Walk::All)
    return true;
  else if constexpr (which == Walk::NotDestroying)
    return !object.isDestroying();
  else
    return !object.isDestroying() && object.activeSelf();
}

// Calls the visitor; true when the walk goes on.
template <class Visit>
bool visitOne(GameObject& object, const Visit& visit) {
  if constexpr (std::is_same_v<decltype(visit(object)), bool>)
    return visit(object);
  else {
    visit(object);
    return true;
  }
}

template <Walk which, class Visit>
bool walkList(const std::vector<std::unique_ptr<GameObject>>& list, const Visit& visit) {
  for (size_t i = 0; i < list.size(); ++i) {
    GameObject& object = *list[i];
    if (!enters<which>(object)) continue;
    if (!visitOne(object, visit)) return false;
    if (!walkList<which>(object.children(), visit)) return false;
  }
  return true;
}

template <class Visit>
bool walk(const std::vector<std::unique_ptr<GameObject>>& list, Walk which, const Visit& visit) {
  switch (which) {
    case Walk::All:
      return walkList<Walk::All>(list, visit);
    case Walk::NotDestroying:
      return walkList<Walk::NotDestroying>(list, visit);
    case Walk::Active:
      break;
  }
  return walkList<Walk::Active>(list, visit);
}
}  // namespace tree_walk

// Walks every tree in `list`. Returns false when the visitor stopped it.
template <class Visit>
bool walkTree(const std::vector<std::unique_ptr<GameObject>>& list, Walk which, const Visit& visit) {
  return tree_walk::walk(list, which, visit);
}

// Walks `root` and everything under it. Returns false when the visitor stopped it.
template <class Visit>
bool walkSubtree(GameObject& root, Walk which, const Visit& visit) {
  const bool enters =
      which == Walk::All || (!root.isDestroying() && (which == Walk::NotDestroying || root.activeSelf()));
  if (!enters) return true;
  if (!tree_walk::visitOne(root, visit)) return false;
  return tree_walk::walk(root.children(), which, visit);
}

}  // namespace ww
