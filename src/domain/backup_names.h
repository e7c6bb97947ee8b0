#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "domain/instant.h"

namespace quelto {

// Sorts backup files newest first: by file name (the last path component),
// greatest first in byte order. Stable: files with equal names keep their
// order. Reads nothing from the file system.
void sortBackupsNewestFirst(std::vector<std::filesystem::path>& files);

// The time stamp of a backup file's name: `moment` on the clocks of the zone
// (empty: the system's own zone, never the program's zone setting) as
// "yyyy-MM-dd-HHmmss" with Western digits, 17 characters for the years
// 1000–9999 ("2026-03-09-091324").
std::string backupTimeStamp(Instant moment, std::string_view timeZoneId = {});

}  // namespace quelto
