/*
 * Checks the delivery of named notifications and the lifetime of the tokens that subscribe()
 * returns. A post calls the handlers of its name in the order they subscribed, before post()
 * returns, and a handler may subscribe, unsubscribe or post while that goes on. A subscription
 * lasts as long as its token, so the tests hold every token they need in a variable.
 */
#include "platform/notification_center.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(NotificationCenterTest, PostReachesTheSubscribersOfItsNameInOrderWithThePayload) {
  NotificationCenter center;
  std::vector<std::string> calls;
  std::vector<int> payloads;
  auto first = center.subscribe("progressDataSaved", [&](const Notification& n) {
    calls.push_back(n.name);
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so a wrong payload would show up as -1 in the list.
    const auto* count = std::any_cast<int>(&n.payload);
    payloads.push_back(count ? *count : -1);
  });
  auto second = center.subscribe("progressDataSaved", [&](const Notification&) { calls.push_back("second"); });
  auto other = center.subscribe("progressSaveFailed", [&](const Notification&) { calls.push_back("other"); });

  center.post("progressDataSaved", 3);
  center.post("goalCreated");

  EXPECT_EQ(calls, (std::vector<std::string>{"progressDataSaved", "second"}));
  EXPECT_EQ(payloads, std::vector<int>{3});
}

TEST(NotificationCenterTest, HandlersMayChangeTheSubscriptionsDuringAPost) {
  // Three handlers A, B, C subscribed in that order; during the first post
  // one of them changes the subscriptions. Calls are listed for two posts.
  enum class Change { none, aDropsItself, aDropsC, cDropsA, bAddsD, bPostsOther };
  // The bar separates the two posts. In AB(o)C the nested post runs to its end inside B, before C
  // gets its turn.
  const struct {
    const char* name;
    Change change;
    const char* calls;
  } kCases[] = {
      {"no change", Change::none, "ABC|ABC"},
      {"a handler drops itself", Change::aDropsItself, "ABC|BC"},
      {"a handler drops a later one", Change::aDropsC, "AB|AB"},
      {"a handler drops an earlier one", Change::cDropsA, "ABC|BC"},
      {"a new handler waits for the next post", Change::bAddsD, "ABC|ABCD"},
      {"a handler posts again", Change::bPostsOther, "AB(o)C|AB(o)C"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    NotificationCenter center;
    std::string calls;
    // Declared before the handlers so that these can reach each other's tokens, and after center
    // and calls so that the tokens go first when the scope ends.
    std::optional<Subscription> a, b, cc, d;
    auto other = center.subscribe("other", [&](const Notification&) { calls += "(o)"; });
    a = center.subscribe("n", [&](const Notification&) {
      calls += "A";
      // Drops the handler that is running at this moment. The rest of its body still has to work,
      // and B and C must still be called.
      if (c.change == Change::aDropsItself) a.reset();
      if (c.change == Change::aDropsC) cc.reset();
    });
    b = center.subscribe("n", [&](const Notification&) {
      calls += "B";
      // The check on d keeps the second post from subscribing D anew. D is added during the first
      // post but first called in the second, hence ABC|ABCD.
      if (c.change == Change::bAddsD && !d) d = center.subscribe("n", [&](const Notification&) { calls += "D"; });
      if (c.change == Change::bPostsOther) center.post("other");
    });
    cc = center.subscribe("n", [&](const Notification&) {
      calls += "C";
      if (c.change == Change::cDropsA) a.reset();
    });

    center.post("n");
    calls += "|";
    center.post("n");

    EXPECT_EQ(calls, c.calls);
  }
}

TEST(NotificationCenterTest, AResetOrDestroyedTokenEndsTheSubscription) {
  NotificationCenter center;
  int calls = 0;
  Subscription kept = center.subscribe("n", [&](const Notification&) { ++calls; });
  {
    Subscription scoped = center.subscribe("n", [&](const Notification&) { ++calls; });
    EXPECT_EQ(center.subscriberCount("n"), 2u);
  }
  EXPECT_EQ(center.subscriberCount("n"), 1u);
  // Moving hands the subscription over without ending it: the next post still counts one call, and
  // resetting the new token ends it.
  Subscription moved = std::move(kept);
  center.post("n");
  moved.reset();
  center.post("n");

  EXPECT_EQ(calls, 1);
  EXPECT_EQ(center.subscriberCount("n"), 0u);
}

TEST(NotificationCenterTest, ATokenMayOutliveItsCenter) {
  Subscription token;
  {
    NotificationCenter center;
    token = center.subscribe("n", [](const Notification&) {});
  }
  // The center is gone by now, so the reset must work without reaching into it.
  token.reset();
  EXPECT_FALSE(token.active());
}

}  // namespace
}  // namespace quelto
