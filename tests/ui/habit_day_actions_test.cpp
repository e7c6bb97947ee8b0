/*
 * Checks what the day screen does when a habit is ticked, stepped, added, archived or moved. A
 * test changes the store through the actions object, then rebuilds the row or the summary from the
 * store and compares it, together with the undo message. Context, undo centre and hooks live in
 * the fixture and are shared by the calls of a test. Archiving and reordering go out through the
 * hooks, while ticks, steps and quick adds are checked in the store.
 */
#include "ui/today/habit_day_actions.h"

#include <gtest/gtest.h>

#include "operations/habit_day_marking.h"
#include "ui/today/day_summary_model.h"
#include "ui/today/habit_row_model.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

class HabitDayActionsTest : public TodayTest {
 protected:
  // A new object is built for each call, so a test can change the shown day or the hooks between
  // two calls. The shown day and today are separate arguments, and some actions use today whatever
  // day is shown.
  HabitDayActions actionsFor(LocalDate date) { return HabitDayActions(*context, services, undo, hooks, engine(), date, today); }
  // The row is worked out anew on each call, so a comparison before and after an action sees the
  // stored state and not a kept copy.
  HabitRowModel rowOf(const Habit& habit) { return dayHabitRowModel(habit, today, today, engine(), std::nullopt); }
  std::string headline() { return daySummaryCardModel(today, today, daySummary(allHabits(), today, engine())).headline; }
};

TEST_F(HabitDayActionsTest, ATickChangesRowAndSummaryAndUndoRestoresThem) {
  auto habit = addHabit("Зарядка");
  addHabit("Чтение");
  ASSERT_EQ(rowOf(*habit).state, DayCellState::pending);
  const std::string before = headline();

  // The toggle is given the state the row shows, so the state has to be read before the change and
  // passed along.
  actionsFor(today).toggleDay(*habit, rowOf(*habit).state);
  EXPECT_EQ(rowOf(*habit).state, DayCellState::done);
  // Two daily habits are due and one is now done, which gives 1 of 2 and 50%.
  EXPECT_EQ(headline(), "Выполнено 1 из 2 — 50%");
  ASSERT_TRUE(undo.entry());
  EXPECT_EQ(undo.entry()->message, "Выполнено: Зарядка");

  undo.perform(*context);
  EXPECT_EQ(rowOf(*habit).state, DayCellState::pending);
  // The headline is compared with the one taken before the tick, so undo must restore the summary
  // as well as the row.
  EXPECT_EQ(headline(), before);
  EXPECT_FALSE(undo.entry());
}

