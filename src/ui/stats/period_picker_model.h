#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/period.h"
#include "domain/period_calendar.h"

namespace quelto {

// The choices of the comparison-target sheet: the automatic row (the period
// just before) and the 24 most recent periods of the selected kind, newest
// first, without the selected period itself.
struct PeriodPickerModel {
  Period current;                   // the selected period
  std::optional<Period> selected;   // the manual target; none: automatic
  LocalDate today;
  PeriodCalendar calendar;

  // The period containing today and the 23 before it, minus `current`.
  std::vector<Period> candidates() const;
  // "Предыдущая неделя" or "Предыдущий месяц".
  std::string automaticTitle() const;
  bool automaticChecked() const { return !selected.has_value(); }
  bool isChecked(const Period& candidate) const { return selected == candidate; }
};

}  // namespace quelto
