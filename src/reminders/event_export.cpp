#include "reminders/event_export.h"

#include <cmath>
#include <cstdio>

#include "domain/date_texts.h"
#include "domain/local_date.h"
#include "domain/localization.h"
#include "domain/time_zone_rules.h"
#include "domain/zoned_time.h"
#include "platform/calendar_file_opener.h"
#include "platform/file_io.h"

namespace quelto {

namespace {

constexpr std::size_t kMaxLineOctets = 75;
constexpr double kSecondsPerDay = 86400;

// TEXT values: backslash, semicolon and comma escaped, every line break as
// "\n", and no other control character but the tab (a TEXT value may not
// hold one).
std::string escapeText(std::string_view text) {
  std::string escaped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' || c == ';' || c == ',') {
      escaped += '\\';
      escaped += c;
    } else if (c == '\r') {
      escaped += "\\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      escaped += "\\n";
    } else if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t') {
      escaped += c;
    }
  }
  return escaped;
}

// Splits a content line into lines of at most 75 octets, never inside a
// UTF-8 sequence; each continuation starts with one space.
std::string folded(std::string_view line) {
  std::string result;
  std::size_t limit = kMaxLineOctets;
  while (line.size() > limit) {
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    result.append(line.substr(0, cut));
    result += "\r\n ";
    line.remove_prefix(cut);
    // The leading space counts towards the next line's octets.
    limit = kMaxLineOctets - 1;
  }
  result.append(line);
  result += "\r\n";
  return result;
}

std::string twoDigits(std::int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
  return text;
}

std::string dateText(LocalDate day) {
  char text[72];
  std::snprintf(text, sizeof text, "%04lld%02lld%02lld", static_cast<long long>(day.year()),
                static_cast<long long>(day.month()), static_cast<long long>(day.day()));
  return text;
}

std::string utcText(Instant instant) {
  const double seconds = std::floor(instant.unixSeconds());
  const auto days = static_cast<std::int64_t>(std::floor(seconds / kSecondsPerDay));
  const auto secondOfDay = static_cast<std::int64_t>(seconds - static_cast<double>(days) * kSecondsPerDay);
  return dateText(LocalDate::fromDayNumber(days)) + "T" + twoDigits(secondOfDay / 3600) +
         twoDigits(secondOfDay / 60 % 60) + twoDigits(secondOfDay % 60) + "Z";
}

std::string localText(LocalDate day, std::int64_t minutes) {
  return dateText(day) + "T" + twoDigits(minutes / 60) + twoDigits(minutes % 60) + "00";
}

std::string localSecondsText(std::int64_t localSeconds) {
  const std::int64_t days = localSeconds / 86400 - (localSeconds % 86400 < 0 ? 1 : 0);
  const std::int64_t second = localSeconds - days * 86400;
  return dateText(LocalDate::fromDayNumber(days)) + "T" + twoDigits(second / 3600) + twoDigits(second / 60 % 60) +
         twoDigits(second % 60);
}

// A parameter value (RFC 5545 3.2): one holding ":", ";" or "," is quoted;
// a double quote or a control character cannot stand in one and is dropped.
std::string parameterValue(std::string_view text) {
  std::string value;
  bool quote = false;
  for (const char c : text) {
    if (c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) continue;
    if (c == ':' || c == ';' || c == ',') quote = true;
    value += c;
  }
  return quote ? "\"" + value + "\"" : value;
}

const char* frequency(EventExport::Repeat repeat) {
  switch (repeat) {
    case EventExport::Repeat::weekly:
      return "WEEKLY";
    case EventExport::Repeat::monthly:
      return "MONTHLY";
    case EventExport::Repeat::yearly:
      return "YEARLY";
    case EventExport::Repeat::never:
      break;
  }
  return nullptr;
}

const char* targetWord(EventExport::Target target) {
  switch (target) {
    case EventExport::Target::reminders:
      return "reminder";
    case EventExport::Target::calendar:
      return "event";
    case EventExport::Target::both:
      break;
  }
  return "reminder-and-event";
}

