#pragma once

#include <QColor>
#include <QProxyStyle>

namespace quelto {

// The edge of fields, boxes, buttons and the track of a segmented switch:
// 3:1 on the page, the card fill and the subtle fill of each background.
// Resolved now, for the current scheme and dark background.
QColor controlEdge();

// The application's widget style: Fusion, which draws every control from
// the palette, with one correction. Right to left, Fusion places a push
// button's icon where it belongs but then mirrors the text's alignment a
// second time: the icon sits in the middle and the words at the far left
// edge. Here the words stay beside their icon. Alt alone reaches the
// menu bar, as Linux desktops' windows do.
// Fusion outlines fields, boxes and buttons in a shade of the window's
// colour, which all but vanishes on a dark window, and lightens a button's
// fill until accent words lose their contrast. Here every control's edge
// takes the palette's control edge, a button stands on the plain button
// colour, and a ticked box or chosen radio button is filled with the
// accent under a mark in the ink made for it. The selected tab is marked
// by a bar in the accent along the side that meets its page, as Fusion's
// own shading of it hardly differs from the other tabs. Dividing lines take
// the colour of card outlines.
// Buttons with a style sheet hand their label to this style too.
class AppStyle : public QProxyStyle {
  Q_OBJECT

 public:
  AppStyle();

  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  // The symbols of notices and alerts: "info.circle" for information and
  // "questionmark.circle" for a question in the accent, "exclamationmark.triangle"
  // for a warning and "exclamationmark.circle.fill" for an error in the
  // negative colour; every other picture is Fusion's.
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  // Alt pressed and let go alone moves the keyboard to the menu bar; a
  // dialog's standard buttons carry no pictures, whatever the desktop asks.
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace quelto
