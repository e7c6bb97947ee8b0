#include "app/qt_scheduler.h"

#include <chrono>
#include <cmath>

#include <QTimer>

namespace quelto {

QtScheduler::QtScheduler() = default;
QtScheduler::~QtScheduler() = default;

void QtScheduler::schedule(double seconds, ScheduledTask task) {
  // Rounded up, so a task never runs before its due time.
  const auto milliseconds = std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000)));
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &context_, [task]() mutable { run(task); });
}

}  // namespace quelto
