#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scheduler.h"

namespace quelto {

class ManualClock;

// A scheduler whose time moves only when a test advances it.
//
//   ManualClock clock;
//   ManualScheduler scheduler(&clock);
//   scheduler.after(0.4, publish);
//   scheduler.advance(0.4);  // publish runs, and clock.now() moved by 0.4
class ManualScheduler final : public Scheduler {
 public:
  // When `clock` is given, advancing moves it by the same amount, and each
  // task sees the clock at its own due time.
  explicit ManualScheduler(ManualClock* clock = nullptr);

  // Moves time forward by `seconds`, running every task that falls due on
  // the way in order of due time (equal times: in the order they were
  // scheduled), including tasks that those tasks schedule.
  void advance(double seconds);
  // Tasks not yet run and not cancelled.
  std::size_t pendingCount() const;
  // Seconds advanced since construction.
  double elapsed() const { return now_; }

 protected:
  void schedule(double seconds, ScheduledTask task) override;

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    ScheduledTask task;
  };
  void moveTo(double time);

  ManualClock* clock_;
  std::vector<Entry> entries_;
  double now_ = 0;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace quelto
