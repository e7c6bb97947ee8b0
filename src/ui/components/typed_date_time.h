#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <optional>

namespace quelto {

// The day a person typed into a day field whose display format is `format`
// (Qt's letters: "dd.MM.yyyy", "M/d/yyyy", "yyyy/M/d"), read as one whole
// text: its numbers in the order the format shows them, between any marks
// or spaces, or all its digits run together ("31032027"). A day and a month
// take one or two digits, a year four; digits of any script count, and a
// month written in letters is read where the format writes it so. None for
// anything else: a missing or extra number, a two-digit year, a word the
// format has no place for, a day that does not exist. Never guesses: a day
// typed in another order reads as another day or as none.
//
//   readTypedDay("31.03.2027", "dd.MM.yyyy", ru) == QDate(2027, 3, 31)
//   readTypedDay("31.3.27", "dd.MM.yyyy", ru) == std::nullopt
std::optional<QDate> readTypedDay(const QString& text, const QString& format, const QLocale& locale);

// The time of day typed into a time field whose display format is `format`
// ("H:mm", "h:mm Ap", "Ap h:mm"), read the same way: the hour in one or two
// digits, the minutes in two. Where the format has a day period, an hour
// from 1 to 12 needs the locale's (or the English) morning or evening word,
// or its first letters; 0 and 13 to 23 read as a 24-hour clock.
//
//   readTypedTime("07:30", "HH:mm", ru) == QTime(7, 30)
//   readTypedTime("7:30 pm", "h:mm Ap", en_US) == QTime(19, 30)
//   readTypedTime("7:30", "h:mm Ap", en_US) == std::nullopt
std::optional<QTime> readTypedTime(const QString& text, const QString& format, const QLocale& locale);

}  // namespace quelto