std::int64_t localSecondsOf(LocalDate day, std::int64_t minutes) {
  return day.dayNumber() * 86400 + minutes * 60;
}

// The moment a local time names (RFC 5545 3.3.5): the first pass of a
// repeated time; a skipped one read with the offset in force before the
// change.
Instant namedMoment(std::string_view zone, std::int64_t localSeconds) {
  const Instant first = instantOfLocalSeconds(zone, localSeconds);
  if (momentsShowingLocalSeconds(zone, localSeconds) > 0) return first;
  const std::int32_t before = utcOffsetSeconds(zone, Instant::fromUnixSeconds(first.unixSeconds() - 1));
  return Instant::fromUnixSeconds(static_cast<double>(localSeconds - before));
}

std::int64_t wholeSeconds(Instant moment) { return static_cast<std::int64_t>(std::floor(moment.unixSeconds())); }

// The rule of a to-do that starts the day before it is due: its starts
// fall on the day before each day the event's rule gives from the due day.
// Mostly that is the same rule; the 1st follows the month's last day, and
// the 29th–31st (and 29 February) the day before only where such a day
// exists, as the event skips months without it.
std::string dayBeforeRule(EventExport::Repeat repeats, LocalDate due) {
  std::string rule = std::string("RRULE:FREQ=") + frequency(repeats) + ";INTERVAL=1";
  const std::int64_t day = due.day();
  if (repeats == EventExport::Repeat::monthly) {
    if (day == 1) {
      rule += ";BYMONTHDAY=-1";
    } else if (day >= 29) {
      rule += ";BYMONTHDAY=" + std::to_string(day - 1) + "," + std::to_string(day) + ";BYSETPOS=-2";
    }
  } else if (repeats == EventExport::Repeat::yearly) {
    if (day == 1) {
      rule += ";BYMONTH=" + std::to_string(due.month() == 1 ? 12 : due.month() - 1) + ";BYMONTHDAY=-1";
    } else if (due.month() == 2 && day == 29) {
      rule += ";BYMONTH=2;BYMONTHDAY=28,29;BYSETPOS=-2";
    }
  }
  return rule;
}

}  // namespace

std::string EventExport::title(Target target) {
  switch (target) {
    case Target::reminders:
      return localized("Задачи");
    case Target::calendar:
      return localized("Календарь");
    case Target::both:
      break;
  }
  return localized("Оба");
}

// Said once the desktop has opened the file: the calendar application may
// still ask before it keeps the entry.
std::string EventExport::successText(Target target) {
  switch (target) {
    case Target::reminders:
      return localized("Задача открыта в приложении календаря.");
    case Target::calendar:
      return localized("Событие открыто в приложении календаря.");
    case Target::both:
      break;
  }
  return localized("Задача и событие открыты в приложении календаря.");
}

std::string EventExport::title(Repeat repeat) {
  switch (repeat) {
    case Repeat::never:
      return localized("Не повторять");
    case Repeat::weekly:
      return localized("Каждую неделю");
    case Repeat::monthly:
      return localized("Каждый месяц");
    case Repeat::yearly:
      break;
  }
  return localized("Каждый год");
}

std::string EventExport::message(Failure failure) {
  switch (failure) {
    case Failure::remindersDenied:
      return localized(
          "Нет доступа к Напоминаниям. Разрешите его в Системных настройках: Конфиденциальность и безопасность → "
          "Напоминания.");
    case Failure::calendarDenied:
      return localized(
          "Нет доступа к Календарю. Разрешите его в Системных настройках: Конфиденциальность и безопасность → "
          "Календари.");
    case Failure::notSaved:
      break;
  }
  return localized("Не удалось сохранить файл календаря. Проверьте, что на диске есть место, и попробуйте ещё раз.");
}

std::string EventExport::savedNotOpenedText(const std::filesystem::path& file) {
  return localizedFormat(
      "Файл календаря сохранён, но ни одно приложение не открыло его. Откройте его в своём календаре: %@",
      {file.string()});
}

