#pragma once

#include <QLabel>

#include "ui/components/colors.h"

namespace quelto {

// A plain-text label drawn in a colour that is asked for at each paint, so
// it follows the colour scheme and the accent (QLabel alone takes its colour
// from the palette, which has no role for most of the palette's inks).
class InkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit InkLabel(const QString& text = {}, InkProvider ink = primaryTextColor, QWidget* parent = nullptr);

  void setInk(InkProvider ink);
  // Draws the text in its ink while disabled too, for a text that must read
  // whether or not what holds it can be used.
  void keepInkWhenDisabled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The colour the text is drawn in now (fainter while disabled, unless
  // told otherwise).
  QColor currentInk() const;

 private:
  InkProvider ink_;
  bool fadesWhenDisabled_ = true;
};

}  // namespace quelto
