#include "ui/components/interface_language_look.h"

#include <QLocale>
#include <QString>
#include <QWidget>

#include "domain/interface_language.h"
#include "domain/language_direction.h"
#include "domain/localization.h"

namespace quelto {

Qt::LayoutDirection interfaceLayoutDirection() {
  return isRightToLeftLanguage(interfaceLanguage()) ? Qt::RightToLeft : Qt::LeftToRight;
}

void applyInterfaceLanguage(QWidget& widget) {
  widget.setLocale(QLocale(QString::fromStdString(appLocale())));
  widget.setLayoutDirection(interfaceLayoutDirection());
}

}  // namespace quelto
