/*
 * Turns a goal's steps into the content of rows, and carries out the changes asked for by those
 * rows. Nothing is cached: texts and rows are worked out from the page's current goal on each
 * call. A change looks the step up by id, does nothing when it is gone, edits the record and then
 * saves through the page's save path, which rolls back on failure. Ticking goes through
 * toggleGoalStep() instead and adds an undo entry.
 */
#include "ui/goals/steps_block_model.h"

#include <limits>

#include "domain/date_texts.h"
#include "domain/goal_kind.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/goal_step_marking.h"
#include "operations/save_path.h"
#include "operations/undo_center.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/model_context.h"
#include "ui/goals/goal_detail_model.h"

namespace quelto {

namespace {

bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

}  // namespace

StepsBlockModel::StepsBlockModel(GoalDetailModel& page, UndoCenter& undo) : page_(page), undo_(undo) {}

// A raw kind that cannot be read counts as steps, so such a goal still gets the stage texts and
// the item that flips required.
bool StepsBlockModel::isStageGoal() const {
  const auto kind = GoalKind::fromRawValue(page_.goal()->kindRaw());
  return !kind || *kind == GoalKind::steps;
}

std::string StepsBlockModel::header() const {
  return localized(isStageGoal() ? "Обязательные этапы и шаги" : "Шаги");
}

std::string StepsBlockModel::footer() const {
  return localized(isStageGoal() ? "Результат — пройденные обязательные этапы. Необязательные шаги — часть плана."
                                 : "Разовые шаги с датой появляются на «Сегодня» в выбранный день.");
}

std::string StepsBlockModel::placeholder() const { return localized(isStageGoal() ? "Новый этап" : "Новый шаг с датой"); }

std::vector<StepRowContent> StepsBlockModel::rows() const {
  const bool stage = isStageGoal();
  const LocalDate today = page_.today();
  std::vector<StepRowContent> rows;
  for (const auto& step : page_.goal()->orderedSteps()) {
    StepRowContent row;
    row.id = step->id();
    row.title = step->title();
    row.done = step->isDone();
    row.requiredBadge = stage && step->isRequired();
    // A stored day key that cannot be read ends up the same as no day: no date is shown, the
    // symbol is the one with a plus, and the item that clears the date is left out.
    const std::optional<LocalDate> planned =
        step->plannedDayKey() ? LocalDate::fromDayKey(*step->plannedDayKey()) : std::nullopt;
    if (planned) {
      row.plannedDay = planned->dayKey() == today.dayKey() ? localized("Сегодня") : cachedDateText(*planned, "dMMMM");
      // With today at 7 March, an open step planned for 6 March is overdue; one planned for 7
      // March is not, and neither is a step already done.
      row.overdue = planned->dayKey() < today.dayKey() && !step->isDone();
    }
    row.menuSymbol = planned ? "calendar" : "calendar.badge.plus";
    row.menu = {
        {StepMenuItem::Action::today, localized("На сегодня"), "sun.max", false},
        {StepMenuItem::Action::tomorrow, localized("На завтра"), "sunrise", false},
        {StepMenuItem::Action::chooseDay, localized("Выбрать день…"), "calendar", false},
    };
    if (planned) row.menu.push_back({StepMenuItem::Action::clearDay, localized("Убрать дату"), "calendar.badge.minus", true});
    if (stage) {
      row.menu.push_back({StepMenuItem::Action::flipRequired,
                          localized(step->isRequired() ? "Сделать необязательным" : "Сделать обязательным"), "flag",
                          false});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

bool StepsBlockModel::showsMarkAchieved() const {
  return page_.goal()->kindRaw() == "manual" && page_.goal()->statusRaw() != "achieved";
}

// Stops at the first byte that is neither a space nor a tab: " a" gives true, an empty text or one
// of spaces gives false. Going byte by byte is fine in UTF-8, where no part of a longer character
// equals those two.
bool StepsBlockModel::canAdd(const std::string& text) {
  for (char c : text) {
    if (!isSpaceOrTab(c)) return true;
  }
  return false;
}

// The shared pointer keeps the record alive for the caller even when the step is removed from the
// context meanwhile.
std::shared_ptr<GoalStep> StepsBlockModel::step(const Uuid& id) const {
  for (const auto& candidate : page_.goal()->steps()) {
    if (candidate->id() == id) return candidate;
  }
  return nullptr;
}

void StepsBlockModel::save() { page_.services().savePath().saveOrRollback(page_.context()); }

void StepsBlockModel::toggleStep(const Uuid& stepID) {
  const auto target = step(stepID);
  if (!target) return;
  // Done state, done day and title are read before the toggle changes the record: the undo entry
  // needs the old values, and the comparison below needs the old state.
  const bool wasDone = target->isDone();
  const std::optional<std::int64_t> doneKey = target->doneDayKey();
  const std::string title = target->title();
  const bool mayBeComplete =
      toggleGoalStep(*target, *page_.goal(), page_.today(), page_.context(), page_.services());
  // A failed save was rolled back: the step is as it was and nothing is offered to undo.
  if (target->isDone() == wasDone) return;
  // For a step that was done, the entry holds the day it was done on, so undoing a reopening can
  // restore that day and not today's.
  UndoCenter::SetStep undo{stepID, wasDone, doneKey ? LocalDate::fromDayKey(*doneKey) : std::nullopt};
  undo_.show(undo, wasDone ? localized("Шаг снова открыт") : localized("Шаг выполнен: ") + title);
  if (mayBeComplete && isStageGoal()) page_.updateSheets([](auto& sheets) { sheets.askAchieved = true; });
}

void StepsBlockModel::addStep() {
  const std::string title = Goal::trimmed(page_.newStep);
  if (title.empty()) return;
  Goal& goal = *page_.goal();
  const auto ordered = goal.orderedSteps();
  // Steps come in ascending order, so the last one has the highest value: the first step of a goal
  // gets 0, and one added after 4 gets 5.
  std::int64_t sortOrder = 0;
  if (!ordered.empty()) {
    const std::int64_t last = ordered.back()->sortOrder();
    // A restored backup may hold any order; the next one never overflows.
    sortOrder = last == std::numeric_limits<std::int64_t>::max() ? last : last + 1;
  }
  auto created = std::make_shared<GoalStep>(Uuid::generate(), title, false, sortOrder);
  created->setIsRequired(isStageGoal());
  page_.context().insert(created);
  goal.addStep(created);
  // A new step of a stage goal is required, so an achieved goal has an unfinished stage again and
  // goes back to in progress. This comes before save(), so that the step and the status are stored
  // in one save.
  if (goal.statusRaw() == "achieved" && isStageGoal()) goal.setStatus(GoalStatus::inProgress, page_.services().now());
  save();
  page_.newStep.clear();
}

void StepsBlockModel::deleteStep(const Uuid& stepID) {
  const auto target = step(stepID);
  if (!target) return;
  page_.context().remove(target);
  save();
}

void StepsBlockModel::runMenu(const Uuid& stepID, StepMenuItem::Action action) {
  const auto target = step(stepID);
  if (!target) return;
  const LocalDate today = page_.today();
  switch (action) {
    case StepMenuItem::Action::today:
      target->setPlannedDayKey(today.dayKey());
      break;
    case StepMenuItem::Action::tomorrow:
      // Adding one to the day number crosses month ends by itself: 31 March gives 1 April.
      target->setPlannedDayKey(LocalDate::fromDayNumber(today.dayNumber() + 1).dayKey());
      break;
    case StepMenuItem::Action::chooseDay:
      // Nothing has changed yet, so this leaves before save(). The step is handed to the planning
      // sheet, which writes the chosen day and saves on its own.
      page_.updateSheets([&target](auto& sheets) { sheets.planningStep = target; });
      return;
    case StepMenuItem::Action::clearDay:
      target->setPlannedDayKey(std::nullopt);
      break;
    case StepMenuItem::Action::flipRequired:
      target->setIsRequired(!target->isRequired());
      break;
  }
  save();
}

}  // namespace quelto
