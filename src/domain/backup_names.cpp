#include "domain/backup_names.h"

#include <algorithm>
#include <string>

namespace quelto {

void sortBackupsNewestFirst(std::vector<std::filesystem::path>& files) {
  // Backup names carry their time stamp, so the greatest name is the newest.
  std::stable_sort(files.begin(), files.end(), [](const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.filename().string() > b.filename().string();
  });
}

}  // namespace quelto
