/*
 * Turns a goal record and its progress summary into plain values that the card and the compact row
 * can show without reading the store. Logs are first grouped by goal, summaryOf picks one goal's
 * group to work out its summary, and that summary goes into goalCardContent or goalRowContent. The
 * results are copies, so they have to be built again after a goal or its logs change.
 */
#include "ui/goals/goal_card_model.h"

#include <QLocale>
#include <QString>

#include "domain/date_texts.h"
#include "domain/goal_status.h"
#include "domain/localization.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "ui/goals/goal_list_order.h"

namespace quelto {

namespace {

// The Unicode first-strong isolate and its closing mark: text between them picks its own direction
// and does not reorder what surrounds it.
constexpr std::string_view kIsolateStart = "\u2068";
constexpr std::string_view kIsolateEnd = "\u2069";

std::string isolated(const std::string& text) {
  return std::string(kIsolateStart) + text + std::string(kIsolateEnd);
}

}  // namespace

GoalLogsByGoal groupLogsByGoal(const std::vector<std::shared_ptr<GoalLog>>& logs) {
  GoalLogsByGoal grouped;
  for (const auto& log : logs) grouped[log->goalID()].push_back(log);
  return grouped;
}

GoalProgressSummary summaryOf(const Goal& goal, const GoalLogsByGoal& grouped) {
  // A goal without logs has no key in the map. The static empty list lets both branches yield a
  // reference, so no list is copied to choose between them.
  static const std::vector<std::shared_ptr<GoalLog>> kNone;
  const auto found = grouped.find(goal.id());
  return goal.progressSummary(found == grouped.end() ? kNone : found->second);
}

std::vector<ChipData> goalCardChips(const Goal& goal) {
  std::vector<ChipData> chips;
  chips.push_back({goal.sphereTitle(), lifeSphereSymbol(goal.sphereRaw()), GoalInk::highlight});
  const GoalStatus status = goal.status();
  chips.push_back({status.title(), goalStatusSymbol(goal.statusRaw()),
                   goal.statusRaw() == "achieved" ? GoalInk::positive : GoalInk::muted});
  if (goal.priority() == GoalPriority::high) chips.push_back({localized("Важно"), "flag.fill", GoalInk::negative});
  return chips;
}

GoalCardContent goalCardContent(const Goal& goal, const GoalProgressSummary& summary, std::string_view languageCode,
                                std::string_view localeId) {
  GoalCardContent card;
  card.tracked = !keepsTitleCase(languageCode);
  if (card.tracked) {
    const QLocale locale(QString::fromUtf8(localeId.data(), static_cast<qsizetype>(localeId.size())));
    card.title = locale.toUpper(QString::fromStdString(goal.title())).toStdString();
  } else {
    card.title = goal.title();
  }
  card.chips = goalCardChips(goal);
  card.pinned = goal.pinnedOrder().has_value();
  card.caption = goal.visibleCaption();
  card.fraction = summary.fraction;
  card.progressLine = localizedFormat("%@ · %@", {summary.headline, percentText(summary.fraction)});
  // An unknown kind counts as steps. Such a goal with no steps shows the note until its status is
  // achieved.
  const bool stepsKind = goal.kindRaw() == "steps" || !GoalKind::fromRawValue(goal.kindRaw());
  card.emptyStepsNote = stepsKind && goal.steps().empty() && goal.statusRaw() != "achieved";
  if (const auto deadline = goal.deadline()) card.deadlineText = localizedFormat("до %@", {dayText(*deadline)});
  // An empty reward stays unset, which hides it on the card.
  if (!goal.reward().empty()) card.reward = goal.reward();
  return card;
}

GoalRowContent goalRowContent(const Goal& goal, const GoalProgressSummary& summary) {
  GoalRowContent row;
  row.id = goal.id();
  row.title = goal.title();
  row.caption = isolated(goal.sphereTitle()) + " · " + isolated(summary.headline);
  row.percent = percentText(summary.fraction);
  row.fraction = summary.fraction;
  row.pinned = goal.pinnedOrder().has_value();
  return row;
}

}  // namespace quelto
