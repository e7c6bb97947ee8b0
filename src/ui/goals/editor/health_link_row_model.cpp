/*
 * Turns one stored link and the stored days of its metric into the texts and tone of its row. A
 * result link reports the newest day and returns early; action and reference links are evaluated
 * by their spec over the current period. Both paths look for recent values from the end of `days`,
 * so the oldest-first order matters.
 */
#include "ui/goals/editor/health_link_row_model.h"

#include "domain/date_texts.h"
#include "domain/health_role.h"
#include "domain/localization.h"
#include "domain/period.h"
#include "domain/tracker_spec.h"
#include "store/health_link.h"
#include "ui/goals/editor/health_link_draft.h"

namespace quelto {

namespace {

std::string periodLabel(PeriodKind period) {
  switch (period) {
    case PeriodKind::day: return localized("Сегодня");
    case PeriodKind::week: return localized("Эта неделя");
    case PeriodKind::month: return localized("Этот месяц");
  }
  // Reached only by a value outside the three cases.
  return localized("Сегодня");
}

}  // namespace

HealthLinkRowContent healthLinkRowContent(const HealthLink& link, const std::vector<HealthDayValue>& days,
                                          LocalDate today, const PeriodCalendar& calendar) {
  const HealthMetric metric = healthLinkMetric(link);
  // A stored role that is not recognised is shown as reference, which has no condition and no
  // coloured status.
  const HealthRole role = HealthRole::fromRawValue(link.roleRaw()).value_or(HealthRole::reference);
  const TrackerSpec spec = link.spec();
  HealthLinkRowContent row;
  row.id = link.id();
  row.symbol = std::string(metric.symbol());
  row.title = link.title();
  row.notice = noHealthDataNotice();

  if (role == HealthRole::result) {
    if (days.empty()) {
      row.valueLine = localized("Нет данных");
    } else {
      const HealthDayValue& last = days.back();
      row.valueLine =
          localizedFormat("Последнее значение: %@ · %@", {spec.valueText(last.value), cachedDateText(last.date, "dMMMM")});
    }
    row.roleLine = localized("Результат цели: значение за день записывается как замер");
    return row;
  }

  const std::string label = periodLabel(spec.period);
  const DayRange current = periodKindRange(spec.period, today, calendar);
  const auto entries = HealthDayValue::trackerEntries(days);
  const TrackerPeriodResult result = spec.evaluate(entries, current, today);
  const std::string status = result.statusText(spec);
  // The status is already localized, so it is compared with the same localized phrase. A match
  // gives "Сегодня: нет данных" in place of a capital letter after the colon.
  row.valueLine = status == localized("Нет данных") ? localizedFormat("%@: нет данных", {label}) : label + ": " + status;
  if (spec.period == PeriodKind::day) {
    // Walks back from the newest day to the first one before today, skipping today and anything
    // later. With today the 10th and days 7, 9 and 10, it takes the 9th and writes "вчера"; with
    // days 7 and 10 it takes the 7th and writes its date.
    for (auto it = days.rbegin(); it != days.rend(); ++it) {
      if (!(it->date < today)) continue;
      // Day numbers are compared so that the last day of a month still counts as yesterday on the
      // first of the next.
      const bool yesterday = it->date.dayNumber() + 1 == today.dayNumber();
      row.valueLine += " · " + (yesterday ? localized("вчера") : cachedDateText(it->date, "dMMMM")) + " " +
                       spec.valueText(it->value);
      break;
    }
  }
  // A tone is chosen for actions only; a reference link keeps the default primary tone.
  if (role == HealthRole::action) {
    switch (result.status) {
      case PlanStatus::noData:
      case PlanStatus::notMet: row.valueTone = HealthLinkRowContent::Tone::secondary; break;
      case PlanStatus::met: row.valueTone = HealthLinkRowContent::Tone::positive; break;
      case PlanStatus::history:
      case PlanStatus::inProgress:
      case PlanStatus::preliminary: row.valueTone = HealthLinkRowContent::Tone::primary; break;
    }
    std::string line = localized("Действие плана · ") + spec.aggregationCaption();
    if (const auto threshold = spec.thresholdText()) line += " · " + *threshold;
    row.roleLine = line;
  } else {
    row.roleLine = localizedFormat("Справочно · %@", {spec.aggregationCaption()});
  }
  return row;
}

}  // namespace quelto
