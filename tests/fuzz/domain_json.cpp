// The JSON forms of days, day ranges, schedule rules and timers, read from
// stored fields and settings; each must either read or throw (DecodingError,
// or the JSON library's error for a wrong type).
#include <nlohmann/json.hpp>

#include "domain/decoding_error.h"
#include "fuzz_input.h"
#include "platform/domain_json.h"
#include "platform/habit_timer_json.h"
#include "platform/json_text.h"

namespace {

template <class T>
void read(const nlohmann::json& json) {
  try {
    const T value = json.get<T>();
    (void)nlohmann::json(value).dump();  // what was read can be written again
  } catch (const quelto::DecodingError&) {
  } catch (const nlohmann::json::exception&) {  // the JSON library's own type errors, as the readers' callers catch
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json json = quelto::parseJsonText(quelto::fuzz::text(data, size));
  if (json.is_discarded()) return 0;
  read<quelto::LocalDate>(json);
  read<quelto::DayRange>(json);
  read<quelto::ScheduleRule>(json);
  read<std::vector<quelto::ScheduleRule>>(json);
  read<quelto::PeriodKind>(json);
  read<quelto::Cadence>(json);
  read<quelto::HabitMeasure>(json);
  try {
    const quelto::HabitTimerState timer = quelto::habitTimerStateFromJson(json);
    (void)quelto::habitTimerStateToJson(timer).dump();
  } catch (const quelto::DecodingError&) {
  } catch (const nlohmann::json::exception&) {  // the JSON library's own type errors, as the readers' callers catch
  }
  return 0;
}
