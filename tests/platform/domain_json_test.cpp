/*
 * Checks how dates, date ranges, schedule rules and enumerations are written to JSON and read
 * back. Valid values are compared after a round trip or with fixed JSON. Invalid ones go through
 * decodingError(), which turns the exception into text, so that tables can list the exact message
 * or just require some failure. Throughout, a failed conversion must surface as a DecodingError,
 * even where the JSON library found the fault.
 */
#include "platform/domain_json.h"

#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "support/domain_printers.h"

namespace quelto {
namespace {

using nlohmann::json;

LocalDate day(std::int64_t y, std::int64_t m, std::int64_t d) { return LocalDate(y, m, d); }

// The message of the DecodingError that decoding `text` as T throws, or
// "no error".
template <typename T>
std::string decodingError(const std::string& text) {
  // The decoded value is dropped, since only the exception matters. Nothing but DecodingError is
  // caught: a library exception that reached this point unconverted would escape and fail the
  // test, as would a text that is not JSON at all.
  try {
    json::parse(text).get<T>();
    return "no error";
  } catch (const DecodingError& e) {
    return e.what();
  }
}

TEST(DomainJsonTest, LocalDate) {
  EXPECT_EQ(json(day(2024, 3, 5)).dump(), "\"2024-03-05\"");
  EXPECT_EQ(json(day(987, 1, 2)).dump(), "\"0987-01-02\"");
  // This text and the next are both ten characters long and are read despite their uneven fields,
  // while "2024-3-05" in the table below has nine and is refused.
  EXPECT_EQ(json::parse("\"2024-003-5\"").get<LocalDate>(), day(2024, 3, 5));
  EXPECT_EQ(json::parse("\"+2024-3-05\"").get<LocalDate>(), day(2024, 3, 5));
  // The rows cover a wrong length, a day that February lacks, a real day that is too early, and
  // plain text. Each message repeats the rejected text.
  const struct {
    const char* json;
    const char* error;
  } kCases[] = {
      {"\"2024-3-05\"", "Неверная дата: 2024-3-05"},
      {"\"2024-02-30\"", "Неверная дата: 2024-02-30"},
      {"\"1899-12-31\"", "Неверная дата: 1899-12-31"},
      {"\"abc\"", "Неверная дата: abc"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(decodingError<LocalDate>(c.json), c.error);
  }
  // Another kind of value fails as the JSON library reports it, still as a DecodingError.
  EXPECT_NE(decodingError<LocalDate>("20240305"), "no error");
}

TEST(DomainJsonTest, DayRange) {
  const DayRange range(day(2024, 3, 1), day(2024, 3, 10));
  EXPECT_EQ(json(range), json::parse(R"({"start": "2024-03-01", "end": "2024-03-10"})"));
  EXPECT_EQ(json(range).get<DayRange>(), range);
  // Equal ends are a valid range of one day; only an end before the start is refused.
  EXPECT_EQ(json::parse(R"({"start": "2024-03-01", "end": "2024-03-01"})").get<DayRange>(), DayRange(day(2024, 3, 1)));
  const struct {
    const char* json;
    const char* error;  // null: any message of the JSON library
  } kCases[] = {
      {R"({"start": "2024-03-10", "end": "2024-03-01"})", "Invalid date range"},
      {R"({"start": "2024-03-10", "end": "2024-13-01"})", "Неверная дата: 2024-13-01"},
      {R"({"start": "x", "end": "2024-03-01"})", "Неверная дата: x"},
      {R"({"start": "2024-03-10"})", nullptr},
      {R"(["2024-03-01", "2024-03-10"])", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.json);
    const std::string error = decodingError<DayRange>(c.json);
    // The branch is needed because comparing a std::string with a null const char* is undefined.
    if (c.error) {
      EXPECT_EQ(error, c.error);
    } else {
      EXPECT_NE(error, "no error");
    }
  }
}

TEST(DomainJsonTest, ScheduleRuleRoundTripAndOptionalTargets) {
  const ScheduleRule full{Cadence::weekly, {1, 3}, day(2024, 3, 1), 3, std::numeric_limits<std::int64_t>::min()};
  EXPECT_EQ(json(full).get<ScheduleRule>(), full);
  EXPECT_EQ(json(full).at("cadence"), "weekly");

  const ScheduleRule bare{Cadence::weekdays, {5, 1, 3}, day(2024, 3, 1), std::nullopt, std::nullopt};
  const json written = bare;
  // An absent target is left out of the object, not written as null. Reading accepts both forms:
  // the missing keys here and the explicit null further down each give std::nullopt.
  EXPECT_FALSE(written.contains("weeklyTarget"));
  EXPECT_FALSE(written.contains("dayTarget"));
  EXPECT_EQ(written.at("weekdays"), json::parse("[5, 1, 3]"));  // stored order kept
  EXPECT_EQ(written.get<ScheduleRule>(), bare);

  const auto read = json::parse(
      R"({"cadence": "daily", "weekdays": [], "effectiveFrom": "2024-01-01", "weeklyTarget": null,
          "dayTarget": 9223372036854775807})").get<ScheduleRule>();
  EXPECT_EQ(read.weeklyTarget, std::nullopt);
  // The largest 64-bit value, 2^63 - 1, has no exact double, so this equality holds only if the
  // number is read as an integer throughout.
  EXPECT_EQ(read.dayTarget, std::numeric_limits<std::int64_t>::max());
}

TEST(DomainJsonTest, ScheduleRuleErrors) {
  // Messages about numbers and lists name the key at fault; a bad weekday is reported under
  // weekdays, without its position. The target 9223372036854775808 is one above the 64-bit maximum
  // and must be refused, not wrapped to a negative number.
  const struct {
    const char* name;
    const char* json;
    const char* error;  // null: any message of the JSON library
  } kCases[] = {
      {"unknown cadence", R"({"cadence": "yearly", "weekdays": [], "effectiveFrom": "2024-01-01"})",
       "Invalid cadence: yearly"},
      {"bad day", R"({"cadence": "daily", "weekdays": [], "effectiveFrom": "2024-1-01"})",
       "Неверная дата: 2024-1-01"},
      {"fractional target", R"({"cadence": "daily", "weekdays": [], "effectiveFrom": "2024-01-01", "dayTarget": 1.5})",
       "Expected an integer for key dayTarget"},
      {"target beyond 64 bits",
       R"({"cadence": "daily", "weekdays": [], "effectiveFrom": "2024-01-01", "weeklyTarget": 9223372036854775808})",
       "Number out of range for key weeklyTarget"},
      {"text weekday", R"({"cadence": "daily", "weekdays": ["1"], "effectiveFrom": "2024-01-01"})",
       "Expected an integer for key weekdays"},
      {"weekdays not a list", R"({"cadence": "daily", "weekdays": 1, "effectiveFrom": "2024-01-01"})",
       "Expected an array for key weekdays"},
      {"missing weekdays", R"({"cadence": "daily", "effectiveFrom": "2024-01-01"})", nullptr},
      {"missing cadence", R"({"weekdays": [], "effectiveFrom": "2024-01-01"})", nullptr},
      {"missing day", R"({"cadence": "daily", "weekdays": []})", nullptr},
      {"not an object", R"("daily")", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string error = decodingError<ScheduleRule>(c.json);
    if (c.error) {
      EXPECT_EQ(error, c.error);
    } else {
      EXPECT_NE(error, "no error");
    }
  }
}

TEST(DomainJsonTest, EnumerationsAsRawValues) {
  EXPECT_EQ(json(PeriodKind::month), "month");
  EXPECT_EQ(json("week").get<PeriodKind>(), PeriodKind::week);
  EXPECT_EQ(json(HabitMeasure::atLeast), "atLeast");
  EXPECT_EQ(json("atMost").get<HabitMeasure>(), HabitMeasure::atMost);
  // The argument is JSON text, hence the inner quotes. Names are matched by case, so "Week" fails
  // although "week" is read above.
  EXPECT_EQ(decodingError<PeriodKind>("\"Week\""), "Invalid period kind: Week");
  EXPECT_EQ(decodingError<HabitMeasure>("\"count\""), "Invalid habit measure: count");
  // A number in place of a name must fail as a DecodingError too, whatever its message; it is not
  // taken as the enumerator's position.
  EXPECT_NE(decodingError<Cadence>("3"), "no error");
}

}  // namespace
}  // namespace quelto
