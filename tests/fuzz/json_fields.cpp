// The JSON lists and maps that records keep in their byte fields, read
// through the store's own readers and a habit's list fields.
#include "domain/habit_plan.h"
#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "domain/uuid.h"
#include "fuzz_input.h"
#include "store/habit.h"
#include "store/json_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quelto;
  const Bytes bytes(data, data + size);
  (void)json_fields::encodeIntegers(json_fields::decodeIntegers(bytes));
  (void)json_fields::encodeTextSet(json_fields::decodeTextSet(bytes));
  (void)json_fields::encodeTextMap(json_fields::decodeTextMap(bytes));

  ScheduleRule rule;
  rule.cadence = Cadence::daily;
  rule.effectiveFrom = LocalDate(2025, 1, 1);
  Habit habit(Uuid(), "fuzz", LocalDate(2025, 1, 1), rule, 0, Instant());
  habit.setRulesData(bytes);
  habit.setPausesData(bytes);
  habit.setExtraRemindersData(bytes);
  (void)habit.rules();
  (void)habit.pauses();
  (void)habit.reminderTimes();
  (void)habit.latestRule();
  (void)habit.plan().isScheduledByRule(LocalDate(2025, 6, 1));
  return 0;
}
