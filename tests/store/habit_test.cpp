/*
 * Exercises a habit record from its stored fields up to the plan built from them. Most cases start
 * from newHabit(), change it through typed setters or raw ones, and read it back through typed
 * getters, plan() or quantity(). The typed setters for days refuse what could not be read again,
 * while damaged JSON bytes are accepted and read as empty. Plans pass through a shared cache
 * looked up by habit id and the stored values, so the plan tests depend on calling plan() before
 * and after a change.
 */
#include "store/habit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "domain/day_range.h"
#include "domain/habit_plan.h"
#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "store/completion.h"
#include "store/habit_plan_cache.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "support/files.h"

namespace quelto {
namespace {

// Fields other than the first day and the target keep ScheduleRule's defaults, so the result also
// serves as the expected value in whole-rule comparisons.
ScheduleRule dailyFrom(LocalDate day, std::optional<std::int64_t> dayTarget = std::nullopt) {
  ScheduleRule rule;
  rule.effectiveFrom = day;
  rule.dayTarget = dayTarget;
  return rule;
}

Bytes bytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Each call draws a new id, so habits of different tests never meet in the shared plan cache. The
// start day and the first rule's day are both 2025-03-10, which several expectations below repeat.
std::shared_ptr<Habit> newHabit() {
  return std::make_shared<Habit>(Uuid::generate(), "Бег", LocalDate(2025, 3, 10), dailyFrom(LocalDate(2025, 3, 10)),
                                 4, Instant(500));
}

TEST(HabitTest, HabitAndItsMarksSurviveReopeningWithEveryFieldAndDefault) {
  test::TempFolder folder;
  const std::vector<ModelContext::StoreFile> files{{folder.path() / "main.store", StoreProvider::allModels()}};
  // Stays as constructed, so that the defaults are what gets written; the other habit has its
  // optional fields filled.
  auto fresh = newHabit();
  auto full = newHabit();
  full->setDetails("d");
  full->setCategory("c");
  full->setColorName("blue");
  full->setIconName("flame.fill");
  ASSERT_TRUE(full->setPauses({DayRange(LocalDate(2025, 4, 1), LocalDate(2025, 4, 3))}));
  full->setArchivedFrom(LocalDate(2026, 1, 1));
  full->setReminderEnabled(true);
  // The earliest time, 600, goes to the single reminder field and 1200 to the JSON list, so both
  // storage places take part in the round trip.
  full->setReminderTimes({600, 1200});
  full->setGoalID(Uuid::generate());
  full->setMeasureRaw("atLeast");
  full->setUnit("км");
  full->setStepMilli(250);
  full->setTimed(true);
  full->setHealthMetricRaw("steps");
  full->setPlaceOn(true);
  full->setPlaceName("Парк");
  full->setPlaceLatitude(55.75);
  full->setPlaceLongitude(-37.6);
  full->setPlaceRadius(80.5);
  full->setPlaceOnArrive(false);
  auto mark = std::make_shared<Completion>(Uuid::generate(), full->id(), LocalDate(2025, 3, 11), Instant(9));
  {
    // The inner scope ends this context before the file is opened again, so the later reads come
    // from the file and not from live records.
    auto context = ModelContext::open(files);
    context->insert(fresh);
    context->insert(full);
    context->insert(mark);
    context->save();
  }
  EXPECT_EQ(fresh->colorName(), "gold");
  EXPECT_EQ(fresh->iconName(), "sparkles");
  EXPECT_EQ(fresh->measureRaw(), "check");
  EXPECT_EQ(fresh->reminderMinutes(), 540);
  EXPECT_EQ(fresh->placeRadius(), 150);
  EXPECT_TRUE(fresh->placeOnArrive());
  EXPECT_TRUE(fresh->pausesData().empty());
  EXPECT_TRUE(fresh->extraRemindersData().empty());
  EXPECT_EQ(fresh->rules(), std::vector{dailyFrom(LocalDate(2025, 3, 10))});

  auto reopened = ModelContext::open(files);
  const auto habits = reopened->fetchAll<Habit>();
  ASSERT_EQ(habits.size(), 2u);
  // Records come back in the order they were inserted, hence fresh first.
  EXPECT_TRUE(habits[0]->fields() == fresh->fields());
  EXPECT_TRUE(habits[1]->fields() == full->fields());
  EXPECT_TRUE(habits[0]->pausesData().empty());  // empty bytes stay empty, not absent
  const auto marks = reopened->fetch<Completion>([&](const Completion& c) { return c.habitID() == full->id(); });
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_TRUE(marks[0]->fields() == mark->fields());
}

TEST(HabitTest, DamagedJsonFieldsReadAsEmpty) {
  // One unreadable element empties its whole list: the valid rule of 2025-01-01 is dropped along
  // with the one for 2025-02-30, a day that does not exist. The pause there ends before it starts.
  // Among the numbers, 18446744073709551615 is 2^64 - 1, beyond what a signed 64-bit integer
  // holds, and 1.5 is not rounded.
  const struct {
    const char* name;
    const char* rules;
    const char* pauses;
    const char* extras;
  } kCases[] = {
      {"empty bytes", "", "", ""},
      {"not JSON", "{[", "nope", "[1,"},
      {"wrong shape", "{}", "{\"start\":\"2025-01-01\",\"end\":\"2025-01-02\"}", "\"600\""},
      {"one bad element",
       "[{\"cadence\":\"daily\",\"weekdays\":[],\"effectiveFrom\":\"2025-01-01\"},"
       "{\"cadence\":\"daily\",\"weekdays\":[],\"effectiveFrom\":\"2025-02-30\"}]",
       "[{\"start\":\"2025-03-10\",\"end\":\"2025-03-01\"}]", "[600, \"x\"]"},
      {"number beyond any integer", "", "", "[600, 1e300]"},
      {"unsigned beyond the signed range", "", "", "[18446744073709551615]"},
      {"fraction", "", "", "[600, 1.5]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto habit = newHabit();
    // The raw setters store bytes without judging them; the damage only shows when the typed
    // getters decode them.
    habit->setRulesData(bytes(c.rules));
    habit->setPausesData(bytes(c.pauses));
    habit->setExtraRemindersData(bytes(c.extras));
    EXPECT_TRUE(habit->rules().empty());
    EXPECT_TRUE(habit->pauses().empty());
    // The main reminder lives in its own field and keeps its default 540. The readable 600 in a
    // partly damaged list is not salvaged.
    EXPECT_EQ(habit->reminderTimes(), std::vector<std::int64_t>{540});
    EXPECT_TRUE(habit->plan().rules().empty());
    // Even with no rules left, latestRule() returns a rule: one without a target, from the habit's
    // start day.
    EXPECT_EQ(habit->latestRule(), dailyFrom(LocalDate(2025, 3, 10)));
  }
}

TEST(HabitTest, SettersRefuseDaysThatCouldNotBeReadBack) {
  auto habit = newHabit();
  // Taken before the refused calls, to show below that a refusal leaves the stored values
  // untouched.
  const Bytes rules = habit->rulesData();
  const std::int64_t start = habit->startKey();
  // One day out of range refuses the whole list, including the good rule before it.
  EXPECT_FALSE(habit->setRules({dailyFrom(LocalDate(2025, 1, 1)), dailyFrom(LocalDate(10000, 1, 1))}));
  EXPECT_FALSE(habit->setRules({dailyFrom(LocalDate(1899, 12, 31))}));
  // The start is the last accepted day, so it is the end of the pause that causes the refusal.
  EXPECT_FALSE(habit->setPauses({DayRange(LocalDate(9999, 12, 31), LocalDate(10000, 1, 2))}));
  // A real date, but before 1900; the next key lies within the years but names no existing day.
  EXPECT_FALSE(habit->setStartKey(18991231));
  EXPECT_FALSE(habit->setStartKey(20250230));
  EXPECT_EQ(habit->rulesData(), rules);
  EXPECT_TRUE(habit->pausesData().empty());
  EXPECT_EQ(habit->startKey(), start);
  // Both ends of the accepted range, 1900-01-01 and 9999-12-31, are themselves allowed.
  EXPECT_TRUE(habit->setRules({dailyFrom(LocalDate(1900, 1, 1)), dailyFrom(LocalDate(9999, 12, 31))}));
  EXPECT_EQ(habit->rules().size(), 2u);
  // A constructor cannot return false as the setters do, so an impossible start day throws.
  EXPECT_THROW(Habit(Uuid::generate(), "", LocalDate(10000, 1, 1), dailyFrom(LocalDate(2025, 1, 1)), 0, Instant()),
               std::invalid_argument);
}

TEST(HabitTest, RulesAreStoredByFirstDayKeepingTheOrderOfEqualDays) {
  auto habit = newHabit();
  // The targets 1, 2 and 3 only tell the rules apart; a and c share a first day, which is what
  // tests the stable order.
  const ScheduleRule a = dailyFrom(LocalDate(2025, 5, 1), 1);
  const ScheduleRule b = dailyFrom(LocalDate(2025, 1, 1), 2);
  const ScheduleRule c = dailyFrom(LocalDate(2025, 5, 1), 3);
  ASSERT_TRUE(habit->setRules({a, b, c}));
  EXPECT_EQ(habit->rules(), (std::vector{b, a, c}));
  // Of two rules with the same first day, the one given later counts as the latest.
  EXPECT_EQ(habit->latestRule(), c);
}

TEST(HabitTest, ReminderTimesAreClampedSortedAndUnique) {
  auto habit = newHabit();
  // -5 becomes 0 and 2000 becomes 1439, the last minute of a day; the second 1200 is dropped. The
  // sorted result is 0, 540, 1200, 1439, whose first goes to the main field and the rest to the
  // list.
  habit->setReminderTimes({1200, 540, 1200, -5, 2000});
  EXPECT_EQ(habit->reminderMinutes(), 0);
  EXPECT_EQ(habit->extraRemindersData(), bytes("[540,1200,1439]"));
  // An empty list has no first time to store, so the main field keeps its earlier 0 while the
  // extras become an empty JSON array.
  habit->setReminderTimes({});
  EXPECT_EQ(habit->reminderMinutes(), 0);
  EXPECT_EQ(habit->extraRemindersData(), bytes("[]"));
  habit->setReminderMinutes(540);
  // Bytes written raw may be unsorted and repeat the main time; reading sorts them and removes the
  // repeat.
  habit->setExtraRemindersData(bytes("[600,540]"));
  EXPECT_EQ(habit->reminderTimes(), (std::vector<std::int64_t>{540, 600}));
}

TEST(HabitTest, MeasureAndHealthFeedReadTheirRawTexts) {
  // Being fed by health data takes both a metric and a measure other than check. Raw texts match
  // by exact case, so "AtLeast" falls back to check and the metric then has no effect.
  const struct {
    const char* name;
    const char* measureRaw;
    const char* metric;
    HabitMeasure measure;
    bool healthFed;
  } kCases[] = {
      {"steps with check", "check", "steps", HabitMeasure::check, false},
      {"steps with atLeast", "atLeast", "steps", HabitMeasure::atLeast, true},
      {"no metric", "atMost", "", HabitMeasure::atMost, false},
      {"unknown raw text", "AtLeast", "steps", HabitMeasure::check, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto habit = newHabit();
    habit->setMeasureRaw(c.measureRaw);
    habit->setHealthMetricRaw(c.metric);
    EXPECT_EQ(habit->measure(), c.measure);
    EXPECT_EQ(habit->isHealthFed(), c.healthFed);
  }
}

TEST(HabitTest, PlanIsRebuiltOnlyWhenAFieldItDependsOnChanges) {
  auto habit = newHabit();
  habit->setStartKey(0);  // refused: the start stays 2025-03-10
  habit->setArchivedFromKey(20250231);  // not a day: not archived
  // This call also puts the plan into the shared cache, where the lookups below expect it.
  const HabitPlan first = habit->plan();
  EXPECT_EQ(first.startDate(), LocalDate(2025, 3, 10));
  EXPECT_EQ(first.archivedFrom(), std::nullopt);

  // Holds the raw stored values, so the archive key here is 20250231 even though the plan treats
  // it as no day.
  HabitPlanCache::Key key{habit->rulesData(), habit->pausesData(), habit->archivedFromKey(), habit->measureRaw(),
                          habit->startKey()};
  EXPECT_TRUE(HabitPlanCache::shared().cachedPlan(habit->id(), key.view()).has_value());
  // The title is not part of the key, so changing it must leave the cached plan usable.
  habit->setTitle("другое");
  EXPECT_TRUE(HabitPlanCache::shared().cachedPlan(habit->id(), key.view()).has_value());
  habit->setMeasureRaw("atMost");
  EXPECT_EQ(habit->plan().measure(), HabitMeasure::atMost);
  // Once plan() has been rebuilt for the new measure, the old values must find nothing.
  EXPECT_FALSE(HabitPlanCache::shared().cachedPlan(habit->id(), key.view()).has_value());

  // Set before the copy, so the two keys differ only in an absent archive day against a stored 0,
  // which must not compare equal.
  key.archived = std::nullopt;
  HabitPlanCache::Key zero = key;
  zero.archived = 0;
  EXPECT_FALSE(key.view() == zero.view());
}

// The cache compares the stored values in place: a change of any one of
// them must still build the plan anew.
TEST(HabitTest, PlanFollowsEachStoredValueItIsBuiltFrom) {
  ScheduleRule weekdays = dailyFrom(LocalDate(2025, 3, 10));
  weekdays.cadence = Cadence::weekdays;
  weekdays.weekdays = {2};
  const DayRange pause(LocalDate(2025, 3, 20), LocalDate(2025, 3, 22));
  // Each change touches one stored value, and shows recognises that change in the plan.
  const struct {
    const char* name;
    std::function<void(Habit&)> change;
    std::function<bool(const HabitPlan&)> shows;
  } kCases[] = {
      {"rules", [&](Habit& h) { h.setRules({weekdays}); },
       [](const HabitPlan& p) { return p.rules().size() == 1 && p.rules()[0].cadence == Cadence::weekdays; }},
      {"pauses", [&](Habit& h) { h.setPauses({pause}); }, [](const HabitPlan& p) { return p.pauses().size() == 1; }},
      {"archive", [](Habit& h) { h.setArchivedFromKey(20250401); },
       [](const HabitPlan& p) { return p.archivedFrom() == LocalDate(2025, 4, 1); }},
      {"measure", [](Habit& h) { h.setMeasureRaw("atMost"); },
       [](const HabitPlan& p) { return p.measure() == HabitMeasure::atMost; }},
      {"start", [](Habit& h) { h.setStartKey(20250301); },
       [](const HabitPlan& p) { return p.startDate() == LocalDate(2025, 3, 1); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto habit = newHabit();
    // Besides proving that the change is not visible yet, this fills the cache; without it a stale
    // plan could not be caught afterwards.
    EXPECT_FALSE(c.shows(habit->plan()));
    c.change(*habit);
    EXPECT_TRUE(c.shows(habit->plan()));
  }
}

}  // namespace
}  // namespace quelto

namespace quelto {
namespace {

// Checks how the measure, day target, unit, step and timed flag combine. Without a target atLeast
// asks for 1000, and low targets are raised to 1 for atLeast and to 0 for atMost. The timed flag
// matters only with atLeast, where it replaces the unit but keeps the target, such as 30000.
TEST(HabitTest, QuantityOfTheDay) {
  const LocalDate start(2025, 3, 10);
  const struct {
    const char* name;
    std::string measure;
    std::optional<std::int64_t> dayTarget;
    bool timed;
    LocalDate day;
    HabitQuantity expected;
  } kCases[] = {
      {"atLeast without a day target", "atLeast", std::nullopt, false, start,
       {HabitMeasure::atLeast, 1000, "км", 250, false}},
      {"atLeast with 0", "atLeast", 0, false, start, {HabitMeasure::atLeast, 1, "км", 250, false}},
      {"atLeast with the lowest target", "atLeast", INT64_MIN, false, start, {HabitMeasure::atLeast, 1, "км", 250, false}},
      {"atMost with -3", "atMost", -3, false, start, {HabitMeasure::atMost, 0, "км", 250, false}},
      {"atMost with 2500", "atMost", 2500, false, start, {HabitMeasure::atMost, 2500, "км", 250, false}},
      {"atMost with the highest target", "atMost", INT64_MAX, false, start,
       {HabitMeasure::atMost, INT64_MAX, "км", 250, false}},
      {"timed atLeast counts minutes", "atLeast", 30000, true, start, {HabitMeasure::atLeast, 30000, "мин", 250, true}},
      {"timed atMost is not timed", "atMost", 30000, true, start, {HabitMeasure::atMost, 30000, "км", 250, false}},
      {"check ignores unit and step", "check", 5, true, start, {HabitMeasure::check, 0, "", 0, false}},
      {"unknown measure is check", "AtLeast", 5, false, start, {HabitMeasure::check, 0, "", 0, false}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The rule begins on the very day that is asked about, so its target is in force.
    Habit habit(Uuid::generate(), "", start, dailyFrom(start, c.dayTarget), 0, Instant(0));
    habit.setMeasureRaw(c.measure);
    // Unit and step are set in every case, so the empty text and 0 expected for check show that
    // they are ignored, not merely unset.
    habit.setUnit("км");
    habit.setStepMilli(250);
    habit.setTimed(c.timed);
    EXPECT_EQ(habit.quantity(c.day), c.expected);
  }
}

}  // namespace
}  // namespace quelto
