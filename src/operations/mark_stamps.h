#pragma once

#include <memory>
#include <string>

#include "domain/mark_version.h"
#include "platform/settings.h"

namespace quelto {

class DataServices;
class MarkClock;
class ModelContext;

// This device's identifier in change stamps: "mac-" + an upper-case UUID,
// created once and never changed (deleting all data keeps it).
inline const SettingKey<std::string> kDeviceID{"deviceID", ""};

// The stored device identifier, or a new one ("mac-" + a new UUID) stored
// now when there is none. Any stored text is used as it is. Read anew on
// every call.
std::string loadOrCreateDeviceID(Settings& settings);

// The stamp row of `key` (the first when several exist), or null. Sees
// unsaved rows of the context.
std::shared_ptr<MarkClock> fetchMarkClock(const std::string& key, const ModelContext& context);

// Records `version` as the last change of `key`: updates the key's row, or
// inserts one when there is none. Does not save: the caller saves it
// together with the change it describes.
void writeMarkVersion(const std::string& key, const MarkVersion& version, ModelContext& context);

// Stamps `key` with now and this device's identifier (see writeMarkVersion).
void stampMarkClock(const std::string& key, ModelContext& context, DataServices& services);

}  // namespace quelto
