#pragma once
// Operations: the public member functions that buttons, messages and scripts call by name.
//
//   class Hints : public Behaviour {
//    public:
//     void Hint() {}
//     void picked(GameObject& button) {}  // takes the pressed button
//     const Operations& operations() const override {
//       static const Operations table =
//           Operations::of<Hints>().add("Hint", &Hints::Hint).add("picked", &Hints::picked);
//       return table;
//     }
//   };
#include <functional>
#include <string>
#include <vector>

namespace ww {

class Behaviour;
class GameObject;

class Operations {
 public:
  using Call = std::function<void(Behaviour&, GameObject&)>;

  template <class T>
  class Builder;

  template <class T>
  static Builder<T> of() {
    return Builder<T>();
  }

  // The operation of that name, or nullptr.
  const Call* find(const std::string& name) const {
    for (const auto& entry : entries_)
      if (entry.name == name) return &entry.call;
    return nullptr;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : entries_) out.push_back(entry.name);
    return out;
  }

 private:
  struct Entry {
    std::string name;
    Call call;
  };
  std::vector<Entry> entries_;
};

template <class T>
class Operations::Builder {
 public:
  Builder&& add(const char* name, void (T::*method)()) && {
    table_.entries_.push_back({name, [method](Behaviour& b, GameObject&) { (static_cast<T&>(b).*method)(); }});
    return std::move(*this);
  }
  Builder&& add(const char* name, void (T::*method)(GameObject&)) && {
    table_.entries_.push_back(
        {name, [method](Behaviour& b, GameObject& button) { (static_cast<T&>(b).*method)(button); }});
    return std::move(*this);
  }
  operator Operations() && { return std::move(table_); }

 private:
  Operations table_;
};

}  // namespace ww
