#include "domain/period_calendar.h"

#include "domain/decimal.h"

namespace quelto {

int PeriodCalendar::daysIntoWeek(LocalDate day) const {
  // Reducing the first weekday modulo 7 first keeps the difference small for
  // any 64-bit setting; for 1–7 it is the plain (w − first + 7) mod 7.
  const std::int64_t first = firstWeekday_ % 7;
  return static_cast<int>(((day.weekday() - first) % 7 + 7) % 7);
}

LocalDate PeriodCalendar::weekStart(LocalDate day) const {
  return LocalDate::fromDayNumber(saturatingSub(day.dayNumber(), daysIntoWeek(day)));
}

DayRange PeriodCalendar::weekRange(LocalDate day) const {
  const std::int64_t start = saturatingSub(day.dayNumber(), daysIntoWeek(day));
  return DayRange(LocalDate::fromDayNumber(start), LocalDate::fromDayNumber(saturatingAdd(start, 6)));
}

std::array<int, 7> PeriodCalendar::weekdayOrder() const {
  std::array<int, 7> order{};
  const std::int64_t first = firstWeekday_ % 7;
  for (int i = 0; i < 7; ++i) order[i] = static_cast<int>(((first + i - 1) % 7 + 7) % 7) + 1;
  return order;
}

std::vector<DayRange> PeriodCalendar::weeks(const DayRange& range) const {
  std::vector<DayRange> result;
  const std::int64_t first = range.start().dayNumber();
  const std::int64_t last = range.end().dayNumber();
  for (std::int64_t start = saturatingSub(first, daysIntoWeek(range.start())); start <= last;) {
    const std::int64_t fourth = saturatingAdd(start, 3);
    if (fourth >= first && fourth <= last) {
      result.emplace_back(LocalDate::fromDayNumber(start), LocalDate::fromDayNumber(saturatingAdd(start, 6)));
    }
    const std::int64_t next = saturatingAdd(start, 7);
    // At the end of the day-number range the step saturates; stop there
    // instead of looping on the same week.
    if (next - start < 7) break;
    start = next;
  }
  return result;
}

}  // namespace quelto
