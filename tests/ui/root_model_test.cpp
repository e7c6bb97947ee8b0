/*
 * Runs the window's root model against a clock and scheduler moved by hand, real settings and
 * stores, and recording hooks. A test changes one input, such as the time, a setting, a save or a
 * link, then compares the model's state and the hook log. Refreshes are debounced, so the
 * scheduler has to be advanced before they are counted. The last test instead checks the model's
 * engine against one built from scratch after each random change.
 */
#include "ui/root/root_model.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/habit_plan.h"
#include "domain/schedule_rule.h"
#include "operations/save_path.h"
#include "root_fixture.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/model_context.h"
#include "store/sql_error.h"
#include "support/language_test_environment.h"
#include "support/random_mark_changes.h"

namespace quelto {
namespace {

using test::RootFixture;

// 2024-03-10 23:58:30 in Moscow (UTC+3).
constexpr Instant kBeforeMoscowMidnight = Instant::fromUnixSeconds(1710104310);

class RootModelTest : public ::testing::Test, protected RootFixture {
 protected:
  ModelContext& mainContext() { return stores->container(false).mainContext(); }
  // The flag picks only the store. The demo mode setting is separate, so a test that needs both
  // sets it itself.
  std::unique_ptr<RootModel> makeRoot(bool demo = false) {
    return std::make_unique<RootModel>(services, *stores, stores->container(demo).mainContext(), recorder.hooks());
  }
  void addHabit(ModelContext& context) {
    ScheduleRule rule;
    rule.effectiveFrom = LocalDate(2024, 1, 1);
    context.insert(std::make_shared<Habit>(Uuid::generate(), "Зарядка", LocalDate(2024, 1, 1), rule, 0, Instant()));
    context.save();
  }
};

// Two ticks of 60 seconds from 23:58:30 reach 00:00:30, so now jumps by 120 seconds at once
// instead of following each tick.
TEST_F(RootModelTest, NowMovesOnlyWhenTheCalendarDayOfTheWindowsZoneChanges) {
  (void)settings.set(RootModel::kTimeZoneId, "Europe/Moscow");
  // Set before the model is built, because the model's first value of now is what the checks below
  // compare with.
  clock.set(kBeforeMoscowMidnight);
  auto root = makeRoot();
  int moves = 0;
  Subscription watch = root->observeNow([&] { ++moves; });

  scheduler.advance(60);  // 23:59:30: same day
  EXPECT_EQ(root->now(), kBeforeMoscowMidnight);
  EXPECT_EQ(root->today(), LocalDate(2024, 3, 10));

  scheduler.advance(60);  // 00:00:30: the first tick of the new day
  EXPECT_EQ(root->now(), kBeforeMoscowMidnight + 120);
  EXPECT_EQ(root->today(), LocalDate(2024, 3, 11));

  scheduler.advance(30 * 60);  // later the same day: nothing moves
  EXPECT_EQ(root->now(), kBeforeMoscowMidnight + 120);
  // One notice for all three advances: ticks within the same day stay silent.
  EXPECT_EQ(moves, 1);

  // The system's day-changed notice moves it at once, without comparing days.
  clock.advance(5);
  // Only five seconds have passed and the date is still 11 March, so a comparison of days would
  // have left now where it was.
  root->dayChanged();
  EXPECT_EQ(root->now(), clock.now());
}

TEST_F(RootModelTest, TodayFollowsTheTimeZoneSettingWithoutMovingNow) {
  clock.set(kBeforeMoscowMidnight);
  auto root = makeRoot();
  // The instant is 20:58:30 UTC on 10 March. Tokyo, nine hours ahead, already has 05:58:30 on the
  // 11th, while New York is still in the afternoon of the 10th. The last two dates are computed
  // with an empty zone name, so they hold whatever zone the machine uses.
  const struct {
    const char* name;
    const char* zone;
    LocalDate today;
  } kCases[] = {
      {"known zone ahead of UTC", "Asia/Tokyo", LocalDate(2024, 3, 11)},
      {"known zone behind UTC", "America/New_York", LocalDate(2024, 3, 10)},
      {"unknown zone is the system's", "Mars/Olympus", LocalDate::fromDate(kBeforeMoscowMidnight, "")},
      {"empty is the system's", "", LocalDate::fromDate(kBeforeMoscowMidnight, "")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    (void)settings.set(RootModel::kTimeZoneId, c.zone);
    EXPECT_EQ(root->today(), c.today);
    EXPECT_EQ(root->now(), kBeforeMoscowMidnight);
  }
  // Each change asks for one reminder refresh (debounced).
  scheduler.advance(1);
  // The four zones are written with no scheduler time between them, so their requests merge into
  // one.
  EXPECT_EQ(refreshes.reminderRefreshes, 1);
}

// Stored values 1 to 7 are kept as they are; 0, 8 and -1 fall back to 1.
TEST_F(RootModelTest, FirstWeekdayOutsideTheWeekReadsAsMonday) {
  auto root = makeRoot();
  const struct {
    const char* name;
    std::int64_t stored;
    std::int64_t effective;
  } kCases[] = {{"zero", 0, 1}, {"eight", 8, 1}, {"negative", -1, 1}, {"sunday", 7, 7}, {"wednesday", 3, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    (void)settings.set(RootModel::kFirstWeekday, c.stored);
    EXPECT_EQ(root->periodCalendar().firstWeekday(), c.effective);
    // The engine carries a calendar of its own, so the fallback has to reach it too, or its weeks
    // would start on another day than the window's.
    EXPECT_EQ(root->makeEngine().calendar().firstWeekday(), c.effective);
  }
}

TEST_F(RootModelTest, EngineTakesMarksOfValidDaysOnlyAndOfDeletedHabitsToo) {
  // 400 days on from 10 March 2024, so the one mark expected to count is more than a year old and
  // must still be taken.
  clock.set(Instant::fromUnixSeconds(1710104310 + 86400 * 400));
  auto root = makeRoot();
  const Uuid gone = Uuid::generate();
  // Keys read as year, month and day. 20240229 exists, as 2024 is a leap year; 20230229 and
  // 20240230 do not, 20241301 has a month 13 and 20240100 a day 0. Taken by mistake, 20240230 or
  // 20241301 could show up as a later latest mark.
  const struct {
    std::int64_t key;
  } kRows[] = {{20240229}, {20230229}, {20240230}, {20241301}, {20240100}, {18991231}, {0}};
  for (const auto& row : kRows) {
    auto completion = std::make_shared<Completion>(Uuid::generate(), gone, LocalDate(2024, 1, 1), Instant());
    // The row is made with a valid date and given the raw key afterwards, which puts keys in the
    // store that name no real day.
    completion->setDateKey(row.key);
    mainContext().insert(completion);
  }
  mainContext().save();
  const StatsEngine engine = root->makeEngine();
  EXPECT_TRUE(engine.isDone(gone, LocalDate(2024, 2, 29)));
  EXPECT_EQ(engine.latestMark(), LocalDate(2024, 2, 29));
  // No habit was ever inserted under this id, so it has no plan, yet its mark counts above.
  EXPECT_EQ(engine.plan(gone), nullptr);
}

// What the first screen shows is settled before it is built; the rest
// follows the first frame.
TEST_F(RootModelTest, LaunchWorkAndAppearWorkRunInTheirOrder) {
  const struct {
    const char* name;
    bool demo;
    std::vector<std::string> launch;
    std::vector<std::string> appear;
    int reminderRefreshes;
  } kCases[] = {
      {"main store", false, {"looks", "queue"}, {"shortcuts", "collectEvents", "comeback", "health"}, 1},
      {"demo store", true, {"looks", "queue", "seedDemo"}, {"shortcuts", "collectEvents", "comeback", "health"}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    (void)settings.set(kDemoMode, c.demo);
    recorder.log.clear();
    // Cleared after the setting is written and before the model is built, so requests caused by
    // the setup are not counted.
    refreshes.reminderRefreshes = 0;
    refreshes.widgetPublishes = 0;
    auto root = makeRoot(c.demo);
    root->launchWork();
    // Gives a debounced refresh time to fire, so the zero below shows that none was asked for.
    scheduler.advance(1);
    EXPECT_EQ(recorder.log, c.launch);
    EXPECT_EQ(refreshes.reminderRefreshes + refreshes.widgetPublishes, 0) << "nothing waits on the launch";
    recorder.log.clear();
    root->appearWork();
    scheduler.advance(1);  // the health task and the debounced refreshes
    EXPECT_EQ(recorder.log, c.appear);
    // In demo mode no reminder refresh is made, while the widget data is still published.
    EXPECT_EQ(refreshes.reminderRefreshes, c.reminderRefreshes);
    EXPECT_EQ(refreshes.widgetPublishes, 1);
  }
}

TEST_F(RootModelTest, SavesWhileInactiveRunTheirAfterSaveWorkOnceOnActivation) {
  auto root = makeRoot();
  root->scenePhaseChanged(false);
  // Each save calls the shortcuts hook at once, three saves three times; collecting events and
  // noting the active day wait for activation.
  for (int i = 0; i < 3; ++i) services.savePath().saveOrRollback(mainContext());
  EXPECT_EQ(recorder.count("shortcuts"), 3);
  EXPECT_EQ(recorder.count("collectEvents"), 0);
  EXPECT_EQ(recorder.count("activeDay"), 0);
  scheduler.advance(1);
  EXPECT_EQ(refreshes.reminderRefreshes, 1);
  EXPECT_EQ(refreshes.widgetPublishes, 1);

  recorder.log.clear();
  root->scenePhaseChanged(true);
  scheduler.advance(1);
  // The three saves leave one round of pending work, collectEvents and activeDay. It runs after
  // the queue is applied and before the comeback check.
  EXPECT_EQ((std::vector<std::string>{"looks", "queue", "collectEvents", "activeDay", "comeback", "health", "sleep"}),
            recorder.log);

  // The next activation has nothing pending; a save while active runs it a
  // moment later (the window repaints first), a burst of saves once.
  root->scenePhaseChanged(false);
  root->scenePhaseChanged(true);
  // Still the call from the first activation, as the log was last cleared before it.
  EXPECT_EQ(recorder.count("collectEvents"), 1);
  services.savePath().saveOrRollback(mainContext());
  // Unchanged straight after the save, since the work waits for the delay.
  EXPECT_EQ(recorder.count("collectEvents"), 1);
  scheduler.advance(RootModel::kAfterSaveDelaySeconds);
  EXPECT_EQ(recorder.count("collectEvents"), 2);
  services.savePath().saveOrRollback(mainContext());
  services.savePath().saveOrRollback(mainContext());
  scheduler.advance(RootModel::kAfterSaveDelaySeconds);
  // Both saves fall within one delay, so the count goes from 2 to 3 and not to 4.
  EXPECT_EQ(recorder.count("collectEvents"), 3);
  EXPECT_EQ(recorder.count("activeDay"), 3);
}

TEST_F(RootModelTest, OpenedLinksApplyTheQueueFirstThenCloseSettingsAndRoute) {
  const Uuid goal = Uuid::generate();
  const Uuid habit = Uuid::generate();
  // The last two links are not routed: the tab stays on the calendar, no request is made and
  // settings stay open.
  const struct {
    const char* name;
    std::string url;
    AppTab tab;
    bool settingsClosed;
    std::optional<AppRouter::ScreenRequest> screen;
    std::optional<DeepLink::GoalLink> goalLink;
  } kCases[] = {
      {"today", "quelto://today", AppTab::today, true, AppRouter::ScreenRequest{DeepLink::Screen::today(), 1}, {}},
      {"habit timer", "quelto://habit/" + habit.toString() + "/timer", AppTab::today, true,
       AppRouter::ScreenRequest{DeepLink::Screen::timer(habit), 1}, {}},
      {"goal result", "quelto://goal/" + goal.toString() + "/result", AppTab::goals, true, {},
       DeepLink::GoalLink{goal, DeepLink::Entry::result()}},
      {"other host", "quelto://settings", AppTab::calendar, false, {}, {}},
      {"not a link", "https://example.org", AppTab::calendar, false, {}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    recorder.log.clear();
    // A new model for each link, so no tab or request carries over from the case before.
    auto root = makeRoot();
    AppRouter& router = root->router();
    router.setShowSettings(true);
    // Tab changes go into the same log as the hooks. Had routing come before the queue, "tab"
    // would be the first entry.
    Subscription tabWatch = router.observe(AppRouter::Field::tab, [&] { recorder.log.push_back("tab"); });
    root->handleOpenURL(c.url);
    ASSERT_FALSE(recorder.log.empty());
    // Holds for the links that are not routed as well: the queue is applied whatever the address.
    EXPECT_EQ(recorder.log.front(), "queue");
    EXPECT_EQ(router.tab(), c.tab);
    EXPECT_EQ(router.showSettings(), !c.settingsClosed);
    EXPECT_EQ(router.screenRequest(), c.screen);
    if (c.goalLink) {
      ASSERT_TRUE(router.openGoalRequest());
      EXPECT_EQ(router.openGoalRequest()->id, c.goalLink->goal);
      EXPECT_EQ(router.openGoalRequest()->entry, c.goalLink->entry);
    } else {
      EXPECT_FALSE(router.openGoalRequest());
    }
  }
}

TEST_F(RootModelTest, FirstLanguageTurnsDemoModeOnOnlyForAnEmptyStore) {
  test::ScopedLanguageEnvironment language("en_US", {"en"});
  const struct {
    const char* name;
    bool demoBefore;
    bool withHabit;
    bool withGoal;
    bool demoAfter;
  } kCases[] = {
      {"empty store", false, false, false, true},
      {"one habit", false, true, false, false},
      {"one goal", false, false, true, false},
      {"already demo", true, false, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fixture of its own for each case, as a chosen language ends the need for a choice and
    // stored habits or goals would change the next result.
    test::RootFixture fresh;
    (void)fresh.settings.set(kDemoMode, c.demoBefore);
    ModelContext& context = fresh.stores->container(false).mainContext();
    if (c.withHabit) addHabit(context);
    if (c.withGoal) {
      context.insert(std::make_shared<Goal>(Uuid::generate(), "Цель", Instant(0)));
      context.save();
    }
    RootModel root(fresh.services, *fresh.stores, context, fresh.recorder.hooks());
    EXPECT_TRUE(root.needsLanguageChoice());
    root.chooseFirstLanguage("de");
    EXPECT_FALSE(root.needsLanguageChoice());
    // A single habit or goal is enough to keep demo mode off, and a mode that was already on stays
    // on.
    EXPECT_EQ(fresh.settings.get(kDemoMode), c.demoAfter);
  }
}

TEST_F(RootModelTest, ClosingSettingsWritesOnlyAChangedPendingDemoMode) {
  auto root = makeRoot();
  int writes = 0;
  Subscription watch = settings.observe(kDemoMode.name, [&] { ++writes; });

  root->applyPendingDemoMode();  // nothing pending
  root->router().setPendingDemoMode(false);
  root->applyPendingDemoMode();  // equal to the setting: cleared, not written
  // Dropped even though nothing was written, so closing settings again has nothing left to apply.
  EXPECT_EQ(root->router().pendingDemoMode(), std::nullopt);
  EXPECT_EQ(writes, 0);

  // Now differs from the stored false, so it is written once and then cleared.
  root->router().setPendingDemoMode(true);
  root->applyPendingDemoMode();
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(settings.get(kDemoMode));
  EXPECT_EQ(root->router().pendingDemoMode(), std::nullopt);
}

TEST_F(RootModelTest, OnlyAFailedMainStoreOutsideDemoModeTakesTheWindow) {
  test::TempFolder other;
  // A plain file stands where the provider needs its folder, so the main store cannot open. The
  // demo store of the same provider still does.
  test::writeText(other.path() / "Stores", "not a folder");
  StoreProvider failing(other.path());
  ModelContext& mainOfFailed = failing.container(false).mainContext();
  ModelContext& demo = failing.container(true).mainContext();
  EXPECT_TRUE(RootModel::storeFailure(failing, mainOfFailed, false).has_value());
  // The setting alone does not hide the failure: a window still on the failed main context reports
  // it, and one on the demo context does not.
  EXPECT_TRUE(RootModel::storeFailure(failing, mainOfFailed, true).has_value());
  EXPECT_FALSE(RootModel::storeFailure(failing, demo, true).has_value());
  EXPECT_FALSE(RootModel::storeFailure(*stores, stores->container(false).mainContext(), false).has_value());
}


TEST_F(RootModelTest, TheEngineFollowsRandomChangesExactlyAsAFreshBuild) {
  ModelContext& context = mainContext();
  auto root = makeRoot();
  // Read once for the whole run; the scheduler is not advanced below, so the day stays the same
  // for both engines.
  const LocalDate today = root->today();
  const auto add = [&](HabitMeasure measure, Cadence cadence, std::optional<std::int64_t> weekly) -> Uuid {
    ScheduleRule rule;
    // Starts 40 days back, so the 21 past days compared below all lie within the rule.
    rule.effectiveFrom = LocalDate::fromDayNumber(today.dayNumber() - 40);
    rule.cadence = cadence;
    rule.weeklyTarget = weekly;
    rule.dayTarget = 2000;
    auto habit = std::make_shared<Habit>(Uuid::generate(), "Привычка", rule.effectiveFrom, rule, 0, Instant());
    habit->setMeasureRaw(std::string(rawValue(measure)));
    context.insert(habit);
    return Uuid(habit->id());
  };
  // Every measure and cadence, and marks of a habit that has no plan.
  const std::vector<Uuid> ids{add(HabitMeasure::check, Cadence::daily, std::nullopt),
                              add(HabitMeasure::atLeast, Cadence::daily, std::nullopt),
                              add(HabitMeasure::atMost, Cadence::daily, std::nullopt),
                              add(HabitMeasure::check, Cadence::weekly, 2),
                              add(HabitMeasure::atLeast, Cadence::monthly, std::nullopt), Uuid::generate()};
  context.save();

  // The fixed seed gives the same random numbers on each run, which helps to repeat a step that
  // failed.
  std::mt19937 random(20250312);
  // The reference: reads all habits and marks from the context again and keeps nothing between
  // calls. Rows whose key is no real date are left out, as the model has to do.
  const auto fresh = [&] {
    std::vector<HabitPlan> plans;
    for (const auto& habit : context.fetchAll<Habit>()) plans.push_back(habit->plan());
    std::vector<CompletionMark> marks;
    for (const auto& row : context.fetchAll<Completion>()) {
      if (const auto date = LocalDate::fromDayKey(row->dateKey())) {
        marks.push_back(CompletionMark{row->habitID(), *date, row->isDone(), row->amountMilli()});
      }
    }
    return StatsEngine(std::move(plans), marks, root->periodCalendar(), today);
  };

  for (int step = 0; step < 3000; ++step) {
    // One change before each comparison, so the first step that fails points to the change that
    // caused it.
    test::randomMarkChange(context, ids, today, random);
    SCOPED_TRACE(step);
    // The same model is asked at every step, so whatever it carries over between calls is put to
    // the test. A new model each time would not show a missed update.
    const StatsEngine followed = root->makeEngine();
    const StatsEngine built = fresh();
    ASSERT_EQ(followed.latestMark(), built.latestMark());
    for (const Uuid& id : ids) {
      ASSERT_EQ(followed.amountTotal(id), built.amountTotal(id));
      // 26 days for each id, from 21 days back to 4 days ahead, so marks on coming days are
      // compared too.
      for (std::int64_t n = today.dayNumber() - 21; n <= today.dayNumber() + 4; ++n) {
        const LocalDate day = LocalDate::fromDayNumber(n);
        ASSERT_EQ(followed.isDone(id, day), built.isDone(id, day));
        ASSERT_EQ(followed.isLapseForHabit(id, day), built.isLapseForHabit(id, day));
        ASSERT_EQ(followed.amount(id, day), built.amount(id, day));
      }
    }
    // These figures need a plan, so the id without a habit is covered only by the loop above.
    for (const HabitPlan& plan : built.habits()) {
      ASSERT_EQ(followed.doneDayCount(plan), built.doneDayCount(plan));
      const DayRange week = root->periodCalendar().weekRange(today);
      ASSERT_EQ(followed.obligation(plan, PeriodKind::week, week), built.obligation(plan, PeriodKind::week, week));
      for (std::int64_t n = today.dayNumber() - 21; n <= today.dayNumber(); ++n) {
        const LocalDate day = LocalDate::fromDayNumber(n);
        ASSERT_EQ(followed.dayState(plan, day), built.dayState(plan, day));
      }
    }
  }
}

}  // namespace
}  // namespace quelto
