/*
 * Looks up the raw value, priority and symbol of a kind in one constant table indexed by the
 * enum's numeric value. Reading goes the other way: `decode` calls `fromRawValue`, which walks the
 * cases and compares each one's table text, so both directions share the same strings.
 */
#include "domain/tovi_event_kind.h"

#include <string>

#include "domain/decoding_error.h"

namespace quelto {

namespace {

// Row n belongs to enum value n: comeback is 9 and so gets priority 40. A case inserted in the
// enum needs its row at the same place.
struct KindInfo {
  std::string_view raw;
  int priority;
  std::string_view symbol;
};

// In case order.
constexpr std::array<KindInfo, 11> kInfo{{
    {"goalAchieved", 100, "flag.checkered"},
    {"streakRare", 90, "medal.fill"},
    {"milestone", 80, "flag.fill"},
    {"streak", 70, "flame.fill"},
    {"total", 65, "bag.fill"},
    {"maintenance", 60, "tent.fill"},
    {"firstGoal", 58, "map.fill"},
    {"firstStep", 56, "lamp.desk.fill"},
    {"planDone", 50, "book.closed.fill"},
    {"comeback", 40, "sun.horizon.fill"},
    {"regularMark", 10, "checkmark"},
}};

}  // namespace

std::optional<ToviEventKind> ToviEventKind::fromRawValue(std::string_view raw) {
  for (ToviEventKind k : allCases()) {
    if (k.rawValue() == raw) return k;
  }
  return std::nullopt;
}

ToviEventKind ToviEventKind::decode(std::string_view raw) {
  if (auto k = fromRawValue(raw)) return *k;
  throw DecodingError("Cannot initialize ToviEventKind from invalid String value " + std::string(raw));
}

std::string_view ToviEventKind::rawValue() const { return kInfo[value_].raw; }
int ToviEventKind::priority() const { return kInfo[value_].priority; }
std::string_view ToviEventKind::symbol() const { return kInfo[value_].symbol; }

}  // namespace quelto
