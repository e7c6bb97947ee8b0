/*
 * Ignores the path and answers false, so a plain instance declines every file.
 */
#include "platform/calendar_file_opener.h"

namespace quelto {

CalendarFileOpener::~CalendarFileOpener() = default;

bool CalendarFileOpener::open(const std::filesystem::path&) { return false; }

}  // namespace quelto
