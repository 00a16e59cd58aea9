#pragma once
// A list of handlers that can be removed again by the id add() returned.
//
//   int id = calendar.onClaimPrize.add([](int day) { ... });
//   calendar.onClaimPrize.call(3);
//   calendar.onClaimPrize.remove(id);
#include <functional>
#include <vector>

namespace ww {

template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  int add(Handler handler) {
    entries_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  // Calls every handler in the order added; a handler may add or remove handlers.
  void call(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) e.handler(args...);
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> entries_;
  int lastId_ = 0;
};

}  // namespace ww
