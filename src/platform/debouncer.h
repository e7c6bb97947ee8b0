#pragma once

#include <functional>

#include "platform/scheduler.h"

namespace quelto {

// Runs a task once, a fixed delay after the last of a burst of requests
// (the widget publish 0.4 s, the reminder refresh 0.3 s after the last
// request). Destroying the debouncer cancels a pending run. Main thread only;
// the task must not destroy its debouncer.
//
//   Debouncer publish(scheduler, 0.4, [this] { publishNow(); });
//   publish.request();
//   publish.request();  // one run, 0.4 s after this request
class Debouncer {
 public:
  Debouncer(Scheduler& scheduler, double delaySeconds, std::function<void()> task);
  Debouncer(const Debouncer&) = delete;
  Debouncer& operator=(const Debouncer&) = delete;
  ~Debouncer();

  // Starts the wait anew; a request made while the task runs schedules one
  // more run.
  void request();
  // Drops a pending run.
  void cancel();
  bool isPending() const;

 private:
  Scheduler& scheduler_;
  double delaySeconds_;
  std::function<void()> task_;
  ScheduledTask pending_;
};

}  // namespace quelto
