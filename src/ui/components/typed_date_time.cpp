/*
 * Reads a typed day or time against a Qt display pattern, giving nothing rather than a doubtful
 * value. The pattern is first broken into ordered parts and literal words; the typed text is then
 * split into digit runs and leftover letters, and the runs are paired with the numeric parts by
 * position. Leftover letters pick a month or a half of the day by unique prefix. Both readers
 * share these helpers and keep no state between calls; an empty list of values tells them that the
 * numbers did not fit.
 */
#include "ui/components/typed_date_time.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quelto {
namespace {

enum class Part { day, month, monthName, year, hour, minute, second, dayPeriod };

struct Format {
  std::vector<Part> parts;   // in the order the format shows them
  QStringList literalWords;  // words written in the format itself, in lower case
  bool weekdayName = false;
};

QString lettersOf(const QString& text) {
  QString letters;
  for (const QChar c : text) {
    if (c.isLetter() || c.isMark()) letters += c.toLower();
  }
  return letters;
}

void addLiteralWords(Format& format, const QString& literal) {
  QString word;
  // The added space ends the last word, which would otherwise never be stored.
  for (const QChar c : QString(literal + QLatin1Char(' '))) {
    if (c.isLetter() || c.isMark()) {
      word += c.toLower();
    } else if (!word.isEmpty()) {
      format.literalWords << word;
      word.clear();
    }
  }
}

// Qt's format letters (QDateTime::toString's), each run one part; quoted
// text and everything else are written as they are.
Format formatOf(const QString& pattern) {
  Format format;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar letter = pattern[i];
    if (letter == u'\'') {
      const qsizetype end = pattern.indexOf(u'\'', i + 1);
      // A quote that is never closed runs to the end of the pattern.
      const qsizetype stop = end < 0 ? pattern.size() : end;
      addLiteralWords(format, pattern.mid(i + 1, stop - i - 1));
      i = stop + 1;
      continue;
    }
    qsizetype run = 1;
    while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
    switch (letter.unicode()) {
      case u'd':
        run <= 2 ? format.parts.push_back(Part::day) : void(format.weekdayName = true);
        break;
      case u'M':
        format.parts.push_back(run <= 2 ? Part::month : Part::monthName);
        break;
      case u'y':
        format.parts.push_back(Part::year);
        break;
      // Both letters give the same part; whether the clock is a twelve-hour one is told by a
      // dayPeriod part alone.
      case u'h':
      case u'H':
        format.parts.push_back(Part::hour);
        break;
      case u'm':
        format.parts.push_back(Part::minute);
        break;
      case u's':
        format.parts.push_back(Part::second);
        break;
      case u'a':
      case u'A':
        format.parts.push_back(Part::dayPeriod);
        // "AP" and "ap" are one part.
        if (i + 1 < pattern.size() && (pattern[i + 1] == u'p' || pattern[i + 1] == u'P')) ++run;
        break;
      // Milliseconds and time zone add no part, so a number typed for them is one too many and the
      // text is refused.
      case u'z':
      case u't':
        break;
      default:
        addLiteralWords(format, pattern.mid(i, run));
        break;
    }
    i += run;
  }
  return format;
}

struct Typed {
  std::vector<QString> numbers;  // ASCII digits
  QString words;                 // the letters not written in the format, in lower case
};

