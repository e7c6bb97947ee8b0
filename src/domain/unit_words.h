#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quelto {

// A unit as the unit-word checks compare it: lower-cased (locale-independent)
// with horizontal white space (spaces, tabs) removed at both ends; line
// breaks are kept. "  Мин " gives "мин".
std::string normalizedUnitWord(std::string_view unit);

// The fixed set of 27 minute-unit words ("мин", "min", "minutes", "分钟", …),
// built once on first use. Membership is exact: callers compare a
// `normalizedUnitWord`.
const std::unordered_set<std::string>& minuteUnitWords();

// True when the unit names hours: its normalized form is one of the fixed
// hour words of the supported languages ("ч", "h", "hours", "std", "時間", …)
// or the lower-cased interface-language text of "ч". Minute words are not
// hour units. The empty unit is not.
bool isTimeUnit(std::string_view unit);

// The default quick-entry values of a plan action's unit, in thousandths:
// minutes 15000, 30000; hours 500, 1000; kilometres 1000, 2000; pages 10000,
// 20000; any other unit (the empty one included) the single value 1000.
// Minute words are tried before hour words. Never fails.
std::vector<std::int64_t> quickValues(std::string_view unit);

}  // namespace quelto