// A week of a limit habit is worded by what its toggle stores: an empty week
// becomes a kept one, a kept week loses its mark, a relapse is taken back.
TEST_F(HabitDayActionsTest, APeriodToggleOfALimitHabitSaysWhatItStores) {
  // Monday to Sunday. The mark of a case lies on the 11th, inside this range, so the toggle has to
  // look through the week and not just at today.
  const DayRange week(day(20250310), day(20250316));
  const struct {
    const char* name;
    std::optional<bool> markDone;  // none: no mark in the week
    DayCellState state;
    const char* message;
  } kCases[] = {
      {"empty week", std::nullopt, DayCellState::pending, "Выполнено: Кофе"},
      {"kept week", true, DayCellState::done, "Отметка снята: Кофе"},
      {"relapse", false, DayCellState::skipped, "Срыв снят: Кофе"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own habit, so the mark of one week cannot change the next case. The
    // limit is 2000.
    auto habit = addHabit("Кофе", HabitMeasure::atMost, Cadence::weekly, {}, 2000, 1);
    // A kept week has 1000, within the limit of 2000, and a relapse has 3000, above it. The empty
    // week gets no mark.
    if (c.markDone) addMark(*habit, day(20250311), *c.markDone, *c.markDone ? 1000 : 3000);
    actionsFor(today).toggleMark(*habit, c.state, week);
    ASSERT_TRUE(undo.entry());
    EXPECT_EQ(undo.entry()->message, c.message);
    // The toggle of an empty limit week must store exactly one mark, and a done one: a mark that
    // is not done would count as a relapse, the opposite of the message.
    if (!c.markDone) {
      const auto rows = fetchCompletions(habit->id(), week, *context);
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_TRUE(rows.front()->isDone());
    }
  }
}

TEST_F(HabitDayActionsTest, AFailedSaveLeavesTheRowAsItWas) {
  auto habit = addHabit("Зарядка");
  int failures = 0;
  auto watch = notifications.subscribe(std::string(kProgressSaveFailed), [&](const Notification&) { ++failures; });
  failWrites(true);
  // The failure is announced through a notification, counted here, because the row itself looks as
  // if nothing had been pressed.
  actionsFor(today).toggleDay(*habit, DayCellState::pending);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(rowOf(*habit).state, DayCellState::pending);
  failWrites(false);
  // The undo entry placed first goes with the change that failed.
  EXPECT_FALSE(undo.entry());
}

// The title is trimmed at both ends, and a tab or line break inside becomes a space, with "\r\n"
// giving one space and not two. What is left decides the result: if it is empty, nothing is added
// and the field keeps its raw text.
TEST_F(HabitDayActionsTest, QuickAddTrimsTheTitleAndClearsTheFieldOnlyAfterASave) {
  addHabit("Первая");
  const struct {
    const char* name;
    std::string typed;
    std::optional<std::string> created;
  } kCases[] = {
      {"spaces and a trailing line break", "  Спорт 30 минут\n", "Спорт 30 минут"},
      {"a tab inside becomes a space, as the field shows it", "\tЧай\tс мёдом ", "Чай с мёдом"},
      {"a pasted line break inside too", "Чай\r\nс мёдом", "Чай с мёдом"},
      {"only line breaks", "\n\r\n", std::nullopt},
      {"only no-break and ideographic spaces", "\u00A0\u3000\u202F", std::nullopt},
      {"no-break spaces around", "\u00A0Бег\u2003", "Бег"},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Habits from earlier cases stay in the store, so the count is taken anew and each case
    // expects the same number or one more.
    const std::size_t count = context->count<Habit>();
    std::string field = c.typed;
    // The shown day is 1 March and not today, so that the start day checked below can tell the two
    // apart.
    const bool saved = actionsFor(day(20250301)).quickAdd(field);
    EXPECT_EQ(saved, c.created.has_value());
    if (!c.created) {
      EXPECT_EQ(field, c.typed);
      EXPECT_EQ(context->count<Habit>(), count);
      continue;
    }
    EXPECT_TRUE(field.empty());
    const auto habits = allHabits();
    ASSERT_EQ(habits.size(), count + 1);
    const auto& added = habits.back();
    EXPECT_EQ(added->title(), *c.created);
    EXPECT_EQ(added->measureRaw(), "check");
    // It starts today even when another day is shown, after every other habit.
    EXPECT_EQ(added->startKey(), today.dayKey());
    // The last but one exists in each case because "Первая" was added before the loop.
    EXPECT_EQ(added->sortOrder(), habits[habits.size() - 2]->sortOrder() + 1);
  }
  // A failed save keeps the typed title and adds nothing.
  const std::size_t before = context->count<Habit>();
  failWrites(true);
  // The field is passed by reference and emptied on success, so a failed save that cleared it
  // would lose the typed title.
  std::string field = "Йога";
  EXPECT_FALSE(actionsFor(today).quickAdd(field));
  EXPECT_EQ(field, "Йога");
  failWrites(false);
  EXPECT_EQ(context->count<Habit>(), before);
}

TEST_F(HabitDayActionsTest, StepMessagesAndMenus) {
  auto timed = addHabit("Медитация", HabitMeasure::atLeast, Cadence::daily, {}, 20000);
  timed->setTimed(true);
  auto limit = addHabit("Сладкое", HabitMeasure::atMost, Cadence::daily, {}, 1000);
  auto fed = addHabit("Шаги", HabitMeasure::atLeast, Cadence::daily, {}, 8000000);
  fed->setHealthMetricRaw("steps");
  context->save();

  // The norm is 20 minutes and one step moves the amount by 5, and the message carries the signed
  // step. Up and down cancel out, which leaves nothing recorded for the menu checks below.
  actionsFor(today).stepAmount(*timed, +1);
  EXPECT_EQ(undo.entry()->message, "+5: Медитация");
  actionsFor(today).stepAmount(*timed, -1);
  EXPECT_EQ(undo.entry()->message, "\u22125: Медитация");

  using A = HabitMenuItem::Action;
  // Menus are reduced to their actions, so order and dividers are compared as well and a moved
  // item fails the test.
  const auto actions = [](const std::vector<HabitMenuItem>& items) {
    std::vector<A> result;
    for (const auto& item : items) result.push_back(item.action);
    return result;
  };
  // What remains when the day cannot be marked by hand: a future day, and a habit whose amount
  // comes from a health metric.
  const std::vector<A> habitOnly{A::history, A::edit, A::archive};
  EXPECT_EQ(actions(actionsFor(day(20250313)).habitMenu(*timed, DayCellState::future)), habitOnly);
  EXPECT_EQ(actions(actionsFor(today).habitMenu(*fed, DayCellState::pending)), habitOnly);
  // With nothing recorded there is nothing to take back, so decrease and reset are left out. They
  // appear once 3000 is recorded, even though that is less than one step of 5.
  EXPECT_EQ(actions(actionsFor(today).habitMenu(*timed, DayCellState::pending)),
            (std::vector<A>{A::enterAmount, A::divider, A::history, A::edit, A::archive, A::markNotDone}));
  addMark(*timed, today, false, 3000);
  EXPECT_EQ(actions(actionsFor(today).habitMenu(*timed, DayCellState::pending)),
            (std::vector<A>{A::enterAmount, A::decrease, A::resetDay, A::divider, A::history, A::edit, A::archive,
                            A::markNotDone}));
  const auto limitMenu = actionsFor(today).habitMenu(*limit, DayCellState::done);
  // For a limit habit the last item, the one that marks a day as not done, is worded as recording
  // a relapse.
  EXPECT_EQ(limitMenu.back().title, "Записать срыв");
  // A skipped day offers no second "not done".
  EXPECT_EQ(actions(actionsFor(today).habitMenu(*limit, DayCellState::skipped)).back(), A::archive);
}

TEST_F(HabitDayActionsTest, ArchiveAndReorderGoThroughTheHooks) {
  auto first = addHabit("Первая");
  auto second = addHabit("Вторая");
  std::optional<LocalDate> archivedOn;
  std::vector<std::int64_t> movedOffsets;
  // The hook takes note of the day and archives nothing, so what is checked is the call and its
  // argument.
  hooks.archiveHabit = [&](Habit&, LocalDate day, ModelContext&) { archivedOn = day; };
  hooks.reorderHabits = [&](const HabitList& shown, const std::vector<std::int64_t>& offsets, std::int64_t,
                            ModelContext&) {
    EXPECT_EQ(shown.size(), 2u);
    movedOffsets = offsets;
  };
  // The archive day given is today, not the shown day.
  actionsFor(day(20250301)).archive(*first);
  EXPECT_EQ(archivedOn, today);
  // The habit at offset 1 is moved to the front. The offsets must reach the hook unchanged.
  actionsFor(today).moveHabits(allHabits(), {1}, 0);
  EXPECT_EQ(movedOffsets, std::vector<std::int64_t>{1});
  EXPECT_FALSE(undo.entry());
  // Without hooks nothing happens.
  hooks = {};
  actionsFor(today).archive(*second);
  // With empty hooks the call must neither fail nor archive the habit by another way.
  EXPECT_FALSE(second->archivedFromKey());
}

}  // namespace
}  // namespace quelto::test
