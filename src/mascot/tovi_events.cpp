/*
 * Turns habits, marks, plans and goals into mascot events and decides whether one may be
 * presented. Two tallies of marks, an earlier and a later one, are compared by setbacks(), and the
 * habits it names are what isPresentable() expects as setback owners. Streak events carry an
 * owner, a number and a run start so that award() can turn them back into an award for the overlap
 * check. Keys built here come from identifiers, days, thresholds or fixed words, not from
 * localized texts, so a change of language leaves them as they were.
 */
#include "mascot/tovi_events.h"

#include <algorithm>
#include <map>
#include <utility>

#include "domain/goal_progress_summary.h"
#include "domain/habit_measure.h"
#include "domain/localization.h"
#include "domain/obligation.h"
#include "domain/stats_engine.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/habit.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"

namespace quelto {
namespace {

// Only the exact stored text counts as a limit; planEvents asks the plan's own measure instead.
bool isLimit(const Habit& habit) { return habit.measureRaw() == "atMost"; }

// The last four optional fields start empty and callers fill in those that apply. The
// initialization goes by position, so it must follow the field order of ToviEvent.
ToviEvent makeEvent(std::string key, ToviEventKind kind, std::string title, std::string detail, LocalDate date) {
  return ToviEvent{std::move(key), kind, std::move(title), std::move(detail), date, std::nullopt, std::nullopt,
                   std::nullopt, std::nullopt};
}

}  // namespace

std::set<Uuid> MarkTally::setbacks(const MarkTally& later) const {
  std::set<Uuid> owners;
  // Counts of two stores are unrelated: without this exit, moving from a full store to an emptier
  // one would report its habits as set back.
  if (store != later.store) return owners;
  for (const auto& [habit, count] : done) {
    const auto found = later.done.find(habit);
    // A habit whose last done mark went has no entry in the later tally and reads as zero: 1
    // before and none now is 0 < 1, a setback.
    if ((found == later.done.end() ? 0 : found->second) < count) owners.insert(habit);
  }
  // This loop walks the later tally, because a first refusal belongs to a habit that may have no
  // earlier entry.
  for (const auto& [habit, count] : later.refusals) {
    const auto found = refusals.find(habit);
    if (count > (found == refusals.end() ? 0 : found->second)) owners.insert(habit);
  }
  return owners;
}

namespace ToviEvents {

MarkTally markTally(std::uint64_t store, const std::vector<CompletionMark>& marks,
                    const std::vector<std::shared_ptr<Habit>>& habits) {
  // Gathered before the marks are read, since a mark carries only its habit's identifier and not
  // the measure.
  std::set<Uuid> limitHabits;
  for (const auto& habit : habits) {
    if (isLimit(*habit)) limitHabits.insert(habit->id());
  }
  MarkTally tally;
  tally.store = store;
  for (const auto& mark : marks) {
    if (mark.isDone) {
      ++tally.done[mark.habitID];
    } else if (mark.amount == 0 || limitHabits.contains(mark.habitID)) {
      // A mark not done with amount 3 is counted nowhere for an ordinary habit, but is a refusal
      // for a limit habit.
      ++tally.refusals[mark.habitID];
    }
  }
  return tally;
}

std::vector<ToviEvent> habitStreakAndTotalEvents(const Habit& habit, const StatsEngine& engine,
                                                 std::vector<LocalDate> days, bool notDemo,
                                                 const std::string& timeZoneId) {
  const auto& rare = Streaks::rareMilestones();
  std::vector<ToviEvent> events;
  std::optional<LocalDate> since;
  // The zone decides the creation day: a habit made near midnight can fall on either of two dates,
  // which moves the first day its streaks may count.
  if (notDemo && isLimit(habit)) since = LocalDate::fromDate(habit.createdAt(), timeZoneId);
  const StreakReport report = Streaks::report(habit.plan(), engine, since);
  // Years of marks reach the same few milestones run after run: each one's
  // texts are looked up once.
  struct Texts {
    std::string title;
    std::string detail;
  };
  // Milestone and unit are enough as a key because the habit is the same throughout. The map lives
  // for one call, so a new title or language cannot meet old texts.
  std::map<std::pair<std::int64_t, PeriodKind>, Texts> texts;
  // The events are kept until the habit changes, for every habit: sized to
  // what they hold rather than left to grow by doubling.
  const std::vector<StreakHit> hits = report.allHits();
  events.reserve(hits.size());
  for (const StreakHit& hit : hits) {
    // The rare set is consulted for day streaks only; a hit in a longer unit is rare whatever its
    // milestone.
    const bool isRare = hit.unit != PeriodKind::day || rare.contains(hit.milestone);
    auto found = texts.find({hit.milestone, hit.unit});
    if (found == texts.end()) {
      found = texts
                  .emplace(std::make_pair(hit.milestone, hit.unit),
                           Texts{StreakHit::displayTitle(hit.milestone, hit.unit),
                                 localizedFormat("%@: «%@»", {StreakHit::title(hit.milestone, hit.unit), habit.title()})})
                  .first;
    }
    // The texts are copied, not moved, out of the map, because later hits of the same milestone
    // read them again.
    ToviEvent event = makeEvent(Streaks::Award::key(habit.id(), hit),
                                isRare ? ToviEventKind::streakRare : ToviEventKind::streak, found->second.title,
                                found->second.detail, hit.date);
    event.ownerID = habit.id();
    event.unit = hit.unit;
    event.number = hit.milestone;
    event.runStart = hit.runStart;
    events.push_back(std::move(event));
  }
  if (isLimit(habit)) return events;
  // The days come in store order, which is almost always day order: a
  // check of the order is far cheaper than a sort of years of days.
  if (!std::is_sorted(days.begin(), days.end())) std::sort(days.begin(), days.end());
  // Counts done marks, not distinct days: two done marks on one day add two.
  const std::vector<std::int64_t> totals = Streaks::totalMilestonesUpTo(static_cast<std::int64_t>(days.size()));
  events.reserve(events.size() + totals.size());
  for (std::int64_t threshold : totals) {
    // The event is dated by the mark that reached the threshold: with 12 sorted days and a
    // threshold of 10 it takes days[9], the tenth. This needs the days in order and thresholds
    // between 1 and their number.
    ToviEvent event = makeEvent("total|" + habit.id().toString() + "|" + std::to_string(threshold),
                                ToviEventKind::total, localizedFormat("Накоплено %lld отметок", {threshold}),
                                localizedFormat("«%@» — %lld выполнений за всё время", {habit.title(), threshold}),
                                days[static_cast<std::size_t>(threshold - 1)]);
    event.ownerID = habit.id();
    event.number = threshold;
    events.push_back(std::move(event));
  }
  return events;
}

std::vector<ToviEvent> streakAndTotalEvents(const std::vector<std::shared_ptr<Habit>>& habits,
                                            const StatsEngine& engine, const std::vector<CompletionMark>& marks,
                                            bool notDemo, const std::string& timeZoneId) {
  // Marks of habits missing from the list are grouped too, but never read.
  std::map<Uuid, std::vector<LocalDate>> doneDays;
  for (const auto& mark : marks) {
    if (mark.isDone) doneDays[mark.habitID].push_back(mark.date);
  }
  std::vector<ToviEvent> events;
  for (const auto& habit : habits) {
    // A habit without done marks gets an empty list here: no totals, while its streaks are still
    // reported.
    auto own = habitStreakAndTotalEvents(*habit, engine, doneDays[habit->id()], notDemo, timeZoneId);
    events.insert(events.end(), own.begin(), own.end());
  }
  return events;
}

std::vector<ToviEvent> planEvents(const StatsEngine& engine, LocalDate day, const PeriodCalendar& calendar) {
  std::vector<ToviEvent> events;
  const LocalDate today = engine.today();
  std::int64_t done = 0;
  std::int64_t total = 0;
  bool hasAction = false;
  for (const HabitPlan& plan : engine.habits()) {
    const ScheduleRule* rule = plan.rule(day);
    // The null test must come before the rule is used. A day after the engine's today skips every
    // plan, so it leaves the total at zero and yields no day event.
    if (!plan.isActive(day) || rule == nullptr || !rule->isScheduled(day) || today < day) continue;
    ++total;
    if (engine.isDoneByPlan(plan, day)) ++done;
    // A limit can be kept without doing anything, so a day made up of limits alone is not
    // celebrated. One ordinary habit and one limit, both done, give 2 of 2.
    if (plan.measure() != HabitMeasure::atMost) hasAction = true;
  }
  if (hasAction && total >= 1 && done == total) {
    ToviEvent event = makeEvent("dayplan|" + std::to_string(day.dayKey()), ToviEventKind::planDone,
                                localized("План дня выполнен"),
                                localizedFormat("Привычки дня: %lld из %lld", {done, done}), day);
    event.unit = PeriodKind::day;
    events.push_back(std::move(event));
  }
  // This week, from the caller's calendar, only names the key; the obligations below are judged
  // over the engine's own week.
  const DayRange week = calendar.weekRange(day);
  const DayRange engineWeek = engine.calendar().weekRange(day);
  std::int64_t obligations = 0;
  bool allDone = true;
  for (const HabitPlan& plan : engine.habits()) {
    const auto obligation = engine.obligation(plan, PeriodKind::week, engineWeek);
    // A plan with no obligation this week neither counts nor blocks the event.
    if (!obligation) continue;
    ++obligations;
    if (obligation->status != ObligationStatus::done) allDone = false;
  }
  // The count is needed because allDone starts true: with no obligations it would still hold.
  if (obligations >= 1 && allDone) {
    ToviEvent event = makeEvent("weekplan|" + std::to_string(week.start().dayKey()), ToviEventKind::planDone,
                                localized("План недели выполнен"),
                                localizedFormat("Задачи недели: %lld из %lld", {obligations, obligations}), day);
    event.unit = PeriodKind::week;
    events.push_back(std::move(event));
  }
  return events;
}

std::vector<ToviEvent> firstEvents(const std::vector<std::shared_ptr<Goal>>& goals, bool anyRecord, LocalDate day) {
  std::vector<ToviEvent> events;
  if (!goals.empty()) {
    const Goal* first = goals.front().get();
    for (const auto& goal : goals) {
      // The strict comparison keeps the goal listed earlier when two were created at the same
      // moment.
      if (goal->createdAt() < first->createdAt()) first = goal.get();
    }
    // The key is fixed: if the earliest goal goes and another takes its place, the text and owner
    // change but the key does not.
    ToviEvent event = makeEvent("first-goal", ToviEventKind::firstGoal, localized("Маршрут намечен"),
                                localizedFormat("Первая цель: «%@»", {first->title()}), day);
    event.ownerID = first->id();
    events.push_back(std::move(event));
  }
  if (anyRecord) {
    events.push_back(makeEvent("first-step", ToviEventKind::firstStep, localized("Первый шаг сделан"),
                               localized("Первая запись в Тови"), day));
  }
  return events;
}

std::optional<ToviEvent> celebrationEvent(const CelebrationEvent& celebration,
                                          const std::vector<std::shared_ptr<Goal>>& goals,
                                          const std::vector<std::shared_ptr<GoalLog>>& goalLogs, LocalDate today) {
  if (!celebration.goalID) return std::nullopt;
  const auto found = std::find_if(goals.begin(), goals.end(), [&](const auto& g) { return g->id() == *celebration.goalID; });
  if (found == goals.end()) return std::nullopt;
  const Goal& goal = **found;
  const std::string headline = goal.progressSummary(goalLogs).headline;
  const std::string base = "goal|" + goal.id().toString() + "|";
  const std::string& k = celebration.key;
  const std::string detail = localizedFormat("«%@»: %@", {goal.title(), headline});
  // Stays empty when the key matches no branch below, and is then returned as none.
  std::optional<ToviEvent> event;
  if (k == "done") {
    event = makeEvent(base + k, ToviEventKind::goalAchieved, localized("Цель достигнута"), detail, today);
  } else if (k.size() > 1 && k[0] == 'm' &&
             std::all_of(k.begin() + 1, k.end(), [](char c) { return c >= '0' && c <= '9'; }) && k.size() <= 10) {
    // The test above leaves one to nine digits, so the conversion neither throws nor overflows:
    // "m50" gives 50 and the title with a percentage, "m100" the title of a reached result.
    const std::int64_t n = std::stoll(k.substr(1));
    event = makeEvent(base + k, ToviEventKind::milestone,
                      n == 100 ? localized("Результат достигнут") : localizedFormat("Веха %lld%%", {n}), detail, today);
    event->number = n;
  } else if (k.starts_with("plan-")) {
    // Takes the celebration's own text as detail, unlike the other two forms, which show the
    // goal's title and headline.
    event = makeEvent(base + k, ToviEventKind::planDone, localized("План выполнен"), celebration.text, today);
    event->unit = PeriodKind::week;
  }
  if (event) event->ownerID = goal.id();
  return event;
}

std::optional<Streaks::Award> award(const ToviEvent& event) {
  if (event.kind != ToviEventKind::streak && event.kind != ToviEventKind::streakRare) return std::nullopt;
  // The unit is not required; it is passed on as it is, and isPresentable lets an empty one match
  // any unit.
  if (!event.ownerID || !event.number || !event.runStart) return std::nullopt;
  return Streaks::Award{*event.ownerID, event.unit, *event.number, *event.runStart, event.date};
}

bool isPresentable(const ToviEvent& event, const std::function<bool(const std::string& key)>& recorded,
                   const std::set<Uuid>& setbackOwners, const std::vector<Streaks::Award>& awards) {
  // Looks up the key with the shown prefix, so a row recorded under the plain key does not by
  // itself stop the event.
  if (recorded(std::string(TrophyRecord::kShownPrefix) + event.key)) return false;
  const bool streakKind = event.kind == ToviEventKind::streak || event.kind == ToviEventKind::streakRare ||
                          event.kind == ToviEventKind::total;
  // Other kinds pass even when their owner had a setback.
  if (event.ownerID && setbackOwners.contains(*event.ownerID) && streakKind) return false;
  const auto mine = award(event);
  // Totals and goal events have no award, so the overlap check does not concern them.
  if (!mine) return true;
  for (const auto& other : awards) {
    const bool sameUnit = !mine->unit || !other.unit || *mine->unit == *other.unit;
    // Runs overlap when each ends no earlier than the other starts. Days 1 to 7 and 3 to 9
    // overlap, since 7 >= 3 and 9 >= 1; a run starting on day 8 does not. An event's own award in
    // the list would overlap itself and block it.
    if (other.habitID == mine->habitID && other.milestone == mine->milestone && sameUnit &&
        mine->hitDate.dayKey() >= other.runStart.dayKey() && other.hitDate.dayKey() >= mine->runStart.dayKey()) {
      return false;
    }
  }
  return true;
}

}  // namespace ToviEvents
}  // namespace quelto
