#pragma once

#include <QProxyStyle>

namespace quelto {

// The application's widget style: Fusion, which draws every control from
// the palette, with one correction. Right to left, Fusion places a push
// button's icon where it belongs but then mirrors the text's alignment a
// second time: the icon sits in the middle and the words at the far left
// edge. Here the words stay beside their icon. Alt alone reaches the
// menu bar, as Linux desktops' windows do.
// Buttons with a style sheet hand their label to this style too.
class AppStyle : public QProxyStyle {
  Q_OBJECT

 public:
  AppStyle();

  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
  // Alt pressed and let go alone moves the keyboard to the menu bar.
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace quelto
