/*
 * Runs a loop of single wakes: each reads the pending and handled files, plans a round, records
 * it, shows what is due and sets the timer for the next. File changes and the timer lead to the
 * same wake(), which holds no requests in memory and so may run at any moment, however often.
 */
#include "app/notify/notify_agent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QString>

#include "platform/file_io.h"
#include "reminders/file_notification_center.h"
#include "reminders/notification_delivery.h"

namespace quelto {

NotifyAgent::NotifyAgent(std::filesystem::path pendingFile, std::filesystem::path handledFile,
                         std::function<std::string()> appName, QObject* parent)
    : QObject(parent),
      pendingFile_(std::move(pendingFile)),
      handledFile_(std::move(handledFile)),
      appName_(std::move(appName)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &NotifyAgent::wake);
  // The application replaces the file by renaming a new one over it, which
  // ends a watch on the file itself: watch its folder too and re-add it.
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &NotifyAgent::wake);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &NotifyAgent::wake);
  // Only the watches are set here; the timer first starts in wake(), which the owner has to call
  // once.
  watch();
}

void NotifyAgent::watch() {
  const QString folder = QString::fromStdString(pendingFile_.parent_path().string());
  const QString file = QString::fromStdString(pendingFile_.string());
  if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
  // The file may not exist yet; the folder's watch then reports its creation, and the wake that
  // follows adds it.
  if (!watcher_.files().contains(file) && std::filesystem::exists(pendingFile_)) watcher_.addPath(file);
}

void NotifyAgent::wake() {
  watch();
  const FileContents pendingText = readFile(pendingFile_, kMaxNotificationFileBytes);
  const std::vector<PendingNotification> pending =
      pendingText.ok() ? decodePendingNotifications(pendingText.text).value_or(std::vector<PendingNotification>{})
                       : std::vector<PendingNotification>{};
  const FileContents handledText = readFile(handledFile_, kMaxNotificationFileBytes);
  const std::vector<HandledNotification> handled =
      handledText.ok() ? decodeHandledNotifications(handledText.text) : std::vector<HandledNotification>{};

  const Instant now = clock_.now();
  // The record is written only if the round changed it: in a watched folder, a write on every wake
  // would cause the next wake without end.
  const DeliveryRound round = planDeliveryRound(pending, handled, now);
  // Recorded before showing: a crash in between loses a notice rather than repeating it.
  if (round.handled != handled) (void)writeFileAtomically(handledFile_, encodeHandledNotifications(round.handled));
  if (!round.show.empty()) {
    const QString appName = QString::fromStdString(appName_());
    for (const auto& request : round.show) {
      (void)notifier_.show(appName, QString::fromStdString(request.title), QString::fromStdString(request.body));
    }
  }

  int sleepMs = kMaxSleepMs;
  if (round.nextFireTime) {
    // Rounded up so that the timer does not fire just before the due time: 0.2504 s gives 251 ms.
    // The clamp turns an overdue time into 0 and five minutes into 60000.
    const double untilNext = std::ceil((*round.nextFireTime - now) * 1000.0);
    sleepMs = static_cast<int>(std::clamp(untilNext, 0.0, static_cast<double>(kMaxSleepMs)));
  }
  timer_.start(sleepMs);
}

}  // namespace quelto
