/*
 * Exercises HabitTimerCenter against a fake clock, in-memory settings and a store whose writes can
 * be made to fail. A timer's path is start, optional pause and resume, then record, which turns
 * elapsed seconds into thousandths of a minute on the timer's day and drops the timer. State goes
 * through one settings value holding a JSON array, so a second center built on the same services
 * stands for an app restart. The tests also follow the pending notification that fires when the
 * day's norm should be reached, which pausing and recording have to withdraw.
 */
#include "operations/habit_timer_center.h"

#include <gtest/gtest.h>

#include <string>

#include "operations/operations_fixture.h"
#include "operations/store_cleanup.h"
#include "store/model_container.h"
#include "store/store_provider.h"

namespace quelto::test {
namespace {

class HabitTimerCenterTest : public OperationsTest {
 protected:
  HabitTimerCenterTest() { services.setHabitTimers(timers); }

  void storeTimersJson(const std::string& json) { settings.set(kHabitTimers, SettingBytes(json.begin(), json.end())); }

  // The delay of the habit's pending timer notification, or -1 without one.
  double notificationDelay(const Habit& habit) const {
    for (const auto& request : localNotifications.pending) {
      // The delay is measured from the clock's present time, so advancing the clock between
      // scheduling and this call would shrink it.
      if (request.identifier == HabitTimerCenter::notificationIdentifier(habit.id())) return request.fireTime - clock.now();
    }
    return -1;
  }

  const LocalDate today = day(20250310);
  const LocalDate yesterday = day(20250309);
  HabitTimerCenter timers{services};
};

TEST_F(HabitTimerCenterTest, RunningTimerSurvivesRestart) {
  auto habit = addHabit(HabitMeasure::atLeast, 30000);
  timers.start(*habit, today, 0, clock.now(), context.get());
  clock.advance(600);

  // The constructor reads the stored timers itself, so no explicit load is needed here.
  HabitTimerCenter restarted(services);
  ASSERT_TRUE(restarted.isRunning(habit->id()));
  EXPECT_EQ(restarted.state(habit->id()), timers.state(habit->id()));
  // The 600 seconds passed without any write to the timer: elapsed time is worked out from the
  // stored start, not from a counter that is saved as it ticks.
  EXPECT_EQ(restarted.state(habit->id())->elapsedSeconds(clock.now()), 600);

  // 600 s is 10 minutes, written as 10000 thousandths; against the norm of 30000 the row stays not
  // done.
  EXPECT_EQ(restarted.record(*habit, today, *context, clock.now()), 10000);
  EXPECT_EQ(rowsOf(*habit, today), (std::vector<std::pair<bool, std::int64_t>>{{false, 10000}}));
  // A third center is needed because the timer was recorded through the second one, and only a
  // fresh read shows that the stored value lost it too.
  EXPECT_FALSE(HabitTimerCenter(services).state(habit->id())) << "a finished timer stays gone after a restart";
}

TEST_F(HabitTimerCenterTest, StoredTimersAreReadWholeOrNotAtAll) {
  const std::string a = Uuid::generate().toString();
  const struct {
    const char* name;
    std::string json;
    std::size_t timers;
    // Compared only when a timer is expected, so the zeros in the failing cases are fillers.
    std::int64_t bankedOfA;
  } kCases[] = {
      {"two entries of one habit: the first counts",
       R"([{"habitID":")" + a + R"(","dayKey":20250310,"banked":5},{"habitID":")" + a +
           R"(","dayKey":20250310,"banked":9}])",
       1, 5},
      {"an entry without banked spoils all",
       R"([{"habitID":")" + a + R"(","dayKey":20250310,"banked":5},{"habitID":")" + Uuid::generate().toString() +
           R"(","dayKey":20250310}])",
       0, 0},
      {"not JSON", "{{", 0, 0},
      {"an object, not an array", R"({"habitID":")" + a + R"(","dayKey":20250310,"banked":5})", 0, 0},
      {"empty array", "[]", 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    storeTimersJson(c.json);
    // Built anew for each case, so no timer from an earlier case can remain in memory.
    HabitTimerCenter loaded(services);
    EXPECT_EQ(loaded.timers().size(), c.timers);
    if (c.timers > 0) {
      EXPECT_EQ(loaded.state(*Uuid::parse(a))->banked, c.bankedOfA);
    }
    // Loading must not overwrite or remove what it could not read; the raw value has to outlast
    // the failed attempt.
    EXPECT_TRUE(settings.contains(kHabitTimers.name)) << "an unreadable value is left in place";
  }
}

