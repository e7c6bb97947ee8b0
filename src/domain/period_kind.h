#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quelto {

// The unit of a period, a cadence, a streak or an obligation.
enum class PeriodKind { day, week, month };

// Every kind, in order.
inline constexpr std::array<PeriodKind, 3> kAllPeriodKinds = {PeriodKind::day, PeriodKind::week, PeriodKind::month};

// The stored text of a kind: "day", "week", "month".
std::string_view rawValue(PeriodKind kind);
// The kind whose raw value is exactly `text` (case matters); none otherwise.
std::optional<PeriodKind> periodKindFromRawValue(std::string_view text);

}  // namespace quelto
