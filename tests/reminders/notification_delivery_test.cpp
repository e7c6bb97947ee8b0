/*
 * Checks which due notifications are shown after a wake, when the next wake is, and how requests
 * are kept in a file in between. planDeliveryRound takes the pending requests, what was handled
 * before and the current time; its handled result must be passed to the next round, or the same
 * request would show again. FileNotificationCenter keeps the pending requests as JSON, replaces
 * them by identifier and can gather several changes into one write.
 */
#include "reminders/notification_delivery.h"

#include <gtest/gtest.h>

#include "domain/text_length.h"
#include "platform/file_io.h"
#include "reminders/file_notification_center.h"
#include "support/files.h"

namespace quelto {
namespace {

// A fixed present, so lateness is exact and does not depend on when the test runs.
const Instant kNow(800'000'000);

// Positive seconds lie in the past and negative ones in the future: -30 fires half a minute after
// kNow.
PendingNotification due(std::string identifier, double secondsLate) {
  return {std::move(identifier), kNow - secondsLate, "Зарядка", "Время для этой привычки."};
}

// Requests that are on time are shown together, while of the late ones only the latest is, and
// only if none is on time. With 540, 120 and 300 seconds, the one 120 seconds late wins. Past some
// age between 300 and 1800 seconds a request is not shown even when it is alone.
TEST(NotificationDeliveryTest, CatchUpAfterAWake) {
  const struct {
    const char* name;
    std::vector<PendingNotification> pending;
    std::vector<std::string> shown;
  } kCases[] = {
      {"on time", {due("habit-a", 0.5)}, {"habit-a"}},
      {"two at the same minute both show", {due("habit-a", 1), due("habit-b", 1)}, {"habit-a", "habit-b"}},
      {"five minutes late", {due("habit-a", 300)}, {"habit-a"}},
      {"thirty minutes late", {due("habit-a", 1800)}, {}},
      {"several late: only the latest", {due("habit-a", 540), due("habit-b", 120), due("habit-c", 300)}, {"habit-b"}},
      {"late ones give way to one on time", {due("habit-a", 120), due("habit-b", 2)}, {"habit-b"}},
      {"not yet due", {due("habit-a", -30)}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const DeliveryRound round = planDeliveryRound(c.pending, {}, kNow);
    std::vector<std::string> shown;
    for (const auto& r : round.show) shown.push_back(r.identifier);
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(NotificationDeliveryTest, NothingTwiceAndTheNextWake) {
  const std::vector<PendingNotification> pending{due("habit-a", 1), due("habit-b", -90), due("timer-c", -30)};
  const DeliveryRound first = planDeliveryRound(pending, {}, kNow);
  ASSERT_EQ(first.show.size(), 1u);
  // The earliest future request sets the wake, whatever the order of the list: timer-c at 30
  // seconds comes before habit-b at 90.
  EXPECT_EQ(first.nextFireTime, kNow + 30.0);
  // Five seconds later habit-a is only six seconds late and would be shown again if it were not in
  // the handled set.
  const DeliveryRound again = planDeliveryRound(pending, first.handled, kNow + 5);
  EXPECT_TRUE(again.show.empty());
  // Replanned for another time, the same identifier is a new request.
  std::vector<PendingNotification> moved = pending;
  moved[0].fireTime = kNow + 4;
  EXPECT_EQ(planDeliveryRound(moved, first.handled, kNow + 5).show.size(), 1u);
  EXPECT_TRUE(planDeliveryRound({}, first.handled, kNow).handled.empty()) << "withdrawn requests are forgotten";
  EXPECT_EQ(decodeHandledNotifications(encodeHandledNotifications(first.handled)), first.handled);
}

TEST(FileNotificationCenterTest, KeepsRequestsAndReadsDamageAsNone) {
  test::TempFolder folder;
  const auto file = folder.path() / "pending-notifications.json";
  FileNotificationCenter center(file);
  EXPECT_TRUE(center.pendingRequests().empty());
  ASSERT_TRUE(center.add(due("habit-a", 0)));
  ASSERT_TRUE(center.add(due("timer-b", 0)));
  // Adding an identifier again leaves two requests, not three, and the new one moves behind
  // timer-b, hence index 1 below.
  ASSERT_TRUE(center.add(due("habit-a", -60)));
  ASSERT_EQ(center.pendingRequests().size(), 2u);
  EXPECT_EQ(center.pendingRequests()[1].fireTime, kNow + 60.0) << "the same identifier replaces";

  // Between the two calls the center already answers with the change, while the file keeps its old
  // content of two requests.
  center.beginChanges();
  center.removePending({"habit-a"});
  EXPECT_EQ(center.pendingRequests().size(), 1u);
  EXPECT_EQ(decodePendingNotifications(readFile(file, kMaxNotificationFileBytes).text)->size(), 2u)
      << "written once, at the end";
  center.endChanges();
  EXPECT_EQ(decodePendingNotifications(readFile(file, kMaxNotificationFileBytes).text)->size(), 1u);

  const char* kDamaged[] = {"", "{", "[]", R"({"requests":[{"identifier":"a","fireTime":"1","title":"","body":""}]})",
                            R"({"requests":[{"identifier":"a","fireTime":1,"title":"","body":null}]})",
                            R"({"requests":{}})"};
  for (const char* text : kDamaged) {
    SCOPED_TRACE(text);
    // Written behind the center's back: the request left from before must vanish, so the center
    // has to read the file again on each query.
    ASSERT_TRUE(writeFileAtomically(file, text).ok());
    EXPECT_TRUE(center.pendingRequests().empty());
  }
  EXPECT_FALSE(center.add({"habit-x", kNow, std::string("\xff"), ""})) << "text that is no UTF-8 is refused";
}

// A habit named before there was a limit on names (one word of a hundred
// thousand letters) gets a notification a desktop can show.
TEST(FileNotificationCenterTest, LongNamesAreElided) {
  test::TempFolder folder;
  FileNotificationCenter center(folder.path() / "pending-notifications.json");
  std::string name;
  // Each Ш is one UTF-16 unit but two bytes in UTF-8, and the limits below count UTF-16 units.
  for (int i = 0; i < 100'000; ++i) name += "Ш";
  ASSERT_TRUE(center.add({"habit-a", kNow, name, "Осталось: " + name + ", " + name + "."}));
  const auto pending = center.pendingRequests();
  ASSERT_EQ(pending.size(), 1u);
  // The length is exactly the limit with the ellipsis included, so room for it is taken from the
  // name.
  EXPECT_EQ(utf16Length(pending[0].title), kMaxTitleLength);
  EXPECT_TRUE(pending[0].title.ends_with("…"));
  EXPECT_LE(utf16Length(pending[0].body), 4 * kMaxTitleLength + 200);
  EXPECT_TRUE(pending[0].body.starts_with("Осталось: ШШШ"));
}

}  // namespace
}  // namespace quelto