// Amounts are seconds * 1000 / 60, rounded: 1 s gives 16.67 and is stored as 17. The total is
// capped at 24 hours, so both 25 running hours and 90000 banked seconds end at 1440000. A negative
// run counts as zero, which leaves the 120 banked seconds, or 2000.
TEST_F(HabitTimerCenterTest, RecordTurnsElapsedTimeIntoMinutesOfTheTimersDay) {
  const struct {
    const char* name;
    std::int64_t dayKey;
    double runSeconds;
    std::int64_t banked;
    std::int64_t expected;
    // The day that must receive the row. It differs from dayKey where the stored day lies after
    // today or is not a calendar day; both fall back to today. Zero goes with the case that writes
    // no row.
    std::int64_t rowDayKey;
  } kCases[] = {
      {"one second", 20250310, 1, 0, 17, 20250310},
      {"half a minute", 20250310, 30, 0, 500, 20250310},
      {"25 hours stop at 24", 20250309, 25 * 3600, 0, 1440000, 20250309},
      {"banked time past the cap", 20250310, 0, 90000, 1440000, 20250310},
      {"under a second records nothing", 20250310, 0.9, 0, 0, 0},
      {"clock moved back before the start", 20250310, -100, 120, 2000, 20250310},
      {"a timer day after today records onto today", 20250311, 60, 0, 1000, 20250310},
      {"a day key that is no day records onto today", 20251340, 60, 0, 1000, 20250310},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto habit = addHabit(HabitMeasure::atLeast, 30000);
    const Instant startedAt = clock.now();
    storeTimersJson(R"([{"habitID":")" + habit->id().toString() + R"(","dayKey":)" + std::to_string(c.dayKey) +
                    R"(,"banked":)" + std::to_string(c.banked) + R"(,"startedAt":)" +
                    std::to_string(startedAt.seconds) + "}]");
    // The fixture's center was built before this JSON was stored, so it has to read the settings
    // again.
    timers.load();
    // The clock moves only after the start was stored, which makes runSeconds the exact distance
    // between start and now, negative in one case.
    clock.set(startedAt + c.runSeconds);

    EXPECT_EQ(timers.record(*habit, today, *context, clock.now()), c.expected);
    // The timer is gone even when less than a second ran and nothing was recorded.
    EXPECT_FALSE(timers.state(habit->id()));
    if (c.expected > 0) {
      const bool done = c.expected >= 30000;
      EXPECT_EQ(rowsOf(*habit, day(c.rowDayKey)), (std::vector<std::pair<bool, std::int64_t>>{{done, c.expected}}));
    } else {
      EXPECT_TRUE(rowsOf(*habit, today).empty());
    }
    // Undoes the case's shift, so the 25 hours of one case do not carry over into the next.
    clock.set(startedAt);
  }
}

