/*
 * Decides what one wake of the delivery agent shows, and converts the list of handled requests to
 * and from JSON text. planDeliveryRound keeps no state: it compares the pending requests with the
 * handled list and the given time, and returns both the requests to show and the next handled
 * list. That list has to be encoded and decoded again for the next wake, since it is what stops a
 * request from showing twice.
 */
#include "reminders/notification_delivery.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/file_locations.h"

namespace quelto {

std::filesystem::path handledNotificationsFile(const FileLocations& locations) {
  return locations.root() / "handled-notifications.json";
}

std::string encodeHandledNotifications(const std::vector<HandledNotification>& handled) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& entry : handled) list.push_back(nlohmann::json{{"identifier", entry.identifier}, {"fireTime", entry.fireTime.seconds}});
  // Invalid UTF-8 in an identifier is replaced instead of making dump throw.
  return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<HandledNotification> decodeHandledNotifications(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_array()) return {};
  std::vector<HandledNotification> handled;
  for (const auto& entry : json) {
    // One malformed entry discards the whole list, including the entries already read.
    if (!entry.is_object()) return {};
    const auto identifier = entry.find("identifier");
    const auto fireTime = entry.find("fireTime");
    if (identifier == entry.end() || !identifier->is_string() || fireTime == entry.end() || !fireTime->is_number()) {
      return {};
    }
    handled.push_back({identifier->get<std::string>(), Instant(fireTime->get<double>())});
  }
  return handled;
}

DeliveryRound planDeliveryRound(const std::vector<PendingNotification>& pending,
                                const std::vector<HandledNotification>& handled, Instant now) {
  auto isHandled = [&](const PendingNotification& request) {
    return std::find(handled.begin(), handled.end(), HandledNotification{request.identifier, request.fireTime}) !=
           handled.end();
  };

  DeliveryRound round;
  std::vector<PendingNotification> late;
  for (const auto& request : pending) {
    const HandledNotification key{request.identifier, request.fireTime};
    if (isHandled(request)) {
      // Only keys still pending are carried over, so the list shrinks as requests leave the
      // pending file.
      round.handled.push_back(key);
      continue;
    }
    if (request.fireTime > now) {
      if (!round.nextFireTime || request.fireTime < *round.nextFireTime) round.nextFireTime = request.fireTime;
      continue;
    }
    // Recorded before the lateness is judged, so a dropped request counts as handled too.
    round.handled.push_back(key);
    const double lateness = now - request.fireTime;
    if (lateness <= kOnTimeSlackSeconds) {
      round.show.push_back(request);
    } else if (lateness <= kCatchUpLimitSeconds) {
      late.push_back(request);
    }
  }
  if (round.show.empty() && !late.empty()) {
    // With requests 90 s and 300 s late, only the first shows; both are already in the handled
    // list.
    round.show.push_back(*std::max_element(late.begin(), late.end(), [](const auto& a, const auto& b) {
      return a.fireTime < b.fireTime;
    }));
  }
  std::stable_sort(round.show.begin(), round.show.end(),
                   [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
  return round;
}

}  // namespace quelto
