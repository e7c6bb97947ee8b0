#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QScrollArea>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "ui/today/pinned_goals_model.h"

class QHBoxLayout;

namespace quelto {

class DataServices;
class Goal;
class GoalTracker;
class KeyedRows;
class ModelContext;
class UndoCenter;

// The strip of pinned goals: one card per pinned goal (sphere, percent,
// title, detail line, progress bar, and the quick-action button when the
// goal has one), scrolling sideways when the cards do not fit. The upper
// part of a card opens the goal; its context menu opens, moves or unpins
// it. With nothing pinned the strip is hidden and takes no space.
// Everything passed must outlive the strip. Main thread only.
class PinnedGoalsRow : public QScrollArea {
  Q_OBJECT

 public:
  struct Callbacks {
    std::function<void(const std::shared_ptr<Goal>&)> onOpen;
    std::function<void(const std::shared_ptr<Goal>&)> onResultEntry;
    std::function<void(const std::shared_ptr<GoalTracker>&)> onTrackerEntry;
  };

  PinnedGoalsRow(ModelContext& context, DataServices& services, UndoCenter& undo, Callbacks callbacks,
                 QWidget* parent = nullptr);

  // Rebuilds the cards from the store for `today`.
  void show(LocalDate today, const StatsEngine& engine, PeriodCalendar calendar);

  const std::vector<PinnedGoalCard>& cards() const { return cards_; }
  // The width each card has now.
  int cardWidth() const;
  PinnedGoalActions actions() const;
  // Runs a menu entry of the card at `index`.
  void runMenuAction(int index, PinnedGoalMenuItem::Action action);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* buildCard(const PinnedGoalCard& card);
  void applyCardWidth();

  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  Callbacks callbacks_;
  LocalDate today_;
  StatsEngine engine_;
  PeriodCalendar calendar_;
  std::vector<PinnedGoalCard> cards_;
  std::vector<QWidget*> cardWidgets_;
  QWidget* strip_;
  KeyedRows* cardsRow_ = nullptr;
  QHBoxLayout* stripLayout_;
};

}  // namespace quelto
