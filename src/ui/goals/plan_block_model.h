#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/uuid.h"
#include "ui/goals/editor/health_link_row_model.h"
#include "ui/goals/linked_habit_row_model.h"

namespace quelto {

class GoalDetailModel;
class Habit;

// One row of the plan block.
struct PlanRowContent {
  enum class Kind { tracker, habit, healthLink };
  Kind kind = Kind::tracker;
  Uuid id;
  std::string title;
  std::optional<LinkedHabitRowContent> habit;  // a linked habit's row
  std::optional<HealthLinkRowContent> health;  // a health link's row

  friend bool operator==(const PlanRowContent&, const PlanRowContent&) = default;
};

// A habit the add menu offers to link.
struct LinkableHabit {
  Uuid id;
  std::string title;  // "Бег — сейчас: Марафон" while linked to another goal

  friend bool operator==(const LinkableHabit&, const LinkableHabit&) = default;
};

// The plan block of a goal's page: its captions, its rows (plan actions,
// linked habits, health links), the habits it offers to link, and linking,
// moving a link from another goal and unlinking. `page` must outlive the
// model. Main thread only.
class PlanBlockModel {
 public:
  explicit PlanBlockModel(GoalDetailModel& page);

  GoalDetailModel& page() const { return page_; }

  static std::string header();
  static std::string addActionLabel();
  std::string footer() const;
  static std::string emptyHint();
  static std::string healthNotice();

  std::vector<PlanRowContent> rows() const;
  std::vector<LinkableHabit> linkableHabits() const;
  // Links a habit without a goal at once; asks (through the page's
  // `pendingLink`) before moving a habit linked to another goal.
  void linkHabit(const Uuid& habitID);
  // The question's title for the pending habit; empty without one.
  std::string transferDialogTitle() const;
  static std::string transferDialogMessage();
  // Moves the pending habit's link here and clears the question.
  void transferHabitLink();
  void cancelTransfer();
  void unlinkHabit(const Uuid& habitID);
  // Removes the goal's health link with the goal logs taken from it and
  // saves, with no question and no undo; an unknown link changes nothing.
  void disconnectHealthLink(const Uuid& linkID);

 private:
  std::shared_ptr<Habit> habit(const Uuid& id) const;
  std::optional<std::string> goalTitle(const Uuid& goalID) const;

  GoalDetailModel& page_;
};

}  // namespace quelto
