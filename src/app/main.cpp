#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include "app/cmd/command_language.h"
#include "app/display_presence.h"
#include "app/main_window.h"
#include "app/notification_agent.h"
#include "app/quelto_app.h"
#include "app/single_instance.h"
#include "domain/interface_language.h"
#include "domain/localization.h"
#include "platform/file_locations.h"
#include "platform/store_lock.h"
#include "ui/components/first_frame.h"
#include "ui/components/fonts.h"
#include "ui/settings/application_relauncher.h"

namespace {

// How long a relaunched instance waits for the one it replaces to quit.
constexpr int kRelaunchWaitMs = 10000;
// How long a start waits for a holder of the store that it cannot reach
// (a command running, an instance starting or quitting) to let go.
constexpr int kStoreWaitMs = 5000;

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
  std::fputs((quelto::localizedFormat("Cannot start %@", {frontEnd}) + "\n").c_str(), stderr);
  return 1;
}

// With QUELTO_REPORT_FIRST_FRAME set, the start says on stderr when the
// window's first frame is painted, for timing the start from outside.
class FirstFrameReport : public QObject {
 public:
  static void watch(QWidget& window) {
    if (!qEnvironmentVariableIsSet("QUELTO_REPORT_FIRST_FRAME")) return;
    (void)window.winId();  // the native window, watched before it shows
    window.windowHandle()->installEventFilter(new FirstFrameReport(window.windowHandle()));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed()) return false;
    watched->removeEventFilter(this);
    // Handling the expose paints the frame and hands it to the screen.
    watched->event(event);
    std::fputs("quelto: first frame painted\n", stderr);
    std::fflush(stderr);
    deleteLater();
    return true;
  }

 private:
  using QObject::QObject;
};

}  // namespace

int main(int argc, char** argv) {
  // What the start says before the window exists is said in the interface
  // language, read (never written) from the data folder's settings, or the
  // system's without a data folder. The application installs its own once
  // it starts.
  const std::optional<quelto::FileLocations> locations = quelto::FileLocations::resolve();
  std::optional<quelto::CommandLanguage> startLanguage;
  if (locations) {
    startLanguage.emplace(*locations);
  } else {
    quelto::reloadLanguageBundle();
  }
  const auto say = [](const std::string& line) { std::fputs((line + "\n").c_str(), stderr); };

  if (argc > 1 && std::string(argv[1]) == "cmd") return handOverToCommandFrontEnd(argc, argv);
  if (!quelto::hasDisplay()) {
    std::fputs(quelto::noDisplayMessage().c_str(), stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quelto"));
  quelto::installApplicationFonts();

  const QString link = linkArgument(QApplication::arguments());
  if (!locations) {
    say(quelto::localized("No data folder: set HOME or QUELTO_HOME"));
    return 1;
  }
  // One instance per store: the first start holds the store lock; a later
  // one hands its link to it and ends. A relaunch hands nothing over: the
  // holder is the instance quitting to make room for it, whose lock it waits for.
  const bool relaunched =
      QApplication::arguments().contains(QString::fromLatin1(quelto::ApplicationRelauncher::kRelaunchedArgument));
  const quelto::StoreClaim claim = quelto::claimStores(
      *locations, relaunched ? kRelaunchWaitMs : kStoreWaitMs,
      relaunched ? std::function<quelto::HandOver(const QString&)>()
                 : [&link, &locations](const QString& address) {
                     return quelto::SingleInstance(address, locations->root()).handOff(link)
                                ? quelto::HandOver::done
                                : quelto::HandOver::notReached;
                   });
  if (claim.outcome == quelto::StoreClaim::Outcome::handedOver) return 0;
  if (claim.outcome == quelto::StoreClaim::Outcome::refused) {
    say(quelto::localized("Квелто уже открыто с этими данными, но не отвечает; второе окно не открыто."));
    return 1;
  }
  // A lock that cannot be taken at all keeps the store from opening; the
  // window then says why.
  quelto::SingleInstance instance(quelto::SingleInstance::serverNameFor(locations->root()), locations->root());
  // Listening starts before the long start-up, so a start meanwhile is
  // answered; the lock file tells later starts where.
  if (instance.listen() && claim.lock) (void)claim.lock->setAddress(instance.serverName().toStdString());

  startLanguage.reset();
  quelto::QueltoApp quelto(*locations);
  instance.setCommandHandler([&quelto](const QByteArray& line) {
    return QByteArray::fromStdString(quelto.runCommandLine(line.toStdString()));
  });
  QObject::connect(&instance, &quelto::SingleInstance::linkReceived, &app,
                   [&quelto](const QString& received) { quelto.openLink(received); });
  FirstFrameReport::watch(quelto.window());
  quelto.window().show();
  // The reminder agent (a process of its own) starts once the window shows.
  // The session's entry that starts it at login is written only for the
  // person's own data folder, never for one set aside with QUELTO_HOME.
  const std::optional<std::filesystem::path> autostart =
      locations->isDefaultRoot() ? std::optional(quelto::notificationAgentAutostartFile()) : std::nullopt;
  quelto::runAfterFirstFrame(quelto.window(), [&quelto, autostart] {
    quelto.startNotificationAgent(
        std::filesystem::path(QApplication::applicationDirPath().toStdString()) / "quelto-notify", autostart);
  });
  if (!link.isEmpty()) QTimer::singleShot(0, &app, [&quelto, link] { quelto.openLink(link); });
  const int status = QApplication::exec();
  // The window is closing: a start from now on waits for the store instead.
  instance.close();
  return status;
}
