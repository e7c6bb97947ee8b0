#pragma once

#include <cstdint>
#include <functional>

#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

// One habit-day fact as the statistics engine consumes it.
struct CompletionMark {
  Uuid habitID;
  LocalDate date;
  bool isDone = false;
  // The recorded amount in thousandths of the habit's unit; 0 when none.
  std::int64_t amount = 0;

  friend bool operator==(const CompletionMark&, const CompletionMark&) = default;
};

}  // namespace quelto

template <>
struct std::hash<quelto::CompletionMark> {
  std::size_t operator()(const quelto::CompletionMark& mark) const noexcept {
    std::size_t h = std::hash<quelto::Uuid>()(mark.habitID);
    h = h * 31 + std::hash<quelto::LocalDate>()(mark.date);
    h = h * 31 + std::hash<bool>()(mark.isDone);
    return h * 31 + std::hash<std::int64_t>()(mark.amount);
  }
};
