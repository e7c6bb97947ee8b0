#include "app/notification_agent.h"

#include <system_error>
#include <utility>

#include <fcntl.h>
#include <linux/close_range.h>
#include <unistd.h>

#include <cstdlib>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "domain/localization.h"
#include "platform/file_io.h"

namespace quelto {

namespace {

// One argument of a desktop entry's Exec key: quoted, with the characters
// the quoting reserves escaped, and "%" doubled because field codes use it.
std::string execArgument(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Quoting escapes the reserved character with a backslash, and the key's
    // string escaping doubles every backslash, the quoting's and a path's own.
    if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
    if (c == '\\') quoted += "\\\\\\";
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string notificationAgentAutostartEntry(const std::filesystem::path& agent,
                                            const std::filesystem::path& dataFolder) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" +
         localized("Квелто: напоминания") +
         "\n"
         "Exec=" +
         execArgument(agent.string()) + " --data " + execArgument(dataFolder.string()) +
         "\n"
         "Terminal=false\n"
         "NoDisplay=true\n"
         "X-GNOME-Autostart-enabled=true\n";
}

std::filesystem::path notificationAgentAutostartFile() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return std::filesystem::path(config.toStdString()) / "autostart" / "quelto-notify.desktop";
}

bool installNotificationAgent(const std::filesystem::path& agent, const std::filesystem::path& dataFolder,
                              const std::optional<std::filesystem::path>& autostartFile) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(agent, error)) return false;
  const bool written =
      !autostartFile || (ensureFolder(autostartFile->parent_path()).ok() &&
                         writeFileAtomically(*autostartFile, notificationAgentAutostartEntry(agent, dataFolder)).ok());
  QProcess process;
  process.setProgram(QString::fromStdString(agent.string()));
  process.setArguments({QStringLiteral("--data"), QString::fromStdString(dataFolder.string())});
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  // The agent outlives the window: whatever descriptors the window inherited
  // or opened without close-on-exec (a terminal, a pipe of whoever started
  // it, a store file) must not stay open in it. A detached start runs no
  // child modifier, so every descriptor above the standard streams is
  // marked close-on-exec here; no child of the program needs one.
  if (::close_range(3, ~0u, CLOSE_RANGE_CLOEXEC) != 0) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
      const int fd = std::atoi(entry.path().filename().c_str());
      if (fd > 2) ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    }
  }
  const bool started = process.startDetached();
  return written && started;
}

DesktopNotificationCenter::DesktopNotificationCenter(std::filesystem::path pendingFile)
    : file_(std::move(pendingFile)) {}

void DesktopNotificationCenter::removeAllPending() {
  file_.removeAllPending();
  if (autostartFile_) {
    std::error_code error;
    std::filesystem::remove(*autostartFile_, error);
  }
}

}  // namespace quelto