std::string EventExport::calendarText(const Item& item, Target target, std::string_view timeZoneId, Instant stamp,
                                      const Uuid& id) {
  // Times are written in the zone the moment was made in, with its rules;
  // one that cannot be named was read at UTC, so they are written in UTC.
  const std::optional<std::string> named = namedTimeZoneId(timeZoneId);
  const std::string zone = named.value_or("UTC");
  const std::string zoneParameter = named ? parameterValue(zone) : std::string();
  const LocalDate day = item.typed ? item.typed->day : LocalDate::fromDate(item.date, zone);
  const std::int64_t minutes = item.typed ? item.typed->minutes : minuteOfDay(item.date, zone);
  const char* rule = frequency(item.repeats);

  // The timed values: the to-do starts at the beginning of its day, or of
  // the day before when that is not earlier than the due time.
  const Instant due = namedMoment(zone, localSecondsOf(day, minutes));
  const bool opensDayBefore = item.hasTime ? namedMoment(zone, localSecondsOf(day, 0)) >= due : rule != nullptr;
  const LocalDate opens = opensDayBefore ? LocalDate::fromDayNumber(day.dayNumber() - 1) : day;
  const Instant eventEnd = due + 1800;
  const std::int64_t eventEndLocal = wholeSeconds(eventEnd) + utcOffsetSeconds(zone, eventEnd);
  const auto shownOnce = [&](std::int64_t localSeconds) {
    return !named || momentsShowingLocalSeconds(zone, localSeconds) == 1;
  };
  const bool todoShownOnce = shownOnce(localSecondsOf(opens, 0)) && shownOnce(localSecondsOf(day, minutes));
  const bool eventShownOnce = shownOnce(localSecondsOf(day, minutes)) && shownOnce(eventEndLocal);
  // Whether a value names the zone, which then needs its VTIMEZONE.
  bool namesZone = false;
  auto zonedValue = [&](const std::string& local) {
    namesZone = named.has_value();
    return named ? ";TZID=" + zoneParameter + ":" + local : ":" + local + "Z";
  };
  auto timeValue = [&](LocalDate on, std::int64_t minuteOfDay) { return zonedValue(localText(on, minuteOfDay)); };
  auto utcValue = [](Instant moment) { return utcText(moment).insert(0, 1, ':'); };

  std::string lines;
  auto line = [&](const std::string& text) { lines += folded(text); };
  auto common = [&](const char* suffix) {
    line("UID:" + id.toString() + "-" + suffix + "@quelto");
    line("DTSTAMP:" + utcText(stamp));
    line("SUMMARY:" + escapeText(item.title));
    if (!item.notes.empty()) line("DESCRIPTION:" + escapeText(item.notes));
  };
  auto alarm = [&](const std::string& trigger) {
    line("BEGIN:VALARM");
    line("ACTION:DISPLAY");
    line("DESCRIPTION:" + escapeText(item.title));
    line(trigger);
    line("END:VALARM");
  };

  if (target != Target::calendar) {
    line("BEGIN:VTODO");
    common("todo");
    if (item.hasTime) {
      // A repeating to-do counts its repetitions from its start, which must
      // come before its due time.
      if (todoShownOnce || rule != nullptr) {
        line("DTSTART" + timeValue(opens, 0));
        line("DUE" + timeValue(day, minutes));
      } else {
        line("DTSTART" + utcValue(namedMoment(zone, localSecondsOf(opens, 0))));
        line("DUE" + utcValue(due));
      }
    } else {
      // Repetitions are counted from the start (RFC 5545 3.8.5.3), which
      // must come before the due day (3.8.2.3).
      if (rule != nullptr) line("DTSTART;VALUE=DATE:" + dateText(opens));
      line("DUE;VALUE=DATE:" + dateText(day));
    }
    if (rule != nullptr) {
      line(opensDayBefore ? dayBeforeRule(item.repeats, day) : std::string("RRULE:FREQ=") + rule + ";INTERVAL=1");
    }
    // Relative to the due time, so every repetition rings, not only the first.
    if (item.hasTime) alarm("TRIGGER;RELATED=END:PT0S");
    line("END:VTODO");
  }
  if (target != Target::reminders) {
    line("BEGIN:VEVENT");
    common("event");
    if (!item.hasTime) {
      line("DTSTART;VALUE=DATE:" + dateText(day));
      line("DTEND;VALUE=DATE:" + dateText(LocalDate::fromDayNumber(day.dayNumber() + 1)));
    } else if (eventShownOnce) {
      line("DTSTART" + timeValue(day, minutes));
      line("DTEND" + (named ? zonedValue(localSecondsText(eventEndLocal)) : utcValue(eventEnd)));
    } else if (rule == nullptr) {
      line("DTSTART" + utcValue(due));
      line("DTEND" + utcValue(eventEnd));
    } else {
      // The repetitions keep the typed time; the length is exact whichever
      // pass of the first day's time a reader takes.
      line("DTSTART" + timeValue(day, minutes));
      line("DURATION:PT30M");
    }
    if (rule != nullptr) line(std::string("RRULE:FREQ=") + rule + ";INTERVAL=1");
    alarm(item.hasTime ? "TRIGGER:PT0S" : "TRIGGER:PT9H");
    line("END:VEVENT");
  }
  line("END:VCALENDAR");

  const std::string components = std::move(lines);
  lines.clear();
  line("BEGIN:VCALENDAR");
  line("VERSION:2.0");
  line("PRODID:-//Quelto//Quelto//RU");
  line("CALSCALE:GREGORIAN");
  line("METHOD:PUBLISH");
  // The zone's rules, where a time names it (RFC 5545 3.6.5).
  if (namesZone) {
    const std::string timeZoneBlock = vTimeZoneText(zone, item.date - 366 * kSecondsPerDay);
    for (std::size_t start = 0; start < timeZoneBlock.size();) {
      const std::size_t end = timeZoneBlock.find("\r\n", start);
      if (end == std::string::npos) break;
      line(timeZoneBlock.substr(start, end - start));
      start = end + 2;
    }
  }
  return lines + components;
}

