#pragma once

#include <memory>

#include "domain/instant.h"
#include "operations/habit_timer_dropper.h"
#include "operations/local_notification_center.h"
#include "operations/mascot_action_listener.h"
#include "operations/reminder_refresher.h"
#include "operations/save_path.h"
#include "operations/stats_engine_cache.h"
#include "operations/widget_data_publisher.h"
#include "platform/debouncer.h"
#include "platform/scheduler.h"
#include "platform/settings.h"

namespace quelto {

class Clock;
class NotificationCenter;
class Scheduler;

// True while the program shows its demo store.
inline const SettingKey<bool> kDemoMode{"demoMode", false};

// What every data operation works with besides its model context: the
// notification centre, the settings, the clock, the scheduler, the save path
// and the services the operations call into (the mascot, reminders, widgets,
// local notifications, habit timers). One per process, created at start and
// handed to the operations; tests make a fresh one. A failed write of the
// settings is posted as "settingsSaveFailed".
//
// The services start as do-nothing defaults; the application installs its
// own with the setters. Installed services must outlive this object.
// Main thread only.
class DataServices {
 public:
  // The reminder refresh runs this long after the last request.
  static constexpr double kReminderRefreshDelay = 0.3;
  // The widget publish runs this long after the last request.
  static constexpr double kWidgetPublishDelay = 0.4;

  DataServices(NotificationCenter& notifications, Settings& settings, const Clock& clock, Scheduler& scheduler);
  DataServices(const DataServices&) = delete;
  DataServices& operator=(const DataServices&) = delete;
  ~DataServices();

  NotificationCenter& notifications() const { return notifications_; }
  Settings& settings() const { return settings_; }
  const Clock& clock() const { return clock_; }
  Scheduler& scheduler() const { return scheduler_; }
  SavePath& savePath() { return savePath_; }
  // The statistics engines that follow each store's saves; every reader of
  // the engine after a save asks here.
  StatsEngineCache& engines() { return engines_; }

  Instant now() const;

  // Tells the mascot that the user acted: at the save path's action-time
  // override when it is set, else now. Call only after a good save.
  void reportAction();

  // Asks for a reminder refresh; bursts of requests run it once.
  void requestReminderRefresh();
  // Drops a pending reminder refresh.
  void cancelReminderRefresh();
  bool isReminderRefreshPending() const;
  // At the next turn of the main loop (never inside this call), asks the
  // reminder service to request permission when needed and refresh. Used
  // after a restore; a later call replaces a pending one.
  void authorizeAndRefreshReminders();
  // Withdraws the pending reminders of one habit at once.
  void removeHabitReminders(const Uuid& habitID);
  // Asks for a widget publish; bursts of requests run it once.
  void requestWidgetPublish();

  MascotActionListener& mascot() const { return *mascot_; }
  LocalNotificationCenter& localNotifications() const { return *localNotifications_; }
  HabitTimerDropper& habitTimers() const { return *habitTimers_; }

  void setMascot(MascotActionListener& mascot) { mascot_ = &mascot; }
  void setReminderRefresher(ReminderRefresher& refresher) { reminders_ = &refresher; }
  void setWidgetDataPublisher(WidgetDataPublisher& publisher) { widgets_ = &publisher; }
  void setLocalNotifications(LocalNotificationCenter& center) { localNotifications_ = &center; }
  void setHabitTimers(HabitTimerDropper& timers) { habitTimers_ = &timers; }

 private:
  NotificationCenter& notifications_;
  Settings& settings_;
  const Clock& clock_;
  Scheduler& scheduler_;
  SavePath savePath_;
  StatsEngineCache engines_;

  MascotActionListener defaultMascot_;
  ReminderRefresher defaultReminders_;
  WidgetDataPublisher defaultWidgets_;
  LocalNotificationCenter defaultLocalNotifications_;
  HabitTimerDropper defaultHabitTimers_;

  MascotActionListener* mascot_ = &defaultMascot_;
  ReminderRefresher* reminders_ = &defaultReminders_;
  WidgetDataPublisher* widgets_ = &defaultWidgets_;
  LocalNotificationCenter* localNotifications_ = &defaultLocalNotifications_;
  HabitTimerDropper* habitTimers_ = &defaultHabitTimers_;

  Subscription settingsFailure_;
  // Declared last: destroyed first, so no pending run outlives the services.
  Debouncer reminderRefresh_;
  ScheduledTask authorizeAndRefresh_;
  Debouncer widgetPublish_;
};

}  // namespace quelto
