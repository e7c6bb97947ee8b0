#include "operations/mark_stamps.h"

#include <optional>

#include "domain/uuid.h"
#include "operations/data_services.h"
#include "store/mark_clock.h"
#include "store/model_context.h"

namespace quelto {

std::string loadOrCreateDeviceID(Settings& settings) {
  if (auto stored = settings.find(kDeviceID)) return *stored;
  std::string created = "mac-" + Uuid::generate().toString();
  // When the settings file cannot be written the identifier still holds for
  // this run; the next run makes a new one.
  settings.set(kDeviceID, created);
  return created;
}

std::shared_ptr<MarkClock> fetchMarkClock(const std::string& key, const ModelContext& context) {
  const auto rows = context.fetchByKey<MarkClock>(key);
  return rows.empty() ? nullptr : rows.front();
}

void writeMarkVersion(const std::string& key, const MarkVersion& version, ModelContext& context) {
  if (auto row = fetchMarkClock(key, context)) {
    row->setUpdatedAt(version.timestamp);
    row->setDeviceID(version.deviceID);
    return;
  }
  context.insert(std::make_shared<MarkClock>(key, version));
}

void stampMarkClock(const std::string& key, ModelContext& context, DataServices& services) {
  // The time first, then the identifier.
  const Instant now = services.now();
  writeMarkVersion(key, MarkVersion{now, loadOrCreateDeviceID(services.settings())}, context);
}

}  // namespace quelto
