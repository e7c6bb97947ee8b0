/*
 * Builds a typed key from each name and passes the call on, so type checks, saving and change
 * signals all happen in Settings.
 */
#include "platform/settings_string_store.h"

#include "platform/settings.h"

namespace quelto {

SettingsStringStore::SettingsStringStore(Settings& settings) : settings_(settings) {}

std::optional<std::string> SettingsStringStore::string(std::string_view key) const {
  // The empty default goes unused: find() gives none when the value is missing or not a text.
  return settings_.find(SettingKey<std::string>{std::string(key), {}});
}

std::optional<std::vector<std::string>> SettingsStringStore::stringList(std::string_view key) const {
  // A single element that is not a text makes the whole list read as none.
  return settings_.find(SettingKey<std::vector<std::string>>{std::string(key), {}});
}

void SettingsStringStore::setString(std::string_view key, const std::string& value) {
  (void)settings_.set(SettingKey<std::string>{std::string(key), {}}, value);
}

void SettingsStringStore::setStringList(std::string_view key, const std::vector<std::string>& value) {
  (void)settings_.set(SettingKey<std::vector<std::string>>{std::string(key), {}}, value);
}

void SettingsStringStore::remove(std::string_view key) { (void)settings_.remove(key); }

}  // namespace quelto
