#include "ui/components/app_locale_date.h"

#include <QCalendarWidget>
#include <QDateEdit>

#include "domain/localization.h"

namespace quelto {

QLocale appQtLocale() {
  QString name = QString::fromStdString(appLocale());
  if (const auto keywords = name.indexOf(QLatin1Char('@')); keywords >= 0) name.truncate(keywords);
  return QLocale(name);
}

QString dayEditFormat(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return format;
}

void useAppLocale(QDateEdit& edit) {
  const QLocale locale = appQtLocale();
  edit.setLocale(locale);
  edit.setDisplayFormat(dayEditFormat(locale));
  // The popup is a window of its own as well.
  if (edit.calendarPopup()) edit.calendarWidget()->setLocale(locale);
}

QDate firstStorableDay() { return QDate(1900, 1, 1); }
QDate lastStorableDay() { return QDate(9999, 12, 31); }

}  // namespace quelto
