#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/day_range.h"
#include "domain/goal_log_item.h"
#include "domain/local_date.h"
#include "domain/measure_summary.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "domain/tracker_entry.h"
#include "domain/tracker_spec.h"
#include "domain/uuid.h"
#include "mascot/tovi_week_fact.h"

namespace quelto {

class DataServices;
class Goal;
class GoalDetailModel;
class GoalStep;
class ModelContext;

// What the weekly review reads besides the goal: everything already narrowed
// to the goal.
struct WeeklyReviewInputs {
  // A plan action or an action-role health link with its entries.
  struct Action {
    std::string title;
    TrackerSpec spec;
    std::vector<TrackerEntry> entries;
  };
  struct LinkedHabit {
    Uuid id;
    std::string title;
  };

  std::vector<GoalLogItem> logItems;
  std::vector<Action> trackers;
  std::vector<Action> healthActions;
  std::vector<LinkedHabit> habits;
  // The window's engine; without one the habits give no lines.
  std::optional<StatsEngine> engine;
  LocalDate today;
  PeriodCalendar calendar;

  // The inputs of the goal shown by `page` (its logs, plan actions with
  // entries, action-role health links and linked habits).
  static WeeklyReviewInputs fromPage(const GoalDetailModel& page, std::optional<StatsEngine> engine);
};

// The decisions of a goal's weekly review: the reviewed week and its
// navigation, the result, plan and fact texts, and the next step written
// for each week. Every text is computed afresh from the inputs; the next
// step is always stored for the goal and week it was loaded for. Main
// thread only.
class WeeklyReviewModel {
 public:
  WeeklyReviewModel(std::shared_ptr<Goal> goal, WeeklyReviewInputs inputs);

  const std::shared_ptr<Goal>& goal() const { return goal_; }
  void setInputs(WeeklyReviewInputs inputs);
  const WeeklyReviewInputs& inputs() const { return inputs_; }
  std::int64_t offset() const { return offset_; }

  // The week `offset` weeks from the one containing today, cut by the
  // calendar's first weekday.
  DayRange reviewedWeek() const;
  DayRange previousWeek() const;
  const std::vector<GoalLogItem>& goalLogItems() const { return inputs_.logItems; }

  // "Эта неделя · 9–15 июня" or the range alone.
  std::string weekTitle() const;
  bool canShowNextWeek() const { return offset_ < 0; }
  // Each move first stores the typed next step for the week it belongs to,
  // then loads the new week's note.
  void showPreviousWeek(ModelContext& context, DataServices& services);
  void showNextWeek(ModelContext& context, DataServices& services);
  // Shows another goal: stores the typed step for the old goal, then returns
  // to this week and loads the new goal's note.
  void setGoal(std::shared_ptr<Goal> goal, ModelContext& context, DataServices& services);

  std::string weekResult() const;
  std::string actionsText() const;
  std::string actionLine(const std::string& title, const TrackerSpec& spec,
                         const std::vector<TrackerEntry>& entries) const;
  ToviWeekFact::Inputs weekFactInputs() const;
  std::string weekFactText() const;
  // The next step stored for the reviewed week (not what is being typed).
  std::string storedNote() const;
  // "Тови: <fact>" and, with a stored note, " Следующий шаг: <note>.".
  std::string factAccessibleName() const;
  // The goal's open steps, in order (the step menu).
  std::vector<std::shared_ptr<GoalStep>> openSteps() const;

  // The next-step field's text.
  std::string nextStep;
  // Loads the reviewed week's note into `nextStep`.
  void loadNextStep();
  // Whether the reviewed week is no longer the one the field was loaded for
  // (the day or the first weekday changed).
  bool weekMoved() const { return loadedGoal_ && reviewedWeek().start() != loadedWeekStart_; }
  // Loads the reviewed week's note, then stores what was typed for the week
  // it was loaded for.
  void followWeek(ModelContext& context, DataServices& services);
  void resetToThisWeek();
  // Stores `nextStep` (trimmed; empty removes the note) for the goal and
  // week it was loaded for and saves; nothing is written when it equals the
  // stored note. Returns false only for a failed save.
  bool saveNextStep(ModelContext& context, DataServices& services);
  // Puts the step's title into the field and stores it.
  void pickStep(const GoalStep& step, ModelContext& context, DataServices& services);

 private:
  const MeasureSummary& measureSummary() const;
  static bool storeStep(const std::shared_ptr<Goal>& goal, LocalDate weekStart, const std::string& text,
                        ModelContext& context, DataServices& services);
  std::string moneyWeek() const;
  std::string measuredWeek() const;
  std::string manualStatus() const;
  std::string stepsWeek() const;
  std::optional<WindowReport> habitReport() const;

  std::shared_ptr<Goal> goal_;
  WeeklyReviewInputs inputs_;
  std::int64_t offset_ = 0;
  mutable std::optional<MeasureSummary> summary_;
  std::shared_ptr<Goal> loadedGoal_;
  LocalDate loadedWeekStart_;
};

}  // namespace quelto
