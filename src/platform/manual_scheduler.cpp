/*
 * Keeps tasks in an unsorted list; advancing time repeatedly picks the earliest one, steps the
 * clock to its due time and runs it.
 */
#include "platform/manual_scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/manual_clock.h"

namespace quelto {

ManualScheduler::ManualScheduler(ManualClock* clock) : clock_(clock) {}

void ManualScheduler::advance(double seconds) {
  const double end = now_ + std::max(seconds, 0.0);
  for (;;) {
    // Searched anew each turn: the task just run may have scheduled more.
    const auto next = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next == entries_.end() || next->due > end) break;
    // Taken out before it runs, because the task may schedule more and so reallocate the list.
    Entry entry = std::move(*next);
    entries_.erase(next);
    moveTo(entry.due);
    run(entry.task);
  }
  // Covers what is left: with tasks due at 1 and 2, advance(1.5) from 0 ends here at 1.5.
  moveTo(end);
}

std::size_t ManualScheduler::pendingCount() const {
  // Cancelled entries stay listed until their due time, so the list's size would count too many.
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.task.isPending(); }));
}

void ManualScheduler::schedule(double seconds, ScheduledTask task) {
  entries_.push_back(Entry{now_ + seconds, nextOrder_++, std::move(task)});
}

void ManualScheduler::moveTo(double time) {
  if (time <= now_) return;
  if (clock_) clock_->advance(time - now_);
  now_ = time;
}

}  // namespace quelto
