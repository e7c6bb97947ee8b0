/*
 * Tests the demo data set in three layers: the fixed identifiers and random sequence, the gate
 * that decides whether to seed, and the seeded rows. seedDemoDataIfNeeded weighs the store's
 * content and the recorded set version and language, then leaves the store, seeds it, or clears
 * and seeds it; seedDemoData fills a store directly. The gate tests use a store file, count save
 * and failure notifications and can make writes fail. The data set tests seed a store in memory
 * for a chosen day and check the rows relative to that day.
 */
#include "catalogs/demo_store.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "domain/schedule_rule.h"
#include "operations/save_path.h"
#include "platform/subscription.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "store/tracker_log.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"

namespace quelto {
namespace {

// The optional is dereferenced unchecked, so the key must be a real date, such as 20250614 for 14
// June 2025.
LocalDate day(std::int64_t key) { return *LocalDate::fromDayKey(key); }

// Finds the readable key by computing demoUUID for each known goal until one matches. An unknown
// id comes back as its own text, so it shows up in a failed comparison.
std::string goalKey(const Goal& goal) {
  const std::string id = goal.id().toString();
  for (const char* key : {"goal-savings", "goal-credit-card", "goal-weight", "goal-strength", "goal-delivery",
                          "goal-investing", "goal-reading", "goal-checkup"}) {
    if (demoUUID(key).toString() == id) return key;
  }
  return id;
}

std::vector<std::shared_ptr<GoalLog>> logsOf(const ModelContext& context, const char* key) {
  const Uuid id = demoUUID(key);
  return context.fetch<GoalLog>([&](const GoalLog& log) { return log.goalID() == id; });
}

// The number is the N in the key habit-N from which the habit's id is made, not a position in the
// store.
std::vector<std::shared_ptr<Completion>> marksOf(const ModelContext& context, int habit) {
  const Uuid id = demoUUID("habit-" + std::to_string(habit));
  return context.fetch<Completion>([&](const Completion& row) { return row.habitID() == id; });
}

TEST(DemoIdentifiersTest, DemoUuidAndTheRandomSequenceAreFixed) {
  // Pins the derivation itself: with another one, rows in a store seeded earlier would no longer
  // match the ids computed from the same keys.
  EXPECT_EQ(demoUUID("habit-0").toString(), "FEDCC5B8-1EBC-5BA1-667F-311142444FF0");
  EXPECT_EQ(demoUUID("habit-0"), demoUUID("habit-0"));
  EXPECT_NE(demoUUID("habit-0"), demoUUID("habit-1"));
  for (const char* key : {"habit-9", "goal-weight", "tracker-sessions", "", "ключ"}) {
    const std::string text = demoUUID(key).toString();
    // The fourth digit from the end is 4 for each of these keys, as in 4FF0 above; a Cyrillic key
    // is no exception.
    EXPECT_EQ(text[text.size() - 4], '4') << key;
  }
  // The generator takes no seed, so each new one starts with the same number. The repeatable data
  // set rests on this.
  DemoRandom random;
  EXPECT_DOUBLE_EQ(random.draw(), 0.44782679726494923);
  DemoRandom again;
  EXPECT_DOUBLE_EQ(again.draw(), 0.44782679726494923);
}

// A real demo store file with the services and a Russian interface.
class DemoGateTest : public test::StoreTest {
 protected:
  DemoGateTest() {
    // The handlers capture this and count into the fixture, so the subscriptions are kept as its
    // members and end with it.
    saved_ = notifications.subscribe(std::string(kProgressDataSaved), [this](const Notification&) { ++saves; });
    failed_ = notifications.subscribe(std::string(kProgressSaveFailed), [this](const Notification&) { ++failures; });
  }

