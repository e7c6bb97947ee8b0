#include "reminders/event_export.h"

#include <cmath>
#include <cstdio>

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
  const std::string timeZoneBlock =
      item.hasTime && named ? vTimeZoneText(zone, item.date - 366 * kSecondsPerDay) : std::string();
  const std::string zoneParameter = named ? parameterValue(zone) : std::string();
  const LocalDate day = LocalDate::fromDate(item.date, zone);
  const std::int64_t minutes = minuteOfDay(item.date, zone);
  auto timeValue = [&](LocalDate on, std::int64_t minuteOfDay) {
    const std::string local = localText(on, minuteOfDay);
    return named ? ";TZID=" + zoneParameter + ":" + local : ":" + local + "Z";
  };
  // A moment on the zone's clocks, or in UTC where they cannot name it: the
  // repeated hour of an autumn night reads as its first pass (RFC 5545
  // 3.3.5), so a moment in the second pass is written in UTC.
  auto momentValue = [&](Instant moment) {
    const auto whole = static_cast<std::int64_t>(std::floor(moment.unixSeconds()));
    if (named) {
      const std::int64_t local = whole + utcOffsetSeconds(zone, moment);
      if (instantOfLocalSeconds(zone, local) == Instant::fromUnixSeconds(static_cast<double>(whole))) {
        return ";TZID=" + zoneParameter + ":" + localSecondsText(local);
      }
    }
    return ":" + utcText(moment);
  };

  std::string lines;
  auto line = [&](const std::string& text) { lines += folded(text); };
  const char* rule = frequency(item.repeats);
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

  line("BEGIN:VCALENDAR");
  line("VERSION:2.0");
  line("PRODID:-//Quelto//Quelto//RU");
  line("CALSCALE:GREGORIAN");
  line("METHOD:PUBLISH");
  for (std::size_t start = 0; start < timeZoneBlock.size();) {
    const std::size_t end = timeZoneBlock.find("\r\n", start);
    if (end == std::string::npos) break;
    line(timeZoneBlock.substr(start, end - start));
    start = end + 2;
  }
  if (target != Target::calendar) {
    line("BEGIN:VTODO");
    common("todo");
    if (item.hasTime) {
      // A repeating to-do counts its repetitions from its start, which must
      // come before its due time: the start of the due day, or of the day
      // before when the due time is that very start.
      LocalDate opens = day;
      const std::optional<Instant> midnight = instantAtMinute(day, 0, zone);
      if (!midnight || *midnight >= item.date) opens = LocalDate::fromDayNumber(day.dayNumber() - 1);
      line("DTSTART" + timeValue(opens, 0));
      line("DUE" + timeValue(day, minutes));
    } else {
      // Repetitions are counted from the start (RFC 5545 3.8.5.3): a
      // repeating to-do starts on its due day.
      if (rule != nullptr) line("DTSTART;VALUE=DATE:" + dateText(day));
      line("DUE;VALUE=DATE:" + dateText(day));
    }
    if (rule != nullptr) line(std::string("RRULE:FREQ=") + rule + ";INTERVAL=1");
    // Relative to the due time, so every repetition rings, not only the first.
    if (item.hasTime) alarm("TRIGGER;RELATED=END:PT0S");
    line("END:VTODO");
  }
  if (target != Target::reminders) {
    line("BEGIN:VEVENT");
    common("event");
    if (item.hasTime) {
      // 1800 seconds after the moment the start names, across any clock change.
      const Instant start = instantOfLocalSeconds(zone, day.dayNumber() * 86400 + minutes * 60);
      line("DTSTART" + timeValue(day, minutes));
      line("DTEND" + momentValue(start + 1800));
    } else {
      line("DTSTART;VALUE=DATE:" + dateText(day));
      line("DTEND;VALUE=DATE:" + dateText(LocalDate::fromDayNumber(day.dayNumber() + 1)));
    }
    if (rule != nullptr) line(std::string("RRULE:FREQ=") + rule + ";INTERVAL=1");
    alarm(item.hasTime ? "TRIGGER:PT0S" : "TRIGGER:PT9H");
    line("END:VEVENT");
  }
  line("END:VCALENDAR");
  return lines;
}

EventExport::EventExport(std::filesystem::path folder, CalendarFileOpener& opener)
    : folder_(std::move(folder)), opener_(opener) {}

EventExport::Outcome EventExport::exportItem(const Item& item, Target target, std::string_view timeZoneId,
                                             Instant now) {
  const Uuid id = Uuid::generate();
  const std::string text = calendarText(item, target, timeZoneId, now, id);
  const LocalDate day = LocalDate::fromDate(item.date, namedTimeZoneId(timeZoneId).value_or("UTC"));
  const std::filesystem::path file =
      folder_ / ("quelto-" + std::string(targetWord(target)) + "-" + dateText(day) + "-" + id.toString() + ".ics");
  if (!ensureFolder(folder_).ok() || !writeFileAtomically(file, text).ok()) return {Failure::notSaved, {}, false};
  return {std::nullopt, file, opener_.open(file)};
}

}  // namespace quelto
