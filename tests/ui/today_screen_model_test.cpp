/*
 * Checks what the Today model decides without building a widget: when the welcome-back card shows,
 * which day is shown and what is asked to open. A test writes records through the fixture, calls
 * refresh() to hand the model a new engine and habit list, then picks a day or leaves a request on
 * the router. A request waits there until the model is told to apply it, so the tests check both
 * that it is gone and what came of it.
 */
#include "ui/today/today_screen_model.h"

#include <gtest/gtest.h>

#include "store/completion.h"
#include "ui/components/app_router.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

class TodayScreenModelTest : public TodayTest {
 protected:
  TodayScreenModelTest() {
    // Presentations are recorded here instead of being opened, so a test can count them and read
    // their kind, day and habit.
    model.setPresenter([this](const TodayPresentation& p) { presented.push_back(p); });
  }
  // The tests call this after changing `today`, habits or marks, so that the model sees the change
  // before anything is checked.
  void refresh() {
    model.setToday(today);
    model.setEngine(engine());
    model.setHabits(allHabits());
  }

  // Declared before the model: members are built in this order, and the model's initializer takes
  // the router.
  AppRouter router{settings};
  TodayScreenModel model{router, settings};
  std::vector<TodayPresentation> presented;
};

TEST_F(TodayScreenModelTest, WelcomeBackAfterThreeDaysWithoutADoneMark) {
  const struct {
    const char* name;
    std::optional<std::int64_t> lastDone;
    bool shows;
  } kCases[] = {
      {"last done two days ago", 20250310, false},
      {"last done three days ago", 20250309, true},
      {"never done", std::nullopt, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The cases share one store. Without this clearing, "never done" would still find the 9 March
    // mark of the case before it.
    for (const auto& habit : context->fetchAll<Habit>()) context->remove(habit);
    for (const auto& row : context->fetchAll<Completion>()) context->remove(row);
    context->save();
    auto habit = addHabit("Зарядка");
    // Today is 12 March 2025 in the fixture, so 10 March is two days back and 9 March three, the
    // shortest gap here that shows the card.
    if (c.lastDone) addMark(*habit, day(*c.lastDone), true);
    refresh();
    EXPECT_EQ(model.showsWelcomeBack(), c.shows);
  }
  // With the card showing: another day hides it, today shows it again,
  // dismissing hides it until the next day.
  ASSERT_FALSE(model.showsWelcomeBack());
  // The last case left one habit without marks. Done on 1 March, it was last done eleven days ago.
  addMark(*allHabits()[0], day(20250301), true);
  refresh();
  ASSERT_TRUE(model.showsWelcomeBack());
  model.selectDay(day(20250311));
  EXPECT_FALSE(model.showsWelcomeBack());
  model.selectDay(today);
  EXPECT_TRUE(model.showsWelcomeBack());
  model.dismissWelcomeBack();
  EXPECT_FALSE(model.showsWelcomeBack());
  // The dismissal counted for 12 March only; the same old mark brings the card back on the 13th.
  today = day(20250313);
  refresh();
  EXPECT_TRUE(model.showsWelcomeBack());
}

TEST_F(TodayScreenModelTest, NoHabitNoWelcomeBack) {
  refresh();
  EXPECT_FALSE(model.showsWelcomeBack());
}

TEST_F(TodayScreenModelTest, DayShiftsAreConsumedOnceAndMoveTheShownDay) {
  refresh();
  router.shiftDay(1);
  model.applyPendingRequests();
  EXPECT_FALSE(router.pendingDayShift());
  EXPECT_EQ(model.shownDay(), day(20250313));
  EXPECT_EQ(model.title(), "День");
  // Applying again finds nothing to do.
  model.applyPendingRequests();
  EXPECT_EQ(model.shownDay(), day(20250313));
  // −1 from tomorrow lands on today: following today again.
  router.shiftDay(-1);
  model.applyPendingRequests();
  EXPECT_EQ(model.selected(), std::nullopt);
  EXPECT_EQ(model.title(), "Сегодня");
  // 0 from a past day returns to today.
  model.selectDay(day(20250301));
  // A shift of 0 is still a request and must not be taken for having none.
  router.shiftDay(0);
  model.applyPendingRequests();
  EXPECT_EQ(model.selected(), std::nullopt);
  // Moving between days opens nothing.
  EXPECT_TRUE(presented.empty());
}

TEST_F(TodayScreenModelTest, NewHabitAndShiftBothPendingAreBothApplied) {
  refresh();
  router.setPendingNewHabit(true);
  router.setPendingDayShift(2);
  model.applyPendingRequests();
  EXPECT_FALSE(router.pendingNewHabit());
  EXPECT_FALSE(router.pendingDayShift());
  ASSERT_EQ(presented.size(), 1u);
  EXPECT_EQ(presented[0].kind, TodayPresentation::Kind::newHabit);
  // The editor opened before the day moved, so it proposes today.
  EXPECT_EQ(presented[0].day, today);
  EXPECT_EQ(model.shownDay(), day(20250314));
  // Looking at a future day, a new habit starts on that day; on a past day, today.
  model.openNewHabit();
  EXPECT_EQ(presented.back().day, day(20250314));
  model.selectDay(day(20250301));
  model.openNewHabit();
  EXPECT_EQ(presented.back().day, today);
}

TEST_F(TodayScreenModelTest, ScreenRequestsReturnToTodayAndOpenOnlyWhatExists) {
  auto timed = addHabit("Чтение", HabitMeasure::atLeast, Cadence::daily, {}, 20000);
  timed->setTimed(true);
  auto archivedTimed = addHabit("Старый таймер", HabitMeasure::atLeast, Cadence::daily, {}, 20000);
  archivedTimed->setTimed(true);
  // It has a timer like the first habit, so being archived since 1 March is the only thing that
  // keeps its timer closed.
  archivedTimed->setArchivedFromKey(20250301);
  auto plain = addHabit("Зарядка");
  context->save();
  refresh();
  const struct {
    const char* name;
    DeepLink::Screen screen;
    std::optional<TodayPresentation::Kind> opens;
    std::shared_ptr<Habit> habit;
  } kCases[] = {
      {"history of a habit", DeepLink::Screen::habit(plain->id()), TodayPresentation::Kind::history, plain},
      {"history of an unknown habit", DeepLink::Screen::habit(Uuid::generate()), std::nullopt, nullptr},
      {"timer of a timed habit", DeepLink::Screen::timer(timed->id()), TodayPresentation::Kind::timer, timed},
      {"timer of an archived habit", DeepLink::Screen::timer(archivedTimed->id()), std::nullopt, nullptr},
      {"timer of a habit without one", DeepLink::Screen::timer(plain->id()), std::nullopt, nullptr},
      {"today", DeepLink::Screen::today(), std::nullopt, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    presented.clear();
    // Starting from a past day makes the return visible; from today, the check for no selected day
    // would pass without any move.
    model.selectDay(day(20250301));
    router.openScreen(c.screen);
    model.applyScreenRequest();
    EXPECT_FALSE(router.screenRequest());
    EXPECT_EQ(model.selected(), std::nullopt);
    if (!c.opens) {
      EXPECT_TRUE(presented.empty());
      continue;
    }
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented[0].kind, *c.opens);
    EXPECT_EQ(presented[0].habit, c.habit);
  }
}

}  // namespace
}  // namespace quelto::test
