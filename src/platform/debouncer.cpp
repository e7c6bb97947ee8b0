/*
 * Keeps at most one scheduled run in pending_, which a new request replaces.
 */
#include "platform/debouncer.h"

#include <utility>

namespace quelto {

Debouncer::Debouncer(Scheduler& scheduler, double delaySeconds, std::function<void()> task)
    : scheduler_(scheduler), delaySeconds_(delaySeconds), task_(std::move(task)) {}

// The scheduled callback holds `this`, so it must not outlive the object.
Debouncer::~Debouncer() { cancel(); }

void Debouncer::request() {
  pending_.cancel();
  pending_ = scheduler_.after(delaySeconds_, [this] { task_(); });
}

void Debouncer::cancel() { pending_.cancel(); }

bool Debouncer::isPending() const { return pending_.isPending(); }

}  // namespace quelto
