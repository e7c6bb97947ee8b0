#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"

namespace quelto {

class ModelContext;

// The statistics engine of each store's context, kept in step with its
// changes: the window's screens, the mascot's scan, the widget publisher and
// the reminder plan all ask here, so a save is followed once and nobody
// reads every mark again after it. One per process (in the data services).
// Main thread only.
class StatsEngineCache {
 public:
  // How many contexts keep an engine; the least recently asked goes first.
  static constexpr std::size_t kKeptContexts = 4;

  // The engine of every habit's plan (in sort order, the health-fed habits
  // excluded from the latest mark) and every completion with a valid day key
  // (also of habits that no longer exist) of `context`, for `today` and
  // `calendar`. Answers exactly as a fresh build would. Made again only when
  // the context, today or the calendar changed since the last call for the
  // context, and then from the changed habit-days only; every mark is read
  // at the first call, after a rollback and when the change journal no
  // longer reaches back. Throws what fetching habits or completions throws.
  StatsEngine engine(const ModelContext& context, LocalDate today, const PeriodCalendar& calendar);

  // Forgets every kept engine (the next call reads every mark).
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    std::uint64_t serial;
    std::uint64_t revision;
    LocalDate today;
    PeriodCalendar calendar;
    std::uint64_t journal;  // the marks' change journal when it was made
    StatsEngine engine;
  };
  std::vector<Entry> entries_;  // most recently asked first
};

}  // namespace quelto
