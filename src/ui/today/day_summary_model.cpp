/*
 * Turns a day's tallies into the texts and flags of the summary card, with separate wording for
 * past days, today and future days.
 */
#include "ui/today/day_summary_model.h"

#include "domain/date_texts.h"
#include "domain/localization.h"

namespace quelto {
namespace {

// Includes `future`, unlike `counted` below, so a week with 2 done, 1 pending and 1 future reads 2
// of 4.
std::int64_t total(const Tally& t) { return t.done + t.missed + t.pending + t.future + t.skipped; }

}  // namespace

DaySummaryCardModel daySummaryCardModel(LocalDate date, LocalDate today, const DaySummary& summary) {
  DaySummaryCardModel model;
  const Tally& t = summary.tally;
  const std::int64_t counted = t.done + t.missed + t.pending + t.skipped;
  const bool future = date > today;
  // With 3 done, 1 missed and 1 pending the ring stands at 3 / 5 = 0.6. A day with nothing counted
  // keeps no value, which also avoids dividing by zero.
  if (!future && counted >= 1) model.ringValue = static_cast<double>(t.done) / static_cast<double>(counted);
  model.ringLabel = future ? std::string("—") : percentText(model.ringValue);
  model.caption = localized(date == today ? "Предварительный итог — день ещё идёт"
                            : future      ? "План на день"
                                          : "Итог дня");
  if (!future) {
    model.headline = doneOfPlannedText(t.done, t.missed, t.pending, t.skipped);
  } else {
    const std::int64_t planned = total(t);
    model.headline = planned == 0 ? localized("Нет запланированных действий")
                                  : localizedFormat("Запланировано %lld действий", {planned});
  }
  if (const std::int64_t week = total(summary.weekly); week >= 1) {
    model.weekLine = localizedFormat("На неделе: %lld из %lld", {summary.weekly.done, week});
  }
  if (const std::int64_t month = total(summary.monthly); month >= 1) {
    model.monthLine = localizedFormat("В месяце: %lld из %lld", {summary.monthly.done, month});
  }
  // A skipped action counts too: 4 done and 1 skipped gives 4 of 5, so the day is not complete.
  model.dayComplete = summary.hasAction && counted > 0 && t.done == counted;
  model.showsMascot = summary.showsMascot;
  return model;
}

}  // namespace quelto
