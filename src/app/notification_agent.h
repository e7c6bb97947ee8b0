#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "operations/local_notification_center.h"
#include "reminders/file_notification_center.h"

namespace quelto {

// The desktop session's autostart entry that starts the delivery agent
// `agent` for the data folder `dataFolder` (Exec quoted by the desktop-entry
// rules, so any path survives).
std::string notificationAgentAutostartEntry(const std::filesystem::path& agent,
                                            const std::filesystem::path& dataFolder);

// "$XDG_CONFIG_HOME/autostart/quelto-notify.desktop" (default ~/.config).
std::filesystem::path notificationAgentAutostartFile();

// Writes the autostart entry at `autostartFile` (atomically, creating the
// folder; none: no entry, for a data folder that is not the person's own)
// and starts the agent detached, its standard input and output on
// /dev/null: it outlives the program, and a reader of the program's output
// must not wait for it. An agent already running for the folder exits at
// once. Returns false when the agent program is missing or the entry could
// not be written; reminders then wait until the agent next runs.
bool installNotificationAgent(const std::filesystem::path& agent, const std::filesystem::path& dataFolder,
                              const std::optional<std::filesystem::path>& autostartFile);

// The application's local notifications: the pending requests in the data
// folder's file, which the agent delivers. Withdrawing every request (the
// deletion of all data) also removes the agent's autostart entry.
class DesktopNotificationCenter final : public LocalNotificationCenter {
 public:
  explicit DesktopNotificationCenter(std::filesystem::path pendingFile);

  // The entry removeAllPending() deletes; none: nothing to delete.
  void setAutostartFile(std::optional<std::filesystem::path> file) { autostartFile_ = std::move(file); }

  bool add(const PendingNotification& request) override { return file_.add(request); }
  std::vector<PendingNotification> pendingRequests() const override { return file_.pendingRequests(); }
  void removePending(const std::vector<std::string>& identifiers) override { file_.removePending(identifiers); }
  void removeAllPending() override;
  void beginChanges() override { file_.beginChanges(); }
  void endChanges() override { file_.endChanges(); }

 private:
  FileNotificationCenter file_;
  std::optional<std::filesystem::path> autostartFile_;
};

}  // namespace quelto
