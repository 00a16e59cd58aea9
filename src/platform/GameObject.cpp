/*
 * Keeps an object's place in the scene in step with its World: the world's name and tag indexes,
 * its root list and its view of what is live are updated here whenever the object changes. Only
 * local transform values are stored; world position, scale and rotation are worked out afresh on
 * each call by recursing through the parents. Activity, ancestry and paths come from the same
 * upward links, so the parent chain must stay free of loops.
 */
#include "platform/GameObject.h"

#include <cmath>

#include "platform/Behaviour.h"
#include "platform/World.h"

namespace ww {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  world_->names_.add(name_, *this);
}

// Children and components go with their object; callbacks were given by the world beforehand.
GameObject::~GameObject() {
  world_->names_.remove(name_, *this);
  world_->tags_.remove(tag_, *this);
  world_->treeChanged();
}

void GameObject::setName(std::string name) {
  // The index is keyed by name, so the entry has to go while name_ still holds the old key.
  world_->names_.remove(name_, *this);
  name_ = std::move(name);
  world_->names_.add(name_, *this);
}

void GameObject::setTag(std::string tag) {
  world_->tags_.remove(tag_, *this);
  tag_ = std::move(tag);
  world_->tags_.add(tag_, *this);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->shown_) return false;
  return true;
}

void GameObject::setActive(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  world_->refreshLiveness(*this);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
  // Parenting to itself or to a descendant would close a loop, and upward walks such as path()
  // would never end.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
  // Read before detaching, because it depends on the old parent. Without keepWorldPosition the
  // local position stays and the object shifts with its new parent; local scale and rotation are
  // kept either way.
  const Vec3 worldPosition = position();
  std::unique_ptr<GameObject> owned;
  world_->detachFromParent(*this, owned);
  parent_ = parent;
  auto& siblings = parent ? parent->children_ : world_->roots_;
  siblings.push_back(std::move(owned));
  if (keepWorldPosition) setPosition(worldPosition);
  world_->refreshLiveness(*this);
}

GameObject* GameObject::findChild(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name_ == name && !c->destroying_) return c.get();
  return nullptr;
}

// A match deep under an earlier child wins over a later direct child. A child being destroyed is
// skipped with its whole subtree.
GameObject* GameObject::findDescendant(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->destroying_) continue;
    if (c->name_ == name) return c.get();
    if (GameObject* found = c->findDescendant(name)) return found;
  }
  return nullptr;
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

std::string GameObject::path() const {
  std::string path = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

Vec3 rotateZ(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float c = std::cos(degrees * kDegreesToRadians), s = std::sin(degrees * kDegreesToRadians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vec3 GameObject::position() const {
  if (!parent_) return localPosition_;
  // Scales, rotates, then translates: local (3, 0) under a parent at (10, 0) with scale 2 and
  // rotation 90 becomes (6, 0), (0, 6), then (10, 6).
  return parent_->position() + rotateZ(localPosition_.scaled(parent_->worldScale()), parent_->worldRotationZ());
}

void GameObject::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  // Undoes position() in reverse order: (10, 6) gives (0, 6), (6, 0), then (3, 0).
  const Vec3 relative = rotateZ(world - parent_->position(), -parent_->worldRotationZ());
  const Vec3 scale = parent_->worldScale();
  // An axis scaled to zero cannot be inverted, so its local coordinate becomes 0 rather than
  // infinity.
  auto divide = [](float v, float s) { return s == 0 ? 0 : v / s; };
  localPosition_ = {divide(relative.x, scale.x), divide(relative.y, scale.y), divide(relative.z, scale.z)};
}

Vec3 GameObject::worldScale() const {
  return parent_ ? parent_->worldScale().scaled(localScale_) : localScale_;
}

Vec2 GameObject::worldSize() const {
  const Vec3 scale = worldScale();
  return {size_.x * std::abs(scale.x), size_.y * std::abs(scale.y)};
}

float GameObject::worldRotationZ() const {
  return (parent_ ? parent_->worldRotationZ() : 0.0f) + localRotation_.z;
}

void GameObject::remove(Component& component) {
  // The flag makes a second call do nothing, so the world hears of a removal once. The component
  // stays in components_, where get and getAll pass over it.
  if (&component.object() != this || component.removed_) return;
  component.removed_ = true;
  world_->componentRemoved(component);
  world_->treeChanged();
}

void GameObject::attach(std::unique_ptr<Component> component) {
  // Owner and exact type are set before the world hears of the component; as<T>() compares that
  // type for final classes.
  component->owner_ = this;
  Component* raw = component.get();
  raw->exactType_ = &typeid(*raw);
  components_.push_back(std::move(component));
  world_->treeChanged();
  if (Behaviour* behaviour = raw->asBehaviour()) world_->behaviourAdded(*behaviour);
}

}  // namespace ww