TEST_F(HabitTimerCenterTest, FailedRecordKeepsEverySecondInAPausedTimer) {
  auto habit = addHabit(HabitMeasure::atLeast, 30000);
  timers.start(*habit, today, 0, clock.now(), context.get());
  clock.advance(100'000);
  // Only the store's writes fail; settings can still be written, which is how the paused timer
  // below gets saved.
  failWrites(true);

  EXPECT_EQ(timers.record(*habit, today, *context, clock.now()), 0);
  const auto left = timers.state(habit->id());
  ASSERT_TRUE(left);
  EXPECT_FALSE(left->isRunning());
  // 100000 s is more than the 86400 s of a day. The cap belongs to recording, so a failed record
  // must bank the full time and leave the cap to a later attempt.
  EXPECT_EQ(left->banked, 100'000) << "banked uncapped";
  EXPECT_EQ(left->dayKey, today.dayKey());
  EXPECT_EQ(saveFailed(), 1);
  EXPECT_EQ(HabitTimerCenter(services).state(habit->id()), left) << "the paused timer was saved";
  EXPECT_EQ(notificationDelay(*habit), -1);
}

TEST_F(HabitTimerCenterTest, StartingOverAPausedTimerOfYesterdayRecordsItThere) {
  auto habit = addHabit(HabitMeasure::atLeast, 30000);
  addRow(*habit, today, false, 6000);
  timers.start(*habit, yesterday, 0, clock.now(), context.get());
  clock.advance(300);
  timers.pause(habit->id(), clock.now());
  // An hour spent paused must not count: the row expected for yesterday is 5000, the 300 s that
  // ran before the pause.
  clock.advance(3600);

  // A paused timer of another day cannot simply resume, since its time belongs to yesterday.
  // Starting first records it there and then begins a fresh timer for today.
  timers.start(*habit, today, 0, clock.now(), context.get());

  EXPECT_EQ(rowsOf(*habit, yesterday), (std::vector<std::pair<bool, std::int64_t>>{{false, 5000}}));
  const auto fresh = timers.state(habit->id());
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->dayKey, today.dayKey());
  EXPECT_EQ(fresh->banked, 0);
  EXPECT_TRUE(fresh->isRunning());
  // The caller passed an amount of 0, yet the delay is 1440 s, which is the 24 minutes left after
  // today's stored 6000.
  EXPECT_DOUBLE_EQ(notificationDelay(*habit), (30000 - 6000) * 60 / 1000) << "today's amount read again";
}

// If yesterday's time cannot be saved, beginning a new timer would lose it. The old timer
// therefore runs on with its own day and its 300 banked seconds.
TEST_F(HabitTimerCenterTest, PausedTimerOfYesterdayResumesWhenItCannotBeRecorded) {
  auto habit = addHabit(HabitMeasure::atLeast, 30000);
  timers.start(*habit, yesterday, 0, clock.now(), context.get());
  clock.advance(300);
  timers.pause(habit->id(), clock.now());
  failWrites(true);

  timers.start(*habit, today, 0, clock.now(), context.get());

  const auto resumed = timers.state(habit->id());
  ASSERT_TRUE(resumed);
  EXPECT_EQ(resumed->dayKey, yesterday.dayKey());
  EXPECT_EQ(resumed->banked, 300);
  EXPECT_TRUE(resumed->isRunning());
}

TEST_F(HabitTimerCenterTest, PauseAndResumeKeepDayAndBankedTime) {
  auto habit = addHabit(HabitMeasure::atLeast, 30000);
  timers.start(*habit, today, 0, clock.now(), context.get());
  EXPECT_DOUBLE_EQ(notificationDelay(*habit), 1800);
  clock.advance(10.7);
  timers.pause(habit->id(), clock.now());
  EXPECT_EQ(notificationDelay(*habit), -1);
  // Banking keeps whole seconds, so 10.7 s becomes 10 and the fraction is dropped.
  EXPECT_EQ(timers.state(habit->id())->banked, 10);

  clock.advance(500);
  timers.start(*habit, today, 0, clock.now(), context.get());
  EXPECT_EQ(timers.state(habit->id())->dayKey, today.dayKey());
  EXPECT_EQ(timers.state(habit->id())->banked, 10);
  // The remaining time takes banked seconds into account: 1800 s for the full norm minus the 10
  // already banked.
  EXPECT_DOUBLE_EQ(notificationDelay(*habit), 1790);
}

// The delay is the missing amount * 60 / 1000, rounded up. With 29966 of 30000, 34 are missing,
// which is 2.04 s and so 3. With 29999 the result would be 1 s, too near to be scheduled.
TEST_F(HabitTimerCenterTest, NormNotificationOnlyWhenTheNormIsAhead) {
  const struct {
    const char* name;
    HabitMeasure measure;
    std::int64_t amount;
    double expectedDelay;
  } kCases[] = {
      {"norm ahead", HabitMeasure::atLeast, 29000, 60},
      {"rounded up to whole seconds", HabitMeasure::atLeast, 29966, 3},
      {"one second short is too close", HabitMeasure::atLeast, 29999, -1},
      {"norm reached", HabitMeasure::atLeast, 30000, -1},
      {"check habit", HabitMeasure::check, 0, -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto habit = addHabit(c.measure, c.measure == HabitMeasure::check ? std::nullopt : std::optional<std::int64_t>(30000));
    timers.start(*habit, today, c.amount, clock.now(), context.get());
    EXPECT_DOUBLE_EQ(notificationDelay(*habit), c.expectedDelay);
  }
  // Only the first two cases leave a request pending, so index 0 belongs to the first habit added;
  // the identifier check below relies on the habits coming back in the same order.
  const auto& request = localNotifications.pending.at(0);
  EXPECT_EQ(request.title, "Зарядка");
  EXPECT_EQ(request.body, "Норма набрана. Откройте Квелто, чтобы записать время.");
  // The prefix "timer-" takes 6 characters and the UUID's text form 36.
  EXPECT_EQ(request.identifier.size(), 6u + 36u);
  EXPECT_EQ(request.identifier, "timer-" + context->fetchAll<Habit>().at(0)->id().toString());
}

TEST_F(HabitTimerCenterTest, HabitOfTheDemoStoreGetsNoNotification) {
  TempFolder data;
  StoreProvider stores(data.path());
  // The center can recognise the demo store only through the provider passed here.
  HabitTimerCenter demoAware(services, &stores);
  ModelContext& demo = stores.container(true).mainContext();
  ModelContext& main = stores.container(false).mainContext();
  Habit habit(Uuid::generate(), "Чтение", today, ScheduleRule{Cadence::daily, {}, today, std::nullopt, 30000}, 0,
              clock.now());
  habit.setMeasureRaw("atLeast");

  // The same habit and delay are used for both calls, so the context alone decides whether a
  // notification is scheduled.
  demoAware.scheduleNormNotification(habit, 600, &demo);
  EXPECT_EQ(notificationDelay(habit), -1);
  demoAware.scheduleNormNotification(habit, 600, &main);
  EXPECT_DOUBLE_EQ(notificationDelay(habit), 600);
}

TEST_F(HabitTimerCenterTest, DroppingTimersWritesOnlyWhenOneIsDropped) {
  auto habit = addHabit(HabitMeasure::atLeast, 30000);
  timers.dropTimers(std::vector<Uuid>{habit->id()});
  // The key is still absent: dropping a habit that has no timer must not create an empty stored
  // value.
  EXPECT_FALSE(settings.contains(kHabitTimers.name));

  timers.start(*habit, today, 0, clock.now(), context.get());
  ASSERT_TRUE(deleteAllData(*context, services)) << "delete-all reaches the timers through the services";
  EXPECT_FALSE(timers.state(habit->id()));
  // Checked through a new center as well, because clearing only the timers in memory would bring
  // them back at the next launch.
  EXPECT_FALSE(HabitTimerCenter(services).state(habit->id()));
}

}  // namespace
}  // namespace quelto::test
