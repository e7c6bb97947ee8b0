#pragma once

#include <memory>

#include "commands/command_request.h"
#include "platform/clock.h"
#include "platform/file_locations.h"
#include "platform/file_settings.h"
#include "platform/manual_scheduler.h"
#include "platform/notification_center.h"
#include "platform/random_source.h"

namespace quelto {

class DataServices;
class FileNotificationCenter;
class HabitTimerCenter;
class ReminderService;
class StoreProvider;
class ToviCenter;
class ToviLookCenter;
class WidgetMascotSource;
class WidgetPublisher;

// Runs commands on the main store when no instance of the application is
// running: the same settings, store, timers, reminders and widget files the
// application uses, without a window. The mascot's memory and looks are
// read from the same settings, so an action is noted and the widget payload
// carries the mascot's part as the application writes it. The work a change asks for (reminder
// refresh, widget publish) is finished before `run` returns, since the
// process ends right after. The interface language is the caller's
// (CommandLanguage). Main thread only; one per process.
class CommandHost {
 public:
  explicit CommandHost(const FileLocations& locations);
  CommandHost(const CommandHost&) = delete;
  CommandHost& operator=(const CommandHost&) = delete;
  ~CommandHost();

  CommandResponse run(const CommandRequest& request);

 private:
  FileSettings settings_;
  FileSettings groupSettings_;
  NotificationCenter notifications_;
  SystemClock clock_;
  ManualScheduler scheduler_;
  SystemRandomSource random_;
  std::unique_ptr<ToviCenter> mascot_;
  std::unique_ptr<ToviLookCenter> looks_;
  std::unique_ptr<DataServices> services_;
  std::unique_ptr<StoreProvider> stores_;
  std::unique_ptr<FileNotificationCenter> localNotifications_;
  std::unique_ptr<ReminderService> reminders_;
  std::unique_ptr<HabitTimerCenter> timers_;
  std::unique_ptr<WidgetMascotSource> widgetMascot_;
  std::unique_ptr<WidgetPublisher> widgetPublisher_;
};

}  // namespace quelto
