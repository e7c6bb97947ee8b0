/*
 * Turns a day, a statistics engine, a calendar and a list of habits into the texts, states and
 * sizes that a view draws, and passes taps on to the marking operations. setInputs supplies the
 * data; the anchor, or today without one, together with the span then fixes the shown range, from
 * which the daily columns and the period tables follow. Results are computed anew on each call,
 * and only two text caches are kept. A toggle changes the store but not the engine held here, so
 * the caller has to set inputs again before redrawing. The geometry functions depend on their
 * arguments alone: the column width comes first, then the scroll start, then the trailing space.
 */
#include "ui/calendar/habit_grid_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "domain/date_texts.h"
#include "domain/decimal.h"
#include "domain/list_text.h"
#include "domain/localization.h"
#include "domain/period.h"
#include "domain/schedule_texts.h"
#include "operations/habit_day_marking.h"
#include "operations/period_marks.h"
#include "operations/undo_center.h"
#include "store/completion.h"
#include "store/habit.h"
#include "ui/components/day_tally.h"
#include "ui/today/mark_messages.h"

namespace quelto {

namespace {

// Both kinds can have amounts recorded for a day, so the two toggles offer them an undo entry and
// the day cell adds the amount's status to its spoken value.
bool isAmountHabit(const Habit& habit) {
  return habit.measureRaw() == "atLeast" || habit.measureRaw() == "atMost";
}

}  // namespace

GridMetrics GridMetrics::scaled(double factor) {
  GridMetrics m;
  m.rowHeight *= factor;
  m.cellWidth *= factor;
  m.headerHeight *= factor;
  m.columnGap *= factor;
  return m;
}

// Leaves the span and the anchor alone, so a redraw after a save stays on the same week or month.
// Without an anchor the shown day moves along with the new today.
void HabitGridModel::setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar,
                               std::vector<std::shared_ptr<Habit>> habits) {
  today_ = today;
  engine_ = std::move(engine);
  calendar_ = calendar;
  habits_ = std::move(habits);
  dayTexts_.clear();
  stateTitles_.clear();
}

DayRange HabitGridModel::shownRange() const { return periodKindRange(span_, shownDay(), calendar_); }

std::string HabitGridModel::periodTitle() const {
  const DayRange range = shownRange();
  return span_ == PeriodKind::week ? dayRangeText(range) : monthTitle(range.start());
}

std::optional<std::string> HabitGridModel::backToTodayTitle() const {
  if (shownRange().contains(today_)) return std::nullopt;
  return localized("К сегодняшнему дню");
}

// Steps from the shown day and always leaves an anchor set. Even after stepping back and forward
// again the view stays pinned to that day, and follows a new today only once showToday clears the
// anchor.
void HabitGridModel::stepBack() {
  const LocalDate d = shownDay();
  anchor_ = span_ == PeriodKind::week ? LocalDate::fromDayNumber(d.dayNumber() - 7) : d.addingMonths(-1);
}

void HabitGridModel::stepForward() {
  const LocalDate d = shownDay();
  anchor_ = span_ == PeriodKind::week ? LocalDate::fromDayNumber(d.dayNumber() + 7) : d.addingMonths(1);
}

std::optional<std::string> HabitGridModel::emptyText() const {
  if (!habits_.empty()) return std::nullopt;
  return localized("Добавьте привычку на экране «Сегодня», и здесь появится таблица.");
}

// The rule is looked up for every day, as it may differ within the range; one matching active day
// is enough. Days without a rule are passed over, and so are other cadences, whose obligations the
// period tables show.
bool HabitGridModel::hasFixedDayIn(const HabitPlan& plan, const DayRange& range) {
  for (const LocalDate& day : range.days()) {
    if (!plan.isActive(day)) continue;
    const ScheduleRule* rule = plan.rule(day);
    if (rule != nullptr && (rule->cadence == Cadence::daily || rule->cadence == Cadence::weekdays)) return true;
  }
  return false;
}

// Keeps the order of the habits set, because the view pairs its rows with this list by index.
std::vector<std::shared_ptr<Habit>> HabitGridModel::dailyHabits() const {
  const DayRange range = shownRange();
  std::vector<std::shared_ptr<Habit>> listed;
  for (const auto& habit : habits_) {
    if (hasFixedDayIn(habit->plan(), range)) listed.push_back(habit);
  }
  return listed;
}

// The first column needs no line before it. With weeks from Monday and a month that begins on one,
// the lines stand at 8, 15, 22 and 29, not at 1.
bool HabitGridModel::startsWeek(LocalDate day) const {
  return span_ == PeriodKind::month && day.weekday() == calendar_.firstWeekday() && day != shownRange().start();
}

