/*
 * Turns the page's records into captions and row contents, and carries out changes to what is
 * linked to the goal. The model keeps no copy of its own: lists are read from the page or the
 * store at each call, so callers get current data and must ask again after a change. Linking a
 * habit takes one step or two: linkHabit() saves at once when the habit is free, otherwise it
 * leaves the habit in the page's pendingLink, and transferHabitLink() or cancelTransfer() ends the
 * question.
 */
#include "ui/goals/plan_block_model.h"

#include "domain/goal_kind.h"
#include "domain/health_metric.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/health_links.h"
#include "operations/save_path.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_link.h"
#include "store/model_context.h"
#include "ui/goals/editor/health_link_draft.h"
#include "ui/goals/goal_detail_model.h"

namespace quelto {

PlanBlockModel::PlanBlockModel(GoalDetailModel& page) : page_(page) {}

std::string PlanBlockModel::header() { return localized("План: что помогает достичь цели"); }

std::string PlanBlockModel::addActionLabel() { return localized("Добавить действие"); }

std::string PlanBlockModel::footer() const {
  const auto kind = GoalKind::fromRawValue(page_.goal()->kindRaw());
  if (kind == GoalKind::savings) {
    return localized("Выполнение плана показано отдельно от результата: процент цели считается только по взносам.");
  }
  if (kind == GoalKind::change || kind == GoalKind::target) {
    return localized("Выполнение плана показано отдельно от результата: процент цели считается только по замерам.");
  }
  if (kind == GoalKind::manual) {
    return localized(
        "Выполнение плана показано отдельно от результата: процент цели считается только по вашему подтверждению.");
  }
  // The default for every kind the tests above don't take.
  return localized(
      "Выполнение плана показано отдельно от результата: процент цели считается только по обязательным этапам.");
}

std::string PlanBlockModel::emptyHint() {
  return localized("Какие действия помогут прийти к цели? Добавьте галочку, счётчик, число с единицей или привяжите "
                   "привычку.");
}

std::string PlanBlockModel::healthNotice() { return noHealthDataNotice(); }

// The order here is the order on the page: trackers, habits, health links. Each entry fills at
// most the optional of its own kind; a tracker fills neither, as PlanBlock builds its row model
// from the page.
std::vector<PlanRowContent> PlanBlockModel::rows() const {
  std::vector<PlanRowContent> rows;
  for (const auto& tracker : page_.goalTrackers()) {
    rows.push_back({PlanRowContent::Kind::tracker, tracker->id(), tracker->title(), std::nullopt, std::nullopt});
  }
  for (const auto& habit : page_.linkedHabits()) {
    rows.push_back({PlanRowContent::Kind::habit, habit->id(), habit->title(),
                    linkedHabitRowContent(*habit, page_.engine(), page_.today()), std::nullopt});
  }
  for (const auto& link : page_.goalHealthLinks()) {
    const HealthMetric metric = healthLinkMetric(*link);
    rows.push_back({PlanRowContent::Kind::healthLink, link->id(), metric.title(), std::nullopt,
                    healthLinkRowContent(*link, page_.healthDays(metric), page_.today(), page_.calendar())});
  }
  return rows;
}

// Gives nullopt when the store has no goal with this id, which callers must tell apart from a goal
// that was found.
std::optional<std::string> PlanBlockModel::goalTitle(const Uuid& goalID) const {
  for (const auto& goal : page_.context().fetch<Goal>([&goalID](const Goal& g) { return g.id() == goalID; })) {
    return goal->title();
  }
  return std::nullopt;
}

std::vector<LinkableHabit> PlanBlockModel::linkableHabits() const {
  std::vector<LinkableHabit> habits;
  for (const auto& habit : page_.linkableHabits()) {
    std::string title = habit->title();
    if (habit->goalID()) {
      // If the other goal cannot be found, the habit keeps its plain title in the menu, though
      // linkHabit() will still ask, because it looks at the goal id alone.
      if (const auto other = goalTitle(*habit->goalID())) title = localizedFormat("%@ — сейчас: %@", {title, *other});
    }
    habits.push_back({habit->id(), std::move(title)});
  }
  return habits;
}

std::shared_ptr<Habit> PlanBlockModel::habit(const Uuid& id) const {
  const auto found = page_.context().fetch<Habit>([&id](const Habit& h) { return h.id() == id; });
  return found.empty() ? nullptr : found.front();
}

void PlanBlockModel::linkHabit(const Uuid& habitID) {
  const auto target = habit(habitID);
  if (!target) return;
  // A goal id of any kind leads to the question; the habit is neither changed nor saved until the
  // transfer is confirmed.
  if (target->goalID()) {
    page_.updateSheets([&target](auto& sheets) { sheets.pendingLink = target; });
    return;
  }
  target->setGoalID(page_.goal()->id());
  page_.services().savePath().saveOrRollback(page_.context());
}

std::string PlanBlockModel::transferDialogTitle() const {
  const auto& pending = page_.sheets().pendingLink;
  if (!pending) return {};
  // The name is missing both when the habit has lost its goal id since the question was raised and
  // when that goal isn't in the store.
  const auto other = pending->goalID() ? goalTitle(*pending->goalID()) : std::nullopt;
  // A goal without a title to name gets a sentence of its own: a phrase put
  // in the place of a title would stand in its quotation marks.
  if (!other) return localizedFormat("«%@» уже связана с другой целью", {pending->title()});
  return localizedFormat("«%@» уже связана с целью «%@»", {pending->title(), *other});
}

std::string PlanBlockModel::transferDialogMessage() {
  return localized("Привычка и её история сохранятся. Связь с прежней целью будет снята.");
}

void PlanBlockModel::transferHabitLink() {
  // A copy of the pointer, not a reference into the sheets, so the habit stays held while the save
  // runs and whatever happens to pendingLink.
  const auto pending = page_.sheets().pendingLink;
  if (pending) {
    pending->setGoalID(page_.goal()->id());
    page_.services().savePath().saveOrRollback(page_.context());
  }
  // Runs with or without a pending habit and whatever the save's outcome, so the question doesn't
  // stay open.
  cancelTransfer();
}

void PlanBlockModel::cancelTransfer() {
  page_.updateSheets([](auto& sheets) { sheets.pendingLink.reset(); });
}

void PlanBlockModel::disconnectHealthLink(const Uuid& linkID) {
  for (const auto& link : page_.goalHealthLinks()) {
    if (link->id() == linkID) {
      deleteHealthLink(link, page_.context(), page_.services());
      // Leaves at once, since the deletion may change the list being walked.
      return;
    }
  }
}

void PlanBlockModel::unlinkHabit(const Uuid& habitID) {
  const auto target = habit(habitID);
  if (!target) return;
  // Clears the goal id alone; the habit itself stays in the store.
  target->setGoalID(std::nullopt);
  page_.services().savePath().saveOrRollback(page_.context());
}

}  // namespace quelto
