#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class QDateEdit;

namespace quelto {

// The Qt locale of `appLocale`: its language, script and region; ICU's
// keywords ("@hours=h23") have no Qt counterpart and are left out.
QLocale appQtLocale();

// The edit format of a day in `locale`: its short date form with the year
// in four digits, so a typed "25" never reads as 1925.
QString dayEditFormat(const QLocale& locale);

// Makes a day field show, read and pick its day the way the rest of the
// program writes days: in `appLocale`, with the popup calendar's month and
// weekday names in that language too. A dialog is a window of its own and
// does not take the main window's locale, so each day field is set here
// (after its popup is turned on).
void useAppLocale(QDateEdit& edit);

// The first and last days a record can keep (1900-01-01 and 9999-12-31):
// day fields that store what they show offer no day outside them, so no
// chosen day is kept that reads back as none.
QDate firstStorableDay();
QDate lastStorableDay();

}  // namespace quelto
