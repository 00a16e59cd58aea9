#pragma once
// Handles: non-owning links to objects and components that read empty once the target is gone.
//
//   Handle<GameObject> glow = scene.find("Glow");
//   if (GameObject* g = glow.get()) g->setActive(false);   // safe even after Glow was destroyed
#include <memory>

namespace ww {

// Base of everything a handle can point at. Copying is deleted: these have identity.
class Tracked {
 public:
  Tracked() : token_(std::make_shared<Tracked*>(this)) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { *token_ = nullptr; }

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<Tracked*> token_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target) token_ = static_cast<const Tracked*>(target)->token_;
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  T* get() const { return token_ && *token_ ? static_cast<T*>(*token_) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  std::shared_ptr<Tracked*> token_;
};

}  // namespace ww
