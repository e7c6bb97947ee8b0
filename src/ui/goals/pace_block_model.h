#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quelto {

class GoalDetailModel;

// One quarter point of the way.
struct MilestoneRowContent {
  std::int64_t percent = 0;        // 25, 50, 75, 100; the row's identity
  std::string text;                // "50% · 50 000 ₽"
  bool reached = false;
  std::string when;                // "7 марта" or "впереди"

  friend bool operator==(const MilestoneRowContent&, const MilestoneRowContent&) = default;
};

// What the pace slot of a goal's page shows: "План к сроку" for a savings
// goal, "Вехи по замерам" for a measured one, nothing for the others.
struct PaceContent {
  bool shown = false;
  std::string header;
  std::optional<std::string> footer;
  std::vector<std::pair<std::string, std::string>> linesBefore;  // next milestone and guide (savings)
  std::optional<std::string> emptyText;                          // measured goal without measurements
  std::vector<MilestoneRowContent> milestones;
  std::vector<std::pair<std::string, std::string>> linesAfter;   // the deadline (measured)

  friend bool operator==(const PaceContent&, const PaceContent&) = default;
};

// The pace block's texts, from the goal, its records and the page's today.
PaceContent paceContent(const GoalDetailModel& page);

}  // namespace quelto
