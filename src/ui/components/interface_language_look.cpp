#include "ui/components/interface_language_look.h"

#include <QWidget>

#include "domain/interface_language.h"
#include "domain/language_direction.h"
#include "domain/localization.h"
#include "ui/components/app_locale_date.h"

namespace quelto {

Qt::LayoutDirection interfaceLayoutDirection() {
  return isRightToLeftLanguage(interfaceLanguage()) ? Qt::RightToLeft : Qt::LeftToRight;
}

void applyInterfaceLanguage(QWidget& widget) {
  // The digits of the texts around, for every field that takes the
  // window's locale.
  widget.setLocale(fieldLocale());
  widget.setLayoutDirection(interfaceLayoutDirection());
}

}  // namespace quelto
