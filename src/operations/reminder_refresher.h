#pragma once

namespace quelto {

// Rebuilds the pending reminders from the store; the reminder service
// implements it. DataServices runs it 0.3 s after the last request. The
// default does nothing. Main thread only.
class ReminderRefresher {
 public:
  virtual ~ReminderRefresher();
  virtual void refreshReminders();
};

}  // namespace quelto
