/*
 * Turns a goal's log entries, plan actions, habits and steps into the texts of one reviewed week,
 * and keeps the next-step note that belongs to that week. The week is derived on demand from today
 * and a week offset of zero or less, so the texts follow when either changes. The goal's kind
 * decides how progress is worded, while plan actions, habits and planned steps are reported apart
 * from it. The note is tied to the goal and week recorded when it was loaded, not to what is shown
 * later. For that reason the typed text must be stored before another note is loaded over it.
 */
#include "ui/goals/review/weekly_review_model.h"

#include <set>
#include <unordered_set>

#include "domain/date_texts.h"
#include "domain/decimal.h"
#include "domain/goal_kind.h"
#include "domain/goal_status.h"
#include "domain/health_day_value.h"
#include "domain/health_metric.h"
#include "domain/localization.h"
#include "domain/measure_summary.h"
#include "domain/money.h"
#include "domain/period.h"
#include "domain/tracker_period_result.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_link.h"
#include "store/model_context.h"
#include "ui/goals/goal_detail_model.h"

namespace quelto {

namespace {

// An absent key gives no date, so callers must test the result before comparing it with a week.
std::optional<LocalDate> validDay(const std::optional<std::int64_t>& key) {
  if (!key) return std::nullopt;
  return LocalDate::fromDayKey(*key);
}

}  // namespace

// Reads everything out of the page once; the model later works from these inputs and never goes
// back to the page. Habits bring only their id and title, because their tallies come from the
// engine's report.
WeeklyReviewInputs WeeklyReviewInputs::fromPage(const GoalDetailModel& page, std::optional<StatsEngine> engine) {
  WeeklyReviewInputs inputs;
  for (const auto& log : page.goalLogs()) inputs.logItems.push_back(log->item());
  for (const auto& tracker : page.goalTrackers()) {
    inputs.trackers.push_back({tracker->title(), tracker->spec(), page.trackerEntries(*tracker)});
  }
  for (const auto& link : page.goalHealthLinks()) {
    if (link->roleRaw() != "action") continue;
    std::vector<TrackerEntry> entries;
    // A link whose metric is not recognised is still added, with no entries, so the action keeps
    // its line in the review.
    if (const auto metric = HealthMetric::fromRawValue(link->metricRaw())) {
      entries = HealthDayValue::trackerEntries(page.healthDays(*metric));
    }
    inputs.healthActions.push_back(
        {localizedFormat("%@ («Здоровье»)", {link->title()}), link->spec(), std::move(entries)});
  }
  for (const auto& habit : page.linkedHabits()) inputs.habits.push_back({habit->id(), habit->title()});
  inputs.engine = std::move(engine);
  inputs.today = page.today();
  inputs.calendar = page.calendar();
  return inputs;
}

WeeklyReviewModel::WeeklyReviewModel(std::shared_ptr<Goal> goal, WeeklyReviewInputs inputs)
    : goal_(std::move(goal)), inputs_(std::move(inputs)) {}

// The cached summary was built from the old log items, so it has to go with them. The offset, the
// typed text and the loaded goal and week stay as they are. If the new inputs carry another today,
// the reviewed week may therefore differ from the loaded one; weekMoved() reports that and
// followWeek() settles it.
void WeeklyReviewModel::setInputs(WeeklyReviewInputs inputs) {
  inputs_ = std::move(inputs);
  summary_.reset();
}

DayRange WeeklyReviewModel::reviewedWeek() const {
  LocalDate day = inputs_.today;
  // Whole weeks are added, so the weekday stays the same and only the week changes: offset -2
  // moves today back 14 days before the calendar cuts the week around it.
  if (offset_ != 0) day = LocalDate::fromDayNumber(day.dayNumber() + 7 * offset_);
  return inputs_.calendar.weekRange(day);
}

// The seven days that end right before the reviewed week: if that week starts on day number 100,
// this one runs from 93 to 99.
DayRange WeeklyReviewModel::previousWeek() const {
  const std::int64_t start = reviewedWeek().start().dayNumber();
  return DayRange(LocalDate::fromDayNumber(start - 7), LocalDate::fromDayNumber(start - 1));
}

std::string WeeklyReviewModel::weekTitle() const {
  const std::string range = dayRangeText(reviewedWeek());
  return offset_ == 0 ? localizedFormat("Эта неделя · %@", {range}) : range;
}

// The order matters: loadNextStep() overwrites both the typed text and the week it belongs to, so
// the save has to come first.
void WeeklyReviewModel::showPreviousWeek(ModelContext& context, DataServices& services) {
  saveNextStep(context, services);
  --offset_;
  loadNextStep();
}

void WeeklyReviewModel::showNextWeek(ModelContext& context, DataServices& services) {
  // Offset 0 is the current week and the upper limit. Stopping here also leaves the typed text as
  // it is, without a save.
  if (offset_ >= 0) return;
  saveNextStep(context, services);
  ++offset_;
  loadNextStep();
}

// Compares pointers, so passing the goal already shown changes nothing, not even the offset. The
// save must come before resetToThisWeek(), which replaces the typed text. The summary is dropped
// because it depends on the goal's spec; the inputs stay until setInputs() replaces them.
void WeeklyReviewModel::setGoal(std::shared_ptr<Goal> goal, ModelContext& context, DataServices& services) {
  if (goal == goal_) return;
  saveNextStep(context, services);
  goal_ = std::move(goal);
  summary_.reset();
  resetToThisWeek();
}

// The cache is filled on first use and emptied by setInputs() and setGoal(), so a returned
// reference must not be kept across either call.
const MeasureSummary& WeeklyReviewModel::measureSummary() const {
  // Built once per inputs: a week's change never looks at items after the
  // week, so one summary over every item serves every week.
  if (!summary_) summary_ = MeasureSummary::fromSpec(goal_->spec(), inputs_.logItems);
  return *summary_;
}

// A stored kind that is not recognised matches none of the checks and is reported by its steps, as
// is every other kind not named here.
std::string WeeklyReviewModel::weekResult() const {
  const auto kind = GoalKind::fromRawValue(goal_->kindRaw());
  if (kind == GoalKind::savings) return moneyWeek();
  if (kind && kind->isMeasured()) return measuredWeek();
  if (kind == GoalKind::manual) return manualStatus();
  return stepsWeek();
}

// Reports three things: the week's own sum, the sum of the week before for comparison, and the
// balance at the end of the reviewed week against the target.
std::string WeeklyReviewModel::moneyWeek() const {
  const DayRange week = reviewedWeek();
  const DayRange previous = previousWeek();
  const auto& items = inputs_.logItems;
  bool inWeek = false;
  bool inPrevious = false;
  Decimal total(goal_->startMinor());
  for (const GoalLogItem& item : items) {
    inWeek = inWeek || week.contains(item.date);
    inPrevious = inPrevious || previous.contains(item.date);
    // The balance includes everything up to the week's last day, not just the week. With a start
    // of 1000, 500 logged earlier, 200 in the week and 300 after it, the total is 1700.
    if (item.date <= week.end()) total += Decimal(item.value);
  }
  const std::string& code = goal_->currencyCode();
  // The flag, not the amount, decides the wording: entries of +500 and -500 still count as a week
  // with records.
  std::string text = inWeek ? localizedFormat("За неделю %@", {Money::text(savedInRange(week, items), code, true)})
                            : localized("За неделю записей нет");
  text += inPrevious
              ? localizedFormat(" (неделей раньше %@)", {Money::text(savedInRange(previous, items), code, true)})
              : localized(". Для сравнения с прошлой неделей записей нет");
  const std::string label = localized(offset_ == 0 ? "Всего" : "На конец недели");
  text += localizedFormat(". %@ %@ из %@.", {label, Money::text(clampedInteger(total), code),
                                             Money::text(goal_->targetMinor(), code)});
  return text;
}

// Gives the week's change together with the latest measurement, or says why there is no change to
// give. The latest measurement may be older than the week itself.
std::string WeeklyReviewModel::measuredWeek() const {
  const DayRange week = reviewedWeek();
  // The latest item up to the week's end, in log order (ties: the later in the list).
  const GoalLogItem* latest = nullptr;
  bool inWeek = false;
  for (const GoalLogItem& item : inputs_.logItems) {
    // Later items must not leak into a past week: they would be shown as its latest measurement.
    if (item.date > week.end()) continue;
    if (!latest || !item.precedes(*latest)) latest = &item;
    inWeek = inWeek || week.contains(item.date);
  }
  if (!latest) {
    return localized(offset_ != 0 ? "Нет данных: к концу этой недели замеров ещё не было."
                                  : "Нет данных: замеров ещё нет.");
  }
  const auto change = measureSummary().changeInRange(week);
  if (!change) {
    // There is no change in either case; the text tells a week that has a measurement but nothing
    // to compare it with from a week that has none.
    return localized(inWeek ? "Недостаточно замеров для сравнения: нужен ещё один замер."
                            : "На этой неделе замеров нет — сравнивать не с чем.");
  }
  return localizedFormat("За неделю %@. Последний замер %@.",
                         {signedMilliValueText(*change, goal_->unit()), milliValueText(latest->value, goal_->unit())});
}

std::string WeeklyReviewModel::manualStatus() const {
  // A stored status that is not recognised reads as not started.
  const GoalStatus status = GoalStatus::fromRawValue(goal_->statusRaw()).value_or(GoalStatus::notStarted);
  if (status == GoalStatus::achieved) return localized("Цель отмечена достигнутой.");
  return localizedFormat("Результат подтверждается вручную. Статус: %@.", {status.titleInSentence()});
}

// Counts required steps only, in two ways: those dated within the week and those passed by its
// end. Take four required steps: one done this week, one done without a date, one done two weeks
// ago and one open. This week reads 1 passed and 3 of 4 in total; the week before reads 0 passed
// and 1 of 4.
std::string WeeklyReviewModel::stepsWeek() const {
  const DayRange week = reviewedWeek();
  std::int64_t required = 0;
  std::int64_t passedInWeek = 0;
  std::int64_t passedByEnd = 0;
  for (const auto& step : goal_->orderedSteps()) {
    if (!step->isRequired()) continue;
    ++required;
    const auto done = validDay(step->doneDayKey());
    if (done && week.contains(*done)) ++passedInWeek;
    // A done step without a usable date cannot be placed in any past week, so it counts towards
    // the total only while the current week is shown.
    if (step->isDone() && ((done && *done <= week.end()) || (!done && offset_ == 0))) ++passedByEnd;
  }
  return localizedFormat("Этапов пройдено за неделю: %lld. %@ %lld из %lld.",
                         {passedInWeek, localized(offset_ == 0 ? "Всего" : "На конец недели"), passedByEnd, required});
}

// No result means there is nothing to say about habits, and both callers then leave the habit part
// out.
std::optional<WindowReport> WeeklyReviewModel::habitReport() const {
  if (!inputs_.engine || inputs_.habits.empty()) return std::nullopt;
  // Only the goal's habits are asked for: their tallies equal those of a
  // report over every habit.
  std::unordered_set<Uuid> ids;
  for (const auto& habit : inputs_.habits) ids.insert(habit.id);
  const DayRange week = reviewedWeek();
  return inputs_.engine->windowReport(Period(PeriodKind::week, week), week, ids);
}

// An action planned by week or month is evaluated once over that period. An action planned by day
// is evaluated day by day, and the line counts the days.
std::string WeeklyReviewModel::actionLine(const std::string& title, const TrackerSpec& spec,
                                          const std::vector<TrackerEntry>& entries) const {
  const DayRange week = reviewedWeek();
  const LocalDate today = inputs_.today;
  switch (spec.period) {
    case PeriodKind::week: return localizedFormat("%@: %@", {title, spec.evaluate(entries, week, today).statusText(spec)});
    case PeriodKind::month: {
      // A week that spans two months is judged by the month of its first day: 29 June to 5 July is
      // evaluated over 1 to 30 June.
      const LocalDate first = week.start();
      const DayRange month(LocalDate::firstOfMonth(first.year(), first.month()),
                           LocalDate::lastOfMonth(first.year(), first.month()));
      return localizedFormat("%@: %@", {title, spec.evaluate(entries, month, today).statusText(spec)});
    }
    case PeriodKind::day: break;
  }
  std::int64_t counted = 0;
  std::int64_t withRecords = 0;
  std::int64_t withinPlan = 0;
  for (const LocalDate day : week.days()) {
    // Days still to come are left out of the denominator, so on the third day of the current week
    // the line reads "of 3", not "of 7".
    if (day > today) continue;
    ++counted;
    const TrackerPeriodResult result = spec.evaluate(entries, DayRange(day, day), today);
    if (result.value) ++withRecords;
    // A day whose result is still preliminary counts as long as it is within the limits so far.
    if (result.status == PlanStatus::met || (result.status == PlanStatus::preliminary && result.withinLimits)) {
      ++withinPlan;
    }
  }
  // Checked before the plan wording, so a week without a single value is reported as having no
  // data whatever its day statuses are.
  if (withRecords == 0) return localizedFormat("%@: нет данных", {title});
  // Without a threshold there is no plan to stay within, so the line tells how many days have
  // records.
  if (spec.threshold == TrackerThreshold::none) {
    return localizedFormat("%@: записи в %lld из %lld дн.", {title, withRecords, counted});
  }
  return localizedFormat("%@: в пределах плана %lld из %lld дн.", {title, withinPlan, counted});
}

// Lines come in a fixed order: plan actions, health actions, habits, then the steps planned for
// the week.
std::string WeeklyReviewModel::actionsText() const {
  std::vector<std::string> lines;
  for (const auto& action : inputs_.trackers) lines.push_back(actionLine(action.title, action.spec, action.entries));
  for (const auto& action : inputs_.healthActions) {
    lines.push_back(actionLine(action.title, action.spec, action.entries));
  }
  if (const auto report = habitReport()) {
    for (const auto& habit : inputs_.habits) {
      const auto found = report->perHabit.find(habit.id);
      if (found == report->perHabit.end()) continue;
      const Tally& daily = found->second.daily;
      const Tally& weekly = found->second.weekly;
      // A habit's daily and weekly tallies merge into one line: 4 of 5 daily and 1 of 1 weekly
      // read as 5 of 6. With nothing due the habit gets no line.
      const std::int64_t done = daily.done + weekly.done;
      const std::int64_t planned = dueCount(daily) + dueCount(weekly);
      if (planned <= 0) continue;
      lines.push_back(localizedFormat("%@: %lld из %lld", {habit.title, done, planned}));
    }
  }
  const DayRange week = reviewedWeek();
  std::int64_t planned = 0;
  std::int64_t done = 0;
  for (const auto& step : goal_->orderedSteps()) {
    // The planned day decides whether a step belongs to the week. It then counts as done whenever
    // it was finished, even in another week.
    const auto day = validDay(step->plannedDayKey());
    if (!day || !week.contains(*day)) continue;
    ++planned;
    if (step->isDone()) ++done;
  }
  if (planned > 0) lines.push_back(localizedFormat("Шаги недели: %lld из %lld", {done, planned}));
  if (lines.empty()) return localized("Действия к цели не привязаны — добавьте их в плане ниже.");
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += "• " + line;
  }
  return text;
}

