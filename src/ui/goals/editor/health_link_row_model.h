#pragma once

#include <string>
#include <vector>

#include "domain/health_day_value.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/uuid.h"

namespace quelto {

class HealthLink;

// What the plan block's row of one health link shows. It only reads the
// days the store holds; this computer never adds any.
struct HealthLinkRowContent {
  enum class Tone { primary, secondary, positive };
  Uuid id;
  std::string symbol;     // the metric's symbol ("figure.walk")
  std::string title;      // the link's title as stored
  std::string valueLine;  // "Сегодня: 8 000 шагов — порог набран · вчера 6 500 шагов"
  Tone valueTone = Tone::primary;
  std::string roleLine;   // "Действие плана · в день · не меньше 7 000 шагов"
  std::string notice;     // no health data on this computer

  friend bool operator==(const HealthLinkRowContent&, const HealthLinkRowContent&) = default;
};

// The row of `link` over `days` (the stored days of its metric, oldest
// first) on `today`.
HealthLinkRowContent healthLinkRowContent(const HealthLink& link, const std::vector<HealthDayValue>& days,
                                          LocalDate today, const PeriodCalendar& calendar);

}  // namespace quelto
