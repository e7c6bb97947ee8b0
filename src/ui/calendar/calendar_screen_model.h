#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/period.h"

namespace quelto {

// The decisions of the calendar tab's frame: which of its two views shows
// and, in the calendar view, which month. The month follows today until
// the user steps or picks one. Main thread only.
class CalendarScreenModel {
 public:
  enum class Mode { calendar, grid };

  Mode mode() const { return mode_; }
  void setMode(Mode mode) { mode_ = mode; }

  void setToday(LocalDate today) { today_ = today; }
  LocalDate today() const { return today_; }

  // The set month's first day, else the first day of today's month.
  LocalDate shownMonth() const;
  // The shown month from its first to its last day.
  Period monthPeriod() const;
  bool isCurrentMonth() const;
  // "К текущему месяцу" while another month shows.
  std::optional<std::string> backToCurrentTitle() const;
  // The title of the month header ("Март 2026").
  std::string monthTitleText() const;

  // n months later (earlier for n < 0); no bounds.
  void shiftMonth(int n);
  void showCurrentMonth() { month_.reset(); }
  // A first day of a month, from the month and year picker.
  void pickMonth(LocalDate day) { month_ = day; }

 private:
  Mode mode_ = Mode::grid;
  LocalDate today_;
  std::optional<LocalDate> month_;
};

// The month and year sheet: the twelve months and the 13 years from ten
// before to two after today's year. A year outside that list selects no
// entry and is kept until another is chosen.
struct MonthYearPickerModel {
  std::int64_t month = 1;
  std::int64_t year = 2000;
  std::int64_t todayYear = 2000;

  // Starts on the month and year of `initial`.
  MonthYearPickerModel(LocalDate initial, LocalDate today);
  // The offered years, ascending.
  std::vector<std::int64_t> years() const;
  // The index of the selected year among `years()`; none when outside.
  std::optional<std::size_t> yearIndex() const;
  // What "Готово" hands back: day 1 of the selected month.
  LocalDate picked() const { return LocalDate(year, month, 1); }
};

}  // namespace quelto
