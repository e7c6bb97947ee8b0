/*
 * Defines the hook's destructor and its empty default out of line.
 */
#include "operations/habit_timer_dropper.h"

namespace quelto {

HabitTimerDropper::~HabitTimerDropper() = default;

void HabitTimerDropper::dropTimers(const std::vector<Uuid>&) {}

}  // namespace quelto