// try_emplace adds an empty text for a day not seen yet, and only then is the date formatted into
// it. The cache is filled from const methods without a lock, which holds only on one thread.
std::string HabitGridModel::dayText(LocalDate day) const {
  const auto [text, fresh] = dayTexts_.try_emplace(day.dayKey());
  if (fresh) text->second = cachedDateText(day, "dMMMM", kStandaloneFormattingContext);
  return text->second;
}

HabitGridModel::DayHeader HabitGridModel::dayHeader(LocalDate day) const {
  DayHeader header;
  header.weekday = weekdayLabel(day.weekday());
  header.number = localizedFormat("%lld", {day.day()});
  header.isToday = day == today_;
  header.isFuture = today_ < day;
  header.startsWeek = startsWeek(day);
  const std::string date = weekdayDayMonthText(day);
  header.accessibilityLabel = header.isToday ? localizedFormat("%@, сегодня", {date}) : date;
  return header;
}

// The caller passes the plan so that a row of cells builds it once rather than for every day.
HabitGridModel::DayCell HabitGridModel::dayCell(const Habit& habit, const HabitPlan& plan, LocalDate day) const {
  DayCell cell;
  cell.state = engine_.dayState(plan, day);
  cell.fraction = engine_.fraction(plan, day);
  // Health-fed habits are shown but never toggled by hand, whatever the state of their day.
  cell.enabled = cell.state != DayCellState::future && cell.state != DayCellState::notScheduled &&
                 cell.state != DayCellState::inactive && !habit.isHealthFed();
  cell.isToday = day == today_;
  cell.startsWeek = startsWeek(day);
  cell.accessibilityLabel = localizedFormat("%@, %@", {habit.title(), dayText(day)});
  const auto [stateTitle, fresh] = stateTitles_.try_emplace(static_cast<int>(cell.state));
  if (fresh) stateTitle->second = title(cell.state);
  cell.accessibilityValue = stateTitle->second;
  // An amount habit is read out as its state followed by how the day's amount stands against its
  // limit.
  if (isAmountHabit(habit)) {
    cell.accessibilityValue +=
        listSeparator() + habit.quantity(day).limitStatusText(engine_.amount(habit.id(), day));
  }
  return cell;
}

HabitGridModel::DayTotal HabitGridModel::dayTotal(LocalDate day) const {
  DayTotal total;
  // Future days count nothing; every other day is one pass over the plans.
  if (!(engine_.today() < day)) total.tally = scheduledDayTally(engine_, day);
  const Tally& t = total.tally;
  // Skipped and pending habits count as due, so they lower the percentage: 3 done, 1 missed and 1
  // pending give 3 of 5, or 60%. With nothing due there is no ratio to pass, which also avoids
  // dividing by zero.
  const std::int64_t due = saturatingAdd(saturatingAdd(t.done, t.missed), saturatingAdd(t.pending, t.skipped));
  const bool future = today_ < day;
  if (!future) {
    total.text = percentText(due > 0 ? std::optional<double>(static_cast<double>(t.done) / static_cast<double>(due))
                                     : std::nullopt);
  }
  total.accessibilityLabel = localizedFormat("Итог %@", {dayText(day)});
  total.accessibilityValue =
      future ? localized("Будущий день") : doneOfPlannedText(t.done, t.missed, t.pending, t.skipped);
  return total;
}

// The undo entry is requested before the toggle, while the store still holds the day's old marks.
// `state` is the one the tapped cell was showing and only words the message; the toggle itself
// does not receive it.
void HabitGridModel::toggleDay(const Habit& habit, LocalDate day, DayCellState state, ModelContext& context,
                               DataServices& services, UndoCenter& undo) const {
  if (isAmountHabit(habit) && engine_.amount(habit.id(), day) >= 1) {
    undo.showHabitMarks(habit, DayRange(day), dayToggleMessage(state, habit), context);
  }
  toggleHabitDay(habit, day, today_, context, services);
}

// Rounds down so that the columns together never exceed the viewport. For 31 days and a standard
// width of 44 the limit is 36: a viewport of 1200 gives columns of 38, while 1000 would give 32,
// so they stay at 44 and scroll. Seven days in 1400 would get 200 each and are held to 176.
double HabitGridModel::dayColumnWidth(double viewport, std::int64_t days, double cellWidth) {
  if (viewport <= 0) return cellWidth;
  const double fit = std::floor(viewport / static_cast<double>(std::max<std::int64_t>(days, 1)));
  if (fit >= cellWidth * 36 / 44) return std::min(fit, 4 * cellWidth);
  return cellWidth;
}

// The half point of slack keeps a rounding difference from turning scrolling on.
bool HabitGridModel::dayColumnsFit(double columnWidth, std::int64_t days, double viewport) {
  return columnWidth * static_cast<double>(days) <= viewport + 0.5;
}

