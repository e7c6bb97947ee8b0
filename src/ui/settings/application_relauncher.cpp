#include "ui/settings/application_relauncher.h"

#include <utility>

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

namespace quelto {

bool ApplicationRelauncher::launchDetached() {
  return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                 {QString::fromLatin1(kRelaunchedArgument)});
}

void ApplicationRelauncher::quitSoon() {
  QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

ApplicationRelauncher::ApplicationRelauncher(Launcher launch, Quitter quit)
    : launch_(std::move(launch)), quit_(std::move(quit)) {}

bool ApplicationRelauncher::relaunchApplication() const {
  // Quitting without a successor would leave the user with no program at all.
  if (!launch_()) return false;
  quit_();
  return true;
}

}  // namespace quelto
