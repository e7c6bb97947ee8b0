#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "domain/day_cell_state.h"
#include "domain/day_range.h"
#include "domain/local_date.h"
#include "domain/obligation.h"
#include "domain/period_calendar.h"
#include "domain/period_kind.h"
#include "domain/stats_engine.h"
#include "domain/tally.h"

namespace quelto {

class DataServices;
class Habit;
class HabitPlan;
class ModelContext;
class UndoCenter;

// The sizes of the habit grid in points at the default text size; all but
// the names column follow the application's font size.
struct GridMetrics {
  // The narrowest the names column gets.
  static constexpr double kNameWidth = 124;
  // The largest share of a table's width the names column takes.
  static constexpr double kNameShare = 0.3;
  double rowHeight = 46;
  double cellWidth = 44;
  double headerHeight = 44;
  double columnGap = 16;

  // The metrics scaled by the ratio of the application's text size to the
  // default one (1 keeps them).
  static GridMetrics scaled(double factor);
};

// The decisions of the habit grid: the shown week or month and its
// navigation, the daily table (which habits, each cell's state and whether
// it can be tapped, each day's total, the column geometry), the weekly and
// monthly tables with their obligations, the legend, and the two taps that
// mark a day or a period. Main thread only.
class HabitGridModel {
 public:
  void setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar,
                 std::vector<std::shared_ptr<Habit>> habits);
  const StatsEngine& engine() const { return engine_; }
  LocalDate today() const { return today_; }
  const std::vector<std::shared_ptr<Habit>>& habits() const { return habits_; }

  // ----- Frame -----
  PeriodKind span() const { return span_; }
  // Keeps the anchor: the week or month of the same shown day.
  void setSpan(PeriodKind span) { span_ = span; }
  const std::optional<LocalDate>& anchor() const { return anchor_; }
  LocalDate shownDay() const { return anchor_.value_or(today_); }
  DayRange shownRange() const;
  // The week's range text or the month's title.
  std::string periodTitle() const;
  // "К сегодняшнему дню" while the shown range does not hold today.
  std::optional<std::string> backToTodayTitle() const;
  void stepBack();
  void stepForward();
  void showToday() { anchor_.reset(); }
  // The text that replaces the tables when there is no habit at all.
  std::optional<std::string> emptyText() const;

  // ----- Daily table -----
  // Habits with a daily or weekdays rule in effect on an active shown day.
  std::vector<std::shared_ptr<Habit>> dailyHabits() const;
  static bool hasFixedDayIn(const HabitPlan& plan, const DayRange& range);
  // Month span only: the first weekday's columns after the first one.
  bool startsWeek(LocalDate day) const;

  struct DayHeader {
    std::string weekday;  // "Пн"
    std::string number;   // "12"
    bool isToday = false;
    bool isFuture = false;
    bool startsWeek = false;
    std::string accessibilityLabel;
  };
  DayHeader dayHeader(LocalDate day) const;

  struct DayCell {
    DayCellState state = DayCellState::notScheduled;
    std::optional<double> fraction;
    bool enabled = false;
    bool isToday = false;
    bool startsWeek = false;
    std::string accessibilityLabel;
    std::string accessibilityValue;
  };
  DayCell dayCell(const Habit& habit, const HabitPlan& plan, LocalDate day) const;

  struct DayTotal {
    Tally tally;  // done, skipped (lapses), missed, pending of the day's fixed-day habits
    std::string text;  // "" for a future day, "—" when nothing was due
    std::string accessibilityLabel;
    std::string accessibilityValue;
  };
  DayTotal dayTotal(LocalDate day) const;

  // A tap on a day cell: an undo entry for an amount habit with something
  // recorded that day, then the toggle through the save path.
  void toggleDay(const Habit& habit, LocalDate day, DayCellState state, ModelContext& context,
                 DataServices& services, UndoCenter& undo) const;

