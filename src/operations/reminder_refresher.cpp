/*
 * Does nothing by default, but authorizeAndRefresh goes through the virtual refreshReminders, so
 * overriding that one serves both.
 */
#include "operations/reminder_refresher.h"

namespace quelto {

ReminderRefresher::~ReminderRefresher() = default;

void ReminderRefresher::refreshReminders() {}

void ReminderRefresher::removeHabitReminders(const Uuid&) {}

void ReminderRefresher::authorizeAndRefresh() { refreshReminders(); }

}  // namespace quelto
