#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class QAbstractSpinBox;

namespace quelto {

// The Qt locale of `appLocale`: its language, script and region; ICU's
// keywords ("@hours=h23") have no Qt counterpart and are left out.
QLocale appQtLocale();

// The edit format of a day in `locale`: its short date form with the year
// in four digits, so a typed "25" never reads as 1925.
QString dayEditFormat(const QLocale& locale);

// The edit format of a day field: dayEditFormat of `appQtLocale`, read left
// to right (without the direction marks a right-to-left line orders its
// parts with).
QString dayFieldFormat();

// The Qt locale a field shows its numbers in: `appQtLocale`, or, where that
// writes other digits than `appLocale` does (Arabic written with Latin
// digits, "@numbers=latn"), the same language's locale that writes them and
// names the months alike, with `appLocale`'s decimal mark where one has it.
QLocale fieldLocale();

// The edit format of a time of day: the hours, minutes and day period of
// `timeOfDayPattern` in Qt's letters ("h:mm Ap" in American English, "H:mm"
// in Russian), so a field keeps the hour cycle the texts around it use.
QString timeEditFormat();

// Sets up a day, time or number field to show, read and pick its value the
// way the rest of the program writes them: in `appLocale`'s format, hour
// cycle and digits, with the popup calendar's month and weekday names in
// that language too. A day or time field reads left to right as one piece
// in a right-to-left window, its parts in the locale's order, so the arrow
// keys change the part under the cursor. A dialog is a window of its own and
// does not take the main window's locale, so every such field is set here
// (a day field after its popup is turned on). A day or time field, and its
// popup calendar, read a typed text whole (typeWholeValues).
void useAppLocale(QAbstractSpinBox& field);

// The first and last days a record can keep (1900-01-01 and 9999-12-31):
// day fields that store what they show offer no day outside them, so no
// chosen day is kept that reads back as none.
QDate firstStorableDay();
QDate lastStorableDay();

}  // namespace quelto
