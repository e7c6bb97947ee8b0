#include "app/quelto_app.h"

#include <QSettings>
#include <QString>

#include "app/app_mascot.h"
#include "app/app_updater.h"
#include "app/at_spi_state_relay.h"
#include "app/exchange_root_widgets.h"
#include "app/main_window.h"
#include "app/notification_agent.h"
#include "app/portal_color_scheme_source.h"
#include "app/portal_reduced_motion.h"
#include "backup/backup_loader.h"
#include "commands/command_request.h"
#include "commands/command_samples.h"
#include "commands/command_store.h"
#include "domain/interface_language.h"
#include "domain/language_environment.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/habit_timer_center.h"
#include "platform/deep_link.h"
#include "platform/file_io.h"
#include "platform/settings_string_store.h"
#include "reminders/reminder_service.h"
#include "store/cloud_sync.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "ui/components/app_theme.h"
#include "ui/components/appearance_store.h"
#include "ui/settings/review_prompter.h"

namespace quelto {

QueltoApp::QueltoApp(const FileLocations& locations, RootHooks hooks)
    : previousLanguage_(languageEnvironment()),
      previousBundle_(currentLanguageBundle()),
      hooks_(hooks),
      settings_(locations.settingsFile()),
      groupSettings_(locations.sharedSettingsFile()) {
  // Folders made earlier, by hand or by another program, may be open to
  // others; every file in them is the person's alone.
  for (const auto& folder : locations.folders()) {
    keepFolderPrivate(folder);
    // Writes cut short by a kill or a power cut leave hidden temporaries;
    // one started by another process just now is younger and stays.
    removeStaleTemporaryFiles(folder);
  }
  // An export cut short left its temporary in the folder the person chose;
  // no export runs yet, so whatever the note names is a leftover.
  ExportFile::removeLeftovers(locations.backups());
  // So did a calendar export cut short, in the data folder's own calendar
  // folder; only this window writes there, and it has not begun to.
  removeTemporaryFiles(locations.calendarFiles(), [](std::string_view) { return true; });
  // Qt keeps files of its own (the file dialogs' last folder and view) in
  // the person's ~/.config; a data folder set aside keeps them too, so that
  // a run with QUELTO_HOME leaves nothing outside it.
  if (!locations.isDefaultRoot()) {
    const std::filesystem::path qtFolder = locations.root() / "qt";
    // Owner-only like every other file there, whatever the umask: Qt makes
    // its folder and file with the umask's permissions, and its file lists
    // the folders the person browsed. Qt rewrites its file with the
    // permissions the file has, so one made owner-only stays so.
    // A `qt` that is a link leads out of the data folder: what lies there is
    // not the program's, and nothing there is made or changed.
    std::error_code notThere;
    const bool linked = std::filesystem::is_symlink(std::filesystem::symlink_status(qtFolder, notThere));
    if (!linked && ensureFolder(qtFolder).ok()) {
      keepFolderPrivate(qtFolder);
      const std::filesystem::path qtFile = qtFolder / "QtProject.conf";
      std::error_code missing;
      if (!std::filesystem::exists(std::filesystem::symlink_status(qtFile, missing))) {
        (void)writeFileAtomically(qtFile, "");
      } else {
        keepFilePrivate(qtFile);
      }
    }
    const QString qtPath = QString::fromStdString(qtFolder.string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtPath);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qtPath);
  }
  installLanguageEnvironment(LanguageEnvironment{std::make_shared<SettingsStringStore>(settings_),
                                                 std::make_shared<SettingsStringStore>(groupSettings_), nullptr});
  adoptSystemAppLanguage();
  reloadLanguageBundle();