// The numbers and words of `text`: digits of any script become ASCII;
// everything that is neither digit nor letter separates.
Typed typedOf(const QString& text, const Format& format) {
  Typed typed;
  QString number;
  QString word;
  const auto endWord = [&] {
    // Words are joined without a space, so "p. m." becomes "pm" and can match a name reduced to
    // its letters. Literal words are dropped only when typed whole.
    if (!word.isEmpty() && !format.literalWords.contains(word)) typed.words += word;
    word.clear();
  };
  const auto endNumber = [&] {
    if (!number.isEmpty()) typed.numbers.push_back(number);
    number.clear();
  };
  // Whole code points, not QChar halves, so that digits and letters beyond the 16-bit range are
  // recognised too.
  for (const char32_t c : text.toUcs4()) {
    // Ending the other kind of run first lets "7pm" split into the number 7 and the word "pm" with
    // no space between.
    if (const int digit = QChar::digitValue(c); digit >= 0 && QChar::isDigit(c)) {
      endWord();
      number += QChar(u'0' + digit);
    } else if (QChar::isLetter(c) || QChar::isMark(c)) {
      endNumber();
      word += QString::fromUcs4(&c, 1).toLower();
    } else {
      endNumber();
      endWord();
    }
  }
  endNumber();
  endWord();
  return typed;
}

// How many digits a part takes at least and at most.
std::pair<int, int> widthOf(Part part) {
  switch (part) {
    case Part::year:
      return {4, 4};
    case Part::minute:
    case Part::second:
      return {2, 2};
    default:
      return {1, 2};
  }
}

// The parts left out are read from words. numbersFor and both readers must skip the same parts, or
// values would land on the wrong ones.
bool isNumeric(Part part) { return part != Part::monthName && part != Part::dayPeriod; }

// The value of each numeric part of `format`, in its order, from the typed
// numbers; empty when they do not fit.
std::vector<int> numbersFor(const Format& format, const std::vector<QString>& typed) {
  std::vector<Part> numeric;
  for (const Part part : format.parts) {
    if (isNumeric(part)) numeric.push_back(part);
  }
  std::vector<QString> pieces;
  if (typed.size() == numeric.size()) {
    pieces = typed;
  } else if (typed.size() == 1 && numeric.size() > 1) {
    // All digits run together: each part at its full width.
    qsizetype at = 0;
    for (const Part part : numeric) {
      // For "dd.MM.yyyy" the widths 2, 2 and 4 cut "31032027" into 31, 03 and 2027.
      const int width = widthOf(part).second;
      pieces.push_back(typed.front().mid(at, width));
      at += width;
    }
    // mid() past the end gives a short or empty piece, so the total is checked here: "310327" has
    // 6 digits where 8 are needed.
    if (at != typed.front().size()) return {};
  } else {
    return {};
  }
  std::vector<int> values;
  for (std::size_t i = 0; i < numeric.size(); ++i) {
    const auto [least, most] = widthOf(numeric[i]);
    if (pieces[i].size() < least || pieces[i].size() > most) return {};
    // At most four ASCII digits get here, so toInt cannot fail or overflow.
    values.push_back(pieces[i].toInt());
  }
  return values;
}

// The one candidate whose letters begin with `typed`; -1 for none or several.
int uniquePrefixMatch(const QString& typed, const std::vector<QStringList>& candidates) {
  // `typed` must not be empty, as every name begins with an empty text; the callers check this
  // first.
  int found = -1;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    for (const QString& candidate : candidates[i]) {
      const QString letters = lettersOf(candidate);
      if (letters.isEmpty() || !letters.startsWith(typed)) continue;
      // Several forms of one candidate may match; two different candidates may not. With English
      // months "mar" gives index 2, while "ma" fits March and May and gives -1.
      if (found >= 0 && found != static_cast<int>(i)) return -1;
      found = static_cast<int>(i);
    }
  }
  return found;
}

bool has(const Format& format, Part part) {
  return std::find(format.parts.begin(), format.parts.end(), part) != format.parts.end();
}

}  // namespace

