#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quelto {

class GoalDetailModel;

// What the maintenance slot of a goal's page shows: the completion card
// (a complete or achieved goal not in maintenance), the maintenance card
// (maintenance on), or nothing.
struct MaintenanceContent {
  enum class Card { none, completion, maintenance };
  Card card = Card::none;
  // Completion card.
  std::string completionTitle;   // "Цель достигнута" or "Результат достигнут"
  bool offersFinish = false;     // "Завершить цель"
  // Maintenance card.
  std::vector<std::pair<std::string, std::string>> lines;  // (title, value), in order
  // The owner's rule, shown after the first `ruleAfter` lines (achieved and
  // start) and before the range and the next check.
  std::optional<std::string> rule;
  std::size_t ruleAfter = 0;

  friend bool operator==(const MaintenanceContent&, const MaintenanceContent&) = default;
};

// The completion and maintenance cards of a goal's page and their writes.
// `page` must outlive the model. Main thread only.
class MaintenanceBlockModel {
 public:
  explicit MaintenanceBlockModel(GoalDetailModel& page);

  // `timeZoneId` is the window's zone, in which `achievedAt` is given its day.
  MaintenanceContent content(const std::string& timeZoneId) const;
  void finishGoal();
  void editMaintenance();
  void markMaintenanceCheck();
  void stopMaintenance();

 private:
  GoalDetailModel& page_;
};

}  // namespace quelto
