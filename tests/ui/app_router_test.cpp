/*
 * Checks how an AppRouter turns navigation calls into field values and change notifications. A
 * table first checks which tab a new router takes from the stored order. The fixture then
 * subscribes one observer for each field it watches, and they all append "field=value" to one
 * shared list. A test calls setters or request methods and drains that list, so one comparison
 * covers which fields changed, to what, and in which order. The list grows until it is taken, so a
 * test that skips a drain sees the earlier notices too.
 */
#include "ui/components/app_router.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/in_memory_settings.h"

namespace quelto {
namespace {

using Field = AppRouter::Field;

// The results of parse are dereferenced unchecked during static initialisation, before a test can
// report anything, so both texts must stay well-formed.
const Uuid kGoal = *Uuid::parse("11111111-2222-4333-8444-555555555555");
const Uuid kHabit = *Uuid::parse("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");

// Names that are not known tabs are skipped: "week,goals" starts on goals. In "week, Today"
// nothing matches, as the comparison is exact, so the start is calendar, as with nothing stored.
TEST(AppRouterStartTest, StartsOnTheFirstTabOfTheStoredOrder) {
  const struct {
    const char* name;
    std::function<void(Settings&)> store;
    AppTab tab;
  } kCases[] = {
      {"unset", [](Settings&) {}, AppTab::calendar},
      {"empty", [](Settings& s) { s.set(kTabOrder, ""); }, AppTab::calendar},
      {"no tab name", [](Settings& s) { s.set(kTabOrder, "week, Today"); }, AppTab::calendar},
      {"stats then today", [](Settings& s) { s.set(kTabOrder, "stats,today"); }, AppTab::stats},
      {"unknown name first", [](Settings& s) { s.set(kTabOrder, "week,goals"); }, AppTab::goals},
      {"stored as a number",
       [](Settings& s) {
         // Puts an integer under the name "tabOrder"; the row expects the same start as with
         // nothing stored.
         s.set(SettingKey<std::int64_t>{"tabOrder", 0}, 3);
       },
       AppTab::calendar},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemorySettings settings;
    c.store(settings);
    // The router is built after the row has stored its value, because the start tab is checked on
    // a fresh router.
    EXPECT_EQ(AppRouter(settings).tab(), c.tab);
  }
}

// Records every notification of every field, in order, with the value the
// observer reads when it is called.
class AppRouterTest : public ::testing::Test {
 protected:
  // Subscribing does not itself call the observer: the lists the tests expect hold no initial
  // values. Booleans are recorded as 1 and 0.
  void SetUp() override {
    watch(Field::tab, "tab", [this] { return std::string(rawValue(router_.tab())); });
    watch(Field::showSettings, "showSettings", [this] { return std::to_string(router_.showSettings()); });
    watch(Field::pendingNewHabit, "pendingNewHabit", [this] { return std::to_string(router_.pendingNewHabit()); });
    watch(Field::newHabitRequest, "newHabitRequest", [this] { return std::to_string(router_.newHabitRequest()); });
    // An unset optional is written as "none" and a held false as "0", so the tests can tell
    // cleared from false.
    watch(Field::pendingDemoMode, "pendingDemoMode",
          [this] { return router_.pendingDemoMode() ? std::to_string(*router_.pendingDemoMode()) : "none"; });
    watch(Field::openGoalRequest, "openGoalRequest",
          [this] { return router_.openGoalRequest() ? router_.openGoalRequest()->id.toString() : "none"; });
    watch(Field::missingGoalNotice, "missingGoalNotice",
          [this] { return std::to_string(router_.missingGoalNotice()); });
    watch(Field::pendingEntry, "pendingEntry",
          [this] { return router_.pendingEntry() ? router_.pendingEntry()->goal.toString() : "none"; });
    // Only the token is recorded, so tests that care which screen was asked for compare it
    // separately.
    watch(Field::screenRequest, "screenRequest",
          [this] { return router_.screenRequest() ? std::to_string(router_.screenRequest()->token) : "none"; });
    watch(Field::pendingDayShift, "pendingDayShift",
          [this] { return router_.pendingDayShift() ? std::to_string(*router_.pendingDayShift()) : "none"; });
  }

