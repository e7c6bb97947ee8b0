#pragma once

#include <functional>
#include <memory>

namespace quelto {

// The handle of a task given to Scheduler::after. Copies share one task.
// Dropping the handle does not cancel the task; cancel() does.
class ScheduledTask {
 public:
  // An empty handle: nothing pending, cancel() does nothing.
  ScheduledTask() = default;

  // The task will not run. Releases what the task holds at once. Does nothing
  // once the task has started or was cancelled.
  void cancel();
  // True until the task starts or is cancelled.
  bool isPending() const;

 private:
  friend class Scheduler;
  struct State {
    std::function<void()> task;
  };
  explicit ScheduledTask(std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
};

// Runs work later on the main thread: the debounced refreshes, the hide
// timers of bars and reactions. The application's implementation uses a Qt
// timer; tests use ManualScheduler and advance it.
//
//   ScheduledTask hide = scheduler.after(10, [this] { entry_.reset(); });
//   hide.cancel();  // the entry stays
class Scheduler {
 public:
  // Longest delay: longer ones are cut to it (about 23 days, within what a
  // millisecond timer with a 32-bit count can wait).
  static constexpr double kMaxDelaySeconds = 2'000'000;

  virtual ~Scheduler() = default;

  // Runs `task` once on the main thread, `seconds` from now (a negative or
  // NaN delay counts as 0: the task runs at the next turn, never inside
  // this call).
  ScheduledTask after(double seconds, std::function<void()> task);

 protected:
  // Calls run(task) once, on the main thread, `seconds` (0 to
  // kMaxDelaySeconds) from now.
  virtual void schedule(double seconds, ScheduledTask task) = 0;
  // Starts the task unless it was cancelled or has already run.
  static void run(ScheduledTask& task);
};

}  // namespace quelto
