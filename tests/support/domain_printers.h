#pragma once

#include <ostream>

#include "domain/day_range.h"
#include "domain/local_date.h"

namespace quelto {

// Readable days and ranges in GoogleTest failure messages.
inline void PrintTo(const LocalDate& day, std::ostream* out) { *out << day.text(); }
inline void PrintTo(const DayRange& range, std::ostream* out) {
  *out << range.start().text() << "…" << range.end().text();
}

}  // namespace quelto
