/*
 * Keeps texts and lists in two separate maps behind one mutex, which every method holds for its
 * whole body. Writers clear the key from the other map before storing, so a key is never in both,
 * and readers look only in the map of their own type.
 */
#include "domain/string_settings_store.h"

namespace quelto {

std::optional<std::string> InMemoryStringSettingsStore::string(std::string_view key) const {
  std::lock_guard lock(mutex_);
  const auto it = strings_.find(key);
  if (it == strings_.end()) return std::nullopt;
  // The copy is made before the lock is released, so later writes cannot change it.
  return it->second;
}

std::optional<std::vector<std::string>> InMemoryStringSettingsStore::stringList(std::string_view key) const {
  std::lock_guard lock(mutex_);
  const auto it = lists_.find(key);
  if (it == lists_.end()) return std::nullopt;
  return it->second;
}

// A key holds one value: writing one type drops a value of the other.
void InMemoryStringSettingsStore::setString(std::string_view key, const std::string& value) {
  std::lock_guard lock(mutex_);
  if (const auto it = lists_.find(key); it != lists_.end()) lists_.erase(it);
  strings_.insert_or_assign(std::string(key), value);
}

void InMemoryStringSettingsStore::setStringList(std::string_view key, const std::vector<std::string>& value) {
  std::lock_guard lock(mutex_);
  if (const auto it = strings_.find(key); it != strings_.end()) strings_.erase(it);
  lists_.insert_or_assign(std::string(key), value);
}

void InMemoryStringSettingsStore::remove(std::string_view key) {
  std::lock_guard lock(mutex_);
  // The transparent comparator lets `find` take the view without building a string; the iterator
  // then does the erasing.
  if (const auto it = strings_.find(key); it != strings_.end()) strings_.erase(it);
  if (const auto it = lists_.find(key); it != lists_.end()) lists_.erase(it);
}

}  // namespace quelto
