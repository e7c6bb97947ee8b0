/*
 * Checks that the week's fact is a single sentence taken from the first input with something to
 * tell, with a closing line about missing records when there is none.
 */
#include "mascot/tovi_week_fact.h"

#include <gtest/gtest.h>

#include "domain/money.h"

namespace quelto {
namespace {

TEST(ToviWeekFactTest, FirstTellingFactWins) {
  using In = ToviWeekFact::Inputs;
  // Starts each row from empty inputs in roubles, so a row sets only what decides its case.
  const auto with = [](auto shape) {
    In in;
    in.currencyCode = "RUB";
    shape(in);
    return in;
  };
  // Zero savings tell nothing, while a change of zero is a fact of its own. With three days done
  // each, B wins with 3 of 4 against A's 3 of 5.
  const struct {
    const char* name;
    In inputs;
    std::string text;
  } kCases[] = {
      {"zero savings falls through to stages", with([](In& in) {
         in.savingsMinor = 0;
         in.stepsDone = 2;
       }), "За неделю пройдено этапов: 2."},
      {"written off", with([](In& in) { in.savingsMinor = -5000; }),
       "За неделю списано " + Money::text(5000, "RUB") + "."},
      {"put aside", with([](In& in) { in.savingsMinor = 5000; }),
       "За неделю отложено " + Money::text(5000, "RUB") + "."},
      {"unchanged measure hides stages", with([](In& in) {
         in.changeMilli = 0;
         in.stepsDone = 3;
       }), "За неделю замер не изменился."},
      {"fewer planned days win a tie", with([](In& in) { in.habits = {{"A", 3, 5}, {"B", 3, 4}}; }),
       "«B»: 3 из 4 за неделю."},
      {"full tie keeps the first", with([](In& in) { in.habits = {{"A", 4, 7}, {"B", 4, 7}}; }),
       "«A»: 4 из 7 за неделю."},
      {"no habit done, a tracker", with([](In& in) {
         // A habit with no day done is passed over, and the tracker speaks instead.
         in.habits = {{"A", 0, 5}};
         in.trackers = {{"Бег", 2}};
       }), "«Бег»: записи в 2 дн. за неделю."},
      {"nothing this week", with([](In& in) { in.isCurrentWeek = true; }),
       "На этой неделе записей пока нет — одна запись уже начало."},
      {"nothing that week", with([](In&) {}), "В ту неделю записей не было."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToviWeekFact::text(c.inputs), c.text);
  }
}

}  // namespace
}  // namespace quelto
