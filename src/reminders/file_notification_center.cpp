/*
 * Keeps pending notifications as a JSON list in one file. Each change loads the whole list, edits
 * it and stores it back. Between beginChanges() and the matching endChanges(), loads and stores
 * work on a copy in memory, and the outermost end writes it once.
 */
#include "reminders/file_notification_center.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "domain/text_length.h"
#include "platform/file_io.h"
#include "platform/file_locations.h"

namespace quelto {

std::filesystem::path pendingNotificationsFile(const FileLocations& locations) {
  return locations.root() / "pending-notifications.json";
}

std::string encodePendingNotifications(const std::vector<PendingNotification>& requests) {
  // Made an array explicitly, so an empty list is written as [] and not as null, which decoding
  // rejects.
  nlohmann::json list = nlohmann::json::array();
  for (const auto& request : requests) {
    list.push_back(nlohmann::json{{"identifier", request.identifier},
                    {"fireTime", request.fireTime.seconds},
                    {"title", request.title},
                    {"body", request.body}});
  }
  return nlohmann::json{{"requests", std::move(list)}}.dump();
}

std::optional<std::vector<PendingNotification>> decodePendingNotifications(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which fails the object check
  // below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("requests") || !json["requests"].is_array()) return std::nullopt;
  std::vector<PendingNotification> requests;
  for (const auto& entry : json["requests"]) {
    // One malformed entry rejects the whole list; no partial list is returned.
    if (!entry.is_object()) return std::nullopt;
    const auto identifier = entry.find("identifier");
    const auto fireTime = entry.find("fireTime");
    const auto title = entry.find("title");
    const auto body = entry.find("body");
    if (identifier == entry.end() || !identifier->is_string() || fireTime == entry.end() ||
        !fireTime->is_number() || title == entry.end() || !title->is_string() || body == entry.end() ||
        !body->is_string()) {
      return std::nullopt;
    }
    const double time = fireTime->get<double>();
    if (!std::isfinite(time)) return std::nullopt;
    requests.push_back({identifier->get<std::string>(), Instant(time), title->get<std::string>(), body->get<std::string>()});
  }
  return requests;
}

FileNotificationCenter::FileNotificationCenter(std::filesystem::path file) : file_(std::move(file)) {}

// Inside a group the copy in memory answers, so earlier changes of the group are seen. A file that
// cannot be read or decoded counts as an empty list.
std::vector<PendingNotification> FileNotificationCenter::load() const {
  if (grouped_) return *grouped_;
  const FileContents contents = readFile(file_, kMaxNotificationFileBytes);
  if (!contents.ok()) return {};
  return decodePendingNotifications(contents.text).value_or(std::vector<PendingNotification>{});
}

// Inside a group, true means only that the list is held in memory; nothing has reached the disk
// yet.
bool FileNotificationCenter::store(std::vector<PendingNotification> requests) {
  if (groupDepth_ > 0) {
    grouped_ = std::move(requests);
    return true;
  }
  if (!ensureFolder(file_.parent_path()).ok()) return false;
  return writeFileAtomically(file_, encodePendingNotifications(requests)).ok();
}

// Replaces a held request with the same identifier and puts the new one last: adding a to [a, b]
// gives [b, a]. A non-finite time is refused because JSON would write it as null, which decoding
// rejects.
bool FileNotificationCenter::add(const PendingNotification& request) {
  // A request whose texts JSON cannot carry would damage the whole file.
  if (!std::isfinite(request.fireTime.seconds)) return false;
  // dump() throws on invalid UTF-8; tried here, that becomes false before store() encodes the
  // list, where nothing catches it.
  try {
    (void)nlohmann::json(request.title).dump();
    (void)nlohmann::json(request.body).dump();
    (void)nlohmann::json(request.identifier).dump();
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  // A desktop shows a notification in a few lines: a name longer than any
  // that can be typed now (stored before there was a limit) is elided, and a
  // body naming several such is held to a few names' length.
  constexpr std::size_t kMaxBodyLength = 4 * kMaxTitleLength + 200;
  PendingNotification shown = request;
  shown.title = elidedText(request.title);
  shown.body = elidedText(request.body, kMaxBodyLength);
  std::vector<PendingNotification> requests = load();
  std::erase_if(requests, [&](const auto& held) { return held.identifier == request.identifier; });
  requests.push_back(std::move(shown));
  return store(std::move(requests));
}

std::vector<PendingNotification> FileNotificationCenter::pendingRequests() const { return load(); }

void FileNotificationCenter::removePending(const std::vector<std::string>& identifiers) {
  std::vector<PendingNotification> requests = load();
  const auto removed = std::erase_if(requests, [&](const auto& held) {
    return std::find(identifiers.begin(), identifiers.end(), held.identifier) != identifiers.end();
  });
  // When no identifier matched, the file is left untouched.
  if (removed > 0) (void)store(std::move(requests));
}

void FileNotificationCenter::removeAllPending() { (void)store({}); }

void FileNotificationCenter::beginChanges() {
  // Only the outermost begin takes the copy; nested ones just raise the depth.
  if (groupDepth_++ == 0) grouped_ = load();
}

void FileNotificationCenter::endChanges() {
  // An end without a begin is ignored. With two begins, the first end lowers the depth from 2 to 1
  // and returns; the second goes on to write.
  if (groupDepth_ == 0 || --groupDepth_ > 0) return;
  std::vector<PendingNotification> requests = std::move(*grouped_);
  // The depth is already 0 here, so the store below goes to the file, and later loads read it
  // again.
  grouped_.reset();
  (void)store(std::move(requests));
}

}  // namespace quelto
