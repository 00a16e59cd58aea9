#pragma once
// Operations: the public member functions that buttons, messages and scripts call by name.
//
//   const Operations& LevelHandler::operations() const {
//     static const Operations table = Operations::of<LevelHandler>()
//         .add("Hint", &LevelHandler::Hint)
//         .add("mainmenuButtonClick", &UIContoller::mainmenuButtonClick);  // takes the pressed button
//     return table;
//   }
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
