#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include "app/notify/desktop_notifier.h"
#include "platform/clock.h"

namespace quelto {

// The reminder delivery agent: watches the pending-requests file of one
// data folder and shows each request through the desktop's notification
// service when it falls due, also while the application is closed.
//
// It sleeps until the next fire time but wakes at least once a minute, so a
// changed clock or a suspended machine is noticed; what it has shown or
// dropped it records in its own file, so nothing shows twice, also across
// restarts.
class NotifyAgent : public QObject {
  Q_OBJECT
 public:
  // The longest sleep between two looks at the clock.
  static constexpr int kMaxSleepMs = 60'000;

  // `appName` gives the program's name in the interface language; it is
  // asked before each round that shows something, as the language may have
  // changed since the last.
  NotifyAgent(std::filesystem::path pendingFile, std::filesystem::path handledFile,
              std::function<std::string()> appName, QObject* parent = nullptr);

  // Delivers what is due now and sets the next wake.
  void wake();

 private:
  void watch();

  std::filesystem::path pendingFile_;
  std::filesystem::path handledFile_;
  std::function<std::string()> appName_;
  SystemClock clock_;
  DesktopNotifier notifier_;
  QTimer timer_;
  QFileSystemWatcher watcher_;
};

}  // namespace quelto