// Fills the progress fields for the goal's kind only; the others keep their defaults, and a manual
// goal sets none of them. Unrecognised kinds are treated as step goals, in line with weekResult().
ToviWeekFact::Inputs WeeklyReviewModel::weekFactInputs() const {
  const DayRange week = reviewedWeek();
  ToviWeekFact::Inputs fact;
  fact.currencyCode = goal_->currencyCode();
  fact.unit = goal_->unit();
  fact.isCurrentWeek = offset_ == 0;
  const auto kind = GoalKind::fromRawValue(goal_->kindRaw());
  if (kind == GoalKind::savings) {
    // Items after the week never fall within it, so all of them may be passed.
    for (const GoalLogItem& item : inputs_.logItems) {
      // The loop only looks for one entry in the week. Without one the savings field is left
      // unset, which keeps an empty week distinct from a week that sums to zero.
      if (week.contains(item.date)) {
        fact.savingsMinor = savedInRange(week, inputs_.logItems);
        break;
      }
    }
  } else if (kind && kind->isMeasured()) {
    fact.changeMilli = measureSummary().changeInRange(week);
    // When there is no change to report, the value measured in the week is handed over instead; a
    // week without measurements sets neither field.
    if (!fact.changeMilli) {
      for (const GoalLogItem& item : inputs_.logItems) {
        if (week.contains(item.date)) fact.firstMeasurementMilli = item.value;
      }
    }
  } else if (kind != GoalKind::manual) {
    for (const auto& step : goal_->orderedSteps()) {
      const auto done = validDay(step->doneDayKey());
      if (step->isRequired() && done && week.contains(*done)) ++fact.stepsDone;
    }
  }
  if (const auto report = habitReport()) {
    for (const auto& habit : inputs_.habits) {
      const auto found = report->perHabit.find(habit.id);
      if (found == report->perHabit.end()) continue;
      const Tally& daily = found->second.daily;
      const Tally& weekly = found->second.weekly;
      const std::int64_t done = daily.done + weekly.done;
      // Unlike actionsText(), this passes on a habit with nothing due as well.
      fact.habits.push_back({habit.title, done, dueCount(daily) + dueCount(weekly)});
    }
  }
  for (const auto& action : inputs_.trackers) {
    // A set of day keys counts days rather than entries: three entries on Monday and one on
    // Tuesday give 2.
    std::set<std::int64_t> days;
    for (const TrackerEntry& entry : action.entries) {
      if (week.contains(entry.date) && entry.date <= inputs_.today) days.insert(entry.date.dayKey());
    }
    fact.trackers.push_back({action.title, static_cast<std::int64_t>(days.size())});
  }
  return fact;
}

