#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/keyed_signal.h"
#include "platform/subscription.h"
#include "platform/write_result.h"

namespace quelto {

// Raw data kept in a setting (stored as base64 text).
using SettingBytes = std::vector<std::uint8_t>;

// The types a setting can hold.
template <typename T>
concept SettingType =
    std::same_as<T, bool> || std::same_as<T, std::int64_t> || std::same_as<T, double> || std::same_as<T, std::string> ||
    std::same_as<T, SettingBytes> || std::same_as<T, std::vector<std::string>> ||
    std::same_as<T, std::vector<std::int64_t>>;

// One setting: its stored name, its type and the value read while it is
// absent (or holds a value of another type). Each subsystem declares its
// keys once, next to its code:
//
//   inline const SettingKey<bool> kDemoMode{"demoMode", false};
//   inline const SettingKey<std::string> kAppearance{"appearance", "dark"};
//   inline const SettingKey<std::int64_t> kToviSleepStart{"toviSleepStart", 1380};
template <SettingType T>
struct SettingKey {
  std::string name;
  T defaultValue{};
};

// The user's settings ("user defaults"): typed values by name, with a change
// signal per name. Main thread only.
//
// Reading never fails: a missing value, or one stored with another type,
// reads as the key's default (a double key also reads a stored integer).
// Writing the value a setting already holds writes nothing and signals
// nothing. A write changes the value at once; the returned result says
// whether it also reached the backing file (the value stays changed for
// this run either way).
//
// The file-backed implementation is FileSettings; tests use InMemorySettings.
// Both share all of the logic here and differ only in where values go.
//
//   settings.set(kAppearance, "light");
//   std::string appearance = settings.get(kAppearance);
//   Subscription watch = settings.observe(kAppearance.name, [&] { restyle(); });
class Settings {
 public:
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  virtual ~Settings();

  // The stored value, or the key's default.
  template <SettingType T>
  T get(const SettingKey<T>& key) const {
    auto value = find(key);
    return value ? std::move(*value) : key.defaultValue;
  }

  // The stored value when there is one of the key's type; none otherwise.
  template <SettingType T>
  std::optional<T> find(const SettingKey<T>& key) const;

  // Stores `value`. Fails (changing nothing) for a double that is not
  // finite or text that is not UTF-8, which a JSON file cannot hold; fails
  // (with the value changed) when the file cannot be written.
  template <SettingType T>
  WriteResult set(const SettingKey<T>& key, const std::type_identity_t<T>& value);

  // True when a value of any type is stored under `name`.
  bool contains(std::string_view name) const;
  // Removes the value, so that reads give the default again. Removing an
  // absent setting writes nothing.
  WriteResult remove(std::string_view name);

  // Calls `onChange` after every change of the value stored under `name`:
  // set to a different value, set while absent, removed while present.
  // The handler reads the new value itself.
  [[nodiscard]] Subscription observe(std::string name, std::function<void()> onChange);

  // Calls `onFailure` once per setting whose change could not be kept in the
  // backing file, until a write succeeds again (the value holds this run).
  [[nodiscard]] Subscription observeWriteFailure(std::function<void()> onFailure);

 protected:
  Settings();
  // Replaces every value without signalling; for loading at construction.
  // `values` must be a JSON object.
  void replaceValues(nlohmann::json values);
  // Keeps `values` (a JSON object of every setting) wherever the
  // implementation keeps them. Called after each change.
  virtual WriteResult save(const nlohmann::json& values) = 0;

 private:
  WriteResult store(std::string_view name, nlohmann::json value);
  // Keeps the values; reporting a failure is the caller's.
  WriteResult saveValues();

  std::unique_ptr<nlohmann::json> values_;
  KeyedSignal<> changed_;
  KeyedSignal<> writeFailed_;
};

}  // namespace quelto
