/*
 * Builds the data services and the parts they work with, then performs each request against them.
 * The constructor makes a part, then hands it to the services through a setter, so the order of
 * its lines follows who needs whom. A command's delayed work sits on a manually driven scheduler,
 * which `run` moves forward once the response is made.
 */
#include "app/cmd/command_host.h"

#include "commands/command_store.h"
#include "exchange/widget_publisher.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "operations/data_services.h"
#include "operations/habit_timer_center.h"
#include "platform/deep_link.h"
#include "platform/file_io.h"
#include "reminders/file_notification_center.h"
#include "reminders/reminder_service.h"
#include "store/store_provider.h"

namespace quelto {

namespace {

// Longer than every delay a change's follow-up work waits for.
constexpr double kFollowUpSeconds = 5;

}  // namespace

CommandHost::CommandHost(const FileLocations& locations)
    : settings_(locations.settingsFile()), groupSettings_(locations.sharedSettingsFile()) {
  for (const auto& folder : locations.folders()) keepFolderPrivate(folder);
  services_ = std::make_unique<DataServices>(notifications_, settings_, clock_, scheduler_);
  mascot_ = std::make_unique<ToviCenter>(settings_, clock_);
  looks_ = std::make_unique<ToviLookCenter>(settings_, random_);
  services_->setMascot(*mascot_);
  stores_ = std::make_unique<StoreProvider>(locations.root());
  timers_ = std::make_unique<HabitTimerCenter>(*services_, stores_.get());
  services_->setHabitTimers(*timers_);
  localNotifications_ = std::make_unique<FileNotificationCenter>(pendingNotificationsFile(locations));
  services_->setLocalNotifications(*localNotifications_);
  reminders_ = std::make_unique<ReminderService>(*services_, intentModelContext(*stores_), stores_.get());
  services_->setReminderRefresher(*reminders_);
  widgetPublisher_ = std::make_unique<WidgetPublisher>(*services_, *stores_);
  widgetMascot_ = std::make_unique<WidgetMascotSource>(settings_, mascot_.get(), looks_.get());
  widgetPublisher_->setMascot(*widgetMascot_);
  services_->setWidgetDataPublisher(*widgetPublisher_);
}

// Defined here because unique_ptr needs the complete types that the header only declares. Members
// are destroyed in reverse order of declaration, so the publisher, timers and reminders go before
// the stores and services they were given.
CommandHost::~CommandHost() = default;

CommandResponse CommandHost::run(const CommandRequest& request) {
  CommandServices command{*stores_, *services_, *widgetPublisher_, *timers_, appGroupContainerURL()};
  CommandResponse response = performCommand(command, request);
  // Nothing else here moves this scheduler, so follow-up work left waiting past these five seconds
  // would be lost when the process ends.
  scheduler_.advance(kFollowUpSeconds);
  return response;
}

}  // namespace quelto
