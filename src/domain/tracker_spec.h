#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "domain/day_range.h"
#include "domain/local_date.h"
#include "domain/period_kind.h"
#include "domain/tracker_entry.h"
#include "domain/tracker_kinds.h"
#include "domain/tracker_period_result.h"

namespace quelto {

// The settings of anything judged period by period against an optional
// threshold: a goal's plan action, a health link, a habit's daily amount.
// Values are thousandths of the unit; entries of the check and counter
// styles count as 1000 each, whatever value they hold.
struct TrackerSpec {
  TrackerStyle style = TrackerStyle::check;
  TrackerAggregation aggregation = TrackerAggregation::sum;  // number style only
  PeriodKind period = PeriodKind::day;
  TrackerThreshold threshold = TrackerThreshold::none;
  std::int64_t low = 0;   // the minimum of `min`, the lower end of `range`
  std::int64_t high = 0;  // the maximum of `max`, the upper end of `range`
  std::string unit;       // shown after values of the number style; may be empty

  // Judges the period `range` on `today`: entries of any day and order are
  // counted when they fall in the range and not after today. Without a
  // counted entry the status is `noData`; otherwise a reached minimum is
  // met at once, while a maximum or range is confirmed only once the period
  // has closed (before then `preliminary`, or `inProgress` for a count or sum
  // still below the lower end).
  TrackerPeriodResult evaluate(std::span<const TrackerEntry> entries, const DayRange& range, LocalDate today) const;

  // The value of one period's counted entries; none when there are none.
  // Check and counter styles (and the count aggregation) give 1000 per
  // entry; a sum and an average are exact and clamped to the 64-bit range;
  // `last` takes the latest day, then the latest `createdAt`, then the
  // first in the list.
  std::optional<std::int64_t> aggregate(std::span<const TrackerEntry> counted) const;

  // True when period values add up: a sum or count, or a style other than number.
  bool isAdditive() const;

  // A value as the tracker shows it: with the unit for the number style
  // (hours that are not whole as "1 ч 30 мин"), as a number of times for
  // the other styles.
  std::string valueText(std::int64_t value) const;
  // `done` out of `target` ("2 из 3 раз", "1,5 из 5 км").
  std::string progressText(std::int64_t done, std::int64_t target) const;
  // The threshold ("не меньше 3 раз", "от 7 до 9 ч"); none for `none`.
  std::optional<std::string> thresholdText() const;
  // "в день", "в неделю" or "в месяц".
  std::string perPeriodText() const;
  // What a period's value means: `perPeriodText`, or for an average, count
  // or last number "среднее за неделю", "записей за день", ….
  std::string aggregationCaption() const;

  friend bool operator==(const TrackerSpec&, const TrackerSpec&) = default;
};

}  // namespace quelto
