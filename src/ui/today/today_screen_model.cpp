/*
 * Holds which day the Today screen shows and turns taps and router requests into presentations for
 * one presenter callback. An empty selection means the screen follows today, so day changes pass
 * through setSelected, which reports them, while sheets and pages pass through present. The inputs
 * and the presenter must be set before requests are applied, because a request is cleared from the
 * router first and would otherwise be lost.
 */
#include "ui/today/today_screen_model.h"

#include "domain/localization.h"
#include "store/habit.h"
#include "ui/components/app_router.h"

namespace quelto {

TodayScreenModel::TodayScreenModel(AppRouter& router, Settings& settings) : router_(router), settings_(settings) {}

std::string TodayScreenModel::title() const { return localized(shownDay() == today_ ? "Сегодня" : "День"); }

LocalDate TodayScreenModel::newHabitStartDay() const { return std::max(shownDay(), today_); }

bool TodayScreenModel::showsWelcomeBack() const {
  if (shownDay() != today_) return false;
  if (habits_.empty()) return false;
  // An equality test on the stored day key, so a dismissal lapses by itself once today moves on.
  if (settings_.get(kWelcomeBackDismissed) == today_.dayKey()) return false;
  const auto latest = engine_.latestMark();
  if (!latest) return false;
  // A last mark on day 10 gives 2 on day 12, no card, and 3 on day 13, which shows it.
  return today_.dayNumber() - latest->dayNumber() > 2;
}

void TodayScreenModel::dismissWelcomeBack() { settings_.set(kWelcomeBackDismissed, today_.dayKey()); }

void TodayScreenModel::selectDay(LocalDate day) {
  // Today is stored as no selection; kept as a date, it would leave the screen on the old day
  // after midnight.
  setSelected(day == today_ ? std::nullopt : std::optional<LocalDate>(day));
}

void TodayScreenModel::applyPendingRequests() {
  // Runs before the shift, so the start day proposed comes from the day shown until now.
  if (router_.pendingNewHabit()) {
    router_.setPendingNewHabit(false);
    openNewHabit();
  }
  if (const auto shift = router_.pendingDayShift()) {
    const std::int64_t days = *shift;
    router_.setPendingDayShift(std::nullopt);
    // The shift counts from the shown day: with day 20 shown, -1 gives day 19 even if today is 25.
    selectDay(days == 0 ? today_ : LocalDate::fromDayNumber(shownDay().dayNumber() + days));
  }
}

void TodayScreenModel::applyScreenRequest() {
  const auto request = router_.screenRequest();
  if (!request) return;
  router_.setScreenRequest(std::nullopt);
  // Done before the lookup, so a request for an unknown habit still returns the screen to today.
  setSelected(std::nullopt);
  const DeepLink::Screen& screen = request->screen;
  switch (screen.kind()) {
    case DeepLink::Screen::Kind::habit:
      if (auto habit = habitWithId(screen.habitId())) openHistory(habit);
      break;
    case DeepLink::Screen::Kind::timer:
      // The lookup may give null, so it is tested before the habit is read; an untimed or archived
      // habit opens nothing.
      if (auto habit = habitWithId(screen.habitId()); habit && habit->timed() && !habit->archivedFromKey()) {
        openTimer(habit);
      }
      break;
    case DeepLink::Screen::Kind::today:
      break;
  }
}

void TodayScreenModel::openNewHabit() {
  present({TodayPresentation::Kind::newHabit, nullptr, newHabitStartDay()});
}
void TodayScreenModel::openIdeas() { present({TodayPresentation::Kind::ideas, nullptr, {}}); }
void TodayScreenModel::openAllHabits() { present({TodayPresentation::Kind::allHabits, nullptr, {}}); }
void TodayScreenModel::openEditor(const std::shared_ptr<Habit>& habit) {
  present({TodayPresentation::Kind::editHabit, habit, {}});
}
void TodayScreenModel::openHistory(const std::shared_ptr<Habit>& habit) {
  present({TodayPresentation::Kind::history, habit, {}});
}
void TodayScreenModel::openTimer(const std::shared_ptr<Habit>& habit) {
  present({TodayPresentation::Kind::timer, habit, {}});
}
void TodayScreenModel::openAmountEntry(const std::shared_ptr<Habit>& habit, LocalDate day) {
  present({TodayPresentation::Kind::amount, habit, day});
}

void TodayScreenModel::openGoal(const std::shared_ptr<Goal>& goal) {
  // The braces fill the fields in declaration order, so reordering TodayPresentation changes what
  // these calls pass.
  present({TodayPresentation::Kind::goal, nullptr, {}, goal, nullptr});
}
void TodayScreenModel::openResultEntry(const std::shared_ptr<Goal>& goal) {
  present({TodayPresentation::Kind::resultEntry, nullptr, {}, goal, nullptr});
}
void TodayScreenModel::openTrackerEntry(const std::shared_ptr<GoalTracker>& tracker) {
  present({TodayPresentation::Kind::trackerEntry, nullptr, {}, nullptr, tracker});
}

void TodayScreenModel::present(TodayPresentation presentation) {
  // Without a presenter the presentation is dropped, not queued.
  if (presenter_) presenter_(presentation);
}

void TodayScreenModel::setSelected(std::optional<LocalDate> day) {
  // Compares selections, not shown days: a new today under an empty selection moves the shown day
  // without this callback.
  if (selected_ == day) return;
  selected_ = day;
  if (onShownDayChange_) onShownDayChange_();
}

std::shared_ptr<Habit> TodayScreenModel::habitWithId(const Uuid& id) const {
  for (const auto& habit : habits_) {
    if (habit->id() == id) return habit;
  }
  return nullptr;
}

}  // namespace quelto
