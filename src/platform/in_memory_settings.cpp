/*
 * Counts each save and reports success, without storing the values.
 */
#include "platform/in_memory_settings.h"

namespace quelto {

WriteResult InMemorySettings::save(const nlohmann::json&) {
  ++saveCount_;
  return WriteResult::success();
}

}  // namespace quelto
