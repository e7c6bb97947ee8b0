#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/day_range.h"
#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/period.h"

namespace quelto {

// Texts of days, periods, months, weekdays, times of day and numbers, in the
// interface language and formatted for `appLocale`. Calendar days are
// formatted as 12:00 of the day in a Gregorian calendar fixed to UTC, so the
// user's time zone never shifts a day. Date formatters are created once per
// locale, template and context and kept under one lock.

// Capitalisation contexts of date formatting, by their customary numbers.
inline constexpr int kStandaloneFormattingContext = 2;
inline constexpr int kMiddleOfSentenceFormattingContext = 5;

// 12:00 UTC of the day.
Instant noonDate(const LocalDate& day);

// The instant formatted with the cached formatter of `appLocale` for a date
// template ("dMMMM") and formatting context; the formatter's calendar is the
// Gregorian one in UTC. An empty text when ICU cannot build the formatter.
std::string cachedDateText(Instant instant, std::string_view dateTemplate,
                           int formattingContext = kStandaloneFormattingContext);
// The same for a day, at its noon: cachedDateText(noonDate(day), …).
std::string cachedDateText(const LocalDate& day, std::string_view dateTemplate,
                           int formattingContext = kStandaloneFormattingContext);

// The language code of `appLocale` ("ru"); "" when it has none.
std::string localeLanguageCode();

// "Март 2025": month and year, capitalised.
std::string monthTitle(const LocalDate& day);
// "Пятница, 7 марта": weekday, day and month, capitalised.
std::string weekdayDayMonthText(const LocalDate& day);
// "суббота, 5 декабря", "lauantai 5. joulukuuta", "december 5., szombat":
// the same within a sentence, in the order and punctuation of the locale's
// own pattern.
std::string weekdayDayMonthInSentence(const LocalDate& day);
// "7 марта 2025".
std::string dayText(const LocalDate& day);
// "3–9 марта 2025", "28 февраля – 6 марта 2025".
std::string dayRangeText(const DayRange& range);
// The stand-alone name of month 1–12, capitalised ("Март"); "" for any other number.
std::string monthName(std::int64_t month);
// The short stand-alone name of month 1–12, capitalised, without dots ("Янв"); "" otherwise.
std::string shortMonthName(std::int64_t month);
// A day's `dayText`, "Неделя " and the week's range, or the month's title.
std::string periodTitle(const Period& period);

// The instant's day and time in the given time zone (an identifier the
// time-zone rules know; empty: the system zone): "7 марта 2025, 09:05" in
// Russian.
std::string dateTimeText(Instant instant, std::string_view timeZoneId);

// The short label of an ISO weekday (1 = Monday … 7 = Sunday; 0 is Sunday
// too and any other number is taken modulo 7), capitalised: "Пн".
std::string weekdayLabel(std::int64_t weekday);

// The full stand-alone name of an ISO weekday (taken modulo 7, so 7 and 0
// are Sunday) in `appLocale`, its first letter upper-cased: "Понедельник".
std::string weekdayFullName(std::int64_t weekday);

// The time of a minute of the day (taken modulo 1440): "7:05" in Russian,
// otherwise as the locale writes hours and minutes ("7:05 AM").
std::string timeOfDayText(std::int64_t minuteOfDay);

// "В январе" … "В декабре", localized; any number but 1–11 gives "В декабре".
std::string inMonthPhrase(std::int64_t month);

// The interface language code, "_" and the region of `appLocale` ("de_AT",
// "en_" without a region).
std::string interfaceLocaleIdentifier();

// The fraction as a whole percent ("13%"): × 100, rounded to six places and
// then to a whole number, halves away from zero. "—" for none; a percent
// beyond the 64-bit range is clamped to it, and a fraction that is not a
// number gives "—".
std::string percentText(std::optional<double> fraction);

// "Выполнено 3 из 4 — 75%" of the counts of a tally, where the planned count
// is their sum; "Нет запланированных действий" when it is below 1.
std::string doneOfPlannedText(std::int64_t done, std::int64_t missed, std::int64_t pending,
                              std::int64_t skipped);

// "+5 п. п.", "−5 п. п." (with U+2212) or "0 п. п.".
std::string signedPointsText(std::int64_t points);
// "Рост: 5 п. п.", "Снижение: 5 п. п." or "Без изменений".
std::string pointsDeltaText(std::int64_t points);
// "+3", "−5" (with U+2212), or the locale's zero.
std::string signedIntText(std::int64_t value);

}  // namespace quelto
