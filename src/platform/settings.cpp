#include "platform/settings.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base64.h"
#include "platform/json_integer.h"

namespace quelto {
namespace {

using nlohmann::json;

// Bytes are an object with one member, so that text and data stay apart in
// the file: {"base64": "AAEC"}.
constexpr const char* kBytesMember = "base64";

template <typename T>
std::optional<T> decode(const json& value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return jsonInteger(value);
  } else if constexpr (std::is_same_v<T, double>) {
    if (value.is_number()) return value.get<double>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) return value.get<std::string>();
  } else if constexpr (std::is_same_v<T, SettingBytes>) {
    if (value.is_object() && value.size() == 1 && value.contains(kBytesMember) && value[kBytesMember].is_string()) {
      return decodeBase64(value[kBytesMember].get_ref<const std::string&>());
    }
  } else {
    if (!value.is_array()) return std::nullopt;
    T list;
    list.reserve(value.size());
    for (const auto& element : value) {
      auto item = decode<typename T::value_type>(element);
      if (!item) return std::nullopt;
      list.push_back(std::move(*item));
    }
    return list;
  }
  return std::nullopt;
}

template <typename T>
json encode(const T& value) {
  if constexpr (std::is_same_v<T, SettingBytes>) {
    return json::object({{kBytesMember, encodeBase64(value)}});
  } else {
    return json(value);
  }
}

// Exact comparison: json's own == holds 1 and 1.0 equal, but an integer key
// must not keep a stored 1.0, which it would read as its default.
bool sameStoredValue(const json& a, const json& b) { return a.dump() == b.dump(); }

// The settings whose changes could not be written since the last write that
// got through, for each live Settings object: a setting rewritten on every
// tick while the disk refuses it is reported once. Kept beside the objects
// rather than in them so that the class's layout, which nearly every source
// of the program sees, stays as it is. Main thread only, as Settings is.
std::map<const Settings*, std::set<std::string, std::less<>>>& failingNames() {
  static std::map<const Settings*, std::set<std::string, std::less<>>> names;
  return names;
}

// Whether the write that followed a change of `name` is a failure to report:
// the first for that setting since a write got through.
bool firstFailure(const Settings* settings, std::string_view name, const WriteResult& result) {
  auto& names = failingNames();
  if (result.ok()) {
    names.erase(settings);
    return false;
  }
  return names[settings].emplace(name).second;
}

}  // namespace

Settings::Settings() : values_(std::make_unique<json>(json::object())) {}

Settings::~Settings() { failingNames().erase(this); }

template <SettingType T>
std::optional<T> Settings::find(const SettingKey<T>& key) const {
  const auto found = values_->find(key.name);
  if (found == values_->end()) return std::nullopt;
  return decode<T>(*found);
}

template <SettingType T>
WriteResult Settings::set(const SettingKey<T>& key, const std::type_identity_t<T>& value) {
  if constexpr (std::is_same_v<T, double>) {
    if (!std::isfinite(value)) return WriteResult::failure("setting " + key.name + ": not a finite number");
  }
  return store(key.name, encode(value));
}

bool Settings::contains(std::string_view name) const { return values_->contains(name); }

WriteResult Settings::remove(std::string_view name) {
  const auto found = values_->find(name);
  if (found == values_->end()) return WriteResult::success();
  values_->erase(found);
  auto result = saveValues();
  if (firstFailure(this, name, result)) writeFailed_.emit({});
  changed_.emit(name);
  return result;
}

Subscription Settings::observe(std::string name, std::function<void()> onChange) {
  return changed_.connect(std::move(name), std::move(onChange));
}

Subscription Settings::observeWriteFailure(std::function<void()> onFailure) {
  return writeFailed_.connect({}, std::move(onFailure));
}

void Settings::replaceValues(json values) { *values_ = std::move(values); }

WriteResult Settings::saveValues() { return save(*values_); }

WriteResult Settings::store(std::string_view name, json value) {
  try {
    // JSON text must be UTF-8; finding out now keeps a value that could
    // never be saved out of memory too.
    (void)value.dump();
  } catch (const json::type_error&) {
    return WriteResult::failure("setting " + std::string(name) + ": text is not UTF-8");
  }
  const auto found = values_->find(name);
  if (found != values_->end() && sameStoredValue(*found, value)) return WriteResult::success();
  (*values_)[std::string(name)] = std::move(value);
  auto result = saveValues();
  if (firstFailure(this, name, result)) writeFailed_.emit({});
  changed_.emit(name);
  return result;
}

#define QUELTO_SETTING_TYPE(T)                                                 \
  template std::optional<T> Settings::find<T>(const SettingKey<T>&) const; \
  template WriteResult Settings::set<T>(const SettingKey<T>&, const std::type_identity_t<T>&);
QUELTO_SETTING_TYPE(bool)
QUELTO_SETTING_TYPE(std::int64_t)
QUELTO_SETTING_TYPE(double)
QUELTO_SETTING_TYPE(std::string)
QUELTO_SETTING_TYPE(SettingBytes)
QUELTO_SETTING_TYPE(std::vector<std::string>)
QUELTO_SETTING_TYPE(std::vector<std::int64_t>)
#undef QUELTO_SETTING_TYPE

}  // namespace quelto