  // ----- Column geometry (widths in points) -----
  // The columns share `viewport` when each keeps at least 36/44 of the
  // standard width, up to four standard widths; otherwise they keep the
  // standard width and scroll. The standard width before a measurement.
  static double dayColumnWidth(double viewport, std::int64_t days, double cellWidth);
  static bool dayColumnsFit(double columnWidth, std::int64_t days, double viewport);
  // The first column shown so that today stands near the middle.
  static std::int64_t scrollStartIndex(double viewport, double columnWidth, std::int64_t days,
                                       std::optional<std::int64_t> todayIndex);
  // Room after the last column so the start column can reach the leading edge.
  static double trailingSpace(double viewport, double columnWidth, std::int64_t days,
                              std::optional<std::int64_t> todayIndex);
  // Today's index among the shown days; none when it is not shown.
  std::optional<std::int64_t> todayIndex() const;
  // The width of the names column of tables `tableWidth` wide whose widest
  // name takes `widestName` on one line: that width, but at least kNameWidth
  // and, in a wide enough table, at most its kNameShare; longer names wrap.
  // The column grows with the window until every name has its one line.
  static double nameColumnWidth(double tableWidth, double widestName);

  // ----- Weekly and monthly tables -----
  std::vector<DayRange> weekColumns() const;
  DayRange monthColumn() const;
  // "3–9", or "30.03–5.04" across months.
  static std::string weekRangeLabel(const DayRange& range);

  struct PeriodCell {
    enum class Kind { none, count, toggle };
    Kind kind = Kind::none;
    std::optional<Obligation> obligation;
    DayCellState glyph = DayCellState::notScheduled;
    std::string countText;  // "2/3"
    bool enabled = false;
    std::string accessibilityLabel;
    std::string accessibilityValue;
  };
  struct PeriodRow {
    std::shared_ptr<Habit> habit;
    std::vector<PeriodCell> cells;
  };
  struct PeriodSection {
    std::string title;
    PeriodKind unit;
    std::vector<DayRange> columns;
    std::vector<std::string> labels;
    std::vector<bool> current;  // the column holds today
    std::vector<PeriodRow> rows;
  };
  // None when no habit owes anything in any column.
  std::optional<PeriodSection> periodSection(std::string title, PeriodKind unit, std::vector<DayRange> columns,
                                             const std::function<std::string(const DayRange&)>& label) const;
  // The weekly section, then the monthly one, each when it has rows.
  std::vector<PeriodSection> periodSections() const;
  // Today inside the range's course, else its last day.
  static LocalDate markDay(const Obligation& obligation, LocalDate today);
  // A tap on a toggle cell: the period's undo entry, then the period toggle.
  void toggleObligation(const Habit& habit, const Obligation& obligation, ModelContext& context,
                        DataServices& services, UndoCenter& undo) const;
  // The undo message of a period toggle, by what it stores: "Выполнено: "
  // for a new kept mark, "Срыв снят: " when a relapse goes, else
  // "Отметка снята: ".
  static std::string periodToggleMessage(const Habit& habit, const DayRange& range, const ModelContext& context);

  // ----- Legend -----
  static std::vector<DayCellState> legendEntries();
  // 2 before a measurement; otherwise as many equal columns as fit 162
  // points each, spread so that the rows are filled evenly.
  static std::int64_t legendColumnCount(double legendWidth, std::int64_t entries = 6);

 private:
  std::string dayText(LocalDate day) const;

  LocalDate today_;
  StatsEngine engine_;
  PeriodCalendar calendar_;
  std::vector<std::shared_ptr<Habit>> habits_;
  PeriodKind span_ = PeriodKind::month;
  std::optional<LocalDate> anchor_;
  // Formatted day texts of the cells' accessibility labels: one ICU
  // formatting per day, not per cell. Cleared with new inputs.
  mutable std::unordered_map<std::int64_t, std::string> dayTexts_;
  // The state titles, looked up once per set of inputs.
  mutable std::unordered_map<int, std::string> stateTitles_;
};

}  // namespace quelto
