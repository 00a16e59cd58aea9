#pragma once
// A scene object: a name, a tag, a shown flag, a parent, ordered children, a transform and
// ordered components. It is active when it and all its parents are shown.
//
//   GameObject& box = world.create("Box", &object);  // a child of object
//   box.setLocalPosition({-59, 684, 0});
//   box.add<Image>().color = Color::white();
//
// Positions are the object's centre; size is its width and height in local units (a drawn
// rectangle, a button's hit area, a collider's default).
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace ww {

class Behaviour;

class GameObject : public Tracked {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);

  // Shown flag and derived activity.
  bool activeSelf() const { return shown_; }
  bool activeInHierarchy() const;
  void setActive(bool shown);

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  void setParent(GameObject* parent, bool keepWorldPosition = false);
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // The first direct child of that name (inactive included), or nullptr.
  GameObject* findChild(const std::string& name) const;
  // The first descendant of that name, depth first in hierarchy order (inactive included).
  GameObject* findDescendant(const std::string& name) const;
  bool isDescendantOf(const GameObject& ancestor) const;
  // The names from its root down to it, joined by "/" ("Canvas/PauseDialog/ResumeButton").
  std::string path() const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // Transform. Rotation is in degrees about x, y and z; drawing uses z.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 position) { localPosition_ = position; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 scale) { localScale_ = scale; }
  Vec3 localRotation() const { return localRotation_; }
  void setLocalRotation(Vec3 degrees) { localRotation_ = degrees; }
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 worldScale() const;
  float worldRotationZ() const;
  Vec2 size() const { return size_; }
  void setSize(Vec2 size) { size_ = size; }
  // Its size through its world scale, as large as drawn (a mirrored object is no smaller).
  Vec2 worldSize() const;

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    attach(std::move(owned));
    return component;
  }
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = as<T>(c.get()); t && !c->isRemoved()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = as<T>(c.get()); t && !c->isRemoved()) out.push_back(t);
    return out;
  }
  // The component as a T, or nullptr. A final class needs only its type compared, and behaviours
  // answer for themselves: the frame looks components up by class thousands of times.
  template <class T>
  static T* as(Component* component) {
    if constexpr (std::is_same_v<T, Behaviour>)
      return component->asBehaviour();
    else if constexpr (std::is_final_v<T>)
      // One statically linked program has one type_info per class, so the addresses compare.
      return component->exactType() == &typeid(T) ? static_cast<T*>(component) : nullptr;
    else
      return dynamic_cast<T*>(component);
  }
  // Components of type T on this object and under it, in hierarchy order.
  template <class T>
  std::vector<T*> getInChildren(bool includeInactive = true) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // Removes the component at the end of the frame; it gets no callbacks from now on.
  void remove(Component& component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Kept when another scene loads.
  bool survivesLoads() const { return survivesLoads_; }
  void setSurvivesLoads(bool survives) { survivesLoads_ = survives; }
  // Destroyed at the end of this frame; no longer found by lookups.
  bool isDestroying() const { return destroying_; }

 private:
  friend class World;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : getAll<T>()) out.push_back(t);
    for (const auto& c : children_) c->collectInChildren<T>(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> component);

  World* world_;
  std::string name_;
  std::string tag_;
  bool shown_ = true;
  bool survivesLoads_ = false;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};
  Vec3 localScale_{1, 1, 1};
  Vec3 localRotation_{};
  Vec2 size_{};
};

}  // namespace ww
