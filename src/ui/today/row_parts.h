#pragma once

#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QWidget>

#include "domain/day_cell_state.h"
#include "ui/components/dialog_buttons.h"

class QVBoxLayout;

namespace quelto {

class StatusCheckbox;

// The state glyph of a day row as a button: the glyph centred in a 44-point
// square that takes every click in it.
class MarkButton : public QAbstractButton {
  Q_OBJECT

 public:
  MarkButton(DayCellState state, int glyphSize, std::optional<double> fraction, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StatusCheckbox* glyph_;
};

// A flat button whose whole rectangle opens something (the title area of
// a row); its content is laid out in `contentLayout`.
class OpenArea : public QAbstractButton {
  Q_OBJECT

 public:
  explicit OpenArea(QWidget* parent = nullptr);
  QVBoxLayout* contentLayout() const { return layout_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVBoxLayout* layout_;
};


}  // namespace quelto
