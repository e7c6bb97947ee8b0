/*
 * Builds the texts and figures of one cadence group's card from the tallies of two reports. make
 * takes the unit's tally from each side, returns none when both are empty, and otherwise fills the
 * card field by field. The summary sentence is chosen separately, by which side has something due.
 * The functions keep no state, so the card depends on the arguments and the current localization.
 */
#include "ui/stats/group_comparison_model.h"

#include "domain/date_texts.h"
#include "domain/decimal.h"
#include "domain/localization.h"

namespace quelto {

std::string GroupComparisonModel::groupTitleOf(PeriodKind unit) {
  switch (unit) {
    case PeriodKind::day:
      return localized("Ежедневные");
    case PeriodKind::week:
      return localized("Еженедельные");
    case PeriodKind::month:
      return localized("Ежемесячные");
  }
  // Reached only by a value outside the cases above. A new kind needs its own case, or its group
  // is titled as daily.
  return localized("Ежедневные");
}

std::string GroupComparisonModel::summaryText(const Tally& current, const Tally& previous,
                                              const std::string& currentLabel, const std::string& targetLabel) {
  // The selected side is tested first, so when both sides are empty the sentence names the
  // selected period, not the target.
  if (dueCount(current) <= 0) return localizedFormat("%@: нет запланированных действий.", {currentLabel});
  if (dueCount(previous) <= 0) {
    return localizedFormat("%@: нет запланированных действий — сравнивать не с чем.", {targetLabel});
  }
  const auto now = completionPercent(current);
  const auto before = completionPercent(previous);
  // One looked-up sentence, so each language punctuates it its own way.
  std::string text = localizedFormat("%@: %@. %@: %@. %@.",
                                     {targetLabel, percentText(doneRate(previous)), currentLabel,
                                      percentText(doneRate(current)),
                                      pointsDeltaText(saturatingSub(now.value_or(0), before.value_or(0)))});
  // A change that ends in an abbreviation ("п. п.") already has its stop,
  // also where the change is isolated (U+2069) in a right-to-left language.
  if (text.ends_with("..") || text.ends_with(".\u2069.")) text.pop_back();
  return text;
}

std::optional<GroupComparisonModel> GroupComparisonModel::make(PeriodKind unit, const PeriodComparison& comparison,
                                                               const std::string& currentLabel,
                                                               const std::string& targetLabel) {
  const Tally& cur = unitTally(comparison.current.groups, unit);
  const Tally& prev = unitTally(comparison.previous.groups, unit);
  // One side with something due is enough for a card; summaryText then words the empty side.
  if (dueCount(cur) <= 0 && dueCount(prev) <= 0) return std::nullopt;
  GroupComparisonModel card;
  card.groupTitle = groupTitleOf(unit);
  card.points = PeriodComparison::rateDelta(comparison, unit);
  card.currentPercent = percentText(doneRate(cur));
  card.previousPercent = percentText(doneRate(prev));
  card.currentLabel = currentLabel;
  card.targetLabel = targetLabel;
  card.summary = summaryText(cur, prev, currentLabel, targetLabel);
  // With 3 of 4 now and 2 of 5 before, the value reads "3 из 4 · было 2 из 5".
  card.lines.push_back({localized("Выполнено"), localizedFormat("%lld из %lld · было %lld из %lld",
                                                                {cur.done, dueCount(cur), prev.done, dueCount(prev)})});
  card.lines.push_back({localized("Не выполнено"), std::to_string(cur.skipped)});
  card.lines.push_back({localized("Нет отметки"), std::to_string(cur.missed)});
  if (cur.missed >= 1) {
    card.missedNote = localized("Есть дни без отметок. Процент показывает только подтверждённые выполнения.");
  }
  // This line is optional, so lines holds four or five entries and the place of the last one is
  // not fixed.
  if (cur.pending >= 1) card.lines.push_back({localized("Ещё можно выполнить"), std::to_string(cur.pending)});
  // Compares counts, not rates: 3 of 3 after 5 of 10 is a change of minus 2 here although the
  // percent rose.
  card.lines.push_back({localized("Изменение выполнений"), signedIntText(saturatingSub(cur.done, prev.done))});
  return card;
}

}  // namespace quelto
