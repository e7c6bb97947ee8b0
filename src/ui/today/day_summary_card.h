#pragma once

#include <functional>

#include <QWidget>

#include "mascot/focus_hint.h"
#include "ui/today/day_summary_model.h"

namespace quelto {

class InkLabel;
class ProgressRing;
class ToviNodBadge;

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

  // Shows `model` in place: changed texts are set, the ring moves to its new
  // share (animated unless the desktop asks for reduced motion). False when
  // the card holds other parts (a week or month line, or the mascot's parts,
  // came or went): then the card must be made anew.
  bool setModel(const DaySummaryCardModel& model);

 private:
  DaySummaryCardModel model_;
  ProgressRing* ring_ = nullptr;
  InkLabel* percent_ = nullptr;
  InkLabel* caption_ = nullptr;
  InkLabel* headline_ = nullptr;
  InkLabel* weekLine_ = nullptr;
  InkLabel* monthLine_ = nullptr;
  ToviNodBadge* badge_ = nullptr;
  bool mascotParts_ = false;
};

}  // namespace quelto
