/*
 * Works out the texts of a goal's pace slot, without touching any widget. The goal's kind picks
 * one of two paths: a savings goal gets the next milestone, a weekly guide and milestones in
 * money, while the other kinds that are shown get milestones in measured units or a text saying
 * there are no measurements. Both paths feed the same log items into the domain calculations and
 * share milestoneRows() for the rows.
 */
#include "ui/goals/pace_block_model.h"

#include "domain/date_texts.h"
#include "domain/goal_kind.h"
#include "domain/goal_milestone.h"
#include "domain/localization.h"
#include "domain/measure_summary.h"
#include "domain/money.h"
#include "domain/savings_outlook.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "ui/goals/goal_detail_model.h"

namespace quelto {

namespace {

// The caller passes in how a value is written, as money or with a unit, so that both kinds of goal
// share the percent, the reached flag and the date.
template <class ValueText>
std::vector<MilestoneRowContent> milestoneRows(const std::vector<GoalMilestone>& milestones, ValueText valueText) {
  std::vector<MilestoneRowContent> rows;
  for (const GoalMilestone& milestone : milestones) {
    MilestoneRowContent row;
    row.percent = milestone.percent();
    row.text = localizedFormat("%lld% · %@", {row.percent, valueText(milestone.value)});
    row.reached = milestone.reachedOn.has_value();
    // The date is dereferenced only for a reached milestone; one without a date reads "впереди".
    row.when = row.reached ? cachedDateText(*milestone.reachedOn, "dMMMM") : localized("впереди");
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

PaceContent paceContent(const GoalDetailModel& page) {
  PaceContent content;
  const Goal& goal = *page.goal();
  const auto kind = GoalKind::fromRawValue(goal.kindRaw());
  // A raw kind that cannot be recognised is treated like steps and manual goals: the content stays
  // at its defaults, with shown false.
  if (!kind || *kind == GoalKind::steps || *kind == GoalKind::manual) return content;
  content.shown = true;
  std::vector<GoalLogItem> items;
  for (const auto& log : page.goalLogs()) items.push_back(log->item());
  const auto deadline = goal.deadline();

  if (*kind == GoalKind::savings) {
    const std::string& currency = goal.currencyCode();
    const auto spec = goal.spec();
    content.header = localized("План к сроку");
    content.footer = localized("Ориентир пересчитывается после изменения суммы, срока или цели.");
    const SavingsOutlook outlook = savingsOutlook(spec.targetMinor, spec.startMinor, items, deadline, page.today());
    // Both values are needed for the line; if either is absent, the milestones are reported as all
    // passed.
    if (outlook.nextMilestone && outlook.toNext) {
      content.linesBefore.emplace_back(localizedFormat("До вехи %lld%", {outlook.nextMilestone->percent()}),
                                       Money::text(*outlook.toNext, currency));
    } else {
      content.linesBefore.emplace_back(localized("Вехи"), localized("все пройдены"));
    }
    // The order matters: a passed deadline is reported even if there are no weeks or weekly sum,
    // and the last branch may dereference both because the one before it has ruled out their
    // absence.
    if (outlook.deadlinePassed) {
      content.linesBefore.emplace_back(localized("Срок"), localized("прошёл — можно задать новый"));
    } else if (!outlook.weeks || !outlook.perWeek) {
      content.linesBefore.emplace_back(localized("Ориентир"), localized("задайте срок, чтобы посчитать темп"));
    } else {
      content.linesBefore.emplace_back(localizedFormat("Ориентир до срока (%lld недель)", {*outlook.weeks}),
                                       localizedFormat("%@ в неделю", {Money::text(*outlook.perWeek, currency)}));
    }
    // The lambda holds a reference to the currency, which is enough because milestoneRows() calls
    // it before returning and does not keep it.
    content.milestones = milestoneRows(savingsMilestones(spec.targetMinor, spec.startMinor, items),
                                       [&currency](std::int64_t value) { return Money::text(value, currency); });
    return content;
  }

  content.header = localized("Вехи по замерам");
  const MeasureSummary summary = MeasureSummary::fromSpec(goal.spec(), items);
  if (!summary.latestItem()) {
    content.emptyText = localized("Нет данных: вехи появятся после первого замера.");
  } else {
    const std::string& unit = goal.unit();
    content.milestones =
        milestoneRows(summary.milestones(), [&unit](std::int64_t value) { return milliValueText(value, unit); });
  }
  // The deadline is added with or without measurements, so a goal showing the empty text can still
  // show its "Срок" line.
  if (deadline) content.linesAfter.emplace_back(localized("Срок"), dayText(*deadline));
  return content;
}

}  // namespace quelto
