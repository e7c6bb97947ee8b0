#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "domain/period_kind.h"
#include "domain/tovi_event_kind.h"
#include "domain/uuid.h"

namespace quelto {

// One progress event the mascot can react to, stored once as a trophy.
// `key` is its identity: streak events carry `Streaks::Award::key`.
struct ToviEvent {
  std::string key;
  ToviEventKind kind;
  std::string title;    // already localized
  std::string detail;   // already localized; may be empty
  LocalDate date;       // the day the event belongs to
  std::optional<Uuid> ownerID;        // the habit or goal concerned
  std::optional<PeriodKind> unit;     // of a streak or plan event
  std::optional<std::int64_t> number; // a streak's milestone, a total, …
  std::optional<LocalDate> runStart;  // first day of a streak event's run

  const std::string& id() const { return key; }

  // The most important of `events`: a higher kind priority wins; within a
  // kind the larger weight (number × 7 for weeks, × 30 for months) wins; a
  // tie keeps the earlier event. None for an empty list.
  static std::optional<ToviEvent> topEvent(const std::vector<ToviEvent>& events);

  friend bool operator==(const ToviEvent&, const ToviEvent&) = default;
};

}  // namespace quelto

template <>
struct std::hash<quelto::ToviEvent> {
  std::size_t operator()(const quelto::ToviEvent& event) const noexcept;
};
