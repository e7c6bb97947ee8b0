#pragma once

#include <QObject>

#include "platform/scheduler.h"

namespace quelto {

// Runs scheduled tasks from the Qt event loop of the main thread, each on a
// single-shot timer with millisecond precision. Tasks still waiting when the
// scheduler is destroyed never run.
class QtScheduler final : public Scheduler {
 public:
  QtScheduler();
  ~QtScheduler() override;

 protected:
  void schedule(double seconds, ScheduledTask task) override;

 private:
  // Owns the timers' connections: they end with it.
  QObject context_;
};

}  // namespace quelto
