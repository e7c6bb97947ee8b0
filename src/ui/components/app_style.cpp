#include "ui/components/app_style.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>

namespace quelto {

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void AppStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                            const QString& text, QPalette::ColorRole textRole) const {
  // A button's label code, with or without a style sheet, puts the words
  // to the right of their room, beside the mirrored icon, and asks for that
  // side as a logical one: the right-to-left painter would turn it into the
  // far left. Such a right is meant on the screen.
  const auto* button = dynamic_cast<const QPushButton*>(painter->device());
  if (button != nullptr && !button->icon().isNull() && painter->layoutDirection() == Qt::RightToLeft &&
      (flags & Qt::AlignHorizontal_Mask) == Qt::AlignRight) {
    flags |= Qt::AlignAbsolute;
  }
  QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
  if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 1;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace quelto
