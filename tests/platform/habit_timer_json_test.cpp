/*
 * Checks the JSON form of a habit timer's state in both directions. The first test writes a paused
 * and a running state and reads each back to an equal value; the second feeds hand-written
 * documents to the reader, which must either accept them or throw DecodingError.
 */
#include "platform/habit_timer_json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "domain/decoding_error.h"

namespace quelto {
namespace {

const char* const kId = "8E1B0F6C-2D55-4C1A-9B0B-3A3A1F1E2D4C";

TEST(HabitTimerJsonTest, RoundTripsWithAndWithoutStart) {
  const HabitTimerState paused{*Uuid::parse(kId), 20240306, std::nullopt, 120};
  const nlohmann::json coded = habitTimerStateToJson(paused);
  EXPECT_EQ(coded, nlohmann::json::parse(R"({"habitID":"8E1B0F6C-2D55-4C1A-9B0B-3A3A1F1E2D4C","dayKey":20240306,"banked":120})"));
  // A paused timer leaves the key out altogether instead of writing null, although the reader
  // accepts null as well.
  EXPECT_FALSE(coded.contains("startedAt"));
  EXPECT_EQ(habitTimerStateFromJson(coded), paused);

  const HabitTimerState running = paused.start(Instant(731404800.5));
  // A half second has an exact binary form, so comparing the doubles for equality is sound here.
  EXPECT_EQ(habitTimerStateToJson(running)["startedAt"], 731404800.5);
  EXPECT_EQ(habitTimerStateFromJson(habitTimerStateToJson(running)), running);
}

TEST(HabitTimerJsonTest, RejectsMissingOrMistypedKeys) {
  // The id in the first case is in lower case, which must parse as well. In the 64-bit case
  // 9223372036854775808 is one more than the largest signed value; the JSON parser holds it as an
  // unsigned number, so a plain conversion would wrap to a negative count instead of failing.
  const struct {
    const char* name;
    const char* json;
    bool valid;
  } kCases[] = {
      {"null start", R"({"habitID":"8e1b0f6c-2d55-4c1a-9b0b-3a3a1f1e2d4c","dayKey":1,"banked":0,"startedAt":null})", true},
      {"no id", R"({"dayKey":1,"banked":0})", false},
      {"bad id", R"({"habitID":"x","dayKey":1,"banked":0})", false},
      {"no day", R"({"habitID":"8E1B0F6C-2D55-4C1A-9B0B-3A3A1F1E2D4C","banked":0})", false},
      {"text banked", R"({"habitID":"8E1B0F6C-2D55-4C1A-9B0B-3A3A1F1E2D4C","dayKey":1,"banked":"5"})", false},
      {"fractional day", R"({"habitID":"8E1B0F6C-2D55-4C1A-9B0B-3A3A1F1E2D4C","dayKey":1.5,"banked":0})", false},
      {"banked beyond 64 bits", R"({"habitID":"8E1B0F6C-2D55-4C1A-9B0B-3A3A1F1E2D4C","dayKey":1,"banked":9223372036854775808})", false},
      {"text start", R"({"habitID":"8E1B0F6C-2D55-4C1A-9B0B-3A3A1F1E2D4C","dayKey":1,"banked":0,"startedAt":"now"})", false},
      {"not an object", R"([1,2])", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto json = nlohmann::json::parse(c.json);
    if (c.valid) {
      EXPECT_NO_THROW(habitTimerStateFromJson(json));
    } else {
      // The type matters: an exception of the JSON library's own that got through the reader would
      // fail the case.
      EXPECT_THROW(habitTimerStateFromJson(json), DecodingError);
    }
  }
}

}  // namespace
}  // namespace quelto
