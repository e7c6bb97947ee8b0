#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "domain/local_date.h"

namespace quelto::test {

// What a calendar application must read from one exported file.
struct CalendarExpectation {
  std::string name;
  std::filesystem::path file;
  bool event = false;
  bool todo = false;
  // The day and time the sheet showed; no minutes: all-day.
  LocalDate day;
  std::optional<std::int64_t> minutes;
  // The zone the times name ("UTC": written in UTC); the moment meant is
  // the day and time in that zone.
  std::string zone;
  std::string title;
  std::string notes;
  // "", "WEEKLY", "MONTHLY" or "YEARLY".
  std::string repeat;
};

// The python3 that has the icalendar package (Debian's python3-icalendar);
// empty when there is none.
std::string icalendarPython();

// Reads every file with the icalendar package (tests/reminders/
// check_calendar_export.py) and compares it with its expectation: empty
// when all agree, else what differs first.
std::string calendarReaderComplaint(const std::string& python, const std::vector<CalendarExpectation>& expected);

}  // namespace quelto::test
