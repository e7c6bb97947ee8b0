#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mascot/tovi_settings.h"
#include "platform/settings.h"
#include "ui/goals/goal_list_order.h"

namespace quelto {

class Goal;

// What the summary card above the goal list shows for all goals.
struct GoalsSummary {
  int count = 0;
  int achieved = 0;
  std::optional<double> fraction;  // none without goals
  std::string ringLabel;           // "2/5", or "—" without goals
  std::string sentence;            // "Достигнуто целей: 2 из 5" or "Целей пока нет"
  std::optional<std::string> footnote;
  std::vector<SphereGroup> groups;

  friend bool operator==(const GoalsSummary&, const GoalsSummary&) = default;
};

GoalsSummary goalsSummary(const std::vector<std::shared_ptr<Goal>>& goals);

// The widths the sphere rows are measured with, in points.
struct SphereRowWidths {
  double title = 0;  // the widest group title
  double count = 0;  // the widest "achieved / total" text
};

// The progress-bar width of the first grid layout (bars of 72, 52, 36 and
// 24 points) whose rows fit `available` points; none: the stacked list.
std::optional<int> sphereGridBarWidth(double available, SphereRowWidths widths, bool toviEnabled);

// The mascot's place on the sphere rows: the row it is shown on and the row
// whose card is open. Lives as long as the summary card.
class SphereToviState {
 public:
  enum class Emotion { neutral, happy, proud };

  const std::optional<std::string>& selected() const { return selected_; }
  const std::optional<std::string>& cardCategory() const { return cardCategory_; }
  bool isShown(const std::string& title) const { return selected_ == title; }
  bool isCardOpen(const std::string& title) const { return selected_ == title && cardCategory_ == title; }

  // The row's toggle: shows the mascot there and opens its card, or hides it.
  void toggle(const std::string& title);
  // The card's hide action.
  void hide(const std::string& title);
  // The card was closed from outside (a click beside it); the mascot stays.
  void cardDismissed(const std::string& title);
  // The card opened a goal or the category: it closes, the mascot stays.
  void closeCard();
  // The group titles changed: a mascot on a row that is gone goes away.
  void groupsChanged(const std::vector<SphereGroup>& groups);

  static Emotion emotion(const SphereGroup& group);

 private:
  void setSelected(std::optional<std::string> title);

  std::optional<std::string> selected_;
  std::optional<std::string> cardCategory_;
};

}  // namespace quelto
