#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operations/local_notification_center.h"

namespace quelto {

class FileLocations;

// The file of the data folder that holds the pending requests: written by
// the application, read by the delivery agent.
std::filesystem::path pendingNotificationsFile(const FileLocations& locations);
// The largest pending-requests (or delivered-requests) file read; a larger
// one reads as no requests, like a damaged one.
inline constexpr std::uintmax_t kMaxNotificationFileBytes = 16u << 20;

// The pending requests as the file holds them:
//   {"requests":[{"identifier":"habit-…","fireTime":787000000,"title":"…","body":"…"}]}
std::string encodePendingNotifications(const std::vector<PendingNotification>& requests);
// Reads the file's text as outside input: none for anything that is not
// that form exactly (a missing or mistyped key, a fire time that is not a
// finite number); unknown keys are ignored.
std::optional<std::vector<PendingNotification>> decodePendingNotifications(std::string_view text);

// The pending requests kept in one file, written atomically after each
// change (or once at the end of a group of changes). A missing or damaged
// file reads as no requests. The delivery agent delivers them; this side
// never delivers. Main thread only.
class FileNotificationCenter final : public LocalNotificationCenter {
 public:
  explicit FileNotificationCenter(std::filesystem::path file);

  bool add(const PendingNotification& request) override;
  std::vector<PendingNotification> pendingRequests() const override;
  void removePending(const std::vector<std::string>& identifiers) override;
  void removeAllPending() override;
  void beginChanges() override;
  void endChanges() override;

 private:
  std::vector<PendingNotification> load() const;
  // Writes `requests` now, or at the end of the open group.
  bool store(std::vector<PendingNotification> requests);

  std::filesystem::path file_;
  int groupDepth_ = 0;
  // The table while a group is open.
  std::optional<std::vector<PendingNotification>> grouped_;
};

}  // namespace quelto
