/*
 * Builds what the pinned goal cards show and carries out what their menus and buttons do.
 * pinnedGoalCards reads the store and resolves each goal's progress, detail line, quick action and
 * menu into a plain value; PinnedGoalActions later takes that quick action back and writes it. The
 * two halves share quickMarkWrites, so a habit button is offered under the same activity test that
 * the write repeats. A card is not updated by a write: it shows the new state once the cards are
 * built again.
 */
#include "ui/today/pinned_goals_model.h"

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <QString>

#include "domain/date_texts.h"
#include "domain/interface_language.h"
#include "domain/localization.h"
#include "domain/period.h"
#include "domain/tracker_entry.h"
#include "domain/tracker_kinds.h"
#include "operations/data_services.h"
#include "operations/goal_step_marking.h"
#include "operations/goal_trackers.h"
#include "operations/habit_day_marking.h"
#include "operations/pinned_goals.h"
#include "operations/undo_center.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/tracker_log.h"
#include "ui/goals/goal_list_order.h"

namespace quelto {
namespace {

// Languages whose script has no capitals to spare or where tracking hurts.
bool keepsSphereCase(const std::string& language) {
  return language == "ar" || language == "he" || language == "hi" || language == "th";
}

template <class Records>
Records bySortOrder(Records records) {
  // The sort is stable, so records with equal sortOrder keep the order in which the store returned
  // them and do not swap places between refreshes.
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  return records;
}

// The plan action's status in its current period: title and status text.
std::string trackerStatusLine(const GoalTracker& tracker, const std::vector<std::shared_ptr<TrackerLog>>& logs,
                              LocalDate today, PeriodCalendar calendar) {
  const LocalDate epoch = *LocalDate::fromDayKey(19700101);
  std::vector<TrackerEntry> entries;
  for (const auto& log : logs) {
    // The caller passes the logs of all trackers, so those of the others are dropped here.
    if (log->trackerID() != tracker.id()) continue;
    // A log whose day key is no valid day is kept but dated 1970-01-01, which puts it outside the
    // current period instead of failing the whole line.
    entries.push_back({log->id(), LocalDate::fromDayKey(log->dateKey()).value_or(epoch), log->valueMilli(),
                       log->createdAt()});
  }
  const TrackerSpec spec = tracker.spec();
  const DayRange range = Period::containing(spec.period, today, calendar).range();
  const TrackerPeriodResult result = spec.evaluate(entries, range, today);
  return localizedFormat("%@: %@", {tracker.title(), result.statusText(spec)});
}

// Whether ticking the habit today writes: removing a mark always does, a
// new mark needs a day on which the habit is active (started, not paused,
// not archived).
bool quickMarkWrites(const Habit& habit, const StatsEngine& engine, LocalDate today) {
  return engine.isDone(habit.id(), today) || habit.plan().isActive(today);
}

}  // namespace

int pinnedCardWidth(double rowWidth, int count, bool accessibilitySize) {
  const int base = accessibilitySize ? 300 : 200;
  if (rowWidth <= 0 || count <= 0) return base;
  // The 4 is both outer paddings and the 8 is one gap, of which there are count − 1. One card on
  // 700 points gets a share of 696, cut to 500 below; ten cards get floor(624 / 10) = 62 and fall
  // back to the base of 200, so the strip scrolls. Rounding down keeps the cards from adding up to
  // more than the row.
  const double share = std::floor((rowWidth - 4 - 8.0 * (count - 1)) / count);
  if (share <= base) return base;
  return static_cast<int>(std::min(2.5 * base, share));
}

std::vector<PinnedGoalMenuItem> pinnedGoalMenu(int index, int count, bool rightToLeft) {
  using Action = PinnedGoalMenuItem::Action;
  std::vector<PinnedGoalMenuItem> items;
  items.push_back({Action::open, localized("Открыть цель"), "arrow.up.right"});
  // The two position tests are independent: index 1 of 3 offers both moves, index 0 of 3 only the
  // later one, and a single card neither.
  if (index >= 1) {
    // In a right-to-left layout earlier cards lie to the right, so only the wording flips; the
    // action and the symbol name stay the same.
    items.push_back({Action::moveEarlier, localized(rightToLeft ? "Сдвинуть правее" : "Сдвинуть левее"),
                     "arrow.backward"});
  }
  if (index < count - 1) {
    items.push_back({Action::moveLater, localized(rightToLeft ? "Сдвинуть левее" : "Сдвинуть правее"),
                     "arrow.forward"});
  }
  items.push_back({Action::unpin, localized("Открепить"), "pin.slash"});
  return items;
}

std::vector<PinnedGoalMenuItem> pinnedGoalAccessibilityActions(bool rightToLeft) {
  using Action = PinnedGoalMenuItem::Action;
  return {{Action::unpin, localized("Открепить"), "pin.slash"},
          {Action::moveEarlier, localized(rightToLeft ? "Сдвинуть правее" : "Сдвинуть левее"), "arrow.backward"},
          {Action::moveLater, localized(rightToLeft ? "Сдвинуть левее" : "Сдвинуть правее"), "arrow.forward"}};
}

std::vector<PinnedGoalCard> pinnedGoalCards(const ModelContext& context, LocalDate today, PeriodCalendar calendar,
                                            const StatsEngine& engine, bool rightToLeft) {
  const auto pinned = fetchPinnedGoals(context);
  if (pinned.empty()) return {};
  // These collections are loaded once and shared by all cards in the loop; the return above spares
  // the reads when nothing is pinned.
  const auto logs = context.fetchAll<GoalLog>();
  const auto trackers = bySortOrder(context.fetchAll<GoalTracker>());
  const auto trackerLogs = context.fetchAll<TrackerLog>();
  const auto habits = bySortOrder(context.fetchAll<Habit>());
  const std::string language = interfaceLanguage();
  const bool keepCase = keepsSphereCase(language);
  // QLocale upper-cases by the rules of its language, whereas QString::toUpper ignores them;
  // Turkish "i", for one, has to become "İ".
  const QLocale locale(QString::fromStdString(appLocale()));

  std::vector<PinnedGoalCard> cards;
  const int count = static_cast<int>(pinned.size());
  for (int index = 0; index < count; ++index) {
    const auto& goal = pinned[static_cast<std::size_t>(index)];
    const GoalProgressSummary summary = goal->progressSummary(logs);
    PinnedGoalCard card;
    card.goal = goal;
    card.index = index;
    card.count = count;
    card.sphereSymbol = lifeSphereSymbol(goal->sphereRaw());
    const std::string sphere = goal->sphereTitle();
    card.sphereText = keepCase ? sphere : locale.toUpper(QString::fromStdString(sphere)).toStdString();
    card.sphereTracked = !keepCase;
    card.percentText = percentText(summary.fraction);
    card.title = goal->title();
    card.fraction = summary.fraction;
    card.quickAction = resolveGoalQuickAction(*goal, trackers, habits);
    // A tick the write would refuse is not offered.
    if (card.quickAction && card.quickAction->kind() == GoalQuickAction::Kind::habit &&
        !quickMarkWrites(*card.quickAction->habitRecord(), engine, today)) {
      // Cleared before the button texts are derived below, so the title and hint stay empty and
      // the row builds no button.
      card.quickAction.reset();
    }
    // The first available text wins: the summary's own value, then the current-period status of a
    // tracker action, then the headline. A step, habit or result action does not affect the
    // detail.
    if (summary.value) {
      card.detail = *summary.value;
    } else if (card.quickAction && card.quickAction->kind() == GoalQuickAction::Kind::tracker) {
      card.detail = trackerStatusLine(*card.quickAction->trackerRecord(), trackerLogs, today, calendar);
    } else {
      card.detail = summary.headline;
    }
    // Uses the sphere's name as stored in `sphere`, not the upper-cased sphereText, because screen
    // readers may spell out words in capitals.
    card.accessibilityLabel = localizedFormat("%@, %@, %@", {goal->title(), sphere, card.percentText});
    if (card.quickAction) {
      const GoalQuickAction& action = *card.quickAction;
      // A habit already marked today shows its state instead of a verb; pressing the button then
      // removes the mark.
      if (action.kind() == GoalQuickAction::Kind::habit && engine.isDone(action.habitRecord()->id(), today)) {
        card.quickActionTitle = localizedFormat("Отмечено: %@", {action.habitRecord()->title()});
      } else {
        card.quickActionTitle = makeQuickActionVerb(action, *goal);
      }
      card.quickActionHint = localizedFormat("Запись на сегодня, %@", {goal->title()});
    }
    card.menu = pinnedGoalMenu(index, count, rightToLeft);
    cards.push_back(std::move(card));
  }
  return cards;
}

// The day and the engine are fixed for the object's life. PinnedGoalsRow::actions() therefore
// builds a new object for each action, from the values of its last show().
PinnedGoalActions::PinnedGoalActions(ModelContext& context, DataServices& services, UndoCenter& undo,
                                     StatsEngine engine, LocalDate today, Callbacks callbacks)
    : context_(context), services_(services), undo_(undo), engine_(std::move(engine)), today_(today),
      callbacks_(std::move(callbacks)) {}

void PinnedGoalActions::unpin(Goal& goal) {
  // The remaining orders may have gaps: 0, 1, 2 becomes 0, 2 when the middle goal is unpinned.
  // Cards are sorted by the order, not placed by it, so a gap does no harm.
  goal.setPinnedOrder(std::nullopt);
  services_.savePath().saveOrRollback(context_);
}

void PinnedGoalActions::move(const Goal& goal, int offset) { reorderPinnedGoals(goal, offset, context_, services_); }

void PinnedGoalActions::quickMark(const GoalQuickAction& action, const std::shared_ptr<Goal>& goal) {
  switch (action.kind()) {
    case GoalQuickAction::Kind::step: {
      GoalStep& step = *action.stepRecord();
      // The old state, day and title are read before setGoalStepDone changes the step, because the
      // undo entry is built from them afterwards.
      const bool wasDone = step.isDone();
      const std::optional<LocalDate> doneDay =
          step.doneDayKey() ? LocalDate::fromDayKey(*step.doneDayKey()) : std::nullopt;
      const std::string title = step.title();
      if (!setGoalStepDone(step, !wasDone, today_, context_, services_)) return;
      // Undo puts back the original completion day, not today: a step done on the 3rd and reopened
      // on the 5th returns as done on the 3rd. A step that was open carries no day.
      undo_.show(UndoCenter::SetStep{step.id(), wasDone, wasDone ? doneDay : std::nullopt},
                 wasDone ? localized("Шаг снова открыт") : localizedFormat("Шаг выполнен: %@", {title}));
      return;
    }
    case GoalQuickAction::Kind::habit: {
      const Habit& habit = *action.habitRecord();
      // Tested before the undo entry is shown; a toggle refused after that point would leave an
      // entry with nothing to take back.
      if (!habitAllowsQuickMark(habit) || !quickMarkWrites(habit, engine_, today_)) return;
      const char* source = engine_.isDone(habit.id(), today_) ? "Отметка снята: %@" : "Отмечено: %@";
      // Has to precede toggleHabitDay: the marks are read from context_, and after the toggle they
      // would already be the new ones.
      undo_.showHabitMarks(habit, DayRange(today_), localizedFormat(source, {habit.title()}), context_);
      toggleHabitDay(habit, today_, today_, context_, services_);
      return;
    }
    case GoalQuickAction::Kind::tracker: {
      const auto& tracker = action.trackerRecord();
      switch (tracker->spec().style) {
        case TrackerStyle::check: {
          // The result tells which way the toggle went: an added log is undone by removing it by
          // id, removed logs by restoring all of them. If neither is set, nothing changed and no
          // undo entry appears.
          const TrackerDayToggle toggled = toggleTrackerDay(*tracker, today_, context_, services_);
          if (toggled.added) {
            undo_.show(UndoCenter::RemoveTrackerLogs{{toggled.added->id()}},
                       localizedFormat("Отмечено: %@", {tracker->title()}));
          } else if (!toggled.removed.empty()) {
            undo_.show(UndoCenter::RestoreTrackerLogs{toggled.removed},
                       localizedFormat("Отметка снята: %@", {tracker->title()}));
          }
          return;
        }
        case TrackerStyle::counter: {
          // Log values are in thousandths, so 1000 is the one unit that the "+1" message reports.
          // Without a returned log there is no id to undo by, and the method stops.
          const auto log = addTrackerLog(*tracker, today_, 1000, std::string(), context_, services_);
          if (!log) return;
          // Looked up for the colon alone: "Бег：+1" in Japanese.
          undo_.show(UndoCenter::RemoveTrackerLogs{{log->id()}}, localizedFormat("%@: +1", {tracker->title()}));
          return;
        }
        case TrackerStyle::number:
          // Nothing is written here, so no undo entry is shown; without a callback the press does
          // nothing.
          if (callbacks_.onTrackerEntry) callbacks_.onTrackerEntry(tracker);
          return;
      }
      return;
    }
    case GoalQuickAction::Kind::result:
      // The only kind that uses the `goal` argument; the others act on the record held by the
      // action.
      if (callbacks_.onResultEntry) callbacks_.onResultEntry(goal);
      return;
  }
}

}  // namespace quelto
