#pragma once
// The device clock: the local date and time with its UTC offset.
// Game code reads it only through this interface, so tests and scripts can move it.
#include "platform/DateTime.h"

namespace ww {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
};

// The machine's own clock and time zone.
class SystemClock : public Clock {
 public:
  DateTime now() const override;
};

// A clock that stands still until it is told to move; the local offset is the one given, or the
// time zone's offset at each instant when none is given.
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime start, bool fixedOffset = true) : now_(start), fixedOffset_(fixedOffset) {}
  DateTime now() const override;
  void set(DateTime when, bool fixedOffset = true) { now_ = when; fixedOffset_ = fixedOffset; }
  void advance(TimeSpan span) { now_ = now_ + span; }

 private:
  DateTime now_;
  bool fixedOffset_;
};

// The local UTC offset, in minutes, of the machine's time zone at an instant.
int localOffsetMinutesAt(int64_t unixSeconds);

}  // namespace ww
