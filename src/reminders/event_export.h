#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

class CalendarFileOpener;

// Puts a goal into the person's calendar application: one iCalendar file
// (RFC 5545) with a to-do for reminders, an event for the calendar, or both,
// written into the data folder and handed to the desktop.
class EventExport {
 public:
  enum class Target { reminders, calendar, both };
  static constexpr std::array<Target, 3> kAllTargets{Target::reminders, Target::calendar, Target::both};
  enum class Repeat { never, weekly, monthly, yearly };
  static constexpr std::array<Repeat, 4> kAllRepeats{Repeat::never, Repeat::weekly, Repeat::monthly, Repeat::yearly};
  // remindersDenied and calendarDenied never arise here (no access is
  // asked); they stay for the texts.
  enum class Failure { remindersDenied, calendarDenied, notSaved };

  // A day and a time of day (minutes, 0–1439) on the clocks of the export's zone.
  struct WallTime {
    LocalDate day;
    std::int64_t minutes = 0;
  };

  struct Item {
    std::string title;
    // May be empty: then no description is written.
    std::string notes;
    Instant date;
    // Whether the time of day matters; without, the item is all-day.
    bool hasTime = true;
    Repeat repeats = Repeat::never;
    // The day and time as the person typed them. Where the zone's clocks
    // skip that time on that day, `date` is the moment of the change, and
    // the file is written at the typed time, which repetitions keep. None:
    // the day and time `date` shows.
    std::optional<WallTime> typed;
  };

  // How an export ended.
  struct Outcome {
    // Set when nothing was written.
    std::optional<Failure> failure;
    // The file written; set on success.
    std::optional<std::filesystem::path> file;
    // The file was written but no application opened it.
    bool opened = false;

    bool ok() const { return !failure.has_value(); }
  };

  static std::string title(Target target);
  static std::string successText(Target target);
  static std::string title(Repeat repeat);
  static std::string message(Failure failure);
  // The alert's text when the file was saved but nothing opened it.
  static std::string savedNotOpenedText(const std::filesystem::path& file);

  // Where the zone's clocks skip a timed item's typed time on its day, what
  // the person is told: that the time does not exist that day and at which
  // time the file puts the item on it ("30 апреля 2027 нет времени 0:30: в
  // этот день переводят часы. Запись на этот день будет в 1:30."); none
  // otherwise.
  static std::optional<std::string> skippedTimeText(const Item& item, std::string_view timeZoneId);

  // The calendar file for `item`, whose moment was made in `timeZoneId`
  // (empty: the system's zone): the day and time typed (or that moment has
  // there), timed values in that zone's local time with its VTIMEZONE, or in
  // UTC when the zone cannot be named; all-day ones as dates. A local time
  // means what RFC 5545 3.3.5 says: the first pass of a repeated time, and
  // a skipped one read with the offset before the change. A timed to-do is
  // due at the time and starts at the beginning of its day (the day before
  // when that beginning is not earlier); a repeating all-day to-do starts
  // the day before its due day, on the day before each due day its rule
  // gives. A timed event lasts 1800 seconds. Where one of an item's times
  // falls in an hour the clocks repeat or skip, readers disagree on the
  // local time: an item that never repeats is then written in UTC; a
  // repeating one keeps the typed time, an event with a DURATION, so that
  // no reader makes its length other than 1800 seconds. A TZID holding ":", ";" or ","
  // is quoted. CRLF lines folded at 75 octets; UIDs from `id`.
  static std::string calendarText(const Item& item, Target target, std::string_view timeZoneId, Instant stamp,
                                  const Uuid& id);

  // `folder` is where files go (created when missing); `opener` hands them on.
  EventExport(std::filesystem::path folder, CalendarFileOpener& opener);

  // Writes the file atomically under a name of fixed words, the item's day
  // and an identifier (never the title), then opens it. notSaved when it
  // cannot be written.
  Outcome exportItem(const Item& item, Target target, std::string_view timeZoneId, Instant now);

 private:
  std::filesystem::path folder_;
  CalendarFileOpener& opener_;
};

}  // namespace quelto
