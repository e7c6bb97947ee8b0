/*
 * Derives the next milestone from the saved total, then the weekly amount needed if a deadline
 * still lies ahead.
 */
#include "domain/savings_outlook.h"

#include "domain/decimal.h"

namespace quelto {

SavingsOutlook savingsOutlook(std::int64_t target, std::int64_t startAmount, const std::vector<GoalLogItem>& items,
                              std::optional<LocalDate> deadline, const LocalDate& today) {
  SavingsOutlook outlook;
  const std::int64_t saved = savedTotal(startAmount, items);
  for (const GoalMilestone& m : savingsMilestones(target, startAmount, items)) {
    // A milestone exactly equal to the saved total counts as reached.
    if (m.value > saved) {
      outlook.nextMilestone = m;
      outlook.toNext = clampedInteger(Decimal(m.value) - Decimal(saved));
      break;
    }
  }
  if (!deadline) return outlook;
  const Int128 days = static_cast<Int128>(deadline->dayNumber()) - today.dayNumber();
  if (days < 0) {
    outlook.deadlinePassed = true;
    return outlook;
  }
  const Int128 weeks = days == 0 ? 1 : (days + 6) / 7;
  const std::int64_t remaining = clampedInteger(Decimal(target) - Decimal(saved));
  outlook.weeks = clampedInteger(Decimal::fromScaled(weeks, 0));
  // Rounds up so the last week is not short: 100 over 3 weeks gives 102 / 3 = 34. `weeks` is 128
  // bits wide, so the sum cannot overflow.
  outlook.perWeek = remaining > 0 ? static_cast<std::int64_t>((remaining + weeks - 1) / weeks) : 0;
  return outlook;
}

}  // namespace quelto
