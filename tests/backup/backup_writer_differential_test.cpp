// The backup writer against the former streaming writer, which stays as the
// plain statement of the written form: random stores (marks of every kind,
// texts that need escaping or repair, extreme numbers and moments) and
// documents with days no store holds must give the same bytes.
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "backup/backup_fixture.h"
#include "backup/backup_maker.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"
#include "support/stream_backup_writer.h"

namespace quelto::test {
namespace {

// Draws values from one seeded engine, so the order of the calls decides what a seed gives: adding
// or moving a draw changes the values after it. The standard distributions may also give other
// numbers with another standard library.
class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}

  // Gives 0 to n - 1. n must be at least 1, because the distribution needs a lower bound that is
  // not above the upper one.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  // below(100) gives 0 to 99, so chance(40) is true for 40 of 100 values.
  bool chance(int percent) { return below(100) < percent; }

  std::int64_t integer() {
    static constexpr std::int64_t kEdges[] = {0, 1, -1, 9, 10, 250, 1500, -500, 999'999'999,
                                              std::numeric_limits<std::int64_t>::max(),
                                              std::numeric_limits<std::int64_t>::min()};
    // Edge values are drawn often because the wide range below would hardly ever hit them. The
    // smallest 64-bit number matters most: it has no positive counterpart, so code that negates
    // before writing digits would fail on it.
    if (chance(40)) return kEdges[below(static_cast<int>(std::size(kEdges)))];
    return std::uniform_int_distribution<std::int64_t>(-1'000'000'000'000, 1'000'000'000'000)(engine_);
  }

  // Plain text, text to escape, and bytes that are not UTF-8.
  std::string text() {
    static constexpr const char* kPieces[] = {"a",  "Привычка", " ",         "\"",           "\\",
                                              "/",  "\n",       "\t",        "\x01",         "\x7f",
                                              "\xff", "\xC3",   "\xED\xA0\x80", "\xF0\x9F\x98\x80", "\xF4\x90\x80\x80",
                                              "\r\b\f", "1.5",  "Ё"};
    std::string text;
    // Joins 0 to 4 pieces, so empty text occurs too. Pieces meet without regard to each other, and
    // a cut-off byte sequence can stand before ordinary text or at the end.
    for (int n = below(5); n > 0; --n) text += kPieces[below(static_cast<int>(std::size(kPieces)))];
    return text;
  }

  // Whole and fractional seconds, before 1970, and beyond what the form holds.
  Instant moment() {
    static constexpr double kEdges[] = {0, -0.5, 1e12, -1e12, 253402300799.0, -62167219200.0,
                                        std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity()};
    // NaN does not equal itself, so the tests have to compare written bytes and not moments.
    if (chance(15)) return Instant(kEdges[below(static_cast<int>(std::size(kEdges)))]);
    return Instant(std::uniform_real_distribution<double>(-3e9, 3e9)(engine_));
  }

  // Mostly real days; some keys that name no day.
  std::int64_t dayKey() {
    static constexpr std::int64_t kOdd[] = {0, 20230229, 20241301, 18991231, 99991231, 19000101, 20240229, -5};
    if (chance(10)) return kOdd[below(static_cast<int>(std::size(kOdd)))];
    return 19000101 + below(8099) * 10000 + (1 + below(12)) * 100 + 1 + below(28);
  }

  // Mostly picks a known id, so that rows refer to each other; otherwise, or with none known, the
  // id belongs to no row. New ids do not come from engine_, so a repeated seed does not repeat
  // them.
  Uuid uuid(const std::vector<Uuid>& known) {
    if (!known.empty() && chance(80)) return known[static_cast<std::size_t>(below(static_cast<int>(known.size())))];
    return Uuid::generate();
  }

 private:
  std::mt19937_64 engine_;
};