std::optional<std::string> EventExport::skippedTimeText(const Item& item, std::string_view timeZoneId) {
  const std::optional<std::string> zone = namedTimeZoneId(timeZoneId);
  if (!item.hasTime || !item.typed || !zone) return std::nullopt;
  const std::int64_t local = localSecondsOf(item.typed->day, item.typed->minutes);
  if (momentsShowingLocalSeconds(*zone, local) > 0) return std::nullopt;
  const Instant shown = namedMoment(*zone, local);
  return localizedFormat("%@ нет времени %@: в этот день переводят часы. Запись на этот день будет в %@.",
                         {dayText(item.typed->day), timeOfDayText(item.typed->minutes),
                          timeOfDayText(minuteOfDay(shown, *zone))});
}

EventExport::EventExport(std::filesystem::path folder, CalendarFileOpener& opener)
    : folder_(std::move(folder)), opener_(opener) {}

EventExport::Outcome EventExport::exportItem(const Item& item, Target target, std::string_view timeZoneId,
                                             Instant now) {
  const Uuid id = Uuid::generate();
  const std::string text = calendarText(item, target, timeZoneId, now, id);
  const LocalDate day =
      item.typed ? item.typed->day : LocalDate::fromDate(item.date, namedTimeZoneId(timeZoneId).value_or("UTC"));
  const std::filesystem::path file =
      folder_ / ("quelto-" + std::string(targetWord(target)) + "-" + dateText(day) + "-" + id.toString() + ".ics");
  if (!ensureFolder(folder_).ok() || !writeFileAtomically(file, text).ok()) return {Failure::notSaved, {}, false};
  return {std::nullopt, file, opener_.open(file)};
}

}  // namespace quelto
