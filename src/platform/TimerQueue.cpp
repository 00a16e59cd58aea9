#include "platform/TimerQueue.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace ww {

namespace {
// A call is due when game time reaches it; the slack absorbs the rounding of summed frame times.
constexpr double kSlack = 1e-7;
}  // namespace

struct TimerQueue::Timer {
  double due;
  double interval;
  long sequence;
  Handle<Behaviour> owner;
  Call call;
  bool dead = false;
};

TimerQueue::TimerQueue() = default;
TimerQueue::~TimerQueue() = default;

void TimerQueue::add(Behaviour& owner, Call call, double due, double interval) {
  auto timer = std::make_unique<Timer>();
  timer->due = due;
  timer->interval = interval;
  timer->sequence = sequence_++;
  timer->owner = &owner;
  timer->call = std::move(call);
  timers_.push_back(std::move(timer));
}

void TimerQueue::runDue(double now) {
  std::vector<Timer*> due;
  for (auto& t : timers_)
    if (!t->dead && t->due <= now + kSlack) due.push_back(t.get());
  std::sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
    return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
  });
  for (Timer* t : due) {
    Behaviour* owner = t->owner.get();
    if (!owner || owner->isRemoved() || owner->object().isDestroying()) {
      t->dead = true;
      continue;
    }
    if (t->interval > 0)
      t->due = std::max(t->due + t->interval, now + kSlack * 10);
    else
      t->dead = true;
    auto call = t->call;  // the call may add timers, which moves the list under us
    call(*owner);
  }
  std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead || !t->owner; });
}

void TimerQueue::clear() { timers_.clear(); }

}  // namespace ww
