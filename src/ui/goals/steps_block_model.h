#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

class GoalDetailModel;
class GoalStep;
class UndoCenter;

// One item of a step's day menu.
struct StepMenuItem {
  enum class Action { today, tomorrow, chooseDay, clearDay, flipRequired };
  Action action = Action::today;
  std::string title;
  std::string symbol;
  bool destructive = false;

  friend bool operator==(const StepMenuItem&, const StepMenuItem&) = default;
};

// What one step row shows.
struct StepRowContent {
  Uuid id;
  std::string title;
  bool done = false;
  bool requiredBadge = false;            // "обязательный", stage goals only
  std::optional<std::string> plannedDay; // "Сегодня" or "7 марта"
  bool overdue = false;                  // a past planned day on an open step
  std::string menuSymbol;                // "calendar" or "calendar.badge.plus"
  std::vector<StepMenuItem> menu;

  friend bool operator==(const StepRowContent&, const StepRowContent&) = default;
};

// The steps block of a goal's page: its texts and rows by the goal's kind,
// and its writes (tick, add, delete, plan a day, flip required). Steps are
// acted on by identity, never by a position in a recomputed list. `page`
// and `undo` must outlive the model. Main thread only.
class StepsBlockModel {
 public:
  StepsBlockModel(GoalDetailModel& page, UndoCenter& undo);

  GoalDetailModel& page() const { return page_; }

  // A goal whose kind reads as steps (or names no kind): its steps are stages.
  bool isStageGoal() const;
  std::string header() const;
  std::string footer() const;
  std::string placeholder() const;
  // Rows of every step by ascending sortOrder.
  std::vector<StepRowContent> rows() const;
  // "Отметить цель достигнутой" is offered: a manual goal not achieved.
  bool showsMarkAchieved() const;
  // "Добавить" is enabled: the text with spaces and tabs trimmed is not empty.
  static bool canAdd(const std::string& text);

  // Ticks the step done or open again. A good save offers its undo; the
  // last open step of a stage goal asks whether the goal is achieved. A
  // failed save leaves no undo entry (the save-error notice speaks).
  void toggleStep(const Uuid& stepID);
  // Adds the page's `newStep` text as a step after the last one (its
  // sortOrder + 1, held at the largest integer) and clears the text.
  void addStep();
  // Deletes the step and saves; no undo.
  void deleteStep(const Uuid& stepID);
  // Runs a day-menu item of the step.
  void runMenu(const Uuid& stepID, StepMenuItem::Action action);

 private:
  std::shared_ptr<GoalStep> step(const Uuid& id) const;
  void save();

  GoalDetailModel& page_;
  UndoCenter& undo_;
};

}  // namespace quelto
