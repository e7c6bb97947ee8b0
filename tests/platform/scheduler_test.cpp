/*
 * Checks delayed tasks, the debouncer built on them and the system clock. ManualScheduler keeps
 * its own time, which moves only through advance(); that call runs the tasks that fall due on the
 * way, so no test has to wait. Debouncer uses such a scheduler to fold a burst of requests into
 * one run. The last test alone reads real time.
 */
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/debouncer.h"
#include "platform/manual_clock.h"
#include "platform/manual_scheduler.h"

namespace quelto {
namespace {

TEST(ManualSchedulerTest, RunsTasksByDueTimeThenByOrderOfScheduling) {
  ManualScheduler scheduler;
  std::string order;
  // The returned handle is thrown away here and the task still runs: unlike a Subscription, a
  // ScheduledTask does not cancel when it is destroyed.
  scheduler.after(0.3, [&] { order += "a"; });
  scheduler.after(0.1, [&] { order += "b"; });
  scheduler.after(0.2, [&] { order += "c"; });
  scheduler.after(0.1, [&] { order += "d"; });

  // Up to 0.25 the tasks due at 0.1, 0.1 and 0.2 run; b comes before d because it was scheduled
  // first. The task due at 0.3 waits for the next advance.
  scheduler.advance(0.25);
  EXPECT_EQ(order, "bdc");
  scheduler.advance(1);
  EXPECT_EQ(order, "bdca");
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(ManualSchedulerTest, ATaskRunsExactlyWhenItsDelayHasPassed) {
  const struct {
    const char* name;
    double delay;
    double advance;
    bool runs;
  } kCases[] = {
      {"just before", 10, 9.999, false},
      {"at the due time", 10, 10, true},
      {"zero delay waits for the next turn", 0, 0, true},
      {"negative delay counts as zero", -5, 0, true},
      {"NaN delay counts as zero", std::numeric_limits<double>::quiet_NaN(), 0, true},
      {"an endless delay is cut to the longest", std::numeric_limits<double>::infinity(),
       Scheduler::kMaxDelaySeconds, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ManualScheduler scheduler;
    bool ran = false;
    ScheduledTask task = scheduler.after(c.delay, [&] { ran = true; });
    EXPECT_FALSE(ran);  // never inside after()
    // An advance of zero is still a turn: it runs what is due at the current time, which is how
    // the zero, negative and NaN delays get to run.
    scheduler.advance(c.advance);
    EXPECT_EQ(ran, c.runs);
    EXPECT_EQ(task.isPending(), !c.runs);
  }
}

TEST(ManualSchedulerTest, CancelStopsOnlyATaskThatHasNotStarted) {
  ManualScheduler scheduler;
  std::string order;
  ScheduledTask cancelled = scheduler.after(1, [&] { order += "cancelled"; });
  // Made empty first so that the task can capture it by reference; the handle is assigned before
  // advance() starts the task.
  ScheduledTask self;
  self = scheduler.after(1, [&] {
    order += "self";
    self.cancel();  // already running: no effect
  });
  ScheduledTask later = scheduler.after(2, [&] { order += "later"; });
  ScheduledTask dropped = scheduler.after(1, [&] { order += "|dropped-by-first"; });
  scheduler.after(1, [&] { later.cancel(); });
  cancelled.cancel();
  dropped.cancel();

  // Five tasks were scheduled and two cancelled, which leaves self, later and the one that cancels
  // later at time 1, before it is due at 2.
  EXPECT_EQ(scheduler.pendingCount(), 3u);
  scheduler.advance(5);
  EXPECT_EQ(order, "self");
  EXPECT_FALSE(self.isPending());
  self.cancel();  // after the run: still nothing
  EXPECT_FALSE(ScheduledTask().isPending());
}

TEST(ManualSchedulerTest, TasksScheduledByTasksRunWhenDueWithinTheSameAdvance) {
  ManualClock clock(Instant(1000));
  ManualScheduler scheduler(&clock);
  std::vector<double> seen;
  scheduler.after(1, [&] {
    seen.push_back(clock.now() - Instant(1000));
    // Delays count from the due time of the running task, not from the end of the advance: this
    // one is due at 1 + 1 = 2 and runs within the first advance of 3, the next at 1 + 5 = 6,
    // exactly where the second advance ends.
    scheduler.after(1, [&] { seen.push_back(clock.now() - Instant(1000)); });
    scheduler.after(5, [&] { seen.push_back(clock.now() - Instant(1000)); });
  });

  scheduler.advance(3);
  // Each task sees the clock at its own due time; the clock ends at the end of the advance.
  EXPECT_EQ(seen, (std::vector<double>{1, 2}));
  EXPECT_EQ(clock.now(), Instant(1003));
  scheduler.advance(3);
  EXPECT_EQ(seen, (std::vector<double>{1, 2, 6}));
}

TEST(DebouncerTest, RunsOnceTheDelayAfterTheLastRequest) {
  // Requests at the given times; the debouncer waits 0.4 s.
  const struct {
    const char* name;
    std::vector<double> requests;
    std::vector<double> runs;
  } kCases[] = {
      {"one request", {0}, {0.4}},
      {"a burst", {0, 0.1, 0.3}, {0.7}},
      {"a gap longer than the delay", {0, 0.5}, {0.4, 0.9}},
      {"a request exactly at the due time comes too late", {0, 0.4}, {0.4, 0.8}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ManualScheduler scheduler;
    std::vector<double> runs;
    Debouncer debouncer(scheduler, 0.4, [&] { runs.push_back(scheduler.elapsed()); });
    for (double at : c.requests) {
      // Turns the absolute time of a request into a step. With requests at 0 and 0.4, this step
      // already runs the first task at 0.4, so the second request starts a new wait that ends at
      // 0.8.
      scheduler.advance(at - scheduler.elapsed());
      debouncer.request();
    }
    scheduler.advance(10);
    ASSERT_EQ(runs.size(), c.runs.size());
    // Sums such as 0.3 + 0.4 are not exact in binary, hence the tolerance.
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_NEAR(runs[i], c.runs[i], 1e-9);
  }
}

TEST(DebouncerTest, ARequestFromTheTaskSchedulesOneMoreRun) {
  ManualScheduler scheduler;
  int runs = 0;
  // Held in an optional so that the task can name the debouncer it belongs to.
  std::optional<Debouncer> debouncer;
  debouncer.emplace(scheduler, 1, [&] {
    // The request comes while the task is running, so the debouncer must be ready for a new one by
    // then. The runs fall at 1 and 2; without the condition each run would ask for another.
    if (++runs == 1) debouncer->request();
  });
  debouncer->request();
  scheduler.advance(5);
  EXPECT_EQ(runs, 2);
}

TEST(DebouncerTest, CancelOrDestructionDropsThePendingRun) {
  ManualScheduler scheduler;
  int runs = 0;
  Debouncer cancelled(scheduler, 1, [&] { ++runs; });
  cancelled.request();
  EXPECT_TRUE(cancelled.isPending());
  cancelled.cancel();
  EXPECT_FALSE(cancelled.isPending());
  {
    Debouncer destroyed(scheduler, 1, [&] { ++runs; });
    destroyed.request();
  }
  scheduler.advance(5);
  EXPECT_EQ(runs, 0);
}

// The bounds are read from the clock the system clock reads: std::time()
// takes a coarser clock that may still show the second before.
TEST(SystemClockTest, CountsFromTheReferenceDate) {
  const auto unixSeconds = [] {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  // Moves Unix seconds to the scale of Instant, whose zero is the reference date. The two readings
  // enclose the one under test, so no tolerance is needed.
  const double before = unixSeconds() - Instant::kReferenceToUnix;
  const double now = SystemClock().now() - Instant(0);
  const double after = unixSeconds() - Instant::kReferenceToUnix;
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}

}  // namespace
}  // namespace quelto
