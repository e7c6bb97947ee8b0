#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/qt_scheduler.h"
#include "domain/language_environment.h"
#include "platform/clock.h"
#include "platform/file_locations.h"
#include "platform/file_settings.h"
#include "platform/notification_center.h"
#include "ui/root/root_hooks.h"

class QString;

namespace quelto {

class ReviewPrompter;

class HabitTimerCenter;
class DesktopNotificationCenter;
class ReminderService;
class WidgetMascotSource;
class WidgetPublisher;
class ExchangeRootWidgets;
class ShortcutParameterRefresher;

class AppMascot;
class AppTheme;
class AtSpiStateRelay;
class LanguageBundle;
class PortalReducedMotion;
class DataServices;
class MainWindow;
class StoreProvider;

// The application object: the one-time start-up before any window, the
// services shared by the whole process and the one window.
//
// Start-up, in this order: reads the settings ("demoMode", "appearance",
// "appLanguage" are read where used; declaring them writes nothing), adopts
// a language set for the program in the system settings and loads the
// interface-language bundle, creates the shared services, opens the main
// store, and only when it opened starts the start-up task. Then it sets up
// the look ("appearance", dark background, accent) and makes the window, not
// yet shown, whose launch work applies the widgets' queued actions.
//
// Precondition: a QApplication exists. One per process. Main thread only.
class QueltoApp {
 public:
  explicit QueltoApp(const FileLocations& locations, RootHooks hooks = {});
  QueltoApp(const QueltoApp&) = delete;
  QueltoApp& operator=(const QueltoApp&) = delete;
  ~QueltoApp();

  MainWindow& window() { return *window_; }
  DataServices& services() { return *services_; }
  StoreProvider& stores() { return *stores_; }

  // Hands an application link to the window (the widget queue is applied
  // first there).
  void openLink(const QString& url);

  // Runs one command line from the front end on the main store and returns
  // the answer line; a line that is not a well-formed request is refused
  // and changes nothing.
  std::string runCommandLine(std::string_view line);

  // Starts the reminder delivery agent `agent` and writes its autostart
  // entry at `autostartFile` (none: no entry), which deleting all data
  // removes again.
  void startNotificationAgent(const std::filesystem::path& agent,
                              const std::optional<std::filesystem::path>& autostartFile);

 private:
  // The interface language the process had before this object took it over
  // for its settings; the destructor hands it back.
  LanguageEnvironment previousLanguage_;
  std::shared_ptr<const LanguageBundle> previousBundle_;
  RootHooks hooks_;
  FileSettings settings_;
  FileSettings groupSettings_;
  NotificationCenter notifications_;
  SystemClock clock_;
  QtScheduler scheduler_;
  std::unique_ptr<DataServices> services_;
  std::unique_ptr<AppMascot> mascot_;
  std::unique_ptr<StoreProvider> stores_;
  std::filesystem::path dataFolder_;
  // Before the timers: they withdraw their notices through it to the end.
  std::unique_ptr<DesktopNotificationCenter> localNotifications_;
  std::unique_ptr<ReminderService> reminders_;
  std::unique_ptr<HabitTimerCenter> timers_;
  std::unique_ptr<WidgetMascotSource> widgetMascot_;
  std::unique_ptr<WidgetPublisher> widgetPublisher_;
  std::unique_ptr<ShortcutParameterRefresher> shortcutParameters_;
  std::unique_ptr<ExchangeRootWidgets> rootWidgets_;
  std::unique_ptr<ReviewPrompter> reviewPrompter_;
  std::unique_ptr<PortalReducedMotion> reducedMotion_;
  std::unique_ptr<AtSpiStateRelay> accessibilityRelay_;
  std::unique_ptr<AppTheme> theme_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace quelto
