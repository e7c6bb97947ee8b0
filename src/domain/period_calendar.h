#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "domain/day_range.h"
#include "domain/local_date.h"

namespace quelto {

// The week rule: weeks begin on `firstWeekday` (1 = Monday … 7 = Sunday).
class PeriodCalendar {
 public:
  // Monday weeks.
  constexpr PeriodCalendar() = default;
  // Callers pass 1–7 (the window maps any other stored setting to 1). Other
  // values are reduced modulo 7 (0 acting as Sunday) and never overflow.
  explicit constexpr PeriodCalendar(std::int64_t firstWeekday) : firstWeekday_(firstWeekday) {}

  constexpr std::int64_t firstWeekday() const { return firstWeekday_; }

  // The first day of the week containing `day`:
  // (isoWeekday − firstWeekday + 7) mod 7 days before it.
  LocalDate weekStart(LocalDate day) const;
  // The week containing `day`, from its week start to six days later.
  DayRange weekRange(LocalDate day) const;
  // The seven ISO weekday numbers in display order, starting with the
  // first weekday: 7 gives 7, 1, 2, 3, 4, 5, 6.
  std::array<int, 7> weekdayOrder() const;
  // The weeks that belong to `range`, ascending: those whose fourth day lies
  // in it. With Monday weeks a week belongs to the month of its Thursday, so
  // the first and last days of a month may lie in weeks not returned.
  std::vector<DayRange> weeks(const DayRange& range) const;

  friend constexpr bool operator==(const PeriodCalendar&, const PeriodCalendar&) = default;

 private:
  // How many days `day` lies after its week start (0–6).
  int daysIntoWeek(LocalDate day) const;

  std::int64_t firstWeekday_ = 1;
};

}  // namespace quelto

template <>
struct std::hash<quelto::PeriodCalendar> {
  std::size_t operator()(const quelto::PeriodCalendar& calendar) const noexcept {
    return std::hash<std::int64_t>()(calendar.firstWeekday());
  }
};