std::string WeeklyReviewModel::weekFactText() const { return ToviWeekFact::text(weekFactInputs()); }

// Notes are keyed by the first day of the week, the same key loadNextStep() and storeStep() use.
std::string WeeklyReviewModel::storedNote() const { return goal_->reviewNote(reviewedWeek().start()); }

std::string WeeklyReviewModel::factAccessibleName() const {
  std::string name = localizedFormat("Тови: %@", {weekFactText()});
  if (const std::string note = storedNote(); !note.empty()) name += localizedFormat(" Следующий шаг: %@.", {note});
  return name;
}

// Optional steps are included too, unlike in the step counts of the result.
std::vector<std::shared_ptr<GoalStep>> WeeklyReviewModel::openSteps() const {
  std::vector<std::shared_ptr<GoalStep>> open;
  for (const auto& step : goal_->orderedSteps()) {
    if (!step->isDone()) open.push_back(step);
  }
  return open;
}

// Sets the goal, the week and the text together, because saveNextStep() relies on the three
// matching. Text not yet stored is lost here.
void WeeklyReviewModel::loadNextStep() {
  loadedGoal_ = goal_;
  loadedWeekStart_ = reviewedWeek().start();
  nextStep = goal_->reviewNote(loadedWeekStart_);
}

// Does not save, so a caller with typed text has to store it first.
void WeeklyReviewModel::resetToThisWeek() {
  offset_ = 0;
  loadNextStep();
}

