#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "operations/goal_quick_action.h"

namespace quelto {

class DataServices;
class Goal;
class GoalTracker;
class ModelContext;
class UndoCenter;

// The width every pinned card gets on a strip `rowWidth` points wide with
// `count` cards: 200 points (300 at accessibility text sizes) unless the
// share of the strip — its width less the 2-point paddings and 8-point gaps,
// divided by the count and cut down — is larger; then the share, at most
// 2.5 times the base. The base before the strip was measured (width 0).
//
//   pinnedCardWidth(700, 2, false) == 344; pinnedCardWidth(700, 10, false) == 200
int pinnedCardWidth(double rowWidth, int count, bool accessibilitySize);

// One entry of a pinned card's menu.
struct PinnedGoalMenuItem {
  enum class Action { open, moveEarlier, moveLater, unpin };
  Action action = Action::open;
  std::string title;
  std::string symbol;

  friend bool operator==(const PinnedGoalMenuItem&, const PinnedGoalMenuItem&) = default;
};

// The menu of the card at `index` of `count`: "Открыть цель", the moves that
// stay inside the list (worded for the layout direction; "arrow.backward"
// always moves earlier) and "Открепить".
std::vector<PinnedGoalMenuItem> pinnedGoalMenu(int index, int count, bool rightToLeft);

// The three named accessibility actions every card carries whatever its
// place: "Открепить", then the moves earlier and later (worded for the
// layout direction); a move at an end of the list changes nothing.
std::vector<PinnedGoalMenuItem> pinnedGoalAccessibilityActions(bool rightToLeft);

// What one pinned card shows.
struct PinnedGoalCard {
  std::shared_ptr<Goal> goal;
  int index = 0;
  int count = 0;
  std::string sphereSymbol;
  std::string sphereText;  // upper-cased except in Arabic, Hebrew, Hindi and Thai
  bool sphereTracked = true;  // letter tracking 0.6 (none for those four languages)
  std::string percentText;
  std::string title;
  std::string detail;
  std::optional<double> fraction;  // none: the bar stands at 0, faded
  std::string accessibilityLabel;  // title, sphere and percent
  std::optional<GoalQuickAction> quickAction;
  std::string quickActionTitle;
  std::string quickActionHint;
  std::vector<PinnedGoalMenuItem> menu;

  friend bool operator==(const PinnedGoalCard&, const PinnedGoalCard&) = default;
};

// The cards of every pinned goal by ascending `pinnedOrder` (equal orders
// keep the store's order), each with its summary, detail line, quick action
// and menu, for `today` under `calendar`. Empty when nothing is pinned.
std::vector<PinnedGoalCard> pinnedGoalCards(const ModelContext& context, LocalDate today, PeriodCalendar calendar,
                                            const StatsEngine& engine, bool rightToLeft);

// The writes of the pinned strip: unpinning, moving and the quick actions,
// all on `today`, never on the shown day. Marks that change the store offer
// an undo: a habit's before its toggle (the snapshot equals the rolled-back
// state when the save fails), a step's and a plan action's only after a
// good save. A number-style plan action and the result open their entry
// through the callbacks instead. Main thread only; everything passed must
// outlive the object.
class PinnedGoalActions {
 public:
  struct Callbacks {
    std::function<void(const std::shared_ptr<Goal>&)> onResultEntry;
    std::function<void(const std::shared_ptr<GoalTracker>&)> onTrackerEntry;
  };

  PinnedGoalActions(ModelContext& context, DataServices& services, UndoCenter& undo, StatsEngine engine,
                    LocalDate today, Callbacks callbacks);

  // Clears the goal's `pinnedOrder` and saves; the others keep theirs.
  void unpin(Goal& goal);
  // Moves the goal one place earlier (−1) or later (+1); nothing at the ends.
  void move(const Goal& goal, int offset);
  // Runs the card's quick action.
  void quickMark(const GoalQuickAction& action, const std::shared_ptr<Goal>& goal);

 private:
  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  StatsEngine engine_;
  LocalDate today_;
  Callbacks callbacks_;
};

}  // namespace quelto
