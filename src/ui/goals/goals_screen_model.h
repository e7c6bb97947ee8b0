#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogs/goal_templates.h"
#include "domain/uuid.h"
#include "platform/scheduler.h"
#include "ui/goals/goal_card_model.h"

namespace quelto {

class AppRouter;
class Goal;
class ModelContext;

// The goals tab's decisions: which goals it lists and in which order, the
// rows and cards it shows, its layout for a width, its selection, pushed
// page and sphere filter, the router's open-goal requests and the way to
// the template picker and the editor. Writes no record. `context`,
// `router` and `scheduler` must outlive the model. Main thread only.
class GoalsScreenModel {
 public:
  // The wait between the picker closing and the editor opening.
  static constexpr double kEditorDelaySeconds = 0.45;
  // At this width and wider the list and the goal's page stand side by side.
  static constexpr double kSplitWidth = 640;

  GoalsScreenModel(ModelContext& context, AppRouter& router, Scheduler& scheduler);

  // The list column's width in the split layout for a tab `width` points
  // wide: 0.38 of it, held within 280…380; none below 640 (stacked).
  static std::optional<int> listColumnWidth(double width);

  // Reads the goals (by `sortOrder`) and the logs from the store, then drops
  // a filter no goal carries any more. Call after every change.
  void reload();

  // Every goal by `sortOrder` (equal orders as the store gives them).
  const std::vector<std::shared_ptr<Goal>>& goals() const { return goals_; }
  // The goals of the filter's sphere (all without one), in goal-list order.
  std::vector<std::shared_ptr<Goal>> filteredGoals() const;
  // The compact rows and the cards of `filteredGoals`, in that order.
  std::vector<GoalRowContent> rows() const;
  GoalProgressSummary summaryOf(const Goal& goal) const;
  // The goal with this identifier among all goals; none when it is gone.
  std::shared_ptr<Goal> goal(const Uuid& id) const;

  // The split layout's selection and the stacked layout's pushed page.
  const std::optional<Uuid>& selectedGoalID() const { return selectedGoalID_; }
  void setSelectedGoalID(std::optional<Uuid> id);
  const std::shared_ptr<Goal>& openedGoal() const { return openedGoal_; }
  void setOpenedGoal(std::shared_ptr<Goal> goal);

  const std::optional<std::string>& categoryFilter() const { return categoryFilter_; }
  void openCategory(const std::string& title);
  void clearFilter();
  // Drops the filter when none of `titles` equals it.
  void dropStaleFilter(const std::vector<std::string>& titles);

  // Carries out the router's open-goal request once: selects and pushes
  // the goal and leaves its entry for the goal's page, or raises the
  // missing-goal notice for an unknown goal.
  void handleOpenGoalRequest();

  // The template picker is up.
  bool choosingTemplate() const { return choosingTemplate_; }
  void startAdding();
  void pickerClosed();
  // The picker closed on a choice: 0.45 seconds later the editor opens for it.
  void pickTemplate(GoalTemplate chosen);
  // The template the editor is open for; none while it is closed.
  const std::optional<GoalTemplate>& creating() const { return creating_; }
  void editorClosed();

  // Called after any of the state above changes.
  void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

 private:
  void changed();

  ModelContext& context_;
  AppRouter& router_;
  Scheduler& scheduler_;
  std::vector<std::shared_ptr<Goal>> goals_;
  GoalLogsByGoal logs_;
  bool choosingTemplate_ = false;
  std::optional<GoalTemplate> creating_;
  std::shared_ptr<Goal> openedGoal_;
  std::optional<Uuid> selectedGoalID_;
  std::optional<std::string> categoryFilter_;
  std::function<void()> onChange_;
  // Keeps the model's lifetime: a task that runs after it is gone does nothing.
  std::shared_ptr<GoalsScreenModel*> alive_;
};

}  // namespace quelto
