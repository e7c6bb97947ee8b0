/*
 * Builds what a goal page's completion or maintenance card shows, as plain values, and carries out
 * the card's actions. content() reads the page's goal, logs and today afresh on each call and
 * stores nothing, so a change shows only when it is asked again. Finishing and editing are handed
 * on to the page, while a check and a stop are recorded with the page's context and services. The
 * page must hold a goal whenever content(), a check or a stop is called.
 */
#include "ui/goals/maintenance_block_model.h"

#include <algorithm>

#include "domain/date_texts.h"
#include "domain/goal_kind.h"
#include "domain/localization.h"
#include "domain/measure_summary.h"
#include "domain/money.h"
#include "operations/data_services.h"
#include "operations/goal_maintenance.h"
#include "operations/save_path.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "ui/goals/goal_detail_model.h"

namespace quelto {

MaintenanceBlockModel::MaintenanceBlockModel(GoalDetailModel& page) : page_(page) {}

MaintenanceContent MaintenanceBlockModel::content(const std::string& timeZoneId) const {
  MaintenanceContent content;
  const Goal& goal = *page_.goal();
  const bool achieved = goal.statusRaw() == "achieved";
  if (!goal.maintenanceOn()) {
    const auto fraction = page_.summary().fraction;
    // The completion card needs the achieved status or a fraction of at least 1.0. An open goal at
    // 0.99, or one with no fraction at all, leaves the slot empty; at 1.0 it gets the card with
    // the finish offer.
    if (!achieved && !(fraction && *fraction >= 1.0)) return content;
    content.card = MaintenanceContent::Card::completion;
    content.completionTitle = localized(achieved ? "Цель достигнута" : "Результат достигнут");
    content.offersFinish = !achieved;
    return content;
  }
  content.card = MaintenanceContent::Card::maintenance;
  const auto logs = page_.goalLogs();
  std::vector<GoalLogItem> items;
  std::optional<LocalDate> latestLogDay;
  for (const auto& log : logs) {
    items.push_back(log->item());
    // Compares days, so the logs may come in any order. The first log seeds the value, and with no
    // logs it stays empty.
    if (!latestLogDay || items.back().date.dayKey() > latestLogDay->dayKey()) latestLogDay = items.back().date;
  }
  if (goal.achievedAt()) {
    content.lines.emplace_back(localized("Цель достигнута"), dayText(LocalDate::fromDate(*goal.achievedAt(), timeZoneId)));
  }
  if (goal.maintStartKey()) {
    if (const auto start = LocalDate::fromDayKey(*goal.maintStartKey())) {
      content.lines.emplace_back(localized("Поддержание с"), dayText(*start));
    }
  }
  if (!goal.maintRule().empty()) content.rule = goal.maintRule();
  // Must be taken before the range line is added: it is 0, 1 or 2, depending on which of the
  // achieved and start lines exist.
  content.ruleAfter = content.lines.size();
  const GoalKind kind = GoalKind::fromRawValue(goal.kindRaw()).value_or(GoalKind::steps);
  if (kind.isMeasured() && goal.maintLowMilli() && goal.maintHighMilli()) {
    const std::int64_t low = *goal.maintLowMilli();
    const std::int64_t high = *goal.maintHighMilli();
    const std::string title =
        localizedFormat("Диапазон %@–%@", {milliValueText(low, ""), milliValueText(high, goal.unit())});
    // Both ends belong to the range: with 70000–75000, a latest value of 75000 is within it and
    // 75001 is outside.
    std::string value;
    const auto latest = MeasureSummary::fromSpec(goal.spec(), items).latestItem();
    if (!latest) {
      value = localized("Нет данных");
    } else if (latest->value >= low && latest->value <= high) {
      value = localized("в пределах: ") + milliValueText(latest->value, goal.unit());
    } else {
      value = localized("вне диапазона: ") + milliValueText(latest->value, goal.unit());
    }
    content.lines.emplace_back(title, value);
  }
  if (const auto next = goal.nextMaintenanceCheck(latestLogDay)) {
    const LocalDate today = page_.today();
    // A check that is due today or overdue reads "сегодня"; only a later day is given its date.
    content.lines.emplace_back(localized("Следующая проверка"), today.dayKey() < next->dayKey()
                                                                     ? cachedDateText(*next, "dMMMM")
                                                                     : localized("сегодня"));
  }
  return content;
}

void MaintenanceBlockModel::finishGoal() { page_.markAchieved(); }

void MaintenanceBlockModel::editMaintenance() {
  page_.updateSheets([](auto& sheets) { sheets.editingMaintenance = true; });
}

void MaintenanceBlockModel::markMaintenanceCheck() {
  recordMaintenanceCheck(*page_.goal(), page_.today(), page_.context(), page_.services());
}

void MaintenanceBlockModel::stopMaintenance() {
  page_.goal()->setMaintenanceOn(false);
  page_.services().savePath().saveOrRollback(page_.context());
}

}  // namespace quelto
