/*
 * Drives the reminder service against notifications held in memory, with a clock and a scheduler
 * that the tests move by hand. The sync tests give syncPending a centre of their own and compare
 * what stays pending. The fixture tests either read the list that plan returns directly, or call
 * refresh, which touches localNotifications only after a delay on the scheduler. A test of refresh
 * therefore has to advance the scheduler before it looks at the result.
 */
#include "reminders/reminder_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "domain/zoned_time.h"
#include "operations/operations_fixture.h"
#include "reminders/reminder_preferences.h"
#include "store/goal.h"
#include "support/random_mark_changes.h"

namespace quelto::test {
namespace {

PendingNotification request(std::string identifier, double fireTime = 800'000'000) {
  return {std::move(identifier), Instant(fireTime), "Заголовок", "Текст"};
}

// Keeps the order of the requests, so comparing the result checks the sequence as well as which
// requests are present.
std::vector<std::string> identifiers(const std::vector<PendingNotification>& requests) {
  std::vector<std::string> ids;
  for (const auto& r : requests) ids.push_back(r.identifier);
  return ids;
}

// Of the seven pending requests, five start with a managed prefix and go. "timer-T" has another
// prefix and "xhabit-B" contains "habit-" only after its first letter, so both stay. The two
// wanted requests are then appended, which puts "habit-kept" at index 2.
TEST(ReminderSyncTest, ManagedPrefixesOnlyAtTheStart) {
  InMemoryLocalNotifications center;
  center.pending = {request("habit-A"), request("evening-1"), request("maint-G"), request("place-P"),
                    request("timer-T"), request("xhabit-B"), request("habit-kept", 1)};
  ReminderService::syncPending(center, {request("habit-kept", 2), request("habit-new")});
  EXPECT_EQ(identifiers(center.pending), (std::vector<std::string>{"timer-T", "xhabit-B", "habit-kept", "habit-new"}));
  EXPECT_EQ(center.pending[2].fireTime, Instant(2)) << "a kept request is added again with its new time";
  // The five stale requests go in a single removal call, not one call apiece.
  EXPECT_EQ(center.removeCalls, 1);
}

TEST(ReminderSyncTest, FailedAdditionsAndCancellation) {
  const std::vector<PendingNotification> five{request("habit-1"), request("habit-2"), request("habit-3"),
                                              request("habit-4"), request("habit-5")};
  const struct {
    const char* name;
    // Counts additions from 1: the value 3 makes "habit-3" fail, and 0 lets every addition
    // succeed.
    int failingAdd;
    int cancelAfterAdds;  // 0: never
    std::vector<std::string> kept;
  } kCases[] = {
      {"the third fails, the rest still go", 3, 0, {"habit-1", "habit-2", "habit-4", "habit-5"}},
      {"cancelled after two additions", 0, 2, {"habit-1", "habit-2"}},
      {"cancelled before any", 0, -1, {"habit-old"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemoryLocalNotifications center;
    center.pending = {request("habit-old")};
    center.failingAdd = c.failingAdd;
    // The callback answers whether to stop. With 2 it turns true once two additions were made, so
    // "habit-3" is never tried, though "habit-old" is already gone. With -1 it is true from the
    // first call and "habit-old" survives, which shows that the question is asked before the
    // removal as well.
    ReminderService::syncPending(center, five, [&] {
      return c.cancelAfterAdds < 0 || (c.cancelAfterAdds > 0 && center.addCalls >= c.cancelAfterAdds);
    });
    EXPECT_EQ(identifiers(center.pending), c.kept);
  }
}

class ReminderServiceTest : public OperationsTest {
 protected:
  // Fixes the time zone, the first weekday and the time of day (600 minutes, 10:00 UTC), since the
  // expected counts depend on which of today's times have passed. The members declared below are
  // already built when this body runs, so it may use kToday and service.
  ReminderServiceTest() {
    settings.set(SettingKey<std::string>{"timeZoneID", ""}, "UTC");
    settings.set(SettingKey<std::int64_t>{"firstWeekday", 1}, 1);
    services.setReminderRefresher(service);
    clock.set(at(kToday, 600));
  }

  static Instant at(LocalDate on, std::int64_t minutes) { return *instantAtMinute(on, minutes, "UTC"); }

  // A saved goal whose maintenance check falls `daysAhead` days after today at `minutes`.
  void addMaintainedGoal(std::int64_t daysAhead, std::int64_t minutes) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
    goal->setMaintenanceOn(true);
    goal->setMaintReminder(true);
    goal->setMaintReminderMinutes(minutes);
    // With a check every day, the first one falls a day after the start key, hence the "- 1"
    // below. For daysAhead 44 the start is 43 days ahead; for -3 it is four days ago and the check
    // is three days overdue.
    goal->setMaintEveryDays(1);
    goal->setMaintStartKey(LocalDate::fromDayNumber(kToday.dayNumber() + daysAhead - 1).dayKey());
    context->insert(goal);
    context->save();
  }

  std::vector<std::string> planned(const char* prefix) const {
    std::vector<std::string> ids;
    for (const auto& r : service.plan(clock.now())) {
      if (r.identifier.starts_with(prefix)) ids.push_back(r.identifier);
    }
    return ids;
  }

  const LocalDate kToday = day(20250310);
  ReminderService service{services, *context};
};

// The plan takes the engine its services keep in step with the saves; it
// equals a plan that reads every mark afresh, after every change, save and
// rolled-back save, also with an archived habit left out.
TEST_F(ReminderServiceTest, FollowingTheSavesPlansWhatAFreshPlanPlans) {
  settings.set(kEveningEnabled, true);
  auto tick = addHabit(HabitMeasure::check);
  auto counted = addHabit(HabitMeasure::atLeast, 2000);
  auto weekly = addHabit(HabitMeasure::check, std::nullopt, Cadence::weekly, 3);
  auto archived = addHabit(HabitMeasure::check);
  for (const auto& habit : {tick, counted, weekly, archived}) {
    habit->setReminderEnabled(true);
    habit->setReminderTimes({700, 1200});
  }
  archived->setArchivedFromKey(kToday.dayKey());
  context->save();
  // The last id belongs to no habit, so the random changes can also concern a mark whose habit
  // does not exist.
  const std::vector<Uuid> ids{tick->id(), counted->id(), weekly->id(), archived->id(), Uuid::generate()};
  const auto texts = [](const std::vector<PendingNotification>& requests) {
    std::vector<std::string> out;
    for (const auto& r : requests) out.push_back(r.identifier + " " + std::to_string(r.fireTime.seconds) + " " + r.body);
    return out;
  };
  // The fixed seed repeats the same 300 changes in each run, so a failing step number can be
  // reproduced.
  std::mt19937 random(29);
  for (int step = 0; step < 300; ++step) {
    SCOPED_TRACE(step);
    randomMarkChange(*context, ids, kToday, random);
    // Built anew at each step over the same context, settings and clock. It has followed none of
    // the earlier saves, so a difference between the two plans points at the state that the
    // long-lived services carry along.
    DataServices freshServices(notifications, settings, clock, scheduler);
    freshServices.setLocalNotifications(localNotifications);
    const ReminderService fresh(freshServices, *context);
    ASSERT_EQ(texts(service.plan(clock.now())), texts(fresh.plan(clock.now())));
  }
}

// The window holds 45 days counting today, so 44 days ahead is the last day inside it. An overdue
// check moves to today, but only if its time is still to come: at 10:00 minute 700 is planned and
// minute 500 is not.
TEST_F(ReminderServiceTest, MaintenanceChecksWindowAndBudget) {
  const struct {
    const char* name;
    std::int64_t daysAhead;
    std::int64_t minutes;
    std::size_t checks;
  } kCases[] = {
      {"44 days ahead", 44, 600, 1},
      {"45 days ahead", 45, 600, 0},
      {"overdue, time still ahead today", -3, 700, 1},
      {"overdue, time passed today", -3, 500, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const auto& goal : context->fetchAll<Goal>()) context->remove(goal);
    context->save();
    addMaintainedGoal(c.daysAhead, c.minutes);
    EXPECT_EQ(planned("maint-").size(), c.checks);
  }
}

// All seven checks fall within the window, so it is the cap of six that drops one. The habit
// offers 6 times on 44 days, 264 requests, as today's times have passed; it gets the 54 places
// that six checks leave out of 60.
TEST_F(ReminderServiceTest, SevenGoalsLeaveABudgetOf54) {
  for (const auto& goal : context->fetchAll<Goal>()) context->remove(goal);
  for (int i = 0; i < 7; ++i) addMaintainedGoal(i + 1, 900);
  auto habit = addHabit(HabitMeasure::check);
  habit->setReminderEnabled(true);
  habit->setReminderTimes({60, 120, 180, 240, 300, 360});
  context->save();
  const auto requests = service.plan(clock.now());
  EXPECT_EQ(planned("maint-").size(), 6u);
  EXPECT_EQ(requests.size(), 60u);
  EXPECT_EQ(planned("habit-").size(), 54u);
  EXPECT_TRUE(requests.front().identifier.starts_with("maint-")) << "checks come first";
}

TEST_F(ReminderServiceTest, DeniedStatusAndDemoMode) {
  auto habit = addHabit(HabitMeasure::check);
  habit->setReminderEnabled(true);
  context->save();
  localNotifications.pending = {request("habit-old"), request("place-X"), request("timer-T")};

  settings.set(kDemoMode, true);
  service.refresh(*context);
  scheduler.advance(1);
  EXPECT_EQ(localNotifications.pending.size(), 3u) << "demo mode leaves every request alone";

  settings.set(kDemoMode, false);
  localNotifications.status = NotificationAuthorization::denied;
  service.refresh(*context);
  scheduler.advance(1);
  // A denied permission clears the managed requests and adds none; the timer's request is not the
  // service's to remove.
  EXPECT_EQ(identifiers(localNotifications.pending), std::vector<std::string>{"timer-T"});

  localNotifications.status = NotificationAuthorization::authorized;
  service.refresh(*context);
  scheduler.advance(1);
  EXPECT_EQ(planned("habit-").size(), 44u) << "of 45 days, today's 09:00 has passed";
  EXPECT_EQ(localNotifications.pending.size(), 45u);
}

TEST_F(ReminderServiceTest, BurstOfRequestsPlansOnceAfterTheLast) {
  auto habit = addHabit(HabitMeasure::check);
  habit->setReminderEnabled(true);
  context->save();
  // Each request restarts the 0.3 s wait. Had the first one's wait run on, additions would show up
  // within this one-second loop. Afterwards 0.1 s have passed since the last request, then 0.29 s,
  // then 0.31 s, and only the last step crosses the limit.
  for (int i = 0; i < 10; ++i) {
    service.refresh(*context);
    scheduler.advance(0.1);
  }
  EXPECT_EQ(localNotifications.addCalls, 0);
  scheduler.advance(0.19);
  EXPECT_EQ(localNotifications.addCalls, 0);
  scheduler.advance(0.02);
  EXPECT_EQ(localNotifications.addCalls, 44) << "one plan, 0.3 s after the last request";
}

// The plan reads only the marks from the start of this week or month,
// whichever is earlier: a week begun in the previous month still counts.
TEST_F(ReminderServiceTest, MarksOfAWeekBegunLastMonthStillCount) {
  const LocalDate wednesday = day(20251001);
  clock.set(at(wednesday, 600));
  auto habit = addHabit(HabitMeasure::check, std::nullopt, Cadence::weekly, 2);
  habit->setReminderEnabled(true);
  habit->setReminderTimes({1200});
  context->save();
  // Monday's and Tuesday's marks meet the weekly target of 2, although both lie before 1 October.
  // If they were missed, the first reminder would be today's at minute 1200, which is still ahead
  // at 10:00. The August mark is older than both the week and the month.
  addRow(*habit, day(20250929), true, 0);
  addRow(*habit, day(20250930), true, 0);
  addRow(*habit, day(20250801), true, 0);
  const auto requests = service.plan(clock.now());
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.front().identifier, "habit-" + habit->id().toString() + "-20251006-1200")
      << "the week is done: the next reminder is next Monday's";
}

TEST_F(ReminderServiceTest, RemovingAHabitsRemindersTakesEveryRequestNamingIt) {
  const Uuid id = Uuid::generate();
  localNotifications.pending = {request("habit-" + id.toString() + "-20250311-540"), request("place-" + id.toString()),
                                request("habit-" + Uuid::generate().toString() + "-20250311-540")};
  // Matches the id inside the identifier whatever the prefix, so the "place-" request goes too and
  // the other habit's stays. It takes effect without advancing the scheduler.
  service.removeHabitReminders(id);
  EXPECT_EQ(localNotifications.pending.size(), 1u);
}

}  // namespace
}  // namespace quelto::test
