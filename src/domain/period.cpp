/*
 * Works out the days of a day, week or month period, moves from one period to another and hashes
 * periods. Both containing and shifted take their ranges from periodKindRange, so a moved period
 * is again a whole one.
 */
#include "domain/period.h"

#include <string_view>

#include "domain/decimal.h"
#include "domain/hash_combine.h"

namespace quelto {

DayRange periodKindRange(PeriodKind kind, LocalDate day, const PeriodCalendar& calendar) {
  switch (kind) {
    case PeriodKind::day:
      return DayRange(day);
    case PeriodKind::week:
      return calendar.weekRange(day);
    case PeriodKind::month:
      return DayRange(LocalDate::firstOfMonth(day.year(), day.month()), LocalDate::lastOfMonth(day.year(), day.month()));
  }
  return DayRange(day);
}

Period Period::containing(PeriodKind kind, LocalDate day, const PeriodCalendar& calendar) {
  return Period(kind, periodKindRange(kind, day, calendar));
}

// Moves the first day, then rebuilds the range around it, so lengths adapt: January moved by 1
// goes from its 1st to 1 February and ends on that month's last day.
Period Period::shifted(std::int64_t n, const PeriodCalendar& calendar) const {
  const LocalDate start = range_.start();
  switch (kind_) {
    case PeriodKind::day:
      return containing(kind_, LocalDate::fromDayNumber(saturatingAdd(start.dayNumber(), n)), calendar);
    case PeriodKind::week:
      // The product saturates too, since 7×n alone can exceed 64 bits.
      return containing(kind_, LocalDate::fromDayNumber(saturatingAdd(start.dayNumber(), saturatingMul(n, 7))),
                        calendar);
    case PeriodKind::month:
      return containing(kind_, start.addingMonths(n), calendar);
  }
  return *this;
}

}  // namespace quelto

std::size_t std::hash<quelto::Period>::operator()(const quelto::Period& period) const noexcept {
  std::size_t seed = std::hash<std::string_view>()(quelto::rawValue(period.kind()));
  quelto::hashCombine(seed, period.range());
  return seed;
}
