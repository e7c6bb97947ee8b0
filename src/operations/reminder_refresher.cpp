#include "operations/reminder_refresher.h"

namespace quelto {

ReminderRefresher::~ReminderRefresher() = default;

void ReminderRefresher::refreshReminders() {}

}  // namespace quelto
