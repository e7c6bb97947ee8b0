#pragma once

#include <cstdint>
#include <functional>

#include "domain/day_range.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/period_kind.h"

namespace quelto {

// The days of the period of `kind` that contains `day`: the day alone, its
// week by `calendar`, or its calendar month.
DayRange periodKindRange(PeriodKind kind, LocalDate day, const PeriodCalendar& calendar);

// One located period: a day, a week or a month with its days.
class Period {
 public:
  // Precondition: `range` is the range of a period of `kind` (as
  // `containing` builds it); the value itself does not check.
  Period(PeriodKind kind, DayRange range) : kind_(kind), range_(range) {}

  // The period of `kind` that contains `day`.
  static Period containing(PeriodKind kind, LocalDate day, const PeriodCalendar& calendar);

  // The period `n` units later (earlier for n < 0): the day n days on, the
  // week containing the start moved by 7×n days, or the month n months on.
  // Saturates at the ends of the day range; never fails.
  Period shifted(std::int64_t n, const PeriodCalendar& calendar) const;

  PeriodKind kind() const { return kind_; }
  const DayRange& range() const { return range_; }

  friend bool operator==(const Period&, const Period&) = default;

 private:
  PeriodKind kind_;
  DayRange range_;
};

}  // namespace quelto

template <>
struct std::hash<quelto::Period> {
  std::size_t operator()(const quelto::Period& period) const noexcept;
};
