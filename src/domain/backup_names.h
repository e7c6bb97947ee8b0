#pragma once

#include <filesystem>
#include <vector>

namespace quelto {

// Sorts backup files newest first: by file name (the last path component),
// greatest first in byte order. Stable: files with equal names keep their
// order. Reads nothing from the file system.
void sortBackupsNewestFirst(std::vector<std::filesystem::path>& files);

}  // namespace quelto