// Fills habits before marks and goals before logs, since the later rows draw from the ids
// collected so far. Any of the groups can come out empty.
void fillRandomStore(ModelContext& context, Random& random) {
  std::vector<Uuid> habits;
  // The count is drawn once, at the start of the loop: 0 to 5 habits.
  for (int i = random.below(6); i > 0; --i) {
    HabitFields h;
    h.id = Uuid::generate();
    h.title = random.text();
    h.details = random.text();
    h.category = random.text();
    h.startKey = random.dayKey();
    h.archivedFromKey = random.chance(30) ? std::optional(random.dayKey()) : std::nullopt;
    h.sortOrder = random.integer();
    h.reminderMinutes = random.integer();
    h.createdAt = random.moment();
    h.measureRaw = random.chance(50) ? "atLeast" : random.text();
    h.unit = random.text();
    h.stepMilli = random.integer();
    h.timed = random.chance(50);
    h.healthMetricRaw = random.chance(30) ? "steps" : "";
    if (random.chance(40)) {
      h.placeName = random.text();
      // Sevenths and the reciprocals below have mostly no short decimal form, and the radius goes
      // down to 1e-7, where a writer may turn to an exponent. This tests how fractions are
      // written, not real places.
      h.placeLatitude = random.chance(50) ? 0.1 + random.below(1000) / 7.0 : 0;
      h.placeLongitude = -1.0 / (1 + random.below(100));
      h.placeRadius = 1e-7 * random.below(1'000'000);
    }
    habits.push_back(h.id);
    context.insert(std::make_shared<Habit>(h));
  }
  for (int i = random.below(400); i > 0; --i) {
    // The braces matter: they fix the order of the draws from left to right, which plain function
    // arguments would not.
    context.insert(std::make_shared<Completion>(CompletionFields{
        Uuid::generate(), random.uuid(habits), random.dayKey(), random.chance(70), random.moment(),
        random.chance(50) ? random.integer() : 0, random.chance(10) ? "health" : ""}));
  }
  for (int i = random.below(4); i > 0; --i) {
    context.insert(std::make_shared<DayNote>(DayNoteFields{random.dayKey(), random.text(), random.moment()}));
  }
  std::vector<Uuid> goals;
  for (int i = random.below(4); i > 0; --i) {
    GoalFields g;
    g.id = Uuid::generate();
    g.title = random.text();
    g.notes = random.text();
    g.reward = random.text();
    // Lengths run from 0 to 39, so a form that writes bytes in groups meets whole and partial
    // ones.
    if (random.chance(50)) g.imageData = Bytes(static_cast<std::size_t>(random.below(40)), 0xFB);
    g.deadlineKey = random.chance(50) ? std::optional(random.dayKey()) : std::nullopt;
    g.createdAt = random.moment();
    g.achievedAt = random.chance(50) ? std::optional(random.moment()) : std::nullopt;
    g.targetMinor = random.integer();
    g.pinnedOrder = random.chance(50) ? std::optional(random.integer()) : std::nullopt;
    goals.push_back(g.id);
    context.insert(std::make_shared<Goal>(g));
  }
  for (int i = random.below(60); i > 0; --i) {
    context.insert(std::make_shared<GoalLog>(GoalLogFields{Uuid::generate(), random.uuid(goals), random.dayKey(),
                                                           random.integer(), random.text(), random.moment(),
                                                           random.chance(10) ? "health" : "", std::nullopt}));
  }
  for (int i = random.below(3); i > 0; --i) {
    GoalTrackerFields t;
    t.id = Uuid::generate();
    t.goalID = random.uuid(goals);
    t.title = random.text();
    t.lowMilli = random.integer();
    context.insert(std::make_shared<GoalTracker>(t));
    // Each tracker gets one log with its own id, so these logs have their tracker in the store,
    // unlike the marks and goal logs.
    context.insert(std::make_shared<TrackerLog>(
        TrackerLogFields{Uuid::generate(), t.id, random.dayKey(), random.integer(), random.text(), random.moment()}));
  }
  if (random.chance(50)) {
    TrophyRecordFields t;
    t.key = random.text();
    t.title = random.text();
    // Drawn as a plain number and not with dayKey(), so the trophy's days are mostly no days at
    // all.
    t.dayKey = random.integer();
    t.runStartKey = random.integer();
    context.insert(std::make_shared<TrophyRecord>(t));
  }
}

TEST(BackupWriterDifferentialTest, RandomStoresGiveTheFormerWritersBytes) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    auto store = ModelContext::inMemory(StoreProvider::allModels());
    // Seeds 10, 20 and so on up to 60 add the fixed full store, which covers kinds of rows the
    // random filling leaves out.
    if (seed % 10 == 0) fillFullStore(*store);
    fillRandomStore(*store, random);
    // Drawn once and passed to each call below, as the moment is part of the written bytes.
    const Instant now = random.moment();
    const std::string former = encodeBackupByStreamWriter(makeBackupFile(*store, now));
    // Two paths are held against the former bytes: from the store straight to data, and through a
    // BackupFile and the encoder.
    EXPECT_EQ(makeBackupData(*store, now), former);
    EXPECT_EQ(makeBackupEncoder().encode(makeBackupFile(*store, now)), former);
  }
}

TEST(BackupWriterDifferentialTest, MarksOfDaysNoStoreHoldsAndListsElsewhereAreWrittenAlike) {
  BackupFile file;
  file.app = "Квелто";
  file.version = 6;
  const Uuid habit = Uuid::generate();
  // Years with five digits, below zero, zero, and the last with four digits.
  for (const LocalDate day : {LocalDate(12345, 6, 7), LocalDate(-44, 3, 15), LocalDate(0, 1, 1), LocalDate(9999, 12, 31)}) {
    // One mark leaves both optional members out and the next gives both, so each day is written in
    // either shape.
    file.completions.push_back({std::nullopt, Uuid::generate(), habit, day, Instant(-1.5), std::nullopt});
    file.completions.push_back({false, Uuid::generate(), habit, day, Instant(1e15), 7});
  }
  file.goalLogs.push_back({Uuid::generate(), habit, LocalDate(10000, 1, 1), 5, "/", Instant(0)});
  EXPECT_EQ(makeBackupEncoder().encode(file), encodeBackupByStreamWriter(file));
  // The same document without marks, so that an empty list is compared too while the goal log
  // stays.
  file.completions.clear();
  EXPECT_EQ(makeBackupEncoder().encode(file), encodeBackupByStreamWriter(file));
}

}  // namespace
}  // namespace quelto::test
