#include "ui/components/app_locale_date.h"

#include <optional>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QTimeEdit>

#include "domain/decimal_symbol.h"
#include "domain/locale_patterns.h"
#include "domain/localization.h"
#include "ui/components/interface_language_look.h"
#include "ui/components/whole_value_typing.h"

namespace quelto {

namespace {

// Direction marks in a numeric date pattern ("d‏/M‏/yyyy") order its parts
// for a right-to-left line; the field shows them left to right.
QString withoutDirectionMarks(QString format) {
  for (const char16_t mark : {u'\u200E', u'\u200F', u'\u061C'}) format.remove(QChar(mark));
  return format;
}

// Sets a day field's month grid to the interface language, its first day
// of the week and its direction, and reads a day typed into it whole.
void fitMonthGrid(QCalendarWidget& grid) {
  grid.setLocale(fieldLocale());
  grid.setFirstDayOfWeek(appQtLocale().firstDayOfWeek());
  // The month grid still runs the way the window does.
  grid.setLayoutDirection(interfaceLayoutDirection());
  typeWholeValues(grid);
}

// Builds a day field's month grid only when it is asked for (a press on the
// field), just before Qt opens it. A grid built
// with the field would move its current cell at every day the field is
// given while hidden, and Qt tells assistive technology each such move as a
// focus: a sheet opening would be heard as focus on cells nobody sees.
class MonthGridOnRequest : public QObject {
 public:
  explicit MonthGridOnRequest(QDateTimeEdit& field) : QObject(&field), field_(field) {
    setObjectName(QString::fromLatin1(kName));
    field.installEventFilter(this);
  }

  static constexpr char kName[] = "queltoMonthGridOnRequest";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &field_ && asks(*event)) {
      fitMonthGrid(*field_.calendarWidget());
      field_.removeEventFilter(this);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Qt opens the grid for a press on the field's arrow, and for no key.
  static bool asks(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
  }

  QDateTimeEdit& field_;
};

}  // namespace

QLocale appQtLocale() {
  QString name = QString::fromStdString(appLocale());
  if (const auto keywords = name.indexOf(QLatin1Char('@')); keywords >= 0) name.truncate(keywords);
  return QLocale(name);
}

QLocale fieldLocale() {
  const QLocale locale = appQtLocale();
  const QString zero = QString::fromStdString(localeZeroDigit());
  if (locale.zeroDigit() == zero) return locale;
  // Of the locales that write those digits, one with the decimal mark of
  // `appLocale` too ("3.96", not the "3,96" of Arabic in Morocco).
  const QString decimal = QString::fromStdString(localeDecimalSeparator(appLocale()));
  std::optional<QLocale> sameDigits;
  for (const QLocale& other : QLocale::matchingLocales(locale.language(), locale.script(), QLocale::AnyTerritory)) {
    if (other.zeroDigit() != zero || other.standaloneMonthName(1) != locale.standaloneMonthName(1) ||
        other.amText() != locale.amText()) {
      continue;
    }
    if (other.decimalPoint() == decimal) return other;
    if (!sameDigits) sameDigits = other;
  }
  return sameDigits.value_or(locale);
}

QString dayEditFormat(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return format;
}

QString dayFieldFormat() { return withoutDirectionMarks(dayEditFormat(appQtLocale())); }

QString timeEditFormat() {
  const QString pattern = QString::fromStdString(timeOfDayPattern());
  QString format;
  bool twelveHour = false;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar letter = pattern[i];
    if (letter == u'\'') {
      // Quoted text is copied with its quotes, which Qt reads alike.
      const qsizetype end = pattern.indexOf(u'\'', i + 1);
      const qsizetype stop = end < 0 ? pattern.size() : end + 1;
      format += pattern.mid(i, stop - i);
      i = stop;
      continue;
    }
    qsizetype run = 1;
    while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
    const int width = run > 1 ? 2 : 1;
    if (letter == u'h' || letter == u'K') {
      twelveHour = true;
      format += QString(width, u'h');
    } else if (letter == u'H' || letter == u'k') {
      format += QString(width, u'H');
    } else if (letter == u'm') {
      format += QStringLiteral("mm");
    } else if (letter == u'a' || letter == u'b' || letter == u'B') {
      format += QStringLiteral("Ap");
    } else if (letter.isLetter()) {
      // A letter Qt has no counterpart for is left out.
    } else {
      format += pattern.mid(i, run);
    }
    i += run;
  }
  if (twelveHour && !format.contains(QStringLiteral("Ap"))) format += QStringLiteral(" Ap");
  return withoutDirectionMarks(format).trimmed();
}

void useAppLocale(QAbstractSpinBox& field) {
  const QLocale locale = fieldLocale();
  field.setLocale(locale);
  auto* edit = qobject_cast<QDateTimeEdit*>(&field);
  if (edit == nullptr) return;
  // Qt lays a right-to-left field's parts out from the right ("2027.6.17"
  // for 17.6.2027), and its arrow keys then change the wrong part.
  edit->setLayoutDirection(Qt::LeftToRight);
  if (qobject_cast<QTimeEdit*>(edit) != nullptr) {
    edit->setDisplayFormat(timeEditFormat());
    typeWholeValues(*edit);
    return;
  }
  edit->setDisplayFormat(dayFieldFormat());
  typeWholeValues(*edit);
  // The popup is a window of its own as well: one built already follows at
  // once, any other as it is built.
  if (!edit->calendarPopup()) return;
  if (auto* grid = edit->findChild<QCalendarWidget*>()) {
    fitMonthGrid(*grid);
  } else if (edit->findChild<QObject*>(QString::fromLatin1(MonthGridOnRequest::kName), Qt::FindDirectChildrenOnly) ==
             nullptr) {
    new MonthGridOnRequest(*edit);
  }
}

QDate firstStorableDay() { return QDate(1900, 1, 1); }
QDate lastStorableDay() { return QDate(9999, 12, 31); }

}  // namespace quelto