// Places today half a screen of columns from the start. With a viewport of 440 and columns of 44,
// ten are in view, so index 20 starts at 15, while index 3 would start below zero and is held at
// 0. When only one column fits, half is 0 and today itself comes first.
std::int64_t HabitGridModel::scrollStartIndex(double viewport, double columnWidth, std::int64_t days,
                                              std::optional<std::int64_t> todayIndex) {
  if (dayColumnsFit(columnWidth, days, viewport) || !todayIndex) return 0;
  const auto inView = static_cast<std::int64_t>(viewport / std::max(1.0, columnWidth));
  const std::int64_t half = std::max<std::int64_t>(1, inView) / 2;
  return std::max<std::int64_t>(0, *todayIndex - half);
}

// Without this room the scroll bar would stop short of the start column near the end of a month.
// With 31 columns of 44 in a viewport of 440 and today at index 30, the start is 25; six columns
// remain from there, so 176 points are added to fill the view.
double HabitGridModel::trailingSpace(double viewport, double columnWidth, std::int64_t days,
                                     std::optional<std::int64_t> todayIndex) {
  if (dayColumnsFit(columnWidth, days, viewport)) return 0;
  const auto start = static_cast<double>(scrollStartIndex(viewport, columnWidth, days, todayIndex));
  return std::max(0.0, columnWidth * start + viewport - columnWidth * static_cast<double>(days));
}

// The upper bound is raised to kNameWidth in narrow tables, since std::clamp requires its bounds
// in order. A table of 300 therefore gives 124 for any name; one of 1000 allows up to 300, so a
// name of 180.2 gets 181.
double HabitGridModel::nameColumnWidth(double tableWidth, double widestName) {
  const double most = std::max(GridMetrics::kNameWidth, std::floor(tableWidth * GridMetrics::kNameShare));
  return std::clamp(std::ceil(widestName), GridMetrics::kNameWidth, most);
}

// Counts from zero at the start of the range, matching the order of the range's days.
std::optional<std::int64_t> HabitGridModel::todayIndex() const {
  const DayRange range = shownRange();
  if (!range.contains(today_)) return std::nullopt;
  return today_.dayNumber() - range.start().dayNumber();
}

std::vector<DayRange> HabitGridModel::weekColumns() const {
  if (span_ == PeriodKind::week) return {periodKindRange(PeriodKind::week, shownDay(), calendar_)};
  return calendar_.weeks(periodKindRange(PeriodKind::month, shownDay(), calendar_));
}

// A whole month in the week span too, so monthly habits stay in view there. For a week across two
// months, the shown day decides which month it is.
DayRange HabitGridModel::monthColumn() const { return periodKindRange(PeriodKind::month, shownDay(), calendar_); }

// The year is compared but not printed: a week over New Year reads like "30.12–5.01".
std::string HabitGridModel::weekRangeLabel(const DayRange& range) {
  const LocalDate s = range.start();
  const LocalDate e = range.end();
  char text[64];
  if (s.year() == e.year() && s.month() == e.month()) {
    std::snprintf(text, sizeof text, "%lld–%lld", static_cast<long long>(s.day()), static_cast<long long>(e.day()));
  } else {
    std::snprintf(text, sizeof text, "%lld.%02lld–%lld.%02lld", static_cast<long long>(s.day()),
                  static_cast<long long>(s.month()), static_cast<long long>(e.day()), static_cast<long long>(e.month()));
  }
  return text;
}

// Each row gets one cell per column, even where nothing is owed, so that cells line up with the
// labels by index. A habit is listed once any column holds an obligation for it.
std::optional<HabitGridModel::PeriodSection> HabitGridModel::periodSection(
    std::string title, PeriodKind unit, std::vector<DayRange> columns,
    const std::function<std::string(const DayRange&)>& label) const {
  // `columns` is moved from here on; the loops below read section.columns instead.
  PeriodSection section{std::move(title), unit, std::move(columns), {}, {}, {}};
  for (const DayRange& column : section.columns) {
    section.labels.push_back(label(column));
    section.current.push_back(column.contains(today_));
  }
  for (const auto& habit : habits_) {
    const HabitPlan plan = habit->plan();
    PeriodRow row{habit, {}};
    bool owes = false;
    for (const DayRange& column : section.columns) {
      PeriodCell cell;
      const std::string where = habit->title() + listSeparator() + dayRangeText(column);
      cell.obligation = engine_.obligation(plan, unit, column);
      if (!cell.obligation) {
        cell.accessibilityLabel = where;
        // Qualified because the `title` parameter hides the function of that name.
        cell.accessibilityValue = quelto::title(DayCellState::notScheduled);
      } else if (cell.obligation->target >= 2) {
        // One tap cannot stand for several completions, so this cell opens the history instead of
        // marking. That is why it stays enabled even for a future period.
        owes = true;
        cell.kind = PeriodCell::Kind::count;
        cell.enabled = true;
        cell.countText = localizedFormat("%lld/%lld", {cell.obligation->completed, cell.obligation->target});
        cell.accessibilityLabel = localizedFormat("%@, %@, выполнено %lld из %lld. Открыть историю",
                                                  {habit->title(), dayRangeText(column), cell.obligation->completed,
                                                   cell.obligation->target});
      } else {
        owes = true;
        cell.kind = PeriodCell::Kind::toggle;
        cell.glyph = dayCellState(cell.obligation->status);
        cell.enabled = cell.obligation->status != ObligationStatus::future;
        cell.accessibilityLabel = where;
        cell.accessibilityValue = quelto::title(cell.glyph);
      }
      row.cells.push_back(std::move(cell));
    }
    if (owes) section.rows.push_back(std::move(row));
  }
  if (section.rows.empty()) return std::nullopt;
  return section;
}

