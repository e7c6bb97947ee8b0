#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "domain/goal_progress_summary.h"
#include "domain/uuid.h"

namespace quelto {

class Goal;
class GoalLog;

// The colour a chip or mark is drawn in, resolved when painted.
enum class GoalInk { highlight, positive, negative, muted };

// A small capsule label: a symbol and a text (shown as given) in one colour.
struct ChipData {
  std::string text;
  std::string symbol;
  GoalInk ink = GoalInk::muted;

  friend bool operator==(const ChipData&, const ChipData&) = default;
};

// The logs of every goal, each goal's in the order given: one pass over the
// logs, so a list of goals asks for its summaries without scanning all logs
// per goal.
using GoalLogsByGoal = std::unordered_map<Uuid, std::vector<std::shared_ptr<GoalLog>>>;
GoalLogsByGoal groupLogsByGoal(const std::vector<std::shared_ptr<GoalLog>>& logs);
// The goal's summary over its own logs of `grouped`.
GoalProgressSummary summaryOf(const Goal& goal, const GoalLogsByGoal& grouped);

// What a goal's card in the stacked list shows, top to bottom.
struct GoalCardContent {
  std::string title;   // upper-cased for the locale unless the language keeps case
  bool tracked = true; // letter spacing 1.2; none where the case is kept
  std::vector<ChipData> chips;  // sphere, status, "Важно" for high priority
  bool pinned = false;
  std::optional<std::string> caption;
  std::optional<double> fraction;  // the bar; none: no bar
  std::string progressLine;        // "headline · percent"
  bool emptyStepsNote = false;     // "Шагов нет — цель можно завершить вручную"
  std::optional<std::string> deadlineText;  // "до 7 марта 2025"
  std::optional<std::string> reward;

  friend bool operator==(const GoalCardContent&, const GoalCardContent&) = default;
};

// The card of `goal` with its summary, for the interface language
// `languageCode` and the locale `localeId`.
GoalCardContent goalCardContent(const Goal& goal, const GoalProgressSummary& summary, std::string_view languageCode,
                                std::string_view localeId);

// The sphere, status and (for high priority) importance chips of a card.
std::vector<ChipData> goalCardChips(const Goal& goal);

// The compact row of the split layout's list.
struct GoalRowContent {
  Uuid id;
  std::string title;
  std::string caption;  // sphere title and headline, each in directional isolates, joined by " · "
  std::string percent;
  std::optional<double> fraction;
  bool pinned = false;

  friend bool operator==(const GoalRowContent&, const GoalRowContent&) = default;
};

GoalRowContent goalRowContent(const Goal& goal, const GoalProgressSummary& summary);

}  // namespace quelto
