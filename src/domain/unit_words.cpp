/*
 * Sorts units into minutes, hours, kilometres and pages and picks quick-entry values by the group
 * found. Units go through normalizedUnitWord and are then looked up exactly, so an entry with a
 * capital or an outer space would never match. Hours have a second way in, the interface
 * language's own text for "ч". Each word set is a function-local static, built on first call and
 * shared by later ones.
 */
#include "domain/unit_words.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "domain/icu_text.h"
#include "domain/localization.h"

namespace quelto {

namespace {

const std::unordered_set<std::string>& hourUnitWords() {
  static const std::unordered_set<std::string> words = {
      "ч",    "час",  "часов", "h",    "hr",    "hrs",  "hour", "hours", "std",  "std.", "stunden",
      "heure", "heures", "ساعة", "ساعات", "س",   "saat", "гадз", "ώ.",    "ש׳",   "घं॰", "時間",
      "сағ",  "시간", "godz.", "tim",  "ชม.",   "soat", "giờ",  "小时",  "小時", "oras",
  };
  return words;
}

const std::unordered_set<std::string>& kilometreUnitWords() {
  static const std::unordered_set<std::string> words = {"км", "km", "كم", "χλμ", "ק״מ", "किमी", "กม.", "公里"};
  return words;
}

const std::unordered_set<std::string>& pageUnitWords() {
  static const std::unordered_set<std::string> words = {"стр",  "страниц", "p",      "pp",   "page",
                                                        "pages", "seite",  "seiten", "صفحة", "صفحات"};
  return words;
}

// Locale-independent lower case, so that a Turkish interface does not change
// how "I" compares.
icu::UnicodeString lowercased(std::string_view text) {
  // The root locale turns "I" into "i", where Turkish rules would give a dotless "ı" and "MIN"
  // would miss "min".
  icu::UnicodeString result = fromUtf8(text);
  return result.toLower(icu::Locale::getRoot());
}

}  // namespace

std::string normalizedUnitWord(std::string_view unit) {
  return toUtf8(trimmed(lowercased(unit), isSpaceOrTab));
}

const std::unordered_set<std::string>& minuteUnitWords() {
  static const std::unordered_set<std::string> words = {
      "мин",  "минут", "минуты", "min",   "min.", "mins", "minute", "minutes", "minuten",
      "دقيقة", "دقائق", "د",      "dəq",   "хв",   "λ.",   "דק׳",    "मिनट",    "perc",
      "mnt",  "分",    "분",     "dk",    "daq",  "phút", "นาที",   "分钟",    "分鐘",
  };
  return words;
}

bool isTimeUnit(std::string_view unit) {
  const std::string word = normalizedUnitWord(unit);
  // Stops an empty word before the last comparison, where it would equal an empty table text.
  if (word.empty()) return false;
  if (hourUnitWords().count(word) != 0) return true;
  // Lower-cased like `word`, or a table text with a capital could not match.
  return word == toUtf8(lowercased(localized("ч")));
}

std::vector<std::int64_t> quickValues(std::string_view unit) {
  // The first group that matches decides: " KM " becomes "km", is no minute or hour word, and
  // gives 1000, 2000.
  const std::string word = normalizedUnitWord(unit);
  if (minuteUnitWords().count(word) != 0) return {15000, 30000};
  if (isTimeUnit(word)) return {500, 1000};
  if (kilometreUnitWords().count(word) != 0) return {1000, 2000};
  if (pageUnitWords().count(word) != 0) return {10000, 20000};
  return {1000};
}

}  // namespace quelto
