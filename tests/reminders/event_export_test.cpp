/*
 * Checks the iCalendar text made from one item, the warning about a typed time that the clocks
 * skip, and the file that is saved and handed to an opener. The text tests turn a local day and a
 * minute of that day into an instant, pass it through calendarText, and look for lines that must
 * or must not be in the result. Fixed zones and days make the expected offsets known in advance.
 * The last test writes a folder of exports first and then has Python read them back in one go, so
 * a mistake shared by the writer and the expected strings can still show.
 */
#include "reminders/event_export.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "domain/date_texts.h"
#include "domain/zoned_time.h"
#include "platform/calendar_file_opener.h"
#include "support/calendar_reader.h"
#include "support/files.h"

namespace quelto {
namespace {

// Holds the semicolon, comma and backslash that iCalendar text must escape, and double quotes,
// which it leaves as they are.
const char* const kTitle = "Платёж; по \"кредитке\", \\ срочно";
// The real line break matters: left unescaped in the output, it would end the DESCRIPTION line in
// the middle of the notes.
const char* const kNotes = "Строка 1\nСтрока 2, с запятой; и точкой с запятой \\";
const char* const kZone = "Europe/Berlin";

// Minute 18 * 60 + 30 is 1110, so the instant is 18:30 in Berlin on 10 March 2025. It stays the
// same when hasTime is false, which lets the all-day cases show that the time of day is left out
// of the dates.
EventExport::Item item(bool hasTime, EventExport::Repeat repeats) {
  return {kTitle, kNotes, *instantAtMinute(LocalDate(2025, 3, 10), 18 * 60 + 30, kZone), hasTime, repeats};
}

// The Uuid is new on each call, so two texts of the same item can differ. That is why the tests
// search for parts of the text instead of comparing it whole.
std::string text(const EventExport::Item& it, EventExport::Target target) {
  return EventExport::calendarText(it, target, kZone, Instant(760'000'000), Uuid::generate());
}

// Stands in for the desktop's opener: it starts no program, keeps the path it was given, and
// returns whatever answer the test has set.
class RecordingOpener final : public CalendarFileOpener {
 public:
  bool open(const std::filesystem::path& file) override {
    opened = file;
    return answer;
  }
  bool answer = true;
  // Empty until the first call; a later call overwrites it, so compare it before the next export.
  std::filesystem::path opened;
};

// Each row names lines that must be present and parts that must be absent. An all-day event ends
// on the day after, because DTEND is exclusive: 10 March gives 20250311. Its alarm, PT9H, counts
// from the start of the day and so rings at 09:00, while a timed event's PT0S rings at the start.
// A to-do that repeats needs a DTSTART for its rule, and DUE must come after it, hence 9 March for
// a due day of 10 March.
TEST(EventExportTest, CalendarTextShape) {
  const struct {
    const char* name;
    EventExport::Item item;
    EventExport::Target target;
    // Most entries end in \r\n, so they match up to the end of the line and a longer value does
    // not pass.
    std::vector<const char*> lines;
    std::vector<const char*> absent;
  } kCases[] = {
      {"all-day event",
       item(false, EventExport::Repeat::never),
       EventExport::Target::calendar,
       {"DTSTART;VALUE=DATE:20250310\r\n", "DTEND;VALUE=DATE:20250311\r\n", "TRIGGER:PT9H\r\n"},
       {"BEGIN:VTODO", "RRULE", "BEGIN:VTIMEZONE"}},
      {"timed event in local time",
       item(true, EventExport::Repeat::monthly),
       EventExport::Target::calendar,
       {"DTSTART;TZID=Europe/Berlin:20250310T183000\r\n", "DTEND;TZID=Europe/Berlin:20250310T190000\r\n",
        "TRIGGER:PT0S\r\n", "RRULE:FREQ=MONTHLY;INTERVAL=1\r\n", "BEGIN:VTIMEZONE\r\n"},
       {"BEGIN:VTODO"}},
      {"all-day to-do has no alarm",
       item(false, EventExport::Repeat::never),
       EventExport::Target::reminders,
       {"DUE;VALUE=DATE:20250310\r\n"},
       {"BEGIN:VEVENT", "VALARM", "DTSTART"}},
      {"a repeating all-day to-do starts the day before its due day",
       item(false, EventExport::Repeat::monthly),
       EventExport::Target::reminders,
       {"DTSTART;VALUE=DATE:20250309\r\nDUE;VALUE=DATE:20250310\r\n", "RRULE:FREQ=MONTHLY;INTERVAL=1\r\n"},
       {"BEGIN:VEVENT"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string calendar = text(c.item, c.target);
    for (const char* line : c.lines) EXPECT_NE(calendar.find(line), std::string::npos) << line;
    for (const char* part : c.absent) EXPECT_EQ(calendar.find(part), std::string::npos) << part;
    EXPECT_EQ(calendar.find("\n\n"), std::string::npos);
  }
  // Built from the same item with only the notes removed. The search below includes the first word
  // of kNotes, so a DESCRIPTION holding some other text would not fail it.
  EventExport::Item plain = item(true, EventExport::Repeat::never);
  plain.notes.clear();
  EXPECT_EQ(text(plain, EventExport::Target::both).find("DESCRIPTION:Строка"), std::string::npos) << "empty notes";
}

// The day and time written are those the sheet showed in its zone; a zone
// that cannot be named writes UTC, never an empty or unknown TZID.
TEST(EventExportTest, DaysZonesAndTextsAsShown) {
  // The one day that the rows share; only the zone and the minute move the instant. At 09:00 in
  // Sydney or 01:00 in Moscow it is still 17 December in UTC, so a date taken from UTC would come
  // out a day early.
  const LocalDate shown(2026, 12, 18);
  // The row for the empty zone has only forbidden parts, since the zone of the machine running the
  // test is not known here. A name with a colon is quoted as a TZID parameter but stands bare as
  // the TZID property inside VTIMEZONE, which is why only the unquoted parameter form is
  // forbidden. The title with control characters is written as two literals because \x07b would be
  // read as one longer hex escape.
  const struct {
    const char* name;
    const char* zone;
    // Minutes from local midnight: 540 is 09:00 and 0 is midnight itself. A to-do normally starts
    // at 00:00 of its due day, but when it is due at 00:00 that would make both ends equal, so the
    // start moves to 17 December.
    std::int64_t minutes;
    bool hasTime;
    EventExport::Target target;
    const char* title;
    std::vector<const char*> lines;
    std::vector<const char*> absent;
  } kCases[] = {
      {"all-day east of UTC+9 at 09:00", "Australia/Sydney", 540, false, EventExport::Target::both, "Цель",
       {"DTSTART;VALUE=DATE:20261218\r\n", "DUE;VALUE=DATE:20261218\r\n"}, {"VTIMEZONE"}},
      {"all-day at 01:00 in Moscow", "Europe/Moscow", 60, false, EventExport::Target::calendar, "Цель",
       {"DTSTART;VALUE=DATE:20261218\r\n"}, {}},
      {"an unknown zone writes UTC", "Mars/Olympus", 540, true, EventExport::Target::calendar, "Цель",
       {"DTSTART:20261218T090000Z\r\n", "DTEND:20261218T093000Z\r\n"}, {"TZID", "VTIMEZONE"}},
      {"ICU's unknown zone writes UTC", "Etc/Unknown", 540, true, EventExport::Target::calendar, "Цель",
       {"DTSTART:20261218T090000Z\r\n"}, {"TZID", "VTIMEZONE"}},
      {"the empty zone is the system's", "", 540, true, EventExport::Target::calendar, "Цель", {},
       {"TZID=:", "Etc/Unknown"}},
      {"a timed to-do starts before it is due", "Europe/Berlin", 18 * 60 + 30, true, EventExport::Target::reminders,
       "Цель", {"DTSTART;TZID=Europe/Berlin:20261218T000000\r\n", "DUE;TZID=Europe/Berlin:20261218T183000\r\n"}, {}},
      {"due at midnight, it starts the day before", "Europe/Berlin", 0, true, EventExport::Target::reminders, "Цель",
       {"DTSTART;TZID=Europe/Berlin:20261217T000000\r\n", "DUE;TZID=Europe/Berlin:20261218T000000\r\n"}, {}},
      {"a zone name with a colon is quoted", "GMT+09:30", 540, true, EventExport::Target::both, "Цель",
       {"DTSTART;TZID=\"GMT+09:30\":20261218T090000\r\n", "DUE;TZID=\"GMT+09:30\":20261218T090000\r\n",
        "BEGIN:VTIMEZONE\r\nTZID:GMT+09:30\r\n", "TZOFFSETTO:+0930\r\n"},
       {"TZID=GMT"}},
      {"control characters but the tab are dropped", "UTC", 540, false, EventExport::Target::calendar,
       "a\x07" "b\x1b[0m\tc\x7f\x01", {"SUMMARY:ab[0m\tc\r\n"}, {"\x07", "\x1b", "\x7f", "\x01"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The zone given to instantAtMinute is the one given to calendarText below, so the written
    // time must come back to the minute in the row. For the unknown zones this means both have to
    // read the name as UTC: 540 becomes T090000Z.
    const EventExport::Item shownItem{c.title, "", *instantAtMinute(shown, c.minutes, c.zone), c.hasTime,
                                      EventExport::Repeat::never};
    const std::string calendar =
        EventExport::calendarText(shownItem, c.target, c.zone, Instant(760'000'000), Uuid::generate());
    for (const char* line : c.lines) EXPECT_NE(calendar.find(line), std::string::npos) << line << calendar;
    for (const char* part : c.absent) EXPECT_EQ(calendar.find(part), std::string::npos) << part << calendar;
  }
}

// An event lasts 1800 seconds. Readers disagree on a local time the clocks
// repeat (RFC 5545 takes its first pass, some the later one) or skip: where
// the start or the end falls in one, an event that never repeats is written
// in UTC, both ends, and a repeating one at the typed time, which its
// repetitions keep, with a duration instead of an end.
TEST(EventExportTest, EventsLast1800SecondsAcrossClockChanges) {
  using Repeat = EventExport::Repeat;
  // Los Angeles repeats 01:00 to 02:00 on 1 November 2026. The first pass is at UTC-7, so 01:30
  // becomes 08:30Z and the end 09:00Z. On 8 March 2026 the hour from 02:00 is skipped: 01:45 plus
  // 1800 seconds reads 03:15 on the clock, and as neither end falls in the gap, local time is
  // kept. In Cairo the skipped 00:30 is taken at UTC+2, which is 22:30Z on the day before.
  const struct {
    const char* name;
    const char* zone;
    LocalDate day;
    std::int64_t minutes;
    Repeat repeats;
    const char* start;
    // The line that closes the event, either DTEND or DURATION, depending on the row.
    const char* end;
  } kCases[] = {
      {"a start in the repeated hour", "America/Los_Angeles", LocalDate(2026, 11, 1), 60 + 30, Repeat::never,
       "DTSTART:20261101T083000Z\r\n", "DTEND:20261101T090000Z\r\n"},
      {"an end in the repeated hour", "America/Los_Angeles", LocalDate(2026, 11, 1), 45, Repeat::never,
       "DTSTART:20261101T074500Z\r\n", "DTEND:20261101T081500Z\r\n"},
      {"a weekly start in the repeated hour", "America/Los_Angeles", LocalDate(2026, 11, 1), 60 + 30, Repeat::weekly,
       "DTSTART;TZID=America/Los_Angeles:20261101T013000\r\n", "DURATION:PT30M\r\n"},
      {"before the skipped hour", "America/Los_Angeles", LocalDate(2026, 3, 8), 60 + 45, Repeat::never,
       "DTSTART;TZID=America/Los_Angeles:20260308T014500\r\n", "DTEND;TZID=America/Los_Angeles:20260308T031500\r\n"},
      {"late in the evening", "America/Los_Angeles", LocalDate(2026, 12, 31), 23 * 60 + 45, Repeat::never,
       "DTSTART;TZID=America/Los_Angeles:20261231T234500\r\n", "DTEND;TZID=America/Los_Angeles:20270101T001500\r\n"},
      // Cairo's clocks go from 00:00 to 01:00 that night: 00:30 is read with
      // the offset before the change, 01:30 on the day's clocks.
      {"a skipped time once", "Africa/Cairo", LocalDate(2027, 4, 30), 30, Repeat::never,
       "DTSTART:20270429T223000Z\r\n", "DTEND:20270429T230000Z\r\n"},
      {"a skipped time every year", "Africa/Cairo", LocalDate(2027, 4, 30), 30, Repeat::yearly,
       "DTSTART;TZID=Africa/Cairo:20270430T003000\r\n", "DURATION:PT30M\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The typed day and minute go along with the instant because the instant alone cannot give
    // them back: Cairo's skipped 00:30 and the real 01:30 are the same moment, yet the yearly row
    // must write T003000.
    const EventExport::Item event{"Цель", "", *instantAtMinute(c.day, c.minutes, c.zone), true, c.repeats,
                                  EventExport::WallTime{c.day, c.minutes}};
    const std::string calendar =
        EventExport::calendarText(event, EventExport::Target::calendar, c.zone, Instant(760'000'000), Uuid::generate());
    EXPECT_NE(calendar.find(c.start), std::string::npos) << calendar;
    EXPECT_NE(calendar.find(c.end), std::string::npos) << calendar;
    // Exactly one of the two may be present: an event with both is invalid, and one with neither
    // would have lost its length.
    EXPECT_EQ(calendar.find("DTEND") != std::string::npos, calendar.find("DURATION") == std::string::npos);
  }
}

// The person is told when the typed time does not exist on its day, and at
// which time the file puts the item on it.
TEST(EventExportTest, ASkippedTimeIsNamed) {
  // Passes the typed minute twice, once turned into an instant and once as the wall time, so that
  // the two can disagree when the clocks skip that minute.
  const auto cairo = [](LocalDate day, std::int64_t minutes, bool hasTime) {
    return EventExport::Item{"Цель", "", *instantAtMinute(day, minutes, "Africa/Cairo"), hasTime,
                             EventExport::Repeat::yearly, EventExport::WallTime{day, minutes}};
  };
  // 00:30 is read with the offset before the change: 01:30 on the day's clocks.
  EXPECT_EQ(EventExport::skippedTimeText(cairo(LocalDate(2027, 4, 30), 30, true), "Africa/Cairo"),
            dayText(LocalDate(2027, 4, 30)) + " нет времени " + timeOfDayText(30) +
                ": в этот день переводят часы. Запись на этот день будет в " + timeOfDayText(90) + ".");
  // 01:00 is the first minute after the gap, so it exists and there is nothing to tell.
  EXPECT_EQ(EventExport::skippedTimeText(cairo(LocalDate(2027, 4, 30), 60, true), "Africa/Cairo"), std::nullopt);
  // In 2028 the same date is a Sunday, while Cairo changes its clocks on the last Friday of April.
  // The answer therefore depends on the item's own day, even though the item repeats yearly and
  // other years may skip the time.
  EXPECT_EQ(EventExport::skippedTimeText(cairo(LocalDate(2028, 4, 30), 30, true), "Africa/Cairo"), std::nullopt);
  // An all-day item writes no time, so a skipped minute kept in its wall time does not matter.
  EXPECT_EQ(EventExport::skippedTimeText(cairo(LocalDate(2027, 4, 30), 30, false), "Africa/Cairo"), std::nullopt)
      << "all-day";
}

TEST(EventExportTest, LongTitlesFoldWithoutSplittingLetters) {
  EventExport::Item longItem = item(true, EventExport::Repeat::never);
  // One-byte letters come first and two-byte ones after them, so the title runs far past one line
  // and is folded among letters that take two bytes.
  longItem.title = std::string(73, 'x') + "ёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёёё";
  const std::string calendar = text(longItem, EventExport::Target::calendar);
  std::size_t start = 0;
  while (start < calendar.size()) {
    // The search fails if the text does not end in \r\n, so this loop also checks that the last
    // line is closed.
    const std::size_t end = calendar.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    // The limit counts bytes, not letters, and leaves out the line break. On a continued line the
    // leading space is one of the 75.
    EXPECT_LE(end - start, 75u);
    // A line never begins inside a UTF-8 sequence (after its folding space).
    if (end > start + 1 && calendar[start] == ' ') {
      // Bytes after the first in a UTF-8 sequence have the top bits 10. For ё, the bytes D1 91,
      // masking gives C0 for the first, which may begin a line, and 80 for the second, which may
      // not.
      EXPECT_NE(static_cast<unsigned char>(calendar[start + 1]) & 0xC0, 0x80);
    }
    // Steps over the two bytes of \r\n; after the last line this equals the size and ends the
    // loop.
    start = end + 2;
  }
}

TEST(EventExportTest, WritesAFileAndReportsWhetherItOpened) {
  test::TempFolder folder;
  RecordingOpener opener;
  // The Exports folder does not exist yet, so a successful export also shows that it gets created.
  EventExport exporter(folder.path() / "Exports", opener);
  const auto opened = exporter.exportItem(item(true, EventExport::Repeat::never), EventExport::Target::both, kZone,
                                          Instant(760'000'000));
  ASSERT_TRUE(opened.ok());
  EXPECT_TRUE(opened.opened);
  // The opener must get the very path that the result reports, since that is the file the person
  // would be shown.
  EXPECT_EQ(opener.opened, *opened.file);
  // The name is built from the target and the item's day, 10 March 2025; whatever follows the last
  // hyphen is left unchecked because the test cannot predict it.
  EXPECT_TRUE(opened.file->filename().string().starts_with("quelto-reminder-and-event-20250310-"));
  EXPECT_EQ(opened.file->string().find("кредитке"), std::string::npos) << "the title never names the file";

  // From here on the opener refuses, which has to show in the result's opened flag.
  opener.answer = false;
  EXPECT_FALSE(exporter.exportItem(item(false, EventExport::Repeat::never), EventExport::Target::calendar, kZone,
                                   Instant(760'000'000))
                   .opened);

  // A regular file stands where a parent folder is needed, so Exports cannot be created below it.
  // The failure must be notSaved even though the opener is still set to refuse: saving comes
  // first, and its failure is the one reported.
  test::writeText(folder.path() / "blocked", "a file where the folder should be");
  EventExport blocked(folder.path() / "blocked" / "Exports", opener);
  EXPECT_EQ(blocked.exportItem(item(true, EventExport::Repeat::never), EventExport::Target::calendar, kZone,
                               Instant(760'000'000))
                .failure,
            EventExport::Failure::notSaved);
}

// Python's icalendar package reads every kind of export back unchanged:
// texts with the characters TEXT escapes, rules, alarms, and the moments by
// the file's own VTIMEZONE, compared with the system's zone database; in
// zones whose rules changed lately, across clock changes, and in a zone
// whose name must be quoted.
TEST(EventExportTest, IcalendarPackageReadsTheExports) {
  const std::string python = test::icalendarPython();
  if (python.empty()) GTEST_SKIP() << "python3 with the icalendar package is not installed";
  test::TempFolder folder;
  using Repeat = EventExport::Repeat;
  using Target = EventExport::Target;
  // The days are picked so that a simple repetition of the start date would go wrong. A to-do due
  // on 1 March 2028 starts on 29 February, but a year later the day before is 28 February, so its
  // yearly rule cannot just repeat that date. One due on 1 January starts in the previous year.
  const struct {
    const char* name;
    const char* zone;
    LocalDate day;
    std::optional<std::int64_t> minutes;  // none: all-day
    Repeat repeats;
    Target target;
    // The repetition's name as the rule spells it, or empty when no rule is expected. It is
    // written out by hand so that it does not depend on the code under test.
    const char* repeat;
  } kCases[] = {
      {"allday", kZone, LocalDate(2025, 3, 10), std::nullopt, Repeat::never, Target::calendar, ""},
      {"timed", kZone, LocalDate(2025, 3, 10), 18 * 60 + 30, Repeat::never, Target::calendar, ""},
      {"weekly", kZone, LocalDate(2025, 3, 10), 18 * 60 + 30, Repeat::weekly, Target::calendar, "WEEKLY"},
      {"both", kZone, LocalDate(2025, 3, 10), 18 * 60 + 30, Repeat::yearly, Target::both, "YEARLY"},
      {"all-day monthly to-do", kZone, LocalDate(2025, 3, 10), std::nullopt, Repeat::monthly, Target::reminders,
       "MONTHLY"},
      {"all-day yearly to-do", "Asia/Almaty", LocalDate(2027, 2, 28), std::nullopt, Repeat::yearly, Target::both,
       "YEARLY"},
      {"Cairo in July", "Africa/Cairo", LocalDate(2027, 7, 1), 9 * 60, Repeat::weekly, Target::both, "WEEKLY"},
      {"Almaty before midnight", "Asia/Almaty", LocalDate(2026, 12, 17), 23 * 60 + 40, Repeat::never, Target::both,
       ""},
      {"Mexico City in July", "America/Mexico_City", LocalDate(2027, 7, 1), 9 * 60, Repeat::monthly, Target::both,
       "MONTHLY"},
      {"Kiritimati", "Pacific/Kiritimati", LocalDate(2027, 1, 1), 0, Repeat::yearly, Target::both, "YEARLY"},
      {"the repeated hour in Los Angeles", "America/Los_Angeles", LocalDate(2026, 11, 1), 60 + 30, Repeat::never,
       Target::calendar, ""},
      {"before the skipped hour in Los Angeles", "America/Los_Angeles", LocalDate(2026, 3, 8), 60 + 45,
       Repeat::never, Target::calendar, ""},
      {"a zone name with colons", "GMT+09:30", LocalDate(2026, 12, 18), 9 * 60, Repeat::weekly, Target::both,
       "WEEKLY"},
      {"the repeated hour every week", "America/Los_Angeles", LocalDate(2026, 11, 1), 60 + 30, Repeat::weekly,
       Target::both, "WEEKLY"},
      {"a skipped time once", "Africa/Cairo", LocalDate(2027, 4, 30), 30, Repeat::never, Target::both, ""},
      {"a skipped time every year", "Africa/Cairo", LocalDate(2027, 4, 30), 30, Repeat::yearly, Target::both,
       "YEARLY"},
      {"due at midnight on the 1st every month", kZone, LocalDate(2027, 3, 1), 0, Repeat::monthly, Target::reminders,
       "MONTHLY"},
      // The day before each due day: the month's last day, and the 28th–30th
      // only in months that have the day after.
      {"all-day on the 1st every month", kZone, LocalDate(2027, 10, 1), std::nullopt, Repeat::monthly,
       Target::reminders, "MONTHLY"},
      {"all-day on the 31st every month", kZone, LocalDate(2027, 1, 31), std::nullopt, Repeat::monthly,
       Target::both, "MONTHLY"},
      {"all-day on the 30th every month", kZone, LocalDate(2027, 1, 30), std::nullopt, Repeat::monthly,
       Target::reminders, "MONTHLY"},
      {"all-day on the 29th every month", kZone, LocalDate(2027, 1, 29), std::nullopt, Repeat::monthly,
       Target::reminders, "MONTHLY"},
      {"all-day on 29 February every year", kZone, LocalDate(2028, 2, 29), std::nullopt, Repeat::yearly,
       Target::both, "YEARLY"},
      {"all-day on 1 March every year", kZone, LocalDate(2028, 3, 1), std::nullopt, Repeat::yearly,
       Target::reminders, "YEARLY"},
      {"all-day on 1 January every year", kZone, LocalDate(2028, 1, 1), std::nullopt, Repeat::yearly,
       Target::reminders, "YEARLY"},
      {"all-day every week", kZone, LocalDate(2027, 1, 1), std::nullopt, Repeat::weekly, Target::reminders,
       "WEEKLY"},
  };
  std::vector<test::CalendarExpectation> expected;
  for (const auto& c : kCases) {
    // The row's name becomes the file name. It must be unique and hold no slash, because the files
    // are read only after the loop and a second file of the same name would replace the first.
    const auto file = folder.path() / (std::string(c.name) + ".ics");
    // An all-day row still needs an instant, so it takes minute 540, 09:00, with hasTime false.
    // The reader is given the empty minutes instead and expects plain dates.
    const EventExport::Item exported{kTitle,
                                     kNotes,
                                     *instantAtMinute(c.day, c.minutes.value_or(9 * 60), c.zone),
                                     c.minutes.has_value(),
                                     c.repeats,
                                     EventExport::WallTime{c.day, c.minutes.value_or(9 * 60)}};
    test::writeText(file,
                    EventExport::calendarText(exported, c.target, c.zone, Instant(760'000'000), Uuid::generate()));
    // The two conditions say whether the file should hold an event and a to-do; Target::both makes
    // both true. The title and notes are passed unescaped, as the reader should return them.
    expected.push_back({c.name, file, c.target != Target::reminders, c.target != Target::calendar, c.day, c.minutes,
                        c.zone, kTitle, kNotes, c.repeat});
  }
  // One call covers the whole table, and an empty complaint means that nothing differed.
  EXPECT_EQ(test::calendarReaderComplaint(python, expected), "");
}

}  // namespace
}  // namespace quelto
