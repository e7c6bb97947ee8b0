/*
 * Works out which progress steps a goal has newly crossed and words at most one congratulation.
 * Nothing is remembered here: the caller must keep the returned keys and pass them in next time.
 */
#include "domain/celebration_event.h"

#include "domain/goal_milestone.h"
#include "domain/localization.h"

namespace quelto {

namespace {

// "m" and the step's percentage.
std::string stepKey(std::int64_t percent) {
  std::string key(1, 'm');
  key += std::to_string(percent);
  return key;
}

}  // namespace

CelebrationEvent::Result CelebrationEvent::make(const std::string& title, std::optional<double> fraction,
                                                const std::set<std::string>& celebrated) {
  Result result;
  if (!fraction) return result;
  std::optional<std::int64_t> highest;
  for (double step : GoalMilestone::kFractions) {
    // Written as a negated >= so that a NaN fraction crosses no step.
    if (!(*fraction >= step - 0.000001)) continue;
    const auto percent = static_cast<std::int64_t>(step * 100);
    // The last crossed step wins, which relies on `kFractions` being in ascending order.
    highest = percent;
    std::string key = stepKey(percent);
    if (!celebrated.contains(key)) result.newKeys.insert(std::move(key));
  }
  if (!highest) return result;
  std::string key = stepKey(*highest);
  // If "m50" was celebrated but "m25" was not, "m25" is still returned as new, without a
  // congratulation.
  if (!result.newKeys.contains(key)) return result;
  std::string text = *highest == 100 ? localizedFormat("«%@»: результат достигнут", {title})
                                     : localizedFormat("«%@»: пройдено %lld%%", {title, *highest});
  result.celebrations.push_back({std::move(key), std::move(text), std::nullopt});
  return result;
}

}  // namespace quelto
