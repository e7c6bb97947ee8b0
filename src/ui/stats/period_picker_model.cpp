/*
 * Lists target periods by stepping back from the one that contains today, and titles the automatic
 * choice.
 */
#include "ui/stats/period_picker_model.h"

#include "domain/localization.h"

namespace quelto {

std::vector<Period> PeriodPickerModel::candidates() const {
  constexpr int kRecent = 24;
  const Period base = Period::containing(current.kind(), today, calendar);
  std::vector<Period> periods;
  for (int k = 0; k < kRecent; ++k) {
    Period period = base.shifted(-k, calendar);
    // Leaves 23 periods when current is among the 24, or all 24 when it is older.
    if (period != current) periods.push_back(std::move(period));
  }
  return periods;
}

std::string PeriodPickerModel::automaticTitle() const {
  return localized(current.kind() == PeriodKind::week ? "Предыдущая неделя" : "Предыдущий месяц");
}

}  // namespace quelto
