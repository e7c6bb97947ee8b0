#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/instant.h"
#include "operations/local_notification_center.h"

namespace quelto {

class FileLocations;

// A request the delivery agent has dealt with (shown or dropped): the same
// identifier planned for another time is a new request.
struct HandledNotification {
  std::string identifier;
  Instant fireTime;

  friend bool operator==(const HandledNotification&, const HandledNotification&) = default;
};

// The agent's own file of handled requests (only the agent writes it, only
// the application writes the pending file, so neither overwrites the other).
std::filesystem::path handledNotificationsFile(const FileLocations& locations);
std::string encodeHandledNotifications(const std::vector<HandledNotification>& handled);
// Outside input: a damaged file reads as none handled.
std::vector<HandledNotification> decodeHandledNotifications(std::string_view text);

// What one wake of the agent does.
struct DeliveryRound {
  // To show now, in fire-time order.
  std::vector<PendingNotification> show;
  // The handled list to keep: this round's due requests and the earlier
  // handled ones that are still pending.
  std::vector<HandledNotification> handled;
  // The earliest fire time still ahead; none when nothing waits.
  std::optional<Instant> nextFireTime;
};

// A request this late or less is on time: all such are shown.
inline constexpr double kOnTimeSlackSeconds = 60;
// A request later than this is dropped unseen.
inline constexpr double kCatchUpLimitSeconds = 600;

// Decides a wake at `now`: every due request not yet handled is handled
// once. On-time requests are all shown; after a suspended machine or a
// login, the late ones (up to 10 minutes) come as one, the latest of them,
// and only when nothing on time is shown; older ones are dropped.
DeliveryRound planDeliveryRound(const std::vector<PendingNotification>& pending,
                                const std::vector<HandledNotification>& handled, Instant now);

}  // namespace quelto
