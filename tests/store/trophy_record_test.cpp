/*
 * Checks what a trophy record takes from an event, what its shown marker keeps, and how an award
 * is read back from the record. The setters are used to plant values that no valid event would
 * give, so the tests can pin each fallback. Markers replace bad fields with neutral values, while
 * awards turn to the parts of the streak key.
 */
#include "store/trophy_record.h"

#include <gtest/gtest.h>

#include "domain/local_date.h"
#include "domain/tovi_event.h"

namespace quelto {
namespace {

const Uuid kHabit = *Uuid::parse("8E1F0C2A-1B3C-4D5E-8F90-A1B2C3D4E5F6");
// The parts are the owner, the unit, the number and the first day of the run as yyyymmdd. The id
// must stay the same as kHabit, which the expected awards name.
const std::string kStreakKey = "streak|8E1F0C2A-1B3C-4D5E-8F90-A1B2C3D4E5F6|day|10|20240301";

TEST(TrophyRecordTest, RecordOfAnEventAndItsShownMarker) {
  // Owner, unit, number and run start stay unset, and the record must show them as nullopt, "", 0
  // and 0.
  ToviEvent bare;
  bare.key = "plan|x";
  bare.kind = ToviEventKind::planDone;
  bare.title = "План";
  bare.date = LocalDate(2025, 1, 2);
  const TrophyRecord plain(bare, Instant(5));
  EXPECT_EQ(plain.ownerID(), std::nullopt);
  EXPECT_EQ(plain.unitRaw(), "");
  EXPECT_EQ(plain.number(), 0);
  EXPECT_EQ(plain.runStartKey(), 0);
  EXPECT_EQ(plain.kindRaw(), "planDone");
  // 2025 * 10000 + 1 * 100 + 2 = 20250102.
  EXPECT_EQ(plain.dayKey(), 20250102);
  EXPECT_EQ(plain.earnedAt(), Instant(5));

  ToviEvent full = bare;
  full.ownerID = kHabit;
  full.unit = PeriodKind::week;
  full.number = 7;
  full.runStart = LocalDate(2024, 12, 2);
  full.detail = "подробно";
  const TrophyRecord record(full, Instant(6));
  const auto marker = record.makeShownMarker(Instant(9));
  EXPECT_EQ(marker->key(), "_shown|plan|x");
  EXPECT_EQ(marker->kindRaw(), "planDone");
  // The event had both a title and a detail; the marker drops them and keeps only the identifying
  // fields.
  EXPECT_EQ(marker->title(), "");
  EXPECT_EQ(marker->detail(), "");
  EXPECT_EQ(marker->dayKey(), 20250102);
  EXPECT_EQ(marker->ownerID(), kHabit);
  EXPECT_EQ(marker->unitRaw(), "week");
  EXPECT_EQ(marker->number(), 7);
  EXPECT_EQ(marker->runStartKey(), 20241202);
  EXPECT_EQ(marker->earnedAt(), Instant(9));
  EXPECT_TRUE(marker->isDetached());
}

TEST(TrophyRecordTest, ShownMarkerOfDamagedFields) {
  TrophyRecord record(Instant(0));
  record.setKey("k");
  // Raw names are matched by case: "PlanDone" is not "planDone", so the kind falls back to
  // regularMark, and "Week" below becomes an empty unit.
  record.setKindRaw("PlanDone");
  record.setDayKey(0);
  record.setUnitRaw("Week");
  record.setNumber(0);
  // 30 February is no date, so the marker gets 0; the day key, which is 0 here, becomes 1 January
  // 1970 instead.
  record.setRunStartKey(20250230);
  const auto marker = record.makeShownMarker(Instant(1));
  EXPECT_EQ(marker->kindRaw(), "regularMark");
  EXPECT_EQ(marker->dayKey(), 19700101);
  EXPECT_EQ(marker->unitRaw(), "");
  EXPECT_EQ(marker->number(), 0);
  EXPECT_EQ(marker->runStartKey(), 0);
}

TEST(TrophyRecordTest, Award) {
  // Differs from kHabit, so the row where stored fields win shows which source the owner came
  // from.
  const Uuid owner = Uuid::generate();
  const struct {
    const char* name;
    std::string key;
    // A missing, impossible or too early day becomes the run start: 20240201 lies before 1 March
    // 2024, so the award is dated 1 March.
    std::int64_t dayKey;
    std::optional<Uuid> ownerID;
    std::string unitRaw;
    std::int64_t number;
    std::int64_t runStartKey;
    // Empty when the key is no streak key, even if every other field is well formed, as in the
    // first row.
    std::optional<Streaks::Award> expected;
  } kCases[] = {
      {"not a streak key", "plan|x", 20250101, kHabit, "day", 10, 20240301, std::nullopt},
      {"day 0 hits on the key's run start", kStreakKey, 0, std::nullopt, "", 0, 0,
       Streaks::Award{kHabit, PeriodKind::day, 10, LocalDate(2024, 3, 1), LocalDate(2024, 3, 1)}},
      {"day before the run start", kStreakKey, 20240201, std::nullopt, "", 0, 0,
       Streaks::Award{kHabit, PeriodKind::day, 10, LocalDate(2024, 3, 1), LocalDate(2024, 3, 1)}},
      {"stored fields win", "_shown|" + kStreakKey, 20240310, owner, "month", 3, 20240305,
       Streaks::Award{owner, PeriodKind::month, 3, LocalDate(2024, 3, 5), LocalDate(2024, 3, 10)}},
      {"damaged fields fall back", kStreakKey, 20240399, std::nullopt, "Month", -4, INT64_MAX,
       Streaks::Award{kHabit, PeriodKind::day, 10, LocalDate(2024, 3, 1), LocalDate(2024, 3, 1)}},
      {"lowest day key", kStreakKey, INT64_MIN, std::nullopt, "", INT64_MIN, INT64_MIN,
       Streaks::Award{kHabit, PeriodKind::day, 10, LocalDate(2024, 3, 1), LocalDate(2024, 3, 1)}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TrophyRecord record(Instant(0));
    record.setKey(c.key);
    record.setDayKey(c.dayKey);
    record.setOwnerID(c.ownerID);
    record.setUnitRaw(c.unitRaw);
    record.setNumber(c.number);
    record.setRunStartKey(c.runStartKey);
    EXPECT_EQ(record.award(), c.expected);
  }
}

}  // namespace
}  // namespace quelto
