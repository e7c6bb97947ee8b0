/*
 * Picks short encouraging phrases for a goal from its kind, its progress and, for savings, the
 * thing named in its title. The title is matched against a translated list of verbs, and what
 * follows the verb is put into the phrases. `goalProgressPhrase` turns the fraction into a whole
 * percentage, chooses a band for the kind and returns the phrases in order without repeats.
 */
#include "domain/goal_progress_phrase.h"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "domain/icu_text.h"
#include "domain/localization.h"
#include "domain/text_context.h"
#include "domain/whole_percent.h"

namespace quelto {

namespace {

bool isSpaceOrLineBreak(UChar32 c) {
  const auto type = u_charType(c);
  return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
         (c >= 0x09 && c <= 0x0D) || c == 0x85;
}

// The number of user-perceived characters (grapheme clusters) of `text`.
int32_t characterCount(const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // Without a break iterator both helpers fall back to code points, so a count from this one still
  // fits the other.
  if (U_FAILURE(status)) return text.countChar32();
  it->setText(text);
  int32_t count = 0;
  while (it->next() != icu::BreakIterator::DONE) ++count;
  return count;
}

// `text` without its first `count` grapheme clusters.
icu::UnicodeString droppingCharacters(const icu::UnicodeString& text, int32_t count) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  int32_t offset = 0;
  if (U_FAILURE(status)) {
    offset = text.moveIndex32(0, count);
  } else {
    it->setText(text);
    for (int32_t i = 0; i < count; ++i) {
      const int32_t next = it->next();
      // Asking for more clusters than there are stops at the end of the text and leaves an empty
      // result.
      if (next == icu::BreakIterator::DONE) break;
      offset = next;
    }
  }
  return icu::UnicodeString(text, offset);
}

}  // namespace

std::vector<std::string> savingsVerbs() {
  // The order matters because the first match wins: "накопить на" must precede "накопить", or the
  // object of "накопить на отпуск" would be "на отпуск". A translation has to keep longer verbs
  // first too, and write them in lower case, since they are compared with a lowercased title.
  const std::string list = localized("купить|накопить на|накопить|собрать на|собрать|приобрести|оплатить");
  std::vector<std::string> verbs;
  std::size_t start = 0;
  // After the last piece `start` becomes size + 1, which ends the loop. An empty list gives one
  // empty piece, which is skipped.
  while (start <= list.size()) {
    std::size_t end = list.find('|', start);
    if (end == std::string::npos) end = list.size();
    std::string piece = list.substr(start, end - start);
    // A translation without such verbs gives "—" in their place.
    if (!piece.empty() && piece != "\u2014") verbs.push_back(std::move(piece));
    start = end + 1;
  }
  return verbs;
}

std::optional<std::string> savingsObject(std::string_view title) {
  const icu::UnicodeString typed = trimmed(fromUtf8(title), isSpaceOrLineBreak);
  icu::UnicodeString lower(typed);
  lower.toLower(icu::Locale::getRoot());
  for (const std::string& verbText : savingsVerbs()) {
    const icu::UnicodeString verb = icu::UnicodeString::fromUTF8(verbText);
    // The added space demands a whole word, so a title that merely begins with the same letters
    // does not match, nor does a verb standing alone.
    if (!lower.startsWith(verb + icu::UnicodeString(static_cast<UChar>(u' ')))) continue;
    // The verb is cut from the typed title, not the lowercased one, to keep the user's capitals.
    // Its length is counted in grapheme clusters because lowercasing can change the number of code
    // units: "İ" becomes two code points but stays one cluster.
    const icu::UnicodeString rest = trimmed(droppingCharacters(typed, characterCount(verb)), isSpaceOrTab);
    if (rest.isEmpty()) return std::nullopt;
    return toUtf8(rest);
  }
  return std::nullopt;
}

std::vector<std::string> savingsObjectPhrases(const std::string& object) {
  return {localizedFormat("Сумма на %@ собрана", {object}), localizedFormat("Готово: %@ по карману", {object})};
}

