#pragma once

#include <functional>

#include <QWidget>

#include "ui/today/day_summary_model.h"

namespace quelto {

// The card that opens a day: the ring with the share of the day's planned
// actions done, the caption (plan, provisional or final result), the
// headline and the week's and month's task lines; on today, while the
// mascot is on, the sleep question under them (`onSleepAnswered` runs after
// each answer).
class DaySummaryCard : public QWidget {
  Q_OBJECT

 public:
  explicit DaySummaryCard(const DaySummaryCardModel& model, std::function<void()> onSleepAnswered = {},
                          QWidget* parent = nullptr);
};

}  // namespace quelto
