/*
 * Works out the calendar tab's month and the picker's year list from today and the user's choice.
 * month_ stays empty until a month is set; the title, the period and the back button all go
 * through shownMonth(), so they agree on the month.
 */
#include "ui/calendar/calendar_screen_model.h"

#include <vector>

#include "domain/date_texts.h"
#include "domain/localization.h"

namespace quelto {

LocalDate CalendarScreenModel::shownMonth() const {
  if (month_) return *month_;
  return LocalDate(today_.year(), today_.month(), 1);
}

Period CalendarScreenModel::monthPeriod() const {
  const LocalDate first = shownMonth();
  return Period(PeriodKind::month, DayRange(LocalDate(first.year(), first.month(), 1),
                                            LocalDate::lastOfMonth(first.year(), first.month())));
}

bool CalendarScreenModel::isCurrentMonth() const { return shownMonth() == LocalDate(today_.year(), today_.month(), 1); }

std::optional<std::string> CalendarScreenModel::backToCurrentTitle() const {
  if (isCurrentMonth()) return std::nullopt;
  return localized("К текущему месяцу");
}

std::string CalendarScreenModel::monthTitleText() const { return monthTitle(shownMonth()); }

// Counts from the shown month and stores the result, so the month stops following today until
// showCurrentMonth() clears it.
void CalendarScreenModel::shiftMonth(int n) { month_ = shownMonth().addingMonths(n); }

MonthYearPickerModel::MonthYearPickerModel(LocalDate initial, LocalDate today)
    : month(initial.month()), year(initial.year()), todayYear(today.year()) {}

std::vector<std::int64_t> MonthYearPickerModel::years() const {
  std::vector<std::int64_t> list;
  for (std::int64_t y = todayYear - 10; y <= todayYear + 2; ++y) list.push_back(y);
  return list;
}

// Must keep the same bounds as years(): with todayYear 2026 the list runs from 2016 to 2028, so
// 2016 gives 0, 2028 gives 12 and 2015 gives none.
std::optional<std::size_t> MonthYearPickerModel::yearIndex() const {
  if (year < todayYear - 10 || year > todayYear + 2) return std::nullopt;
  return static_cast<std::size_t>(year - (todayYear - 10));
}

}  // namespace quelto
