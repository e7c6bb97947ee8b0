#pragma once

#include <functional>

#include <QWidget>

#include "mascot/focus_hint.h"
#include "ui/today/day_summary_model.h"

namespace quelto {

// The card that opens a day: the ring with the share of the day's planned
// actions done, the caption (plan, provisional or final result), the
// headline and the week's and month's task lines; on today, while the
// mascot is on, the sleep question under them (`onSleepAnswered` runs after
// each answer) and, with `focusStatus`, the line of today's focus.
class DaySummaryCard : public QWidget {
  Q_OBJECT

 public:
  explicit DaySummaryCard(const DaySummaryCardModel& model, std::function<void()> onSleepAnswered = {},
                          std::function<FocusStatus()> focusStatus = {}, QWidget* parent = nullptr);
};

}  // namespace quelto
