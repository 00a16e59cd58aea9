#pragma once
// Delayed and repeating calls in game time. Each belongs to a behaviour and is dropped silently
// once that behaviour is removed or its object destroyed. Behaviours reach it through callLater
// and callRepeating; the world runs what is due once a frame.
//
//   TimerQueue timers;
//   timers.add(behaviour, [](Behaviour& b) { b.object().setActive(false); }, 1.5, 0);
//   timers.runDue(1.5);  // game time has reached 1.5 s: the call runs, once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Handle.h"

namespace ww {

class Behaviour;

class TimerQueue {
 public:
  using Call = std::function<void(Behaviour&)>;

  TimerQueue();
  ~TimerQueue();
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;

  // Runs `call` on `owner` when game time reaches `due`; with an interval above 0, again every
  // interval after that.
  void add(Behaviour& owner, Call call, double due, double interval);
  // Runs the calls due at game time `now`, earliest first (those due together in the order they
  // were added). Calls added while they run wait for the next pass.
  void runDue(double now);
  void clear();
  size_t size() const { return timers_.size(); }

 private:
  struct Timer;
  std::vector<std::unique_ptr<Timer>> timers_;
  long sequence_ = 0;
};

}  // namespace ww
