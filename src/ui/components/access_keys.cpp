#include "ui/components/access_keys.h"

#include <optional>

#include <QSet>

namespace quelto {

namespace {

// Characters a keyboard types only through an input method: the key
// pressed with Alt never produces them.
bool typedThroughInputMethod(QChar ch) {
  switch (ch.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
      return true;
    default:
      return false;
  }
}

// Whether Alt and this character can be pressed: a digit, or a letter of an
// alphabet typed with a key of its own. Not a mark that lengthens the sound
// before it (Japanese "ー"), nor another character shared by scripts, nor a
// full-width or half-width form, all of which an input method makes.
bool canBeKey(QChar ch) {
  if (ch.decompositionTag() == QChar::Wide || ch.decompositionTag() == QChar::Narrow) return false;
  if (ch.isDigit()) return true;
  if (!ch.isLetter() || ch.category() == QChar::Letter_Modifier) return false;
  if (ch.script() == QChar::Script_Common || ch.script() == QChar::Script_Inherited) return false;
  return !typedThroughInputMethod(ch);
}

QChar keyOf(QChar ch) { return ch.toCaseFolded(); }

// The Latin letter a text without a key of its own gets: the first free
// one starting a word of its English wording, then any free one of it, then
// the first free one from A; none when all 26 are taken.
std::optional<char> latinKey(const QString& english, const QSet<QChar>& used) {
  const auto freeLetter = [&used](QChar ch) {
    const char upper = ch.toUpper().toLatin1();
    return upper >= 'A' && upper <= 'Z' && !used.contains(keyOf(QLatin1Char(upper)));
  };
  for (const bool wordStart : {true, false}) {
    for (qsizetype i = 0; i < english.size(); ++i) {
      if (wordStart && i > 0 && english[i - 1].isLetterOrNumber()) continue;
      if (freeLetter(english[i])) return english[i].toUpper().toLatin1();
    }
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (freeLetter(QLatin1Char(letter))) return letter;
  }
  return std::nullopt;
}

}  // namespace

QStringList withAccessKeys(const QStringList& texts, const QStringList& english) {
  QSet<QChar> used;
  QStringList marked;
  marked.reserve(texts.size());
  for (qsizetype index = 0; index < texts.size(); ++index) {
    const QString& text = texts[index];
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    qsizetype chosen = -1;
    // Word beginnings first, then any letter.
    for (const bool wordStart : {true, false}) {
      for (qsizetype i = 0; i < escaped.size() && chosen < 0; ++i) {
        const QChar ch = escaped[i];
        if (!canBeKey(ch) || used.contains(keyOf(ch))) continue;
        if (wordStart && i > 0 && escaped[i - 1].isLetterOrNumber()) continue;
        chosen = i;
      }
      if (chosen >= 0) break;
    }
    if (chosen >= 0) {
      used.insert(keyOf(escaped[chosen]));
      escaped.insert(chosen, QLatin1Char('&'));
    } else if (const std::optional<char> letter = latinKey(index < english.size() ? english[index] : QString(), used)) {
      used.insert(keyOf(QLatin1Char(*letter)));
      escaped += QStringLiteral("(&") + QLatin1Char(*letter) + QLatin1Char(')');
    }
    marked << escaped;
  }
  return marked;
}

}  // namespace quelto
