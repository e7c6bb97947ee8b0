#pragma once

#include <QWidget>

#include "ui/goals/goal_card_model.h"

namespace quelto {

// The ink of a chip's colour, resolved when painted.
QColor goalInkColor(GoalInk ink);

// A small capsule label: the symbol and the text in the caption-2 font,
// semibold, on one line, in the chip's colour on a capsule of that colour at
// 0.14 opacity.
class Chip : public QWidget {
  Q_OBJECT

 public:
  explicit Chip(ChipData data, QWidget* parent = nullptr);

  void setData(ChipData data);
  const ChipData& data() const { return data_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChipData data_;
};

}  // namespace quelto
