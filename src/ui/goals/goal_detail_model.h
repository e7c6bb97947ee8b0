#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "domain/goal_progress_summary.h"
#include "domain/goal_status.h"
#include "domain/health_day_value.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "domain/tracker_entry.h"
#include "platform/scheduler.h"
#include "ui/components/screen_blocks.h"
#include "ui/goals/goal_card_model.h"

namespace quelto {

class AppRouter;
class DataServices;
class Goal;
class GoalLog;
class GoalStep;
class GoalTracker;
class Habit;
class HealthDay;
class HealthLink;
class HealthMetric;
class ModelContext;
class TrackerLog;

// One item of the page's actions menu.
struct GoalActionItem {
  enum class Action { togglePin, edit, blocks };
  Action action = Action::togglePin;
  std::string title;
  std::string symbol;

  friend bool operator==(const GoalActionItem&, const GoalActionItem&) = default;
};

// The decisions of one goal's page: the records it narrows to its goal,
// the blocks it shows and their order, the Result card's texts, the
// status, pin and mark-achieved writes, the deep-link entry it takes over
// and the state fields that open its sheets and dialogs. `context`,
// `services`, `router` and `settings` (reached through `services`) must
// outlive the model. Main thread only.
class GoalDetailModel {
 public:
  // The wait before a deep-link entry opens its sheet.
  static constexpr double kEntryDelaySeconds = 0.45;

  GoalDetailModel(std::shared_ptr<Goal> goal, ModelContext& context, DataServices& services, AppRouter& router);
  GoalDetailModel(const GoalDetailModel&) = delete;
  GoalDetailModel& operator=(const GoalDetailModel&) = delete;

  const std::shared_ptr<Goal>& goal() const { return goal_; }
  ModelContext& context() const { return context_; }
  DataServices& services() const { return services_; }
  LocalDate today() const { return today_; }
  void setToday(LocalDate today) { today_ = today; }
  PeriodCalendar calendar() const { return calendar_; }
  void setCalendar(PeriodCalendar calendar) { calendar_ = calendar; }
  // The window's statistics engine, which the linked habits' rows ask.
  const StatsEngine& engine() const { return engine_; }
  void setEngine(StatsEngine engine) { engine_ = std::move(engine); }

  // Reads every record the page looks at again. Call after every change.
  // When the goal's record was replaced (a restore writes every record anew
  // under its old identifier) the page takes the new record.
  void reload();

  // Lookups over the records read by the last reload.
  // The goal's logs, newest day first (equal days: newest entry first).
  std::vector<std::shared_ptr<GoalLog>> goalLogs() const;
  std::vector<std::shared_ptr<GoalTracker>> goalTrackers() const;
  std::vector<std::shared_ptr<Habit>> linkedHabits() const;
  // Habits not archived and linked to no goal or another one.
  std::vector<std::shared_ptr<Habit>> linkableHabits() const;
  std::vector<std::shared_ptr<HealthLink>> goalHealthLinks() const;
  // The stored days of `metric`, ascending; a key that is no day reads as
  // 1970-01-01.
  std::vector<HealthDayValue> healthDays(const HealthMetric& metric) const;
  std::vector<TrackerEntry> trackerEntries(const GoalTracker& tracker) const;

  GoalProgressSummary summary() const;
  // The blocks this goal shows, in declaration order (for the order sheet).
  std::vector<GoalBlock> visibleBlocks() const;
  // The order of the page's block slots: the goal's own stored order, else
  // the common one; always all eight.
  std::vector<GoalBlock> blockOrder() const;
  bool hasOwnBlockOrder() const;
  // The identifiers of every goal in the store.
  std::set<Uuid> existingGoalIDs() const;
  std::string blockOrderNote() const;
  // The goal was deleted, rolled back or is no longer in the store.
  bool isGoalGone() const;

  // Takes over the router's entry for this goal and opens its sheet 0.45
  // seconds later; an entry for another goal stays. Nothing opens once the
  // model is gone.
  void openPendingEntry();

  // The Result card.
  std::vector<ChipData> headerChips() const;  // sphere and kind
  bool pinned() const;
  // (title, value) lines: priority always, deadline and reward when set.
  std::vector<std::pair<std::string, std::string>> attributeLines() const;
  std::string resultText() const;
  // The log button's title and symbol; none for steps and manual goals.
  std::optional<std::pair<std::string, std::string>> logAction() const;
  std::string markAchievedMessage() const;
  std::string pinButtonTitle() const;
  std::string pinButtonSymbol() const;
  std::vector<GoalActionItem> actionsMenu() const;

  // The status shown by the picker (notStarted for an unknown text).
  GoalStatus status() const;
  // Sets the status and saves; no undo.
  void chooseStatus(GoalStatus status);
  // Pins after the pinned goals, or unpins (the others keep their orders);
  // saves either way.
  void togglePin();
  // Sets the goal achieved and saves.
  void markAchieved();

  // The state fields that open the page's sheets and dialogs; a sheet
  // clears its field when it closes in any way.
  struct Sheets {
    bool editing = false;
    bool askAchieved = false;
    std::shared_ptr<GoalStep> planningStep;
    bool addingLog = false;
    std::shared_ptr<GoalLog> editingLog;
    bool addingTracker = false;
    std::shared_ptr<GoalTracker> trackerForEntry;
    bool creatingHabit = false;
    std::shared_ptr<Habit> pendingLink;
    bool editingMaintenance = false;
    std::shared_ptr<HealthLink> editingHealth;
    bool editingBlocks = false;

    friend bool operator==(const Sheets&, const Sheets&) = default;
  };
  const Sheets& sheets() const { return sheets_; }
  // Changes the fields and tells the page.
  void updateSheets(const std::function<void(Sheets&)>& change);
  std::string newStep;

  // Called after a sheet field changes.
  void setOnSheetsChange(std::function<void()> onChange) { onSheetsChange_ = std::move(onChange); }

 private:
  std::shared_ptr<Goal> goal_;
  ModelContext& context_;
  DataServices& services_;
  AppRouter& router_;
  LocalDate today_;
  PeriodCalendar calendar_;
  StatsEngine engine_;
  std::vector<std::shared_ptr<Habit>> habits_;
  std::vector<std::shared_ptr<Goal>> goals_;
  std::vector<std::shared_ptr<GoalLog>> allLogs_;
  std::vector<std::shared_ptr<GoalTracker>> allTrackers_;
  std::vector<std::shared_ptr<TrackerLog>> allTrackerLogs_;
  std::vector<std::shared_ptr<HealthLink>> allHealthLinks_;
  std::vector<std::shared_ptr<HealthDay>> healthCache_;
  Sheets sheets_;
  std::function<void()> onSheetsChange_;
  std::shared_ptr<GoalDetailModel*> alive_;
};

}  // namespace quelto