  void watch(Field field, std::string name, std::function<std::string()> read) {
    // The callback copies name and read, because both parameters are gone by the time a field
    // changes. The subscription is kept in watches_ for the whole test.
    watches_.push_back(router_.observe(field, [this, name, read] { notified_.push_back(name + "=" + read()); }));
  }

  // Leaves the list empty, so each expectation covers just the steps since the last call.
  std::vector<std::string> takeNotified() { return std::exchange(notified_, {}); }

  // The order of these members matters. The router is constructed from settings_, and destruction
  // runs backwards, so the subscriptions go first, while the list and the router that their
  // callbacks use still exist.
  InMemorySettings settings_;
  AppRouter router_{settings_};
  std::vector<std::string> notified_;
  std::vector<Subscription> watches_;
};

TEST_F(AppRouterTest, WritingTheHeldValueNotifiesNobody) {
  const AppRouter::PendingEntry entry{kGoal, DeepLink::Entry::result()};
  const AppRouter::GoalRequest request{kGoal, DeepLink::Entry::tracker(kHabit), kHabit};
  // Each row is written twice and the second write must be silent. "first" is empty only where the
  // first write already equals the initial value. False and 0 do notify, since they differ from
  // none.
  const struct {
    const char* name;
    std::function<void(AppRouter&)> write;
    std::vector<std::string> first;
  } kCases[] = {
      {"none over none", [](AppRouter& r) { r.setPendingDayShift(std::nullopt); }, {}},
      {"tab", [](AppRouter& r) { r.setTab(AppTab::stats); }, {"tab=stats"}},
      {"showSettings", [](AppRouter& r) { r.setShowSettings(true); }, {"showSettings=1"}},
      {"pendingNewHabit", [](AppRouter& r) { r.setPendingNewHabit(true); }, {"pendingNewHabit=1"}},
      {"pendingDemoMode false", [](AppRouter& r) { r.setPendingDemoMode(false); }, {"pendingDemoMode=0"}},
      {"openGoalRequest",
       [&](AppRouter& r) { r.setOpenGoalRequest(request); },
       {"openGoalRequest=" + kGoal.toString()}},
      {"missingGoalNotice", [](AppRouter& r) { r.setMissingGoalNotice(true); }, {"missingGoalNotice=1"}},
      {"pendingEntry", [&](AppRouter& r) { r.setPendingEntry(entry); }, {"pendingEntry=" + kGoal.toString()}},
      {"pendingDayShift zero", [](AppRouter& r) { r.setPendingDayShift(0); }, {"pendingDayShift=0"}},
  };
  // Each row writes another field, first away from its initial value.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.write(router_);
    EXPECT_EQ(takeNotified(), c.first);
    c.write(router_);
    EXPECT_EQ(takeNotified(), std::vector<std::string>{});
  }
}

// The observers read the router from inside the callback, so the recorded values show that a field
// is stored before its notice goes out.
TEST_F(AppRouterTest, ObserversSeeTheNewValue) {
  router_.setShowSettings(true);
  router_.setPendingDemoMode(true);
  router_.setPendingDemoMode(false);
  router_.setPendingDemoMode(std::nullopt);
  router_.setShowSettings(false);
  EXPECT_EQ(takeNotified(), (std::vector<std::string>{"showSettings=1", "pendingDemoMode=1", "pendingDemoMode=0",
                                                      "pendingDemoMode=none", "showSettings=0"}));
}

TEST_F(AppRouterTest, ShiftDaySwitchesToTodayBeforeTheShiftAndAPendingEqualShiftIsNoChange) {
  router_.setTab(AppTab::goals);
  // Drops the "tab=goals" notice so that the next comparison starts from an empty list.
  takeNotified();

  router_.shiftDay(1);
  EXPECT_EQ(takeNotified(), (std::vector<std::string>{"tab=today", "pendingDayShift=1"}));
  router_.shiftDay(1);
  EXPECT_EQ(takeNotified(), std::vector<std::string>{});
  // Shifts do not add up: -1 replaces the pending 1 and gives -1, not 0.
  router_.shiftDay(-1);
  EXPECT_EQ(takeNotified(), std::vector<std::string>{"pendingDayShift=-1"});

  // The Today screen consumes the shift; the same shift again is a new request.
  router_.setPendingDayShift(std::nullopt);
  router_.shiftDay(-1);
  EXPECT_EQ(takeNotified(), (std::vector<std::string>{"pendingDayShift=none", "pendingDayShift=-1"}));
}

TEST_F(AppRouterTest, EveryScreenRequestNotifiesWithARisingTokenUntilConsumed) {
  router_.openScreen(DeepLink::Screen::habit(kHabit));
  router_.openScreen(DeepLink::Screen::habit(kHabit));
  // The tab changes on the first call only, yet the second, equal screen still gets a notice and
  // the next token.
  EXPECT_EQ(takeNotified(), (std::vector<std::string>{"tab=today", "screenRequest=1", "screenRequest=2"}));
  EXPECT_EQ(router_.screenRequest()->screen, DeepLink::Screen::habit(kHabit));

  // Every write notifies, even of the value already held.
  router_.setScreenRequest(router_.screenRequest());
  EXPECT_EQ(takeNotified(), std::vector<std::string>{"screenRequest=2"});

  // Clearing the request drops its token too, so the next request counts from 1 again.
  router_.setScreenRequest(std::nullopt);
  router_.openScreen(DeepLink::Screen::timer(kHabit));
  EXPECT_EQ(takeNotified(), (std::vector<std::string>{"screenRequest=none", "screenRequest=1"}));
  EXPECT_EQ(router_.screenRequest()->screen, DeepLink::Screen::timer(kHabit));

  // At the largest 64-bit value the next token stays where it is instead of overflowing. The
  // direct write and openScreen each notify once, which makes two.
  router_.setScreenRequest(AppRouter::ScreenRequest{DeepLink::Screen::today(), INT64_MAX});
  router_.openScreen(DeepLink::Screen::today());
  EXPECT_EQ(router_.screenRequest()->token, INT64_MAX);
  EXPECT_EQ(takeNotified().size(), 2u);
}

TEST_F(AppRouterTest, TwoRequestsForTheSameGoalDifferByTheirTokens) {
  router_.openGoal(kGoal, DeepLink::Entry::result());
  // A copy is taken here, because the second openGoal replaces the request held by the router.
  const auto first = router_.openGoalRequest();
  router_.openGoal(kGoal, DeepLink::Entry::result());
  const auto second = router_.openGoalRequest();

  EXPECT_EQ(takeNotified(), (std::vector<std::string>{"tab=goals", "openGoalRequest=" + kGoal.toString(),
                                                      "openGoalRequest=" + kGoal.toString()}));
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(second->id, kGoal);
  EXPECT_EQ(second->entry, DeepLink::Entry::result());
  EXPECT_NE(first->token, second->token);
}

TEST_F(AppRouterTest, NewHabitRequestRaisesThePendingFlagOnlyWhenItIsDown) {
  // The number's own notice comes before that of the flag it raises.
  router_.setNewHabitRequest(1);
  EXPECT_EQ(takeNotified(), (std::vector<std::string>{"newHabitRequest=1", "pendingNewHabit=1"}));

  // Not yet consumed: the flag is already up.
  router_.setNewHabitRequest(2);
  EXPECT_EQ(takeNotified(), std::vector<std::string>{"newHabitRequest=2"});

  // Consumed, then the same number assigned again: the flag rises anew.
  router_.setPendingNewHabit(false);
  // The number is already 2, so it gives no notice of its own. The flag still rises, because that
  // depends on the flag being down and not on the number changing.
  router_.setNewHabitRequest(2);
  EXPECT_EQ(takeNotified(), (std::vector<std::string>{"pendingNewHabit=0", "pendingNewHabit=1"}));
}

}  // namespace
}  // namespace quelto
