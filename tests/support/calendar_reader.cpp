/*
 * Has calendar files checked by a Python script: the expectations go out as JSON, and the script's
 * exit status and output come back as the complaint. The interpreter passed in should be one that
 * icalendarPython found.
 */
#include "support/calendar_reader.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "support/files.h"

namespace quelto::test {

std::string icalendarPython() {
  // The system's Python carries Debian's package; another python3 may come
  // first on the path.
  for (const char* candidate : {"python3", "/usr/bin/python3"}) {
    // The shell reports 0 only if the interpreter exists and the import works.
    if (std::system((std::string(candidate) + " -c 'import icalendar' >/dev/null 2>&1").c_str()) == 0) return candidate;
  }
  return {};
}

std::string calendarReaderComplaint(const std::string& python, const std::vector<CalendarExpectation>& expected) {
  nlohmann::json cases = nlohmann::json::array();
  for (const CalendarExpectation& e : expected) {
    cases.push_back({{"name", e.name},
                     {"file", e.file.string()},
                     {"event", e.event},
                     {"todo", e.todo},
                     {"day", e.day.text()},
                     {"minutes", e.minutes ? nlohmann::json(*e.minutes) : nlohmann::json()},
                     {"zone", e.zone},
                     {"title", e.title},
                     {"notes", e.notes},
                     {"repeat", e.repeat}});
  }
  // Must outlive the script, which reads its list from here.
  const TempFolder folder;
  const auto list = folder.path() / "expected.json";
  writeText(list, cases.dump());
  const std::string command =
      python + " " QUELTO_SOURCE_DIR "/tests/reminders/check_calendar_export.py '" + list.string() + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return "the reader did not start";
  std::string output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
  // Released first so the pipe is not closed twice; the deleter only serves early exits.
  const int status = ::pclose(pipe.release());
  // An empty complaint means agreement, so a silent failure needs words of its own.
  if (status != 0 && output.empty()) return "the reader failed";
  return status == 0 ? std::string() : output;
}

}  // namespace quelto::test
