/*
 * Hands out the process-wide sync state and gathers safety copies from a folder. The name filter
 * runs before the sort, so unrelated files do not reach the result.
 */
#include "store/cloud_sync.h"

#include <system_error>

#include "domain/backup_names.h"

namespace quelto {

// The static local is built on the first call, and every later call returns that same object.
CloudSync& CloudSync::shared() {
  static CloudSync instance;
  return instance;
}

PhoneSync& PhoneSync::shared() {
  static PhoneSync instance;
  return instance;
}

std::vector<std::filesystem::path> listPreSyncCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> copies;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return copies;
  for (std::filesystem::directory_iterator end; entries != end; entries.increment(error)) {
    if (error) return {};
    const std::filesystem::path& path = entries->path();
    // Both tests must hold, and both are case-sensitive: a matching name that ends in ".JSON" is
    // left out.
    if (path.filename().string().starts_with("Tovi-before-iCloud-") && path.extension() == ".json") {
      copies.push_back(path);
    }
  }
  sortBackupsNewestFirst(copies);
  return copies;
}

}  // namespace quelto
