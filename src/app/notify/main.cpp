// quelto-notify: delivers Квелто's reminders while the window is closed.
// Started by the application and by the desktop session's autostart entry;
// a second agent for the same data folder exits at once.
#include <cstdio>
#include <filesystem>
#include <optional>

#include <QCoreApplication>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "app/cmd/command_language.h"
#include "app/notify/notify_agent.h"
#include "domain/localization.h"
#include "platform/file_io.h"
#include "platform/file_locations.h"
#include "reminders/file_notification_center.h"
#include "reminders/notification_delivery.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("quelto-notify"));

  // "--data <folder>" names the data folder (the application passes its own);
  // otherwise it is found as the application finds it.
  std::optional<quelto::FileLocations> locations;
  const QStringList arguments = QCoreApplication::arguments();
  const qsizetype data = arguments.indexOf(QStringLiteral("--data"));
  if (data > 0 && data + 1 < arguments.size()) {
    locations.emplace(arguments[data + 1].toStdString());
  } else {
    locations = quelto::FileLocations::resolve();
  }
  if (!locations) {
    std::fputs("quelto-notify cannot find the data folder: set HOME or QUELTO_HOME.\n", stderr);
    return 1;
  }
  if (!quelto::ensureFolder(locations->root()).ok()) return 1;

  const std::filesystem::path lockFile = locations->root() / "quelto-notify.lock";
  QLockFile lock(QString::fromStdString(lockFile.string()));
  if (!lock.tryLock(0)) return 0;
  // Made with the umask's mode, like every file Qt makes.
  quelto::keepFilePrivate(lockFile);

  // The name is read in the application's language afresh each time: the
  // agent runs for days, the language may change meanwhile.
  const auto appName = [&locations] {
    const quelto::CommandLanguage language(*locations);
    return quelto::localized("Квелто");
  };
  quelto::NotifyAgent agent(quelto::pendingNotificationsFile(*locations), quelto::handledNotificationsFile(*locations),
                            appName);
  QTimer::singleShot(0, &agent, &quelto::NotifyAgent::wake);
  return QCoreApplication::exec();
}
