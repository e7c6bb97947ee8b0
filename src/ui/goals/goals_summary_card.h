#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "platform/subscription.h"
#include "ui/goals/goals_summary_model.h"

class QFrame;
class QHBoxLayout;
class QVBoxLayout;

namespace quelto {

class CardBackground;

class AppRouter;
class BlockTitle;
class Goal;
class InkLabel;
class ProgressRing;
class Settings;
class SphereRow;

// The card above the goal list: the achieved goals as a ring and a
// sentence, and one row per sphere with its counts and, while the mascot is
// enabled, a toggle that puts the mascot on that row and opens its card in
// a popup anchored at the toggle. Rows are kept by sphere title and laid
// out as the first grid that fits (bars of 72, 52, 36, 24 points) or as a
// stacked list. `settings` and `router` must outlive the card.
class GoalsSummaryCard : public QWidget {
  Q_OBJECT

 public:
  GoalsSummaryCard(Settings& settings, AppRouter& router, std::function<void(const std::string&)> onOpenCategory,
                   QWidget* parent = nullptr);
  ~GoalsSummaryCard() override;

  // All goals, in the query's order.
  void setGoals(const std::vector<std::shared_ptr<Goal>>& goals);
  const GoalsSummary& summary() const { return summary_; }
  const SphereToviState& tovi() const { return tovi_; }
  // The bar width of the grid in use; none: the stacked list.
  std::optional<int> gridBarWidth() const { return barWidth_; }
  // Makes the mascot's card of a category for the popup, with the card's
  // ways to open the category and to hide the mascot there; until set (or
  // when it makes none) the popup names the sphere.
  using ToviCardMaker = std::function<QFrame*(const std::string& category, std::function<void()> onOpenCategory,
                                              std::function<void()> onHide, QWidget* parent)>;
  void setToviCard(ToviCardMaker make) { makeToviCard_ = std::move(make); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refreshRows();
  void relayoutRows();
  void toggleTovi(const std::string& title);
  void syncPopup();

  Settings& settings_;
  AppRouter& router_;
  std::function<void(const std::string&)> onOpenCategory_;
  ToviCardMaker makeToviCard_;
  GoalsSummary summary_;
  SphereToviState tovi_;
  std::optional<int> barWidth_;
  ProgressRing* ring_;
  InkLabel* ringLabel_;
  InkLabel* sentence_;
  InkLabel* footnote_;
  QWidget* rowsBox_;
  QVBoxLayout* rowsLayout_;
  CardBackground* background_;
  QHBoxLayout* header_;
  std::map<std::string, SphereRow*> rows_;
  QPointer<QFrame> popup_;
  Subscription toviWatch_;
};

}  // namespace quelto
