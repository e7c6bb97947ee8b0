#pragma once

#include <optional>
#include <string>

#include "domain/local_date.h"
#include "ui/today/day_lists.h"

namespace quelto {

// What the day summary card shows for the shown day: the ring, its label,
// the caption (plan, provisional or final result), the headline and the
// week's and month's task lines.
struct DaySummaryCardModel {
  std::optional<double> ringValue;  // none: the ring has no arc
  std::string ringLabel;            // a percent or "—"
  std::string caption;
  std::string headline;
  std::optional<std::string> weekLine;   // only when the week has tasks
  std::optional<std::string> monthLine;  // only when the month has tasks
  // Every counted action of a day with an action is done (the nod's "done").
  bool dayComplete = false;
  bool showsMascot = false;

  friend bool operator==(const DaySummaryCardModel&, const DaySummaryCardModel&) = default;
};

DaySummaryCardModel daySummaryCardModel(LocalDate date, LocalDate today, const DaySummary& summary);

}  // namespace quelto
