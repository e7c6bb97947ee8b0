#include "platform/scheduler.h"

#include <algorithm>
#include <utility>

namespace quelto {

ScheduledTask::ScheduledTask(std::shared_ptr<State> state) : state_(std::move(state)) {}

void ScheduledTask::cancel() {
  if (state_) state_->task = nullptr;
}

bool ScheduledTask::isPending() const { return state_ && state_->task; }

ScheduledTask Scheduler::after(double seconds, std::function<void()> task) {
  ScheduledTask handle(std::make_shared<ScheduledTask::State>(ScheduledTask::State{std::move(task)}));
  // Written so that NaN fails the test and becomes 0.
  const double delay = seconds > 0 ? std::min(seconds, kMaxDelaySeconds) : 0;
  schedule(delay, handle);
  return handle;
}

void Scheduler::run(ScheduledTask& task) {
  if (!task.isPending()) return;
  // Taken out first: the task is no longer pending while it runs, and it
  // may cancel or reschedule through its own handle.
  const auto work = std::exchange(task.state_->task, nullptr);
  work();
}

}  // namespace quelto
