/*
 * Hands requests on to the reminder, widget and mascot services and reports failed settings writes
 * as a notification. Reminder refreshes and widget publishing go through delayed runs,
 * authorization through a scheduler task of its own, while removing a habit's reminders and noting
 * an action call their service at once. The service pointers are used without a null check, so
 * each must be set before its call or its run comes.
 */
#include "operations/data_services.h"

#include <string>

#include "platform/clock.h"
#include "platform/notification_center.h"
#include "platform/scheduler.h"

namespace quelto {

DataServices::DataServices(NotificationCenter& notifications, Settings& settings, const Clock& clock,
                           Scheduler& scheduler)
    : notifications_(notifications),
      settings_(settings),
      clock_(clock),
      scheduler_(scheduler),
      savePath_(notifications),
      // The installed service is looked up when the run comes, not when it
      // was asked for, so a service installed in between is the one called.
      reminderRefresh_(scheduler, kReminderRefreshDelay, [this] { reminders_->refreshReminders(); }),
      widgetPublish_(scheduler, kWidgetPublishDelay, [this] { widgets_->publishWidgets(); }) {
  settingsFailure_ = settings_.observeWriteFailure([this] { notifications_.post(std::string(kSettingsSaveFailed)); });
}

// The task captures this object, so it must not run after the object is gone.
DataServices::~DataServices() { authorizeAndRefresh_.cancel(); }

Instant DataServices::now() const { return clock_.now(); }

// A date override of the save path takes precedence over the clock.
void DataServices::reportAction() { mascot_->noteAction(savePath_.actionDateOverride().value_or(now())); }

void DataServices::requestReminderRefresh() { reminderRefresh_.request(); }

void DataServices::cancelReminderRefresh() { reminderRefresh_.cancel(); }

bool DataServices::isReminderRefreshPending() const { return reminderRefresh_.isPending(); }

void DataServices::authorizeAndRefreshReminders() {
  // Dropping the earlier task first leaves at most one waiting, however often this is called
  // before it runs.
  authorizeAndRefresh_.cancel();
  authorizeAndRefresh_ = scheduler_.after(0, [this] { reminders_->authorizeAndRefresh(); });
}

void DataServices::removeHabitReminders(const Uuid& habitID) { reminders_->removeHabitReminders(habitID); }

void DataServices::requestWidgetPublish() { widgetPublish_.request(); }

}  // namespace quelto
