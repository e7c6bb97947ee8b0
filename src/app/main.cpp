#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include "app/display_presence.h"
#include "app/main_window.h"
#include "app/notification_agent.h"
#include "app/quelto_app.h"
#include "app/single_instance.h"
#include "platform/file_locations.h"
#include "ui/components/first_frame.h"
#include "ui/components/fonts.h"
#include "ui/settings/application_relauncher.h"

namespace {

// How long a relaunched instance waits for the one it replaces to quit.
constexpr int kRelaunchWaitMs = 10000;

// The application link the desktop passed ("quelto %u"); empty when none.
QString linkArgument(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i].startsWith(QStringLiteral("quelto:"))) return arguments[i];
  }
  return {};
}

// `quelto cmd …` runs the command front end that sits beside the program,
// which needs no display. Returns only when it could not be started.
int handOverToCommandFrontEnd(int argc, char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string frontEnd = ((error ? std::filesystem::path(argv[0]) : self).parent_path() / "quelto-cmd").string();
  std::vector<char*> arguments{const_cast<char*>(frontEnd.c_str())};
  for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
  arguments.push_back(nullptr);
  ::execv(frontEnd.c_str(), arguments.data());
  std::fprintf(stderr, "Квелто cannot start %s.\n", frontEnd.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "cmd") return handOverToCommandFrontEnd(argc, argv);
  if (!quelto::hasDisplay()) {
    std::fputs(quelto::kNoDisplayMessage, stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quelto"));
  quelto::installApplicationFonts();

  const QString link = linkArgument(QApplication::arguments());
  quelto::SingleInstance instance(quelto::SingleInstance::defaultServerName());
  // A relaunch would otherwise hand itself over to the instance that is
  // quitting to make room for it, and no window would be left.
  if (QApplication::arguments().contains(QString::fromLatin1(quelto::ApplicationRelauncher::kRelaunchedArgument))) {
    instance.waitUntilAlone(kRelaunchWaitMs);
  }
  if (instance.handOff(link)) return 0;
  instance.listen();

  const std::optional<quelto::FileLocations> locations = quelto::FileLocations::resolve();
  if (!locations) {
    std::fputs("Квелто cannot find a folder for its data: set HOME or QUELTO_HOME.\n", stderr);
    return 1;
  }
  quelto::QueltoApp quelto(*locations);
  instance.setCommandHandler([&quelto](const QByteArray& line) {
    return QByteArray::fromStdString(quelto.runCommandLine(line.toStdString()));
  });
  QObject::connect(&instance, &quelto::SingleInstance::linkReceived, &app,
                   [&quelto](const QString& received) { quelto.openLink(received); });
  quelto.window().show();
  // The reminder agent (a process of its own) starts once the window shows.
  quelto::runAfterFirstFrame(quelto.window(), [&quelto] {
    quelto.startNotificationAgent(
        std::filesystem::path(QApplication::applicationDirPath().toStdString()) / "quelto-notify",
        quelto::notificationAgentAutostartFile());
  });
  if (!link.isEmpty()) QTimer::singleShot(0, &app, [&quelto, link] { quelto.openLink(link); });
  return QApplication::exec();
}
