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
  // Redraws the glyph for a new state; the button (and its focus) stays.
  void setState(DayCellState state, std::optional<double> fraction);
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
  // Return opens the row as a click does, not only Space.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QVBoxLayout* layout_;
};

// One line of text that changes often (a running timer's line): a new text
// only repaints it, its height is fixed to one line and its width is what the
// layout gives, so a change never lays out the list around it again.
class LiveLine : public QWidget {
  Q_OBJECT

 public:
  explicit LiveLine(QWidget* parent = nullptr);
  void setText(const QString& text);
  void setInk(std::function<QColor()> ink);
  const QString& text() const { return text_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  std::function<QColor()> ink_;
};

}  // namespace quelto
