#pragma once

#include <functional>
#include <string>
#include <vector>

#include "domain/instant.h"
#include "domain/uuid.h"
#include "operations/habit_timer_dropper.h"
#include "operations/local_notification_center.h"
#include "operations/mascot_action_listener.h"
#include "operations/reminder_refresher.h"
#include "operations/widget_data_publisher.h"

namespace quelto::test {

// Records the moments the mascot was told of.
class RecordingMascot final : public MascotActionListener {
 public:
  void noteAction(Instant when) override { actions.push_back(when); }
  std::vector<Instant> actions;
};

// Keeps pending notifications in a list; can refuse one addition, report a
// status and run a hook before each addition.
class InMemoryLocalNotifications final : public LocalNotificationCenter {
 public:
  bool add(const PendingNotification& request) override;
  std::vector<PendingNotification> pendingRequests() const override { return pending; }
  void removePending(const std::vector<std::string>& identifiers) override;
  void removeAllPending() override { pending.clear(); }
  NotificationAuthorization authorizationStatus() const override { return status; }
  std::vector<PendingNotification> pending;
  NotificationAuthorization status = NotificationAuthorization::authorized;
  // The 1-based addition that fails (0: none).
  int failingAdd = 0;
  int addCalls = 0;
  int removeCalls = 0;
  std::function<void()> onAdd;
};

// Counts the runs of the debounced refreshes; records the habits whose
// reminders were withdrawn and the dropped timers.
class RecordingRefreshes final : public ReminderRefresher, public WidgetDataPublisher, public HabitTimerDropper {
 public:
  void refreshReminders() override { ++reminderRefreshes; }
  void removeHabitReminders(const Uuid& habitID) override { removedReminders.push_back(habitID); }
  void publishWidgets() override { ++widgetPublishes; }
  void dropTimers(const std::vector<Uuid>& habitIDs) override {
    droppedTimers.insert(droppedTimers.end(), habitIDs.begin(), habitIDs.end());
  }
  int reminderRefreshes = 0;
  int widgetPublishes = 0;
  std::vector<Uuid> droppedTimers;
  std::vector<Uuid> removedReminders;
};

}  // namespace quelto::test
