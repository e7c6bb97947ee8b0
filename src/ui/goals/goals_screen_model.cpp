/*
 * Holds the state behind the goals tab and tells its single listener when that state changes.
 * reload() takes goals and logs from the store, and the rows, summaries and filtered lists are
 * worked out from that copy on demand. Adding a goal runs through two states in turn: choosing a
 * template, then, after a delay, creating from it. Setters that find nothing to change stay
 * silent, which keeps the listener from looping when it reports the same state back.
 */
#include "ui/goals/goals_screen_model.h"

#include <algorithm>
#include <cmath>

#include "store/goal.h"
#include "store/goal_log.h"
#include "store/model_context.h"
#include "ui/components/app_router.h"
#include "ui/goals/goal_list_order.h"

namespace quelto {

GoalsScreenModel::GoalsScreenModel(ModelContext& context, AppRouter& router, Scheduler& scheduler)
    : context_(context), router_(router), scheduler_(scheduler), alive_(std::make_shared<GoalsScreenModel*>(this)) {
  reload();
}

std::optional<int> GoalsScreenModel::listColumnWidth(double width) {
  // Written as a negation so that a width that is not a number also counts as stacked. A width of
  // 640 gives 243.2, raised to 280; 900 gives 342; 1200 gives 456, cut to 380.
  if (!(width >= kSplitWidth)) return std::nullopt;
  return static_cast<int>(std::lround(std::clamp(0.38 * width, 280.0, 380.0)));
}

void GoalsScreenModel::reload() {
  goals_ = context_.fetchAll<Goal>();
  std::stable_sort(goals_.begin(), goals_.end(), [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  logs_ = groupLogsByGoal(context_.fetchAll<GoalLog>());
  std::vector<std::string> titles;
  titles.reserve(goals_.size());
  for (const auto& goal : goals_) titles.push_back(goal->sphereTitle());
  // This comes last because it may call the listener, which reads the goals and logs filled in
  // above.
  dropStaleFilter(titles);
}

std::vector<std::shared_ptr<Goal>> GoalsScreenModel::filteredGoals() const {
  std::vector<std::shared_ptr<Goal>> shown;
  for (const auto& goal : goals_) {
    if (!categoryFilter_ || goal->sphereTitle() == *categoryFilter_) shown.push_back(goal);
  }
  return sortedForGoalList(std::move(shown));
}

std::vector<GoalRowContent> GoalsScreenModel::rows() const {
  std::vector<GoalRowContent> rows;
  for (const auto& goal : filteredGoals()) rows.push_back(goalRowContent(*goal, summaryOf(*goal)));
  return rows;
}

// The qualifier is needed: inside the class the member's name hides the free function.
GoalProgressSummary GoalsScreenModel::summaryOf(const Goal& goal) const { return quelto::summaryOf(goal, logs_); }

std::shared_ptr<Goal> GoalsScreenModel::goal(const Uuid& id) const {
  const auto found = std::find_if(goals_.begin(), goals_.end(), [&id](const auto& g) { return g->id() == id; });
  return found == goals_.end() ? nullptr : *found;
}

void GoalsScreenModel::setSelectedGoalID(std::optional<Uuid> id) {
  if (id == selectedGoalID_) return;
  selectedGoalID_ = id;
  changed();
}

void GoalsScreenModel::setOpenedGoal(std::shared_ptr<Goal> goal) {
  if (goal == openedGoal_) return;
  openedGoal_ = std::move(goal);
  changed();
}

void GoalsScreenModel::openCategory(const std::string& title) {
  categoryFilter_ = title;
  changed();
}

void GoalsScreenModel::clearFilter() {
  if (!categoryFilter_) return;
  categoryFilter_.reset();
  changed();
}

void GoalsScreenModel::dropStaleFilter(const std::vector<std::string>& titles) {
  if (!categoryFilter_) return;
  if (std::find(titles.begin(), titles.end(), *categoryFilter_) != titles.end()) return;
  categoryFilter_.reset();
  changed();
}

void GoalsScreenModel::handleOpenGoalRequest() {
  const auto request = router_.openGoalRequest();
  if (!request) return;
  // Clearing the request before acting on it makes it count once. If the router's observer calls
  // back in here, it finds no request and returns.
  router_.setOpenGoalRequest(std::nullopt);
  const std::shared_ptr<Goal> found = goal(request->id);
  if (!found) {
    router_.setMissingGoalNotice(true);
    return;
  }
  if (request->entry) {
    router_.setPendingEntry(AppRouter::PendingEntry{request->id, *request->entry});
  } else {
    // An entry left by an earlier request must not reach this goal's page.
    router_.setPendingEntry(std::nullopt);
  }
  // Both fields are set directly, so the selection and the pushed page change under one
  // notification instead of two.
  selectedGoalID_ = found->id();
  openedGoal_ = found;
  changed();
}

void GoalsScreenModel::startAdding() {
  choosingTemplate_ = true;
  changed();
}

void GoalsScreenModel::pickerClosed() {
  if (!choosingTemplate_) return;
  choosingTemplate_ = false;
  changed();
}

void GoalsScreenModel::pickTemplate(GoalTemplate chosen) {
  pickerClosed();
  // If the model is destroyed during the delay, the lock fails and the task does nothing.
  std::weak_ptr<GoalsScreenModel*> alive = alive_;
  scheduler_.after(kEditorDelaySeconds, [alive, chosen = std::move(chosen)] {
    const auto model = alive.lock();
    if (!model) return;
    (*model)->creating_ = chosen;
    (*model)->changed();
  });
}

void GoalsScreenModel::editorClosed() {
  if (!creating_) return;
  creating_.reset();
  changed();
}

void GoalsScreenModel::changed() {
  // There is no listener during construction or once the screen has begun to go.
  if (onChange_) onChange_();
}

}  // namespace quelto