std::optional<QDate> readTypedDay(const QString& text, const QString& pattern, const QLocale& locale) {
  const Format format = formatOf(pattern);
  if (!has(format, Part::year) || !has(format, Part::day) ||
      (!has(format, Part::month) && !has(format, Part::monthName))) {
    return std::nullopt;
  }
  Typed typed = typedOf(text, format);
  if (format.weekdayName && !typed.words.isEmpty()) {
    // A weekday's name the format writes says nothing the day does not.
    for (int day = 1; day <= 7; ++day) {
      for (const auto form : {QLocale::LongFormat, QLocale::ShortFormat}) {
        const QString name = lettersOf(locale.dayName(day, form));
        if (!name.isEmpty() && typed.words.startsWith(name)) typed.words.remove(0, name.size());
      }
    }
  }
  int month = 0;
  if (has(format, Part::monthName)) {
    if (typed.words.isEmpty()) return std::nullopt;
    std::vector<QStringList> names;
    for (int m = 1; m <= 12; ++m) {
      names.push_back({locale.monthName(m, QLocale::LongFormat), locale.standaloneMonthName(m, QLocale::LongFormat),
                       locale.monthName(m, QLocale::ShortFormat), locale.standaloneMonthName(m, QLocale::ShortFormat)});
    }
    // Indexes start at 0 and months at 1, so "no match" (-1) becomes 0.
    month = uniquePrefixMatch(typed.words, names) + 1;
    if (month == 0) return std::nullopt;
  } else if (!typed.words.isEmpty()) {
    return std::nullopt;
  }
  const std::vector<int> values = numbersFor(format, typed.numbers);
  if (values.empty()) return std::nullopt;
  int day = 0;
  int year = 0;
  std::size_t next = 0;
  for (const Part part : format.parts) {
    if (!isNumeric(part)) continue;
    // `next` moves on only for numeric parts, in step with the list numbersFor built.
    const int value = values[next++];
    if (part == Part::day) day = value;
    if (part == Part::month) month = value;
    if (part == Part::year) year = value;
    // A pattern that also holds an hour, minute or second is no day pattern.
    if (part != Part::day && part != Part::month && part != Part::year) return std::nullopt;
  }
  // QDate knows the length of each month, so 31 February or a month 13 is refused here.
  const QDate date(year, month, day);
  if (!date.isValid()) return std::nullopt;
  return date;
}

std::optional<QTime> readTypedTime(const QString& text, const QString& pattern, const QLocale& locale) {
  const Format format = formatOf(pattern);
  if (!has(format, Part::hour) || !has(format, Part::minute)) return std::nullopt;
  const Typed typed = typedOf(text, format);
  const std::vector<int> values = numbersFor(format, typed.numbers);
  if (values.empty()) return std::nullopt;
  int hour = 0;
  int minute = 0;
  // Stays 0 when the pattern shows no seconds.
  int second = 0;
  std::size_t next = 0;
  for (const Part part : format.parts) {
    if (!isNumeric(part)) continue;
    const int value = values[next++];
    if (part == Part::hour) hour = value;
    if (part == Part::minute) minute = value;
    if (part == Part::second) second = value;
    if (part != Part::hour && part != Part::minute && part != Part::second) return std::nullopt;
  }
  // No lower bound is needed: the values come from bare digits and cannot be negative.
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const bool twelveHour = has(format, Part::dayPeriod);
  if (!typed.words.isEmpty()) {
    // A period word needs a pattern with a place for it and a twelve-hour value, so "13:30 pm" is
    // refused.
    if (!twelveHour || hour < 1 || hour > 12) return std::nullopt;
    const int period = uniquePrefixMatch(
        typed.words, {{locale.amText(), QStringLiteral("AM")}, {locale.pmText(), QStringLiteral("PM")}});
    if (period < 0) return std::nullopt;
    // The remainder turns 12 into 0 before the afternoon's 12 is added: 12:30 am is 0:30, 12:30 pm
    // stays 12:30 and 7:30 pm is 19:30.
    hour = hour % 12 + (period == 1 ? 12 : 0);
  } else if (twelveHour && hour >= 1 && hour <= 12) {
    // Morning or evening: the clock the field shows cannot tell.
    return std::nullopt;
  }
  return QTime(hour, minute, second);
}

}  // namespace quelto