  services_ = std::make_unique<DataServices>(notifications_, settings_, clock_, scheduler_);
  mascot_ = std::make_unique<AppMascot>(settings_, clock_, scheduler_);
  services_->setMascot(mascot_->center());
  if (hooks_.mascot == RootHooks().mascot) hooks_.mascot = mascot_.get();
  PhoneSync::shared();
  CloudSync::shared();
  AppUpdater::shared();
  stores_ = std::make_unique<StoreProvider>(locations.root());
  mascot_->setStores(*stores_);
  // One set of timers for the process: they outlive every window and follow
  // deleted habits through the services.
  timers_ = std::make_unique<HabitTimerCenter>(*services_, stores_.get());
  services_->setHabitTimers(*timers_);
  if (hooks_.timers == nullptr) hooks_.timers = timers_.get();
  reviewPrompter_ = std::make_unique<ReviewPrompter>(settings_);
  if (hooks_.reviewDays == RootHooks().reviewDays) hooks_.reviewDays = reviewPrompter_.get();

  ModelContext& mainContext = stores_->container(false).mainContext();
  // Reminders (and the timers' notices) go to the pending file that the
  // delivery agent watches; they are planned from the main store only.
  dataFolder_ = locations.root();
  localNotifications_ = std::make_unique<DesktopNotificationCenter>(pendingNotificationsFile(locations));
  services_->setLocalNotifications(*localNotifications_);
  reminders_ = std::make_unique<ReminderService>(*services_, mainContext, stores_.get());
  services_->setReminderRefresher(*reminders_);
  widgetPublisher_ = std::make_unique<WidgetPublisher>(*services_, *stores_);
  widgetMascot_ = std::make_unique<WidgetMascotSource>(settings_, &mascot_->center(), &mascot_->looks());
  widgetPublisher_->setMascot(*widgetMascot_);
  services_->setWidgetDataPublisher(*widgetPublisher_);
  if (hooks_.widgets == RootHooks().widgets) {
    // Nothing on this desktop keeps a list of the habits a command may name,
    // so a changed list is handed to no one.
    shortcutParameters_ = std::make_unique<ShortcutParameterRefresher>(
        scheduler_, [this] { return shortcutSignature(intentModelContext(*stores_)); }, [] {});
    rootWidgets_ = std::make_unique<ExchangeRootWidgets>(*widgetPublisher_, shortcutParameters_.get());
    hooks_.widgets = rootWidgets_.get();
  }
  // The widgets' queued actions are applied by the window's launch work, to
  // the store it shows, before its first frame.
  if (!stores_->failedToOpen().contains(false)) {
    // Runs once the event loop has started.
    scheduler_.after(0, [health = hooks_.health] { health->ensureHealthSource(); });
  }

  reducedMotion_ = std::make_unique<PortalReducedMotion>();
  ReducedMotion::installShared(reducedMotion_.get());
  accessibilityRelay_ = std::make_unique<AtSpiStateRelay>();
  AppearanceStore::installShared(settings_);
  theme_ = std::make_unique<AppTheme>(settings_, AppearanceStore::shared(),
                                      std::make_unique<PortalColorSchemeSource>());
  window_ = std::make_unique<MainWindow>(*services_, *stores_, hooks_);
}

QueltoApp::~QueltoApp() {
  // The window's content uses the services and stores below.
  window_.reset();
  theme_.reset();
  ReducedMotion::installShared(nullptr);
  // The environment reads settings_, which end with this object.
  installLanguageEnvironment(previousLanguage_);
  restoreLanguageBundle(previousBundle_);
}

void QueltoApp::openLink(const QString& url) { window_->openLink(url); }

std::string QueltoApp::runCommandLine(std::string_view line) {
  const std::optional<CommandRequest> request = decodeCommandRequest(line);
  if (!request) return encodeCommandResponse({CommandResponse::Kind::error, localized("Malformed command"), {}, {}});
  CommandServices command{*stores_, *services_, *widgetPublisher_, *timers_, appGroupContainerURL()};
  return encodeCommandResponse(performCommand(command, *request));
}

void QueltoApp::startNotificationAgent(const std::filesystem::path& agent,
                                       const std::optional<std::filesystem::path>& autostartFile) {
  localNotifications_->setAutostartFile(autostartFile);
  (void)installNotificationAgent(agent, dataFolder_, autostartFile);
}

}  // namespace quelto