std::vector<std::string> goalProgressPhrase(std::string_view title, GoalKind kind, std::optional<double> fraction,
                                            bool hasEntries) {
  // A missing fraction counts as 0 percent, but `noProgressYet` keeps it apart from a real zero.
  // That flag also covers a goal with a fraction but no entries, and only savings and measured
  // goals use it.
  const std::int64_t p = fraction ? wholePercent(*fraction) : 0;
  const bool noProgressYet = !fraction || !hasEntries;
  std::vector<std::string> phrases;
  auto add = [&phrases](std::string phrase) { phrases.push_back(std::move(phrase)); };
  auto addPercent = [&add, p](std::string_view format) { add(localizedFormat(format, {p})); };

  switch (kind) {
    case GoalKind::steps:
      // Bands are tested from an end so that each branch can assume the earlier ones failed; the
      // final branch here means 1 to 49 percent.
      if (!fraction || p <= 0) {
        add(localized("Начнём с первого шага"));
        add(localized("Шаг за шагом"));
      } else if (p >= 100) {
        add(localized("Все шаги пройдены"));
        add(localized("Цель достигнута"));
      } else if (p >= 50) {
        add(localized("Половина пути позади"));
        add(localized("Шаги складываются"));
      } else {
        add(localized("Первые шаги сделаны"));
        add(localized("Шаг за шагом"));
      }
      break;

    case GoalKind::manual:
      if (fraction && p >= 100) {
        add(localized("Цель достигнута"));
        add(localizedInContext("Готово", "goal reached"));
      } else {
        add(localized("Шаг за шагом"));
        add(localized("Иду к цели"));
      }
      break;

    // The braces give `object` its own scope; without them the later case labels would jump past
    // its initialisation, which C++ does not allow.
    case GoalKind::savings: {
      const std::optional<std::string> object = savingsObject(title);
      if (noProgressYet) {
        add(localized("Первая запись — уже начало"));
        add(localized("Копилка открыта"));
      } else if (p >= 100) {
        if (object) {
          for (std::string& phrase : savingsObjectPhrases(*object)) add(std::move(phrase));
        } else {
          add(localized("Сумма собрана"));
        }
        add(localized("Цель накопления выполнена"));
      } else if (p >= 85) {
        add(object ? localizedFormat("%@ уже близко", {*object}) : localized("Цель уже близко"));
        add(localized("Осталось немного"));
        addPercent("Собрано %lld%%");
      } else if (p >= 50) {
        add(localized("Половина пути позади"));
        if (object) {
          add(localizedFormat("На %@ собрано %lld%%", {*object, p}));
        } else {
          addPercent("Собрано %lld%%");
        }
      } else if (p >= 1) {
        if (object) {
          add(localizedFormat("На %@ уже собрано %lld%%", {*object, p}));
        } else {
          addPercent("Уже собрано %lld%%");
        }
        add(localized("Копилка растёт"));
        addPercent("Шаг за шагом: %lld%%");
      } else {
        // Entries exist but the percentage is below 1, which includes a negative one after
        // write-offs, so no number is shown.
        add(localized("Копилка открыта"));
        add(localized("Каждая запись приближает к цели"));
      }
      break;
    }

    case GoalKind::change:
    case GoalKind::target:
      // Checked before the percentage, so a goal with no measurements asks for a first one
      // whatever its fraction says.
      if (noProgressYet) {
        add(localized("Первый замер — точка отсчёта"));
        add(localized("Начнём с первого замера"));
      } else if (p >= 100) {
        add(localized("Результат достигнут"));
        add(localized("Цель по показателю выполнена"));
      } else if (p >= 50) {
        add(localized("Половина пути позади"));
        addPercent("Пройдено %lld%%");
      } else if (p >= 1) {
        addPercent("Пройдено %lld%%");
        add(localized("Движение есть"));
        add(localized("Замер за замером"));
      } else {
        add(localized("Каждый замер — это данные"));
        add(localized("Наблюдаем за показателем"));
      }
      break;
  }

  // A translation may give two phrases the same text; keep the first.
  std::vector<std::string> distinct;
  // A linear search is enough, as no branch adds more than three phrases. Order is kept, and each
  // phrase is moved only after it has been compared.
  for (std::string& phrase : phrases) {
    if (std::find(distinct.begin(), distinct.end(), phrase) == distinct.end()) distinct.push_back(std::move(phrase));
  }
  return distinct;
}

}  // namespace quelto
