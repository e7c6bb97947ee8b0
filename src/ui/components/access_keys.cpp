#include "ui/components/access_keys.h"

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

bool canBeKey(QChar ch) { return ch.isLetterOrNumber() && !typedThroughInputMethod(ch); }

QChar keyOf(QChar ch) { return ch.toCaseFolded(); }

}  // namespace

QStringList withAccessKeys(const QStringList& texts) {
  QSet<QChar> used;
  QStringList marked;
  marked.reserve(texts.size());
  for (const QString& text : texts) {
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
    } else {
      for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (used.contains(keyOf(QLatin1Char(letter)))) continue;
        used.insert(keyOf(QLatin1Char(letter)));
        escaped += QStringLiteral("(&") + QLatin1Char(letter) + QLatin1Char(')');
        break;
      }
    }
    marked << escaped;
  }
  return marked;
}

}  // namespace quelto