// Takes the goal, week and text as arguments because followWeek() stores values that the members
// no longer hold. Having nothing to write counts as success, so an unchanged text causes no save.
bool WeeklyReviewModel::storeStep(const std::shared_ptr<Goal>& goal, LocalDate weekStart, const std::string& text,
                                  ModelContext& context, DataServices& services) {
  // A goal whose record is gone (deleted, or replaced by a restore) keeps nothing.
  if (!goal || goal->isDeleted() || goal->isDetached() || text == goal->reviewNote(weekStart)) return true;
  goal->setReviewNote(text, weekStart);
  return services.savePath().saveOrRollback(context);
}

bool WeeklyReviewModel::saveNextStep(ModelContext& context, DataServices& services) {
  // The field belongs to the goal and week it was loaded for, whatever is
  // shown by the time the focus leaves it.
  return storeStep(loadedGoal_, loadedWeekStart_, nextStep, context, services);
}

void WeeklyReviewModel::followWeek(ModelContext& context, DataServices& services) {
  // Copies are taken because loadNextStep() replaces all three members, and the old values are
  // still needed for the save.
  const std::shared_ptr<Goal> goal = loadedGoal_;
  const LocalDate weekStart = loadedWeekStart_;
  const std::string typed = nextStep;
  // Loaded first, so the save's own refresh finds the week settled.
  loadNextStep();
  storeStep(goal, weekStart, typed, context, services);
}

// The title replaces whatever was typed and is stored for the loaded week.
void WeeklyReviewModel::pickStep(const GoalStep& step, ModelContext& context, DataServices& services) {
  nextStep = step.title();
  saveNextStep(context, services);
}

}  // namespace quelto
