#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "domain/period_kind.h"

namespace quelto {

// How often a schedule rule asks for a habit.
enum class Cadence {
  daily,     // every day
  weekdays,  // on the listed weekdays
  weekly,    // a number of times per week, on any days
  monthly,   // once a month, on any day
};

inline constexpr std::array<Cadence, 4> kAllCadences = {Cadence::daily, Cadence::weekdays, Cadence::weekly,
                                                        Cadence::monthly};

// "daily", "weekdays", "weekly", "monthly".
std::string_view rawValue(Cadence cadence);
// The cadence whose raw value is exactly `text`; none otherwise.
std::optional<Cadence> cadenceFromRawValue(std::string_view text);
// The period a cadence is judged by: day for daily and weekdays, week for
// weekly, month for monthly.
PeriodKind cadenceUnit(Cadence cadence);

}  // namespace quelto
