/*
 * Assembles the lines of a card on a running period from two sources: a tally for today alone and
 * one report over the whole period. Today's line measures done against what is due, while the task
 * and period lines also count future actions in the total. Totals are checked before a percent is
 * formed, and an empty one yields a fallback text or no line.
 */
#include "ui/stats/now_card_model.h"

#include "domain/date_texts.h"
#include "domain/decimal.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "ui/components/day_tally.h"
#include "ui/stats/group_comparison_model.h"

namespace quelto {

namespace {

// The full plan: 6 due and 4 still in the future make 10.
std::int64_t allCount(const Tally& t) { return saturatingAdd(dueCount(t), t.future); }

// total must be above 0, because it is the divisor; make checks this before both calls. 3 of 12
// gives a rate of 0.25.
std::string doneOfText(std::int64_t done, std::int64_t total) {
  return localizedFormat("%lld из %lld · %@",
                         {done, total, percentText(static_cast<double>(done) / static_cast<double>(total))});
}

std::optional<NowCardModel::Line> taskLine(const char* title, const Tally& group) {
  const std::int64_t all = allCount(group);
  // Nothing planned in the group leaves the optional line unset.
  if (all <= 0) return std::nullopt;
  return NowCardModel::Line{localized(title),
                            localizedFormat("%lld из %lld, ещё можно — %lld", {group.done, all, group.pending})};
}

}  // namespace

Tally NowCardModel::todayTally(const StatsEngine& engine, LocalDate today) {
  return scheduledDayTally(engine, today);
}

Tally NowCardModel::periodTally(const WindowReport& report) {
  Tally sum = report.groups.daily;
  sum += report.groups.weekly;
  sum += report.groups.monthly;
  return sum;
}

NowCardModel NowCardModel::make(const StatsEngine& engine, LocalDate today, const Period& period) {
  NowCardModel card;
  const Tally now = todayTally(engine, today);
  const std::int64_t due = dueCount(now);
  card.today = {localized("Сегодня (предварительно)"), due > 0 ? doneOfText(now.done, due) : localized("Нет действий")};
  const WindowReport report = engine.windowReport(period, period.range());
  card.weekly = taskLine("Недельные задачи", report.groups.weekly);
  card.monthly = taskLine("Месячные задачи", report.groups.monthly);
  const Tally whole = periodTally(report);
  const std::int64_t planned = allCount(whole);
  // Every kind other than week gets the month wording.
  card.period = {localized(period.kind() == PeriodKind::week ? "Прогресс к полному плану недели"
                                                             : "Прогресс к полному плану месяца"),
                 planned > 0 ? doneOfText(whole.done, planned) : std::string("—")};
  card.note = localized(
      "Полный план включает и будущие дни, поэтому этот показатель растёт к концу периода. Соблюдение расписания "
      "считается ниже, по завершённым дням.");
  return card;
}

}  // namespace quelto