std::vector<HabitGridModel::PeriodSection> HabitGridModel::periodSections() const {
  std::vector<PeriodSection> sections;
  if (auto weekly = periodSection(localized("Еженедельные привычки"), PeriodKind::week, weekColumns(), weekRangeLabel)) {
    sections.push_back(std::move(*weekly));
  }
  if (auto monthly = periodSection(localized("Ежемесячные привычки"), PeriodKind::month, {monthColumn()},
                                   [](const DayRange& range) { return monthTitle(range.start()); })) {
    sections.push_back(std::move(*monthly));
  }
  return sections;
}

// For the week 3–9, today on the 5th marks the 5th, and today on the 20th marks the 9th. Expects a
// period that has begun: for a later one it returns today, which lies before the range. Toggle
// cells of future obligations are disabled.
LocalDate HabitGridModel::markDay(const Obligation& obligation, LocalDate today) {
  return today.dayKey() < obligation.range.end().dayKey() ? today : obligation.range.end();
}

// Reads the rows as they are stored now, so it has to run before the toggle. For "atLeast" only a
// done row counts as a mark: a period with just a partial amount still reads "Выполнено". For
// other measures any row is a mark, and under "atMost" a row that is not done is a relapse.
std::string HabitGridModel::periodToggleMessage(const Habit& habit, const DayRange& range,
                                                const ModelContext& context) {
  const auto rows = fetchCompletions(habit.id(), range, context);
  const bool atLeast = habit.measureRaw() == "atLeast";
  const bool marked = std::any_of(rows.begin(), rows.end(),
                                  [&](const auto& row) { return !atLeast || row->isDone(); });
  if (!marked) return localizedFormat("Выполнено: %@", {habit.title()});
  const bool relapse = habit.measureRaw() == "atMost" &&
                       std::any_of(rows.begin(), rows.end(), [](const auto& row) { return !row->isDone(); });
  return localizedFormat(relapse ? "Срыв снят: %@" : "Отметка снята: %@", {habit.title()});
}

void HabitGridModel::toggleObligation(const Habit& habit, const Obligation& obligation, ModelContext& context,
                                      DataServices& services, UndoCenter& undo) const {
  // The same condition as the Today screen's period undo, worded by what the
  // toggle is about to store.
  if (isAmountHabit(habit) && !habit.isHealthFed() && !fetchCompletions(habit.id(), obligation.range, context).empty()) {
    undo.showHabitMarks(habit, obligation.range, periodToggleMessage(habit, obligation.range, context), context);
  }
  // Runs whether or not an undo entry was offered, and comes last because both the entry and its
  // message depend on the rows it changes.
  togglePeriodMark(habit, obligation.range, markDay(obligation, today_), today_, context, services);
}

// The number of states here matches the default `entries` of legendColumnCount, which the view
// relies on; change both together.
std::vector<DayCellState> HabitGridModel::legendEntries() {
  return {DayCellState::done,    DayCellState::skipped, DayCellState::missed,
          DayCellState::pending, DayCellState::future,  DayCellState::notScheduled};
}

std::int64_t HabitGridModel::legendColumnCount(double legendWidth, std::int64_t entries) {
  if (legendWidth <= 0) return 2;
  // Of each 162 points 12 are the gap between columns; the last column has none after it, hence
  // the added 12.
  std::int64_t fit = static_cast<std::int64_t>((legendWidth + 12) / 162);
  fit = std::min(fit, entries);
  if (fit < 2) fit = 1;
  // Settles the number of rows first, then uses the fewest columns that fill them. Six entries
  // with room for five columns need two rows, so three columns are returned: 3 and 3 rather than 5
  // and 1.
  const std::int64_t rows = (entries + fit - 1) / fit;
  return (entries + rows - 1) / rows;
}

}  // namespace quelto
