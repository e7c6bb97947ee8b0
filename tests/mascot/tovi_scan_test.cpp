/*
 * Checks the scan that turns saved marks into trophy rows and answers with a reaction, a nod or
 * nothing. The fixture's center lives through the whole test and carries knowledge from scan to
 * scan, so the order of marks and scans matters: a store's first scan records trophies without
 * presenting them, and later marks count as news. Trophies are read either from a reopened store,
 * to see what was saved, or from the live context. The randomized tests compare this incremental
 * path after each change with a full pass that remembers nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "domain/interface_language.h"
#include "domain/stats_engine.h"
#include "mascot/mascot_test_support.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_settings.h"
#include "operations/operations_fixture.h"
#include "platform/reaction_sound.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/store_provider.h"
#include "store/trophy_record.h"
#include "support/language_test_environment.h"
#include "support/random_mark_changes.h"

namespace quelto::test {
namespace {

class ToviScanTest : public OperationsTest {
 protected:
  ToviScanTest() { center.connectReactions(scheduler, looks, sound, random); }

  void scan() { center.collectEvents(*context, services.engines().engine(*context, today, PeriodCalendar{}), false); }
  // Reads a freshly opened store, so a trophy row that the context holds but has not saved counts
  // as missing.
  bool hasTrophy(const std::string& key) const {
    return !reopen()->fetch<TrophyRecord>([&](const TrophyRecord& row) { return row.key() == key; }).empty();
  }

  const LocalDate today{2025, 6, 11};
  SequenceRandomSource random{{0}};
  ReactionSound sound;
  ToviLookCenter looks{settings, random};
  ToviCenter center{settings, clock};
};

TEST_F(ToviScanTest, SilentFirstScanThenNodThenTheDayPlan) {
  auto first = addHabit(HabitMeasure::check);
  auto second = addHabit(HabitMeasure::check);
  addRow(*first, day(20250601), true, 0);  // an earlier done mark: the first step is old news
  scan();
  EXPECT_FALSE(center.reaction());
  EXPECT_EQ(center.nodToken(), 0);
  EXPECT_TRUE(hasTrophy("_seeded"));
  EXPECT_TRUE(hasTrophy("first-step"));

  // One of the two habits is done, so the day plan is still open and the new mark earns only a
  // nod.
  addRow(*first, today, true, 0);
  scan();
  EXPECT_EQ(center.nodToken(), 1) << "nothing presentable, but a new done mark";
  EXPECT_FALSE(center.reaction());

  // The second mark completes the plan. The reaction takes the place of a nod, which is why the
  // token stays at 1.
  addRow(*second, today, true, 0);
  scan();
  ASSERT_TRUE(center.reaction());
  EXPECT_EQ(center.reaction()->event.title, "План дня выполнен");
  EXPECT_EQ(center.reaction()->scene, ToviScene::stampDiary);
  EXPECT_TRUE(hasTrophy("dayplan|20250611"));
  EXPECT_EQ(center.nodToken(), 1);
  EXPECT_EQ(dataSaved(), 0) << "the scan's saves post nothing";
}

TEST_F(ToviScanTest, AFailedScanSaveWaitsForTheNextSave) {
  auto habit = addHabit(HabitMeasure::check);
  scan();
  addRow(*habit, today, true, 0);
  failWrites(true);
  scan();
  EXPECT_EQ(dataSaved() + saveFailed(), 0);
  // The unsaved trophy rows stay pending in the context and are not rolled back; the next ordinary
  // save writes them without another scan.
  EXPECT_TRUE(context->hasChanges());
  EXPECT_FALSE(hasTrophy("dayplan|20250611"));
  failWrites(false);
  context->save();
  EXPECT_TRUE(hasTrophy("dayplan|20250611"));
  const auto firstStep =
      reopen()->fetch<TrophyRecord>([](const TrophyRecord& row) { return row.key() == "first-step"; });
  ASSERT_EQ(firstStep.size(), 1u);
  EXPECT_EQ(firstStep.front()->detail(), "Первая запись в Тови") << "the mascot's Russian name, not a Latin word";
}

TEST_F(ToviScanTest, RemovedMarkIsASetbackAndKeepsAShownMarker) {
  auto habit = addHabit(HabitMeasure::check);
  // These two days are known before the silent scan. Adding 7 June makes 5 to 7 June a run of
  // three, and that is the news the next scan presents.
  for (std::int64_t key : {20250605, 20250606}) addRow(*habit, day(key), true, 0);
  scan();
  auto third = addRow(*habit, day(20250607), true, 0);  // a 3-day streak
  scan();
  ASSERT_TRUE(center.reaction());
  EXPECT_EQ(center.reaction()->event.kind, ToviEventKind::streak);
  // A copy, because clearing the reaction below destroys the event that holds the key.
  const std::string streakKey = center.reaction()->event.key;
  center.setReaction(std::nullopt);

  context->remove(third);
  context->save();
  scan();
  EXPECT_FALSE(hasTrophy(streakKey)) << "the streak no longer holds";
  // The marker is a separate row under its own prefix. It outlives the streak row, and the same
  // run earned again finds it and stays silent.
  EXPECT_TRUE(hasTrophy("_shown|" + streakKey));
  addRow(*habit, day(20250607), true, 0);
  scan();
  EXPECT_FALSE(center.reaction()) << "the same run is not presented again";
}

// Marks saved while the window is inactive meet one scan on its return.
TEST_F(ToviScanTest, TwoMarksBeforeOneScanNodOnceAndImportantOnlyNodsForTheDayPlan) {
  auto a = addHabit(HabitMeasure::check);
  auto b = addHabit(HabitMeasure::check);
  auto c = addHabit(HabitMeasure::check);
  addRow(*a, day(20250601), true, 0);
  scan();
  addRow(*a, today, true, 0);
  addRow(*b, today, true, 0);
  scan();
  // Two new marks, one nod: the nod answers the growth since the last scan, not each mark.
  EXPECT_EQ(center.nodToken(), 1);
  EXPECT_FALSE(center.reaction());

  // The day plan is recorded, but with important reactions only it is no
  // reaction: the grown done count nods instead.
  settings.set(kToviReactionLevelKey, std::string("important"));
  addRow(*c, today, true, 0);
  scan();
  EXPECT_TRUE(hasTrophy("dayplan|20250611"));
  EXPECT_FALSE(center.reaction());
  EXPECT_EQ(center.nodToken(), 2);
}

// A habit's streak and total trophies stay when the habit is deleted: only
// a habit that still exists can make its trophies stale.
TEST_F(ToviScanTest, TrophiesOfADeletedHabitAreNeverStale) {
  auto habit = addHabit(HabitMeasure::check);
  // Ten days in a row, 1 to 10 June, reach the total of 10 and also earn a streak.
  for (std::int64_t n = 1; n <= 10; ++n) addRow(*habit, LocalDate::fromDayNumber(today.dayNumber() - n), true, 0);
  scan();
  const std::string id = habit->id().toString();
  ASSERT_TRUE(hasTrophy("total|" + id + "|10"));
  std::set<std::string> kept;
  for (const auto& row : context->fetchAll<TrophyRecord>()) {
    if (row->ownerID() == habit->id()) kept.insert(row->key());
  }
  ASSERT_GE(kept.size(), 2u) << "a streak and a total";

  // The marks go as well, so nothing in the store backs the trophies any longer; the missing habit
  // is the one reason they stay.
  for (const auto& row : context->fetch<Completion>([&](const Completion& m) { return m.habitID() == habit->id(); })) {
    context->remove(row);
  }
  context->remove(habit);
  context->save();
  scan();
  for (const std::string& key : kept) EXPECT_TRUE(hasTrophy(key)) << key;
}

TEST_F(ToviScanTest, ComebackOnceAfterMoreThanTwoDays) {
  // Counted back from 11 June: 9 June is two days away and too short, 8 June is three and greets.
  // Zero stands for no earlier opening and gives no greeting.
  const struct {
    const char* name;
    std::int64_t lastOpen;
    bool demo;
    bool greets;
  } kCases[] = {
      {"two days", 20250609, false, false},
      {"three days", 20250608, false, true},
      {"never opened", 0, false, false},
      {"demo keeps its own day", 20250608, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    settings.remove(kToviLastOpenKey.name);
    settings.remove(kToviLastOpenDemoKey.name);
    settings.set(c.demo ? kToviLastOpenDemoKey : kToviLastOpenKey, c.lastOpen);
    settings.set(kToviLastActivityKey, c.demo ? 20250611 : 0);  // ignored in demo mode
    center.setReaction(std::nullopt);
    // A greeting recorded by an earlier row would hold back the demo row, which falls on the same
    // today.
    for (const auto& row : context->fetchAll<TrophyRecord>()) context->remove(row);
    center.checkComeback(*context, today, c.demo);
    EXPECT_EQ(center.reaction().has_value(), c.greets);
    // Today is written back whether or not a greeting came, and to the key of the mode in use.
    EXPECT_EQ(settings.get(c.demo ? kToviLastOpenDemoKey : kToviLastOpenKey), 20250611);
  }
  // Once a day: the trophy of today keeps a second greeting away.
  settings.set(kToviLastOpenKey, 20250601);
  center.setReaction(std::nullopt);
  center.checkComeback(*context, today, false);
  EXPECT_FALSE(center.reaction());
}

}  // namespace
}  // namespace quelto::test

namespace quelto::test {
namespace {

// The scan rebuilds only the habits that changed; the trophies must match
// what a full pass over every habit (a fresh centre each time) records.
TEST_F(ToviScanTest, RebuildingChangedHabitsOnlyMatchesAFullPass) {
  // A second store with the same habits and marks. The fixture's center does not scan it, so its
  // trophies come from fresh centers alone.
  auto mirror = ModelContext::inMemory(StoreProvider::allModels());
  std::vector<std::shared_ptr<Habit>> habits;
  for (int i = 0; i < 3; ++i) {
    habits.push_back(addHabit(HabitMeasure::check));
    // The copy keeps the habit's id, since trophy keys contain it and could not match otherwise.
    auto copy = std::make_shared<Habit>(habits.back()->id(), habits.back()->title(), day(20250101),
                                        *habits.back()->plan().rule(day(20250101)), i, clock.now());
    mirror->insert(copy);
  }
  const auto mark = [&](int habit, std::int64_t key) {
    addRow(*habits[static_cast<std::size_t>(habit)], day(key), true, 0);
    auto row = std::make_shared<Completion>(Uuid::generate(), habits[static_cast<std::size_t>(habit)]->id(), day(key),
                                            clock.now());
    row->setIsDone(true);
    mirror->insert(row);
  };
  const auto keys = [](ModelContext& c) {
    std::set<std::string> out;
    for (const auto& row : c.fetchAll<TrophyRecord>()) out.insert(row->key());
    return out;
  };
  // The habits take turns, so a scan has to update one habit while keeping the others' events.
  // Habit 0 reaches three days in a row, 1 to 3 June, only at the fourth step.
  const std::vector<std::pair<int, std::int64_t>> steps = {
      {0, 20250601}, {0, 20250602}, {1, 20250610}, {0, 20250603}, {2, 20250611}, {1, 20250611}, {0, 20250604}};
  for (const auto& [habit, key] : steps) {
    mark(habit, key);
    scan();
    // A new center remembers nothing and has to go through the whole store; the trophies of
    // earlier steps are still in the mirror.
    ToviCenter fresh(settings, clock);
    fresh.collectEvents(*mirror, StatsEngineCache().engine(*mirror, today, PeriodCalendar{}), false);
    EXPECT_EQ(keys(*context), keys(*mirror)) << "after marking habit " << habit << " on " << key;
  }
}

}  // namespace
}  // namespace quelto::test

namespace quelto::test {
namespace {

// The scan counts only the habits whose marks changed since the last scan;
// after every change, save and rollback its tally and its streak and total
// trophies equal what a full pass over every mark gives.
TEST_F(ToviScanTest, FollowingTheMarksAnswersAsAFullPass) {
  auto tick = addHabit(HabitMeasure::check);
  auto limit = addHabit(HabitMeasure::atMost, 2000);
  auto counted = addHabit(HabitMeasure::atLeast, 2000);
  for (std::int64_t n = 1; n <= 12; ++n) addRow(*tick, LocalDate::fromDayNumber(today.dayNumber() - n), true, 0);
  // The last id belongs to no habit, so random marks can also land on an unknown one.
  const std::vector<Uuid> ids{tick->id(), limit->id(), counted->id(), Uuid::generate()};
  scan();

  // A fixed seed repeats the same changes on each run, so a failing step number can be reached
  // again. This local hides the fixture's random source.
  std::mt19937 random(20251216);
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(step);
    // True at steps 50, 147, 244 and 341: the habit turns into a limit, back, into a limit and
    // back once more.
    if (step % 97 == 50) {
      // A limit habit becomes a counted one and back: its refusals change.
      counted->setMeasureRaw(counted->measureRaw() == "atMost" ? "atLeast" : "atMost");
    } else {
      randomMarkChange(*context, ids, today, random);
    }
    scan();

    const auto habits = context->fetchAll<Habit>();
    std::vector<CompletionMark> marks;
    for (const auto& row : context->fetchAll<Completion>()) {
      if (const auto date = LocalDate::fromDayKey(row->dateKey())) {
        marks.push_back({row->habitID(), *date, row->isDone(), row->amountMilli()});
      }
    }
    ASSERT_EQ(center.lastTally(), ToviEvents::markTally(context->serial(), marks, habits));
    ASSERT_EQ(center.lastMarkTotal(), std::count_if(marks.begin(), marks.end(), [](const auto& m) { return m.isDone; }));

    std::vector<HabitPlan> plans;
    for (const auto& habit : habits) plans.push_back(habit->plan());
    // The engine is built straight from the marks, bypassing the services' engine cache, so a
    // stale cached engine would show up too.
    const StatsEngine fresh(std::move(plans), marks, PeriodCalendar{}, today);
    std::set<std::string> expected;
    for (const auto& event : ToviEvents::streakAndTotalEvents(habits, fresh, marks, true, ToviCenter::timeZone(settings))) {
      expected.insert(event.key);
    }
    std::set<std::string> stored;
    for (const auto& row : context->fetchAll<TrophyRecord>()) {
      const std::string& kind = row->kindRaw();
      // Keys with a leading underscore, such as shown markers, may outlive their streak and are
      // not among the events of a full pass.
      if ((kind == "streak" || kind == "streakRare" || kind == "total") && !row->key().starts_with("_")) {
        stored.insert(row->key());
      }
    }
    ASSERT_EQ(stored, expected);
  }
}

// The events kept from the last scan are in the language of that scan: a
// change of the interface language makes them anew.
TEST_F(ToviScanTest, AnotherInterfaceLanguageRebuildsTheKeptEvents) {
  const ScopedLanguageEnvironment environment{"ru_RU", {"ru-RU"}};
  const ScopedLprojFolder tables(std::map<std::string, std::string>{
      {"en.lproj/tovi.json", R"({"Накоплено %lld отметок": "%lld marks collected"})"}});
  setAppLanguage("ru");
  auto habit = addHabit(HabitMeasure::check);
  for (std::int64_t n = 1; n <= 10; ++n) addRow(*habit, LocalDate::fromDayNumber(today.dayNumber() - n), true, 0);
  scan();
  const std::string key = "total|" + habit->id().toString() + "|10";
  // An absent row gives an empty title, so a missing trophy fails the comparison instead of
  // reading from an empty list.
  const auto titleOf = [&] {
    const auto rows = context->fetch<TrophyRecord>([&](const TrophyRecord& row) { return row.key() == key; });
    return rows.empty() ? std::string() : rows.front()->title();
  };
  EXPECT_EQ(titleOf(), "Накоплено 10 отметок");

  setAppLanguage("en");
  // Only the trophy row goes; the habit's marks stay as they were. The scan therefore has no
  // changed habit to rebuild, and the kept event would come back under its Russian title if the
  // language change went unnoticed.
  for (const auto& row : context->fetch<TrophyRecord>([&](const TrophyRecord& r) { return r.key() == key; })) {
    context->remove(row);
  }
  context->save();
  scan();
  EXPECT_EQ(titleOf(), "10 marks collected");
}

}  // namespace
}  // namespace quelto::test

namespace quelto::test {
namespace {

// The scan looks again only at the habits it rebuilds and at the trophy
// rows changed since it last looked. Whatever befalls the rows in between
// (removed, edited, added by hand, their habit deleted and brought back, the
// changes rolled back), it must leave the rows a fresh centre's full pass
// over a copy of the same store leaves.
TEST_F(ToviScanTest, FollowingTheTrophyRowsAnswersAsAFullPass) {
  std::vector<std::shared_ptr<Habit>> habits{addHabit(HabitMeasure::check), addHabit(HabitMeasure::check),
                                             addHabit(HabitMeasure::atMost, 2000)};
  std::vector<Uuid> ids;
  for (const auto& habit : habits) ids.push_back(habit->id());
  for (std::int64_t n = 1; n <= 12; ++n) addRow(*habits[0], LocalDate::fromDayNumber(today.dayNumber() - n), true, 0);
  for (std::int64_t n = 1; n <= 4; ++n) addRow(*habits[1], LocalDate::fromDayNumber(today.dayNumber() - n), true, 0);
  scan();

  std::mt19937 random(20251217);
  // n must not be zero. Taking the remainder of raw mt19937 output, which the standard fixes
  // exactly, gives the same picks with every library, unlike a distribution.
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const auto someRow = [&]() -> std::shared_ptr<TrophyRecord> {
    const auto rows = context->fetchAll<TrophyRecord>();
    return rows.empty() ? nullptr : rows[pick(rows.size())];
  };
  // Another row's key, or one a habit's events may have, or may no longer.
  const auto someKey = [&]() -> std::string {
    const std::string id = ids[pick(ids.size())].toString();
    switch (pick(5)) {
      case 0: {
        const auto row = someRow();
        return row ? row->key() : "first-step";
      }
      // Subtracting 0 to 11 from 20250611 gives keys from 20250611 down to 20250600; the lowest
      // names no real day.
      case 1: return "streak|" + id + "|day|3|" + std::to_string(today.dayKey() - pick(12));
      case 2: return "total|" + id + "|10";
      case 3: return std::string(TrophyRecord::kShownPrefix) + "streak|" + id + "|day|3|" + std::to_string(today.dayKey());
      default: return "first-step";
    }
  };
  const std::string kinds[] = {"streak", "streakRare", "total", "milestone"};
  // Index of the habit now missing from the store; at most one is missing at a time.
  std::optional<std::size_t> deleted;

  const struct {
    const char* name;
    std::function<void()> apply;
  } kChanges[] = {
      {"a mark", [&] { randomMarkChange(*context, ids, today, random); }},
      {"a row removed", [&] { if (auto row = someRow()) context->remove(row); }},
      {"a row's key", [&] { if (auto row = someRow()) row->setKey(someKey()); }},
      {"a row's kind", [&] { if (auto row = someRow()) row->setKindRaw(kinds[pick(std::size(kinds))]); }},
      {"a row's owner",
       [&] {
         if (auto row = someRow()) row->setOwnerID(pick(4) == 0 ? std::nullopt : std::optional(ids[pick(ids.size())]));
       }},
      {"a row added",
       [&] {
         context->insert(std::make_shared<TrophyRecord>(TrophyRecordFields{
             .key = someKey(), .kindRaw = kinds[pick(std::size(kinds))], .ownerID = ids[pick(ids.size())]}));
       }},
      {"a habit deleted or brought back",
       [&] {
         if (deleted) {
           // Brought back as a new object made from the fields of the removed one, so the id, and
           // with it the old trophy keys, fit again.
           habits[*deleted] = std::make_shared<Habit>(habits[*deleted]->fields());
           context->insert(habits[*deleted]);
           deleted.reset();
         } else {
           deleted = pick(habits.size());
           context->remove(habits[*deleted]);
         }
         context->save();
       }},
      {"changes rolled back",
       [&] {
         // Saving first confines the rollback to the two edits that follow.
         context->save();
         if (auto row = someRow()) row->setKey(someKey());
         randomMarkChange(*context, ids, today, random);
         context->rollback();
       }},
  };
  // Rows become sorted text because the two stores may return them in different order. A list
  // rather than a set keeps duplicates, so a row stored twice on one side only is noticed. The
  // earned time can be compared because both centers use the same manual clock.
  const auto rowsOf = [](const ModelContext& store) {
    std::vector<std::string> rows;
    for (const auto& row : store.fetchAll<TrophyRecord>()) {
      rows.push_back(row->key() + " " + row->kindRaw() + " " + (row->ownerID() ? row->ownerID()->toString() : "-") +
                     " " + std::to_string(row->number()) + " " + row->unitRaw() + " " +
                     std::to_string(row->runStartKey()) + " " + std::to_string(row->dayKey()) + " " + row->title() +
                     " " + row->detail() + " " + std::to_string(row->earnedAt().seconds));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  };
  for (int step = 0; step < 300; ++step) {
    const auto& change = kChanges[pick(std::size(kChanges))];
    SCOPED_TRACE(std::to_string(step) + ": " + change.name);
    change.apply();

    // Copied after the change and before the scan, so both centers start from the same rows.
    auto copy = ModelContext::inMemory(StoreProvider::allModels());
    for (const auto& row : context->fetchAll<Habit>()) copy->insert(std::make_shared<Habit>(row->fields()));
    for (const auto& row : context->fetchAll<Completion>()) copy->insert(std::make_shared<Completion>(row->fields()));
    for (const auto& row : context->fetchAll<TrophyRecord>()) {
      copy->insert(std::make_shared<TrophyRecord>(row->fields()));
    }
    scan();
    ToviCenter fresh(settings, clock);
    fresh.collectEvents(*copy, StatsEngineCache().engine(*copy, today, PeriodCalendar{}), false);
    ASSERT_EQ(rowsOf(*context), rowsOf(*copy));
  }
}

}  // namespace
}  // namespace quelto::test
