#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelto {

// The part of a settings store that the interface language needs: texts and
// lists of texts by key. The platform layer adapts its settings to it; tests
// use `InMemoryStringSettingsStore`.
class StringSettingsStore {
 public:
  virtual ~StringSettingsStore() = default;

  // The text stored under `key`; none when absent or not a text.
  virtual std::optional<std::string> string(std::string_view key) const = 0;
  // The list of texts stored under `key`; none when absent or not such a list.
  virtual std::optional<std::vector<std::string>> stringList(std::string_view key) const = 0;
  virtual void setString(std::string_view key, const std::string& value) = 0;
  virtual void setStringList(std::string_view key, const std::vector<std::string>& value) = 0;
  // Removes the value of `key`, whatever its type; nothing happens when absent.
  virtual void remove(std::string_view key) = 0;
};

// A settings store kept in memory only; safe to use from several threads.
class InMemoryStringSettingsStore : public StringSettingsStore {
 public:
  std::optional<std::string> string(std::string_view key) const override;
  std::optional<std::vector<std::string>> stringList(std::string_view key) const override;
  void setString(std::string_view key, const std::string& value) override;
  void setStringList(std::string_view key, const std::vector<std::string>& value) override;
  void remove(std::string_view key) override;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> strings_;
  std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

}  // namespace quelto
