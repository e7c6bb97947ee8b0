/*
 * Builds one localized sentence from the week's figures by testing them in a fixed order and
 * returning at the first that has something to tell. The order of the tests is therefore the order
 * of preference, and moving one changes which fact wins. Nothing is stored between calls, and the
 * last return catches a week that passed every test.
 */
#include "mascot/tovi_week_fact.h"

#include <cstdint>

#include "domain/localization.h"
#include "domain/money.h"

namespace quelto {

std::string ToviWeekFact::text(const Inputs& in) {
  // A sum of 0 counts as no fact and falls through, unlike a measured change of 0, which gets its
  // own sentence.
  if (in.savingsMinor && *in.savingsMinor != 0) {
    const std::int64_t amount = *in.savingsMinor;
    // The verb carries the sign, so the amount is shown positive: -5000 is told as 5000 written
    // off.
    if (amount < 0) {
      // −INT64_MIN does not exist: the largest magnitude saturates.
      const std::int64_t magnitude = amount == INT64_MIN ? INT64_MAX : -amount;
      return localizedFormat("За неделю списано %@.", {Money::text(magnitude, in.currencyCode)});
    }
    return localizedFormat("За неделю отложено %@.", {Money::text(amount, in.currencyCode)});
  }
  if (in.changeMilli) {
    if (*in.changeMilli == 0) return localized("За неделю замер не изменился.");
    return localizedFormat("За неделю %@.", {signedMilliValueText(*in.changeMilli, in.unit)});
  }
  if (in.stepsDone >= 1) return localizedFormat("За неделю пройдено этапов: %lld.", {in.stepsDone});
  const HabitTally* best = nullptr;
  for (const auto& habit : in.habits) {
    if (habit.done < 1) continue;
    // More done wins, then the smaller plan: 4 of 7 beats 3 of 3, and 3 of 3 beats 3 of 7. On a
    // full tie the earlier habit stays.
    if (!best || habit.done > best->done || (habit.done == best->done && habit.planned < best->planned)) best = &habit;
  }
  if (best) return localizedFormat("«%@»: %lld из %lld за неделю.", {best->title, best->done, best->planned});
  const TrackerDays* busiest = nullptr;
  for (const auto& tracker : in.trackers) {
    // The strict comparison keeps the first of equally busy trackers.
    if (tracker.daysWithRecords >= 1 && (!busiest || tracker.daysWithRecords > busiest->daysWithRecords)) {
      busiest = &tracker;
    }
  }
  if (busiest) return localizedFormat("«%@»: записи в %lld дн. за неделю.", {busiest->title, busiest->daysWithRecords});
  // A week that holds a measurement is never one without records.
  if (in.firstMeasurementMilli) {
    return localizedFormat("Записан первый замер: %@.", {milliValueText(*in.firstMeasurementMilli, in.unit)});
  }
  return in.isCurrentWeek ? localized("На этой неделе записей пока нет — одна запись уже начало.")
                          : localized("В ту неделю записей не было.");
}

}  // namespace quelto
