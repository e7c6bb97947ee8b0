#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/period_comparison.h"
#include "domain/period_kind.h"
#include "domain/tally.h"

namespace quelto {

// One cadence group of the comparison block: the selected period's percent
// beside the target's, the change in points, a one-sentence summary and the
// counted lines. Every figure comes from the comparison's two reports.
struct GroupComparisonModel {
  struct Line {
    std::string title;
    std::string value;
    friend bool operator==(const Line&, const Line&) = default;
  };

  std::string groupTitle;
  std::optional<std::int64_t> points;  // none: no badge
  std::string currentPercent;          // "75%" or "—"
  std::string previousPercent;
  std::string currentLabel;
  std::string targetLabel;
  std::string summary;
  // "Выполнено", "Не выполнено", "Нет отметки", then the optional note,
  // "Ещё можно выполнить" and "Изменение выполнений".
  std::vector<Line> lines;
  // "Есть дни без отметок. …" when past actions carry no mark.
  std::optional<std::string> missedNote;

  // The card of `unit`; none when neither window has a due action in it.
  static std::optional<GroupComparisonModel> make(PeriodKind unit, const PeriodComparison& comparison,
                                                  const std::string& currentLabel, const std::string& targetLabel);
  // "Ежедневные", "Еженедельные", "Ежемесячные".
  static std::string groupTitleOf(PeriodKind unit);
  // The target's percent first, then the selected one's, then the change;
  // or the sentence of the side with nothing due.
  static std::string summaryText(const Tally& current, const Tally& previous, const std::string& currentLabel,
                                 const std::string& targetLabel);
};

}  // namespace quelto
