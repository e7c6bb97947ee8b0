#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/string_settings_store.h"

namespace quelto {

class Settings;

// Lets the interface language read and write the program's settings: texts
// and lists of texts by key, stored in `settings` with its change signals.
// The interface language is used on the main thread only here, as Settings
// requires. `settings` must outlive the adapter.
class SettingsStringStore final : public StringSettingsStore {
 public:
  explicit SettingsStringStore(Settings& settings);

  std::optional<std::string> string(std::string_view key) const override;
  std::optional<std::vector<std::string>> stringList(std::string_view key) const override;
  // A write that cannot reach the settings file keeps the value for this run.
  void setString(std::string_view key, const std::string& value) override;
  void setStringList(std::string_view key, const std::vector<std::string>& value) override;
  void remove(std::string_view key) override;

 private:
  Settings& settings_;
};

}  // namespace quelto
