#pragma once

#include <cstdint>
#include <string>

#include "domain/cadence.h"
#include "domain/day_cell_state.h"
#include "domain/schedule_rule.h"

namespace quelto {

// The interface name of a cadence, as the habit editor offers it
// ("Каждый день", "Несколько раз в неделю", …).
std::string title(Cadence cadence);

// One short line describing a rule: "Каждый день", the short labels of the
// listed weekdays in their stored order ("Вс, Пн"; empty for an empty list),
// "Раз в неделю" or "3 раза в неделю" (targets above 7 show 7), "Раз в месяц".
std::string summary(const ScheduleRule& rule);

// "Каждые 3 дня"; an interval of one day is "Каждый день", as no
// language says "every 1 days" and some cannot say "every 1 day".
std::string everyDaysText(std::int64_t days);

// The interface name of a habit's state on a day ("Выполнено", …).
std::string title(DayCellState state);

}  // namespace quelto