  // A store as an earlier program left it: the data set, or one habit titled `title`.
  void prepare(const char* title) {
    if (title == nullptr) {
      // A failed ASSERT here returns from prepare alone; the calling test goes on.
      ASSERT_TRUE(seedDemoData(*context, today, services));
    } else {
      saveHabit(title, 0, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
    }
    (void)settings.remove(kDemoSeedVersion.name);
    (void)settings.remove(kDemoSeedLanguage.name);
    // This note marks the old content. Clearing the store removes it, so its presence later tells
    // whether the store was left alone. Resetting saves afterwards keeps the preparation out of
    // the counts.
    context->insert(std::make_shared<DayNote>(today, "метка", clock.now()));
    context->save();
    saves = 0;
  }
  bool sentinelKept() const {
    return !context->fetch<DayNote>([](const DayNote& note) { return note.text() == "метка"; }).empty();
  }

  // No translation tables, so texts come out as the Russian source.
  test::ScopedLprojFolder tables_{{}};
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
  LocalDate today = day(20250614);
  int saves = 0;
  int failures = 0;

 private:
  // Declared last and so destroyed first, while the counters the handlers write to still exist.
  Subscription saved_;
  Subscription failed_;
};

// An older set or another language leads to a clear and a new seed. With no language recorded, a
// habit titled Читать 20 страниц counts as a Russian set: set 8 then stays and just gets its
// language written down, while set 7 is still replaced.
TEST_F(DemoGateTest, SeedsClearsOrLeavesTheStoreAlone) {
  const struct {
    const char* name;
    bool empty;
    const char* habitTitle;  // null: the demo data set
    std::int64_t version;
    const char* language;  // null: absent
    const char* current;
    bool reseeded;
    int saves;  // a clear and a seed save once each
    const char* languageAfter;
  } kCases[] = {
      {"empty store, whatever the settings", true, nullptr, 8, "ru", "ru", true, 1, "ru"},
      {"current set, same language", false, nullptr, 8, "ru", "ru", false, 0, "ru"},
      {"language changed", false, nullptr, 8, "ru", "en", true, 2, "en"},
      {"older set", false, nullptr, 7, "ru", "ru", true, 2, "ru"},
      {"unrecorded language, old reading habit, set 7", false, "Читать 20 страниц", 7, nullptr, "ru", true, 2, "ru"},
      {"unrecorded language, old reading habit, set 8", false, "Читать 20 страниц", 8, nullptr, "ru", false, 0, "ru"},
      {"unrecorded language, other habits", false, nullptr, 8, nullptr, "ru", true, 2, "ru"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets a store file named after it, so no rows carry over from the one before.
    context = ModelContext::open({{folder.path() / (std::string(c.name) + ".store"), StoreProvider::allModels()}});
    // The old content is always written in Russian; the case's own language is set after that,
    // just before the gate runs.
    setAppLanguage("ru");
    // The empty case must stay first in the table: it skips prepare, which is what resets saves
    // and removes the settings left by the previous case.
    if (!c.empty) prepare(c.habitTitle);
    (void)settings.set(kDemoSeedVersion, c.version);
    if (c.language) (void)settings.set(kDemoSeedLanguage, std::string(c.language));
    setAppLanguage(c.current);

    seedDemoDataIfNeeded(*context, today, services);

    EXPECT_EQ(saves, c.saves);
    EXPECT_EQ(failures, 0);
    // The language is recorded in each case, even where the store itself is left alone.
    EXPECT_EQ(settings.find(kDemoSeedLanguage), std::optional<std::string>(c.languageAfter));
    if (c.reseeded) {
      EXPECT_FALSE(sentinelKept());
      EXPECT_EQ(context->count<Habit>(), 10u);
      EXPECT_EQ(settings.get(kDemoSeedVersion), 8);
    } else {
      EXPECT_TRUE(sentinelKept());
      EXPECT_EQ(settings.get(kDemoSeedVersion), c.version);
    }
  }
}

TEST_F(DemoGateTest, AFailedSeedSaveKeepsTheSettingsAndWritesNothing) {
  (void)settings.set(kDemoSeedVersion, 3);
  (void)settings.set(kDemoSeedLanguage, std::string("de"));
  // The settings 3 and de differ from what a seed would record, so a write to them after the
  // failed save would show.
  failWrites(true);
  seedDemoDataIfNeeded(*context, today, services);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(settings.get(kDemoSeedVersion), 3);
  EXPECT_EQ(settings.get(kDemoSeedLanguage), "de");
  // The context must drop the unsaved rows as well; the reopened store below shows that the file
  // stayed empty too.
  EXPECT_EQ(context->count<Habit>(), 0u);
  failWrites(false);
  EXPECT_EQ(reopen()->count<Completion>(), 0u);
}

TEST_F(DemoGateTest, AFailedClearSeedsNothing) {
  prepare(nullptr);
  (void)settings.set(kDemoSeedVersion, 7);
  (void)settings.set(kDemoSeedLanguage, std::string("ru"));
  // Counted before the attempt, because the failed clear must bring back the removed marks along
  // with the ten habits.
  const std::size_t marks = context->count<Completion>();
  failWrites(true);
  seedDemoDataIfNeeded(*context, today, services);
  EXPECT_EQ(failures, 1);  // the clear's; no seed was tried after it
  EXPECT_EQ(context->count<Habit>(), 10u);
  EXPECT_EQ(context->count<Completion>(), marks);
  // Still 7, so a later call finds an older set again and can retry.
  EXPECT_EQ(settings.get(kDemoSeedVersion), 7);
}

TEST_F(DemoGateTest, GoalsAndNotesLeftWithoutHabitsAreNotStoredTwice) {
  ASSERT_TRUE(seedDemoData(*context, today, services));
  // Leaves goals, trackers and notes behind without habits. The gate must seed again, and as demo
  // ids are fixed, rows it failed to clear would appear twice under one id.
  for (const auto& habit : context->fetchAll<Habit>()) context->remove(habit);
  for (const auto& mark : context->fetchAll<Completion>()) context->remove(mark);
  context->save();

  seedDemoDataIfNeeded(*context, today, services);

  // Reads the file afresh, so duplicates are looked for in what was stored and not in the live
  // context.
  const auto store = reopen();
  std::map<std::string, int> ids;
  for (const auto& goal : store->fetchAll<Goal>()) ++ids[goal->id().toString()];
  for (const auto& tracker : store->fetchAll<GoalTracker>()) ++ids[tracker->id().toString()];
  for (const auto& habit : store->fetchAll<Habit>()) ++ids[habit->id().toString()];
  // Eight goals, four trackers and ten habits share one map, so the sum also shows that no id is
  // used by two kinds of rows.
  EXPECT_EQ(ids.size(), 8u + 4u + 10u);
  for (const auto& [id, count] : ids) EXPECT_EQ(count, 1) << id;
  // Notes are compared by day: a second set would put two notes on the same date.
  std::map<std::int64_t, int> notes;
  for (const auto& note : store->fetchAll<DayNote>()) ++notes[note->dateKey()];
  EXPECT_EQ(notes.size(), 12u);
  for (const auto& [key, count] : notes) EXPECT_EQ(count, 1) << key;
}

// The data set in memory, seeded on a chosen day.
class DemoDataSetTest : public ::testing::Test, public test::ServicesFixture {
 protected:
  DemoDataSetTest() : ServicesFixture(Instant(760'000'000)) {}

  std::unique_ptr<ModelContext> seeded(LocalDate today) {
    auto context = ModelContext::inMemory(StoreProvider::allModels());
    // EXPECT and not ASSERT, since ASSERT macros return nothing and cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(seedDemoData(*context, today, services));
    return context;
  }

  test::ScopedLprojFolder tables_{{}};
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
};

TEST_F(DemoDataSetTest, EdgeDaysOfTheYear) {
  const struct {
    const char* name;
    std::int64_t today;
    // The first 1 June after today, never today itself: 31 May 2025 gives 20250601, while 1 June
    // 2025 already gives 20260601.
    std::int64_t strengthDeadline;
  } kCases[] = {
      {"first of a month", 20250301, 20250601},
      {"leap day", 20240229, 20240601},
      {"end of May", 20250531, 20250601},
      {"first of June", 20250601, 20260601},
      {"new year's eve", 20251231, 20260601},
      {"mid-month", 20250614, 20260601},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const LocalDate today = day(c.today);
    const auto context = seeded(today);

    EXPECT_EQ(context->count<Habit>(), 10u);
    EXPECT_EQ(context->count<Goal>(), 8u);
    EXPECT_EQ(context->count<GoalTracker>(), 4u);
    EXPECT_EQ(context->count<DayNote>(), 12u);

    // Savings: 400000 over twelve months and 65000 of extras, this month's
    // contribution (45000, on the 5th to the 8th) only once its day has come.
    std::int64_t savings = 0;
    // The exact day of the contribution is not known here, so it is read from the logs. This
    // counts a log of the current month as the contribution, so no extra may fall in that month.
    bool thisMonthPaid = false;
    for (const auto& log : logsOf(*context, "goal-savings")) {
      savings += log->value();
      const LocalDate on = day(log->dateKey());
      if (on.year() == today.year() && on.month() == today.month()) thisMonthPaid = true;
    }
    // Without this month's 45000 the total is 465000 - 45000 = 420000.
    EXPECT_EQ(savings, thisMonthPaid ? 465000 : 420000);
    // Before the 5th the month must be unpaid and from the 8th on it must be paid; on the days
    // between either is accepted.
    EXPECT_TRUE(today.day() >= 5 || !thisMonthPaid);
    EXPECT_TRUE(today.day() < 8 || thisMonthPaid);

    // On the first of a month there is one reading log fewer.
    EXPECT_EQ(logsOf(*context, "goal-reading").size(), today.day() == 1 ? 7u : 8u);

    const auto weights = logsOf(*context, "goal-weight");
    const auto todays = std::find_if(weights.begin(), weights.end(), [&](const auto& log) { return log->dateKey() == today.dayKey(); });
    ASSERT_NE(todays, weights.end());
    // The seeded day has a weight of its own with the same value whichever day it is, while the
    // other weights may vary within the bounds below.
    EXPECT_EQ((*todays)->value(), 78100);
    for (const auto& log : weights) {
      EXPECT_GE(log->value(), 77500);
      EXPECT_LE(log->value(), 87200);
    }

    const auto strength = context->fetch<Goal>([](const Goal& goal) { return goal.id() == demoUUID("goal-strength"); });
    ASSERT_EQ(strength.size(), 1u);
    EXPECT_EQ(strength[0]->deadlineKey(), c.strengthDeadline);
    // The quick action refers to its tracker by id in text form, so it has to change along with
    // the key of that tracker.
    EXPECT_EQ(strength[0]->quickActionRaw(), "tracker:" + demoUUID("tracker-sessions").toString());

    // The first day of the month eleven months back, so the data span twelve calendar months.
    // Counting from a first also avoids days that shorter months lack. For 14 June 2025 this is 1
    // July 2024.
    const LocalDate start = LocalDate::firstOfMonth(today.year(), today.month()).addingMonths(-11);
    const LocalDate h = start.addingMonths(5);
    // Fourteen days, from the 9th to the 22nd of the sixth month: for 14 June 2025 that is 9 to 22
    // December 2024. Habits 0, 2 and 3 have no marks in it.
    const DayRange holiday(LocalDate::fromDayNumber(h.dayNumber() + 8), LocalDate::fromDayNumber(h.dayNumber() + 21));
    for (const int habit : {0, 2, 3}) {
      for (const auto& mark : marksOf(*context, habit)) EXPECT_FALSE(holiday.contains(*mark->date())) << habit;
    }
    // The day number of this week's day with weekday() 1; a weekday() of 6 takes off 5. Habit 7
    // has its marks on weekday 7 and none in the current week, even when today is such a day.
    const std::int64_t thisWeek = today.dayNumber() - (today.weekday() - 1);
    for (const auto& mark : marksOf(*context, 7)) {
      EXPECT_EQ(mark->date()->weekday(), 7);
      EXPECT_LT(mark->date()->dayNumber(), thisWeek);
    }
    // Habit 9 has no marks from this day on, 20241201 for a today of 14 June 2025. Those before it
    // are not done and carry an amount of 1000.
    const std::int64_t archive = start.addingMonths(5).dayKey();
    for (const auto& mark : marksOf(*context, 9)) {
      EXPECT_LT(mark->dateKey(), archive);
      EXPECT_FALSE(mark->isDone());
      EXPECT_EQ(mark->amountMilli(), 1000);
    }
    // Amounts are in thousandths, so a remainder of 0 means whole units.
    for (const auto& mark : marksOf(*context, 6)) EXPECT_EQ(mark->amountMilli() % 1000, 0);
    for (const auto& mark : marksOf(*context, 2)) {
      const int weekday = mark->date()->weekday();
      EXPECT_TRUE(weekday == 1 || weekday == 3 || weekday == 5);
    }
  }
}

TEST_F(DemoDataSetTest, StepsLinksAndUnsavedOrderingOfTheInvestingGoal) {
  const auto context = seeded(day(20250614));
  const auto investing =
      context->fetch<Goal>([](const Goal& goal) { return goal.id() == demoUUID("goal-investing"); }).at(0);
  const auto steps = investing->orderedSteps();
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_TRUE(steps[0]->doneDayKey().has_value());
  EXPECT_TRUE(steps[2]->doneDayKey().has_value());
  // One week after the seeded day: 14 June plus 7.
  EXPECT_EQ(steps[3]->plannedDayKey(), 20250621);
  EXPECT_FALSE(steps[4]->isRequired());
  const auto checkUp = context->fetch<Goal>([](const Goal& goal) { return goal.id() == demoUUID("goal-checkup"); }).at(0);
  EXPECT_EQ(checkUp->statusRaw(), "achieved");
  // The stored status and the steps must agree: an achieved goal with an open step would
  // contradict itself.
  EXPECT_TRUE(checkUp->allStepsDone());

  std::map<std::string, std::vector<std::int64_t>> links;
  for (const auto& habit : context->fetchAll<Habit>()) {
    if (habit->goalID()) {
      for (const auto& goal : context->fetchAll<Goal>()) {
        // Habits are gathered in the order fetchAll returns them, and the expected {1, 7} for
        // goal-delivery depends on it. goal-checkup is missing from the expected map because no
        // habit is linked to it.
        if (goal->id() == *habit->goalID()) links[goalKey(*goal)].push_back(habit->sortOrder());
      }
    }
  }
  const std::map<std::string, std::vector<std::int64_t>> expected = {
      {"goal-savings", {0}},   {"goal-credit-card", {8}}, {"goal-weight", {5}},  {"goal-strength", {2}},
      {"goal-delivery", {1, 7}}, {"goal-investing", {3}},  {"goal-reading", {6}},
  };
  EXPECT_EQ(links, expected);
}

TEST_F(DemoDataSetTest, SeedingTwiceGivesTheSameDataAndAnotherLanguageOnlyOtherTexts) {
  using Mark = std::tuple<std::string, std::int64_t, bool, std::int64_t>;
  // Flattens marks, goal logs and tracker logs into tuples of owner, day, done flag and amount.
  // Logs have no flag, so false fills its place. Sorting takes the fetch order out of the
  // comparison, and texts are left out so that languages can be compared.
  const auto marks = [](const ModelContext& context) {
    std::vector<Mark> out;
    for (const auto& row : context.fetchAll<Completion>()) {
      out.emplace_back(row->habitID().toString(), row->dateKey(), row->isDone(), row->amountMilli());
    }
    for (const auto& row : context.fetchAll<GoalLog>()) out.emplace_back(row->goalID().toString(), row->dateKey(), false, row->value());
    for (const auto& row : context.fetchAll<TrackerLog>()) {
      out.emplace_back(row->trackerID().toString(), row->dateKey(), false, row->valueMilli());
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto first = seeded(day(20250614));
  const auto second = seeded(day(20250614));
  EXPECT_EQ(marks(*first), marks(*second));
  // Keeps the comparison above from passing on two empty or nearly empty lists.
  EXPECT_GT(marks(*first).size(), 2000u);

  // Just three texts have an entry, so one data set shows both a translated title and the fallback
  // to the source text.
  const test::ScopedLprojFolder english(std::map<std::string, std::string>{
      {"en.lproj/demo.json", R"({"Тренировка": "Workout", "Вес": "Weight", "стаканов": "glasses"})"}});
  setAppLanguage("en");
  const auto translated = seeded(day(20250614));
  // The days and amounts must not depend on the language, or switching it would change the history
  // and not just the wording.
  EXPECT_EQ(marks(*translated), marks(*first));
  const auto habit = [](const ModelContext& context, int index) {
    // at(0) throws when the habit is missing, which fails the test instead of reading past the
    // end.
    return context.fetch<Habit>([&](const Habit& h) { return h.id() == demoUUID("habit-" + std::to_string(index)); }).at(0);
  };
  EXPECT_EQ(habit(*translated, 2)->title(), "Workout");
  EXPECT_EQ(habit(*translated, 5)->unit(), "glasses");
  EXPECT_EQ(habit(*translated, 5)->iconName(), habit(*first, 5)->iconName());
  EXPECT_EQ(habit(*translated, 0)->title(), "Записать траты за день");  // no entry: the source text
  // The language is recorded by seedDemoData itself; the gate is not called in this test.
  EXPECT_EQ(settings.get(kDemoSeedLanguage), "en");
}

}  // namespace
}  // namespace quelto
