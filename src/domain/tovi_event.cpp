/*
 * Ranks progress events against each other and hashes them. Ranking looks at kind priority first
 * and uses the weight only between events of one kind, so a long streak cannot outrank a more
 * important kind. The hash is fed the same fields that the defaulted equality compares, which
 * keeps equal events on equal hashes.
 */
#include "domain/tovi_event.h"

#include "domain/decimal.h"
#include "domain/hash_combine.h"

namespace quelto {

namespace {

// Weights compare periods of different length: a 7-week run outweighs a
// 30-day one. 128 bits keep any stored number from overflowing.
Int128 weight(const ToviEvent& event) {
  // A missing number weighs 0, and a number without a unit counts as it stands, like days.
  const Int128 number = event.number.value_or(0);
  if (event.unit == PeriodKind::week) return number * 7;
  if (event.unit == PeriodKind::month) return number * 30;
  return number;
}

template <typename T>
void hashOptional(std::size_t& seed, const std::optional<T>& value) {
  // Presence goes in first, so an empty optional and one holding zero feed different input.
  hashCombine(seed, value.has_value());
  if (value) hashCombine(seed, *value);
}

}  // namespace

std::optional<ToviEvent> ToviEvent::topEvent(const std::vector<ToviEvent>& events) {
  if (events.empty()) return std::nullopt;
  const ToviEvent* best = &events.front();
  for (const ToviEvent& event : events) {
    if (event.kind != best->kind) {
      if (event.kind.priority() > best->kind.priority()) best = &event;
    } else if (weight(event) > weight(*best)) {
      best = &event;
    }
  }
  return *best;
}

}  // namespace quelto

std::size_t std::hash<quelto::ToviEvent>::operator()(const quelto::ToviEvent& event) const noexcept {
  std::size_t seed = 0;
  quelto::hashCombine(seed, event.key);
  quelto::hashCombine(seed, event.kind.rawValue());
  quelto::hashCombine(seed, event.title);
  quelto::hashCombine(seed, event.detail);
  quelto::hashCombine(seed, event.date);
  quelto::hashOptional(seed, event.ownerID);
  quelto::hashCombine(seed, event.unit.has_value());
  if (event.unit) quelto::hashCombine(seed, quelto::rawValue(*event.unit));
  quelto::hashOptional(seed, event.number);
  quelto::hashOptional(seed, event.runStart);
  return seed;
}
