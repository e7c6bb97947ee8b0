#pragma once

#include <optional>

#include <QWidget>

#include "domain/day_cell_state.h"
#include "ui/components/component_looks.h"

namespace quelto {

// The glyph of a habit's day state in a square of side `size`: a filled box
// with a check for a done day, outlines with a question mark, cross or plus,
// a dashed outline for future days, a minus or a dot; missed and pending days
// with part of their norm counted show a green arc round the box. Hidden
// from accessibility (the row that holds it speaks the state).
class StatusCheckbox : public QWidget {
  Q_OBJECT

 public:
  explicit StatusCheckbox(DayCellState state = DayCellState::pending, int size = 24,
                          std::optional<double> fraction = std::nullopt, bool showsPlus = false,
                          QWidget* parent = nullptr);

  void setState(DayCellState state, std::optional<double> fraction = std::nullopt, bool showsPlus = false);
  const StatusCheckboxLook& look() const { return look_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int size_;
  StatusCheckboxLook look_;
};

}  // namespace quelto
