#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "domain/local_date.h"
#include "domain/stats_engine.h"
#include "platform/settings.h"
#include "ui/today/day_lists.h"

namespace quelto {

class AppRouter;
class Goal;
class GoalTracker;

// The day on which the welcome-back card was last dismissed (a day key).
inline const SettingKey<std::int64_t> kWelcomeBackDismissed{"welcomeBackDismissed", 0};

// A sheet or page the Today screen opens.
struct TodayPresentation {
  enum class Kind { newHabit, editHabit, ideas, allHabits, history, timer, amount, goal, resultEntry, trackerEntry };
  Kind kind = Kind::newHabit;
  std::shared_ptr<Habit> habit;  // editHabit, history, timer, amount
  // newHabit: the start day proposed; amount: the day of the entry.
  LocalDate day;
  std::shared_ptr<Goal> goal;            // goal (its card page), resultEntry (a new log)
  std::shared_ptr<GoalTracker> tracker;  // trackerEntry (a new entry)

  friend bool operator==(const TodayPresentation&, const TodayPresentation&) = default;
};

// The Today screen's decisions: the shown day (today unless the user moved
// to another), the title, the welcome-back card, and the router's requests
// for a new habit, a day shift and a screen, each cleared before it is
// acted on so it acts once. Sheets and pages are handed to the presenter.
// Main thread only; the router and settings must outlive the model.
class TodayScreenModel {
 public:
  TodayScreenModel(AppRouter& router, Settings& settings);

  // The inputs published by the window; set them before asking anything.
  void setToday(LocalDate today) { today_ = today; }
  void setEngine(StatsEngine engine) { engine_ = std::move(engine); }
  // Every habit, archived ones included.
  void setHabits(HabitList habits) { habits_ = std::move(habits); }
  // Receives each sheet or page to open.
  void setPresenter(std::function<void(const TodayPresentation&)> presenter) { presenter_ = std::move(presenter); }
  // Called after the shown day changed.
  void setOnShownDayChange(std::function<void()> onChange) { onShownDayChange_ = std::move(onChange); }

  LocalDate today() const { return today_; }
  const StatsEngine& engine() const { return engine_; }
  // The day the user moved to; none while the screen follows today.
  const std::optional<LocalDate>& selected() const { return selected_; }
  LocalDate shownDay() const { return selected_.value_or(today_); }
  // "Сегодня" on today, else "День".
  std::string title() const;
  // The later of the shown day and today.
  LocalDate newHabitStartDay() const;

  // On today, with a habit, not dismissed today, and the last done mark
  // (health-fed habits aside) more than two days ago. Never without a mark.
  bool showsWelcomeBack() const;
  // Hides the welcome-back card for the rest of today.
  void dismissWelcomeBack();
  // Shows `day`; today returns to following today.
  void selectDay(LocalDate day);

  // Consumes the new-habit request (opens the editor), then the day shift
  // (0: today; otherwise the shown day moved by that many days).
  void applyPendingRequests();
  // Consumes the screen request: returns to today, then opens the habit's
  // history, or its timer when the habit is timed and not archived. An
  // unknown habit opens nothing.
  void applyScreenRequest();

  // The callbacks of the day's content and the toolbar.
  void openNewHabit();
  void openIdeas();
  void openAllHabits();
  void openEditor(const std::shared_ptr<Habit>& habit);
  void openHistory(const std::shared_ptr<Habit>& habit);
  void openTimer(const std::shared_ptr<Habit>& habit);
  void openAmountEntry(const std::shared_ptr<Habit>& habit, LocalDate day);
  // The pinned goal cards' callbacks.
  void openGoal(const std::shared_ptr<Goal>& goal);
  void openResultEntry(const std::shared_ptr<Goal>& goal);
  void openTrackerEntry(const std::shared_ptr<GoalTracker>& tracker);

 private:
  void present(TodayPresentation presentation);
  void setSelected(std::optional<LocalDate> day);
  std::shared_ptr<Habit> habitWithId(const Uuid& id) const;

  AppRouter& router_;
  Settings& settings_;
  LocalDate today_;
  StatsEngine engine_;
  HabitList habits_;
  std::optional<LocalDate> selected_;
  std::function<void(const TodayPresentation&)> presenter_;
  std::function<void()> onShownDayChange_;
};

}  // namespace quelto
