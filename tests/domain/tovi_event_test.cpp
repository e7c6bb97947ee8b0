/*
 * Checks how one event is picked from a list, and that event kinds and whole events keep their
 * identity. The pick goes by the kind's priority first, then by the number weighted with its
 * period unit, and the earlier event wins a tie. Further tests cover reading kinds from their raw
 * strings, and equality and hashing when an optional field is set.
 */
#include "domain/tovi_event.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/decoding_error.h"

namespace quelto {
namespace {

ToviEvent event(const char* key, ToviEventKind kind, std::optional<std::int64_t> number = std::nullopt,
                std::optional<PeriodKind> unit = std::nullopt) {
  // The texts and the date are the same for each event, so two events differ only in what the
  // caller passes.
  ToviEvent e{key, kind, "", "", LocalDate(2024, 3, 1)};
  e.number = number;
  e.unit = unit;
  return e;
}

TEST(ToviEventTest, TopEventFollowsPriorities) {
  const struct {
    const char* name;
    std::vector<ToviEvent> events;
    // Expected key of the winner. Units weigh 1 for a day, 7 for a week and 30 for a month: 8
    // weeks make 56 and lose to 2 months, 60, while 7 days equal 1 week and the first stays.
    // INT64_MAX months would overflow if multiplied in 64 bits.
    std::optional<std::string> topKey;
  } kCases[] = {
      {"empty", {}, std::nullopt},
      {"one", {event("a", ToviEventKind::regularMark)}, "a"},
      {"rare streak beats a longer ordinary one",
       {event("a", ToviEventKind::streak, 100), event("b", ToviEventKind::streakRare, 3)}, "b"},
      {"rare streak first", {event("b", ToviEventKind::streakRare, 3), event("a", ToviEventKind::streak, 100)}, "b"},
      {"weeks outweigh days",
       {event("d", ToviEventKind::streakRare, 10, PeriodKind::day), event("w", ToviEventKind::streakRare, 3,
                                                                        PeriodKind::week)}, "w"},
      {"2 weeks beat 7 days",
       {event("d", ToviEventKind::streak, 7, PeriodKind::day), event("w", ToviEventKind::streak, 2, PeriodKind::week)},
       "w"},
      {"7 weeks beat 30 days",
       {event("d", ToviEventKind::streakRare, 30, PeriodKind::day), event("w", ToviEventKind::streakRare, 7,
                                                                        PeriodKind::week)}, "w"},
      {"months weigh 30",
       {event("w", ToviEventKind::streakRare, 8, PeriodKind::week), event("m", ToviEventKind::streakRare, 2,
                                                                        PeriodKind::month)}, "m"},
      {"same kind without numbers keeps the first",
       {event("a", ToviEventKind::comeback), event("b", ToviEventKind::comeback)}, "a"},
      {"equal weights keep the first",
       {event("a", ToviEventKind::streakRare, 7, PeriodKind::day), event("b", ToviEventKind::streakRare, 1,
                                                                        PeriodKind::week)}, "a"},
      {"goal achieved beats every streak",
       {event("s", ToviEventKind::streakRare, 100, PeriodKind::month), event("g", ToviEventKind::goalAchieved),
        event("t", ToviEventKind::total, 500)}, "g"},
      {"lower priority never replaces",
       {event("p", ToviEventKind::planDone), event("c", ToviEventKind::comeback, 1000),
        event("f", ToviEventKind::firstStep)}, "f"},
      {"huge numbers do not overflow",
       {event("a", ToviEventKind::total, INT64_MAX, PeriodKind::day), event("b", ToviEventKind::total, INT64_MAX,
                                                                           PeriodKind::month)}, "b"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto top = ToviEvent::topEvent(c.events);
    // Only the key is compared, as it alone tells two otherwise equal events apart; an empty list
    // has no top event and must give nullopt.
    EXPECT_EQ(top ? std::optional<std::string>(top->key) : std::nullopt, c.topKey);
  }
}

TEST(ToviEventTest, KindsReadBackExactly) {
  for (ToviEventKind k : ToviEventKind::allCases()) EXPECT_EQ(ToviEventKind::fromRawValue(k.rawValue()), k);
  EXPECT_EQ(ToviEventKind::fromRawValue("planDone"), ToviEventKind::planDone);
  for (const char* bad : {"Streak", "streak ", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ToviEventKind::fromRawValue(bad).has_value());
    // The same bad string gives an empty result from fromRawValue but an exception from decode.
    // Matching is exact, so a capital letter or a trailing space is enough to fail.
    EXPECT_THROW(ToviEventKind::decode(bad), DecodingError);
  }
  // Priorities strictly fall in case order.
  const auto all = ToviEventKind::allCases();
  // A strict fall means that no two kinds share a priority. A new kind must therefore be placed in
  // the case list where its priority belongs.
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_GT(all[i - 1].priority(), all[i].priority());
  EXPECT_EQ(ToviEventKind(ToviEventKind::streak).symbol(), "flame.fill");
}

TEST(ToviEventTest, AbsentAndPresentFieldsDiffer) {
  const ToviEvent a = event("a", ToviEventKind::streak, 3, PeriodKind::day);
  ToviEvent b = a;
  // The same date the event already carries, so the two differ only in whether runStart is set.
  b.runStart = LocalDate(2024, 3, 1);
  EXPECT_NE(a, b);
  EXPECT_NE(std::hash<ToviEvent>()(a), std::hash<ToviEvent>()(b));
  EXPECT_EQ(std::hash<ToviEvent>()(a), std::hash<ToviEvent>()(ToviEvent(a)));
}

}  // namespace
}  // namespace quelto
