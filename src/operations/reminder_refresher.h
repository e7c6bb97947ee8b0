#pragma once

#include "domain/uuid.h"

namespace quelto {

// Rebuilds the pending reminders from the store and withdraws a habit's
// reminders; the reminder service implements it. DataServices runs it 0.3 s after the last request. The
// default does nothing. Main thread only.
class ReminderRefresher {
 public:
  virtual ~ReminderRefresher();
  virtual void refreshReminders();
  // Withdraws the pending requests of one habit's reminders (when a habit is
  // archived or deleted); does nothing in demo mode.
  virtual void removeHabitReminders(const Uuid& habitID);
  // Asks for notification permission when some habit has its reminders on
  // and permission was never asked, then refreshes; does nothing in demo
  // mode. The default only refreshes.
  virtual void authorizeAndRefresh();
};

}  // namespace quelto
