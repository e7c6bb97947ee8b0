#pragma once

#include <QWidget>

#include "ui/today/day_summary_model.h"

namespace quelto {

// The card that opens a day: the ring with the share of the day's planned
// actions done, the caption (plan, provisional or final result), the
// headline and the week's and month's task lines.
class DaySummaryCard : public QWidget {
  Q_OBJECT

 public:
  explicit DaySummaryCard(const DaySummaryCardModel& model, QWidget* parent = nullptr);
};

}  // namespace quelto
