/*
 * Checks the message for toggling a habit's day mark and the undo snapshot taken before a period's
 * mark is toggled. The message test walks a table: each row sets a raw measure, then asks for the
 * text by obligation status and again by day state. The period test builds a habit, saves it,
 * takes the snapshot and only then toggles, since the undo entry has to hold the marks as they
 * were before the change.
 */
#include "ui/today/mark_messages.h"

#include <gtest/gtest.h>

#include "domain/day_range.h"
#include "operations/period_marks.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

class MarkMessagesTest : public TodayTest {};

TEST_F(MarkMessagesTest, ToggleMessageFollowsMeasureAndPriorState) {
  const std::string undone = "Отметка снята: Бег";
  const std::string done = "Выполнено: Бег";
  const std::string relapse = "Срыв записан: Бег";
  const std::string relapseUndone = "Срыв снят: Бег";
  const struct {
    const char* name;
    const char* measure;
    // done, missed, skipped, pending, future
    std::array<std::string, 5> byStatus;
  } kCases[] = {
      {"check", "check", {undone, done, done, done, done}},
      {"atLeast", "atLeast", {undone, done, done, done, done}},
      {"atMost", "atMost", {relapse, relapse, relapseUndone, relapse, relapse}},
      {"unknown measure words like a tick", "someday", {undone, done, done, done, done}},
  };
  // Runs parallel to byStatus and, through the index i, to kAllObligationStatuses, so all three
  // must keep one order. At i = 2 both calls pass skipped, which for atMost gives relapseUndone.
  const DayCellState states[] = {DayCellState::done, DayCellState::missed, DayCellState::skipped,
                                 DayCellState::pending, DayCellState::future};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Habit habit(Uuid::generate(), "Бег", day(20250101), ScheduleRule{}, 0, clock.now());
    habit.setMeasureRaw(c.measure);
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(dayToggleMessage(kAllObligationStatuses[i], habit), c.byStatus[i]);
      EXPECT_EQ(dayToggleMessage(states[i], habit), c.byStatus[i]);
    }
    // The two further day states word like any state that is not tested.
    EXPECT_EQ(dayToggleMessage(DayCellState::notScheduled, habit), c.byStatus[3]);
    EXPECT_EQ(dayToggleMessage(DayCellState::inactive, habit), c.byStatus[3]);
  }
}

TEST_F(MarkMessagesTest, PeriodSnapshotCoversTheWholeRangeOfCountedHabitsWithMarks) {
  const DayRange month(day(20250301), day(20250331));
  const struct {
    const char* name;
    HabitMeasure measure;
    bool healthFed;
    bool withMark;
    bool recorded;
  } kCases[] = {
      {"counted habit with a mark", HabitMeasure::atLeast, false, true, true},
      {"limit habit with a mark", HabitMeasure::atMost, false, true, true},
      {"counted habit without marks", HabitMeasure::atLeast, false, false, false},
      {"tick habit", HabitMeasure::check, false, true, false},
      {"health-fed counted habit", HabitMeasure::atLeast, true, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh centre for each row: an entry left by an earlier row would make an unrecorded case
    // look recorded.
    UndoCenter center(services);
    auto habit = addHabit("Шаги", c.measure, Cadence::monthly, {}, 5000);
    if (c.healthFed) habit->setHealthMetricRaw("steps");
    context->save();
    if (c.withMark) addMark(*habit, day(20250328), true, 5000);
    const Obligation obligation{habit->id(), PeriodKind::month, month, ObligationStatus::done, std::nullopt, 1, 1};
    // Must come before the toggle, which removes the mark that the snapshot is expected to hold.
    snapshotPeriodForUndo(*habit, obligation, *context, center);
    // The snapshot is offered once the toggle it precedes is saved.
    togglePeriodMark(*habit, month, day(20250328), day(20250331), *context, services);
    ASSERT_EQ(center.entry().has_value(), c.recorded);
    // Rows without an entry stop here, because the lines below dereference the optional.
    if (!c.recorded) continue;
    const auto& marks = std::get<UndoCenter::HabitMarks>(center.entry()->action);
    // The only mark lies on 28 March, yet the range runs from 1 to 31 March: it is the
    // obligation's period, not the day of the mark.
    EXPECT_EQ(marks.range, month);
    EXPECT_EQ(marks.marks.size(), 1u);
    // A done mark in the period: the toggle takes it off, for a limit habit too.
    EXPECT_EQ(center.entry()->message, "Отметка снята: Шаги");
  }
}

}  // namespace
}  // namespace quelto::test
