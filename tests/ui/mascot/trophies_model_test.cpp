/*
 * Checks how trophy records and habit marks turn into the trophies page: its header, its two lists
 * and its streak rows. The fixture's tests insert rows into an in-memory store and evaluate them
 * through a cached engine, with today held at 11 June 2025 so that dates and streak texts come out
 * exact. One of them builds the real page and counts how often it asks for an engine. The last
 * test works without the fixture, on a store in a temporary folder: it makes 300 changes and
 * compares reports kept between steps with ones computed afresh.
 */
#include "ui/mascot/trophies_model.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "domain/schedule_rule.h"
#include "domain/stats_engine.h"
#include "domain/streaks.h"
#include "operations/save_path.h"
#include "operations/stats_engine_cache.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "store/trophy_record.h"
#include "support/files.h"
#include "support/language_test_environment.h"
#include "support/random_mark_changes.h"
#include "ui/mascot/trophies_view.h"
#include "ui/qt_app.h"

namespace quelto::test {
namespace {

// Reads a Russian string table from the source tree, so the expected texts are checked against the
// real wording and not a copy of it. A file that cannot be opened gives an empty string and no
// error here.
std::string shipped(const char* name) {
  std::ifstream in(std::filesystem::path(QUELTO_SOURCE_DIR) / "resources/lproj/ru.lproj" / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The helpers insert without saving, and model() reads from the same context. Members are built in
// the order declared: the string tables come before the language environment, and the context
// before the engine cache, which is therefore destroyed first.
class TrophiesModelTest : public testing::Test {
 protected:
  // Habits start on 1 May 2025, before the June days that the tests mark, so those marks fall
  // inside the habit's plan.
  std::shared_ptr<Habit> addHabit(std::string title, std::int64_t sortOrder) {
    ScheduleRule rule;
    rule.effectiveFrom = LocalDate(2025, 5, 1);
    auto habit = std::make_shared<Habit>(Uuid::generate(), std::move(title), LocalDate(2025, 5, 1), rule, sortOrder,
                                         Instant(1e8));
    context_->insert(habit);
    return habit;
  }
  // The first key is a yyyymmdd number and must name a real day. Later days are stepped by day
  // number and so cross month ends: 20250530 with 3 days marks 30 May, 31 May and 1 June.
  void markDays(const Habit& habit, std::int64_t firstKey, int days) {
    const LocalDate first = *LocalDate::fromDayKey(firstKey);
    for (int d = 0; d < days; ++d) {
      auto mark = std::make_shared<Completion>(Uuid::generate(), habit.id(),
                                               LocalDate::fromDayNumber(first.dayNumber() + d), Instant(1e8));
      mark->setIsDone(true);
      context_->insert(mark);
    }
  }
  void addRecord(std::string key, std::string kind, std::int64_t dayKey, std::string title = "Событие") {
    auto record = std::make_shared<TrophyRecord>(Instant(1e8));
    record->setKey(std::move(key));
    record->setKindRaw(std::move(kind));
    // The key goes in as a raw number, so a test can store a day that does not exist, such as
    // 20251399.
    record->setDayKey(dayKey);
    record->setTitle(std::move(title));
    context_->insert(record);
  }
  // As the page evaluates: over the engine the window's engines hold.
  TrophiesModel model() { return trophiesModel(*context_, engines_.engine(*context_, today_, PeriodCalendar(1))); }

  ScopedLprojFolder tables_{{{"ru.lproj/tovi_views.json", shipped("tovi_views.json")},
                             {"ru.lproj/goals.json", shipped("goals.json")}}};
  ScopedLanguageEnvironment language_{"ru_RU", {"ru"}};
  std::unique_ptr<ModelContext> context_ = ModelContext::inMemory(StoreProvider::allModels());
  StatsEngineCache engines_;
  const LocalDate today_{2025, 6, 11};
};

TEST_F(TrophiesModelTest, EmptyStore) {
  const TrophiesModel m = model();
  EXPECT_EQ(m.headerTitle, "Трофеев пока нет");
  EXPECT_EQ(m.headerEmotion, ToviEmotion::neutral);
  EXPECT_FALSE(m.headerGlowing);
  EXPECT_TRUE(m.showsFirstTrophyNote);
  EXPECT_TRUE(m.streaks.empty());
  EXPECT_TRUE(m.history.empty());
}

// The kind picks the list: a streak or milestone goes to the trophies, a finished plan or an
// unknown kind to the history. A key that begins with an underscore hides the record whatever its
// kind.
TEST_F(TrophiesModelTest, WhereARecordGoes) {
  const struct {
    const char* name;
    const char* key;
    const char* kind;
    std::int64_t dayKey;
    const char* list;  // "trophies", "history" or "none"
    const char* symbol;
    const char* day;
  } kCases[] = {
      {"a streak is a trophy", "streak|a", "streak", 20250605, "trophies", "flame.fill", "5 июня"},
      {"a plan done is history", "plan|a", "planDone", 20250605, "history", "book.closed.fill", "5 июня"},
      {"an unknown kind goes to history", "odd", "oddKind", 20250604, "history", "checkmark", "4 июня"},
      {"a marker is hidden", "_shown|streak|a", "streak", 20250605, "none", "", ""},
      {"the first-scan marker is hidden", "_seeded", "planDone", 20250605, "none", "", ""},
      {"an invalid day shows 1 January 1970", "m", "milestone", 20251399, "trophies", "flag.fill", "1 января"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new store, since a record left from the case before would add to the sizes
    // checked below.
    context_ = ModelContext::inMemory(StoreProvider::allModels());
    addRecord(c.key, c.kind, c.dayKey);
    const TrophiesModel m = model();
    const std::string list = c.list;
    // These sizes are asserted, not just expected, because the first row of one list is indexed
    // right after.
    ASSERT_EQ(m.trophies.size(), list == "trophies" ? 1u : 0u);
    ASSERT_EQ(m.history.size(), list == "history" ? 1u : 0u);
    if (list == "none") continue;
    const TrophyRecordRow& row = list == "trophies" ? m.trophies[0] : m.history[0];
    EXPECT_EQ(row.symbol, c.symbol);
    EXPECT_EQ(row.trophy, list == "trophies");
    EXPECT_EQ(row.day, c.day);
    EXPECT_EQ(m.showsFirstTrophyNote, list != "trophies");
  }
}

TEST_F(TrophiesModelTest, HistoryKeepsTheLatestForty) {
  for (int i = 0; i < 50; ++i) {
    // 3 and 50 share no factor, so i * 3 % 50 gives each offset from 0 to 49 once but out of
    // order: 0, 3, 6 up to 48, then 1, 4. Insertion order therefore cannot pass for sorting by
    // day.
    const LocalDate day = LocalDate::fromDayNumber(LocalDate(2025, 1, 1).dayNumber() + i * 3 % 50);
    addRecord("plan|" + std::to_string(i), "comeback", day.dayKey());
  }
  const TrophiesModel m = model();
  ASSERT_EQ(m.history.size(), kTrophyHistoryLimit);
  // Days 0…49 after New Year each once: the 40 shown are the latest.
  EXPECT_EQ(m.history.front().day, "19 февраля");
  // The fortieth row counted back from offset 49 has offset 10, and ten days after 1 January is 11
  // January.
  EXPECT_EQ(m.history.back().day, "11 января");
}

// Five habits give three rows, since a habit needs a streak, past or running, to get one. The rows
// follow the sort order, here 0, 1 and 4.
TEST_F(TrophiesModelTest, StreakRows) {
  auto broken = addHabit("Зарядка", 0);
  markDays(*broken, 20250601, 5);  // best 5, broken since 6 June
  auto archived = addHabit("Чтение", 1);
  markDays(*archived, 20250601, 3);
  archived->setArchivedFromKey(20250610);
  addHabit("Бег", 2);  // never a streak
  auto leap = addHabit("Йога", 3);
  auto odd = std::make_shared<Completion>(Uuid::generate(), leap->id(), LocalDate(2025, 2, 28), Instant(1e8));
  // The constructor takes a LocalDate, so the impossible day has to be set afterwards as a raw
  // key. A done mark on such a day makes no streak, which keeps this habit out of the rows.
  odd->setDateKey(20250229);  // no such day in 2025
  odd->setIsDone(true);
  context_->insert(odd);
  auto running = addHabit("Вода", 4);
  markDays(*running, 20250609, 3);  // 9, 10 and today

  const TrophiesModel m = model();
  ASSERT_EQ(m.streaks.size(), 3u);
  EXPECT_EQ(m.streaks[0].title, "Зарядка");
  EXPECT_FALSE(m.streaks[0].flameLit);
  EXPECT_EQ(m.streaks[0].currentText, "Сейчас: серии нет");
  EXPECT_EQ(m.streaks[0].bestText, "Рекорд: 5 дней подряд");
  EXPECT_EQ(m.streaks[1].title, "Чтение") << "archived habits keep their row";
  EXPECT_EQ(m.streaks[2].title, "Вода");
  EXPECT_TRUE(m.streaks[2].flameLit);
  EXPECT_EQ(m.streaks[2].currentText, "Сейчас: 3 дня подряд");
}

TEST_F(TrophiesModelTest, TrophyCountPlurals) {
  // Russian chooses the noun by the last digits: 1 and 21 take the singular, 2 the form for a few,
  // 5 and 11 the form for many. 11 is listed because it ends in 1 yet does not follow it.
  const struct {
    int count;
    const char* title;
  } kCounts[] = {{1, "1 трофей"}, {2, "2 трофея"}, {5, "5 трофеев"}, {11, "11 трофеев"}, {21, "21 трофей"}};
  for (const auto& c : kCounts) {
    SCOPED_TRACE(c.count);
    context_ = ModelContext::inMemory(StoreProvider::allModels());
    for (int i = 0; i < c.count; ++i) addRecord("total|" + std::to_string(i), "total", 20250601);
    const TrophiesModel m = model();
    EXPECT_EQ(m.headerTitle, c.title);
    EXPECT_EQ(m.headerEmotion, ToviEmotion::proud);
    EXPECT_TRUE(m.headerGlowing);
  }
}

// The page reads the window's engine, and only while it is on screen: a
// save while it is hidden waits until it shows.
TEST_F(TrophiesModelTest, ThePageAsksForTheEngineOnlyWhileShown) {
  ensureQApplication();
  // Declared before the page, which is handed its address, so that it is destroyed after the page.
  NotificationCenter notifications;
  int asked = 0;
  TrophiesView page(
      *context_,
      [&] {
        ++asked;
        return engines_.engine(*context_, today_, PeriodCalendar(1));
      },
      &notifications);
  // Building the page asks once even though it is not on screen, so the counts below start from 1.
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(page.model().streaks.empty());

  markDays(*addHabit("Вода", 0), 20250609, 3);
  context_->save();
  notifications.post(std::string(kProgressDataSaved));
  EXPECT_EQ(asked, 1) << "hidden: nothing evaluated";
  // Showing the page catches up on the save it skipped: one more request, and the streak of 9, 10
  // and 11 June appears.
  page.show();
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(page.model().streaks.size(), 1u);
  EXPECT_EQ(page.model().streaks[0].currentText, "Сейчас: 3 дня подряд");
  // On screen the same notice brings a request at once, even though nothing in the store has
  // changed since the last one.
  notifications.post(std::string(kProgressDataSaved));
  EXPECT_EQ(asked, 3);
}

// The page reports again only the habits whose marks or plan changed; after
// every change, save, rollback, plan change and new day its reports equal
// fresh ones over every mark.
TEST(TrophyStreakReportsTest, KeptReportsAnswerAsFreshOnes) {
  // Declared before the context that opens a store inside it, so the folder is still there when
  // the context is destroyed.
  TempFolder folder;
  auto context = ModelContext::open({{folder.path() / "main.store", StoreProvider::allModels()}});
  LocalDate today(2025, 6, 11);
  std::vector<Uuid> ids;
  for (int i = 0; i < 3; ++i) {
    ScheduleRule rule;
    rule.effectiveFrom = LocalDate(2025, 5, 1);
    // The three habits cover different ways of counting: one plain, one measured as "atMost", and
    // this one weekly with a target of two.
    if (i == 2) {
      rule.cadence = Cadence::weekly;
      rule.weeklyTarget = 2;
    }
    auto habit = std::make_shared<Habit>(Uuid::generate(), "Привычка", LocalDate(2025, 5, 1), rule, i, Instant(1e8));
    if (i == 1) habit->setMeasureRaw("atMost");
    context->insert(habit);
    ids.push_back(habit->id());
  }
  context->save();
  ids.push_back(Uuid::generate());  // marks of a habit that does not exist

  StatsEngineCache engines;
  // Lives through the whole loop, because carrying reports over from one step to the next is what
  // is being tested.
  TrophyStreakReports kept;
  std::mt19937 random(20251216);
  for (int step = 0; step < 300; ++step) {
    SCOPED_TRACE(step);
    // Over 300 steps the day moves on five times, first at step 30, and the measure flips six
    // times, first at step 20. No step meets both conditions, so the other 289 make a random mark
    // change.
    if (step % 61 == 30) {
      today = LocalDate::fromDayNumber(today.dayNumber() + 1);
    } else if (step % 47 == 20) {
      const auto habit = context->fetchAll<Habit>()[1];
      habit->setMeasureRaw(habit->measureRaw() == "atMost" ? "atLeast" : "atMost");
    } else {
      randomMarkChange(*context, ids, today, random);
    }
    auto rows = context->fetchAll<Habit>();
    // The reports are compared by index further down, so the habits are put into one settled order
    // instead of relying on the order of the fetch.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
    std::vector<TrophyHabit> habits;
    std::vector<HabitPlan> plans;
    for (const auto& row : rows) {
      habits.push_back({row->id(), row->title(), row->plan()});
      plans.push_back(row->plan());
    }
    std::vector<CompletionMark> marks;
    for (const auto& row : context->fetchAll<Completion>()) {
      // A mark whose key is not a real day has no LocalDate and is left out of the fresh engine.
      if (const auto date = LocalDate::fromDayKey(row->dateKey())) {
        marks.push_back({row->habitID(), *date, row->isDone(), row->amountMilli()});
      }
    }
    // The side to compare with is rebuilt from all usable marks on each step and carries nothing
    // over. The plans are moved away here, so the final check takes them from habits, which holds
    // its own.
    const StatsEngine fresh(std::move(plans), marks, PeriodCalendar(1), today);
    const auto reports = kept.reports(*context, habits, engines.engine(*context, today, PeriodCalendar(1)));
    ASSERT_EQ(reports.size(), habits.size());
    for (std::size_t i = 0; i < habits.size(); ++i) ASSERT_EQ(reports[i], Streaks::report(habits[i].plan, fresh)) << i;
  }
}

}  // namespace
}  // namespace quelto::test
