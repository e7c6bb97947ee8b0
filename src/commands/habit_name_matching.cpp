/*
 * Compares spoken habit names with titles and grades how close they are. Both texts are first
 * folded to bare letters and digits with single blanks, then tried against ever looser rules, from
 * equal text down to words that differ only in their endings; the first rule that holds gives the
 * score. Words are compared by whole user-visible characters, not bytes. The endings are folded
 * the same way as the words, or they could not be found in them.
 */
#include "commands/habit_name_matching.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace quelto {

namespace {

// Width folded: every character whose compatibility decomposition is a
// wide or narrow form (full-width Latin, the ideographic space, half-width
// katakana and Hangul) becomes the character it is a form of.
icu::UnicodeString widthFolded(const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
  // Without the normaliser the text goes on unfolded, so matching gets stricter but still works.
  if (U_FAILURE(status)) return text;
  icu::UnicodeString result;
  for (int32_t i = 0; i < text.length();) {
    const UChar32 c = text.char32At(i);
    // Steps by one or two UTF-16 units, so a surrogate pair is not split.
    i += U16_LENGTH(c);
    const auto type = static_cast<UDecompositionType>(u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE));
    icu::UnicodeString form;
    // Only width forms are replaced: full-width "Ａ" becomes "A", while a superscript "²" has
    // another decomposition type and stays.
    if ((type == U_DT_WIDE || type == U_DT_NARROW) && nfkd->getRawDecomposition(c, form)) {
      result.append(form);
    } else {
      result.append(c);
    }
  }
  return result;
}

// Case, diacritics and width folded, marks of the decomposed text dropped.
icu::UnicodeString folded(std::string_view text) {
  icu::UnicodeString source =
      widthFolded(icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))));
  // Case is folded before the marks are dropped, because folding can itself produce one: "İ"
  // becomes "i" with a combining dot, which the loop below removes.
  source.foldCase();
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(source, status) : source;
  if (U_FAILURE(status)) decomposed = source;
  icu::UnicodeString result;
  for (int32_t i = 0; i < decomposed.length();) {
    const UChar32 c = decomposed.char32At(i);
    i += U16_LENGTH(c);
    // "Й" is by now "и" followed by a combining breve, so only "и" stays; "ё" ends as "е" in the
    // same way. Spacing marks are kept.
    if (u_charType(c) == U_NON_SPACING_MARK) continue;
    result.append(c);
  }
  return result;
}

bool isWordScalar(UChar32 c) {
  // Marks count as part of a word, so one that survived the folding does not split it.
  const int32_t mask = U_GET_GC_MASK(c);
  return (mask & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find(' ', start);
    const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!piece.empty()) result.push_back(piece);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return result;
}

// The characters (extended grapheme clusters) of a word, each as UTF-8.
std::vector<std::string> characters(std::string_view word) {
  const icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
  UErrorCode status = U_ZERO_ERROR;
  // The root locale keeps the boundaries independent of the interface language. The iterator
  // refers to `text`, which must stay unchanged while it is in use.
  std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  std::vector<std::string> result;
  if (U_FAILURE(status) || !breaks) return result;
  breaks->setText(text);
  int32_t start = breaks->first();
  for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE; start = end, end = breaks->next()) {
    std::string piece;
    text.tempSubStringBetween(start, end).toUTF8String(piece);
    result.push_back(std::move(piece));
  }
  return result;
}

std::string joined(const std::vector<std::string>& pieces, std::size_t from) {
  std::string text;
  // Starting at the end gives an empty text, which is itself one of the endings.
  for (std::size_t i = from; i < pieces.size(); ++i) text += pieces[i];
  return text;
}

const std::unordered_set<std::string>& foldedCommandSuffixes() {
  // Built once, on first use. Folding turns "й" into "и" and "ой" into "ои", the form these
  // endings have in normalised words.
  static const std::unordered_set<std::string> kFolded = [] {
    std::unordered_set<std::string> set;
    for (const std::string& suffix : commandSuffixes()) {
      std::string text;
      folded(suffix).toUTF8String(text);
      set.insert(text);
    }
    return set;
  }();
  return kFolded;
}

bool stemMatch(std::string_view x, std::string_view y) {
  const std::vector<std::string> a = characters(x);
  const std::vector<std::string> b = characters(y);
  std::size_t common = 0;
  while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
  const std::size_t n = std::max(a.size(), b.size());
  // Words of up to 5 characters may differ in the last one, longer ones in the last two. "книга"
  // and "книгу" share 4 of 5, and 4 is enough.
  const std::int64_t threshold = n > 5 ? static_cast<std::int64_t>(n) - 2 : static_cast<std::int64_t>(n) - 1;
  const auto cp = static_cast<std::int64_t>(common);
  // Reached when the longer word has at most 3 characters: all three must agree, so words of one
  // or two characters never match here.
  if (threshold < 3) return cp >= 3;
  if (cp >= threshold) return true;
  if (cp < 3) return false;
  const auto& endings = foldedCommandSuffixes();
  // The second chance for longer endings: "бег" and "бегом" share 3 where 4 are needed, but the
  // rests "" and "ом" are both known endings. At least 3 shared characters are required, so short
  // stems do not meet by chance.
  return endings.contains(joined(a, common)) && endings.contains(joined(b, common));
}

// Every word of `each` has a partner in `among` by `related`.
template <class Related>
bool everyWordHasPartner(const std::vector<std::string>& each, const std::vector<std::string>& among, Related related) {
  // Two words may share one partner. An empty `each` would count as matched, so callers must pass
  // at least one word.
  return std::all_of(each.begin(), each.end(), [&](const std::string& word) {
    return std::any_of(among.begin(), among.end(), [&](const std::string& other) { return related(word, other); });
  });
}

}  // namespace

const std::vector<std::string>& commandSuffixes() {
  static const std::vector<std::string> kSuffixes{
      "",   "а",   "я",   "о",   "е",   "ё",   "у",   "ю",   "ы",   "и",   "ь",   "й",  "ой",
      "ей", "ою",  "ею",  "ом",  "ем",  "ам",  "ям",  "ах",  "ях",  "ами", "ями", "ов", "ев",
      "ий", "ый",  "ая",  "яя",  "ое",  "ее",  "ую",  "юю",  "ые",  "ие",  "ых",  "их", "ым",
      "им", "ого", "его", "ому", "ему", "s",   "es",  "ed",  "ing", "e",   "er",  "ion"};
  return kSuffixes;
}

std::string normalizeCommandText(std::string_view text) {
  const icu::UnicodeString source = folded(text);
  icu::UnicodeString result;
  bool separated = false;
  for (int32_t i = 0; i < source.length();) {
    const UChar32 c = source.char32At(i);
    i += U16_LENGTH(c);
    if (!isWordScalar(c)) {
      separated = true;
      continue;
    }
    // The blank is written only when the next word begins, so separators at either end leave
    // nothing behind.
    if (separated && !result.isEmpty()) result.append(static_cast<UChar>(' '));
    separated = false;
    result.append(c);
  }
  std::string utf8;
  result.toUTF8String(utf8);
  return utf8;
}

bool hasWordPrefix(std::string_view prefix, std::string_view word) {
  const std::vector<std::string> p = characters(prefix);
  const std::vector<std::string> w = characters(word);
  // Needed before std::equal, which would otherwise read past the end of the shorter word.
  if (p.size() > w.size()) return false;
  return std::equal(p.begin(), p.end(), w.begin());
}

std::optional<std::int64_t> matchesHabitName(std::string_view spoken, std::string_view title) {
  const std::string a = normalizeCommandText(spoken);
  const std::string b = normalizeCommandText(title);
  // Otherwise an empty spoken text would count as the beginning of every title.
  if (a.empty() || b.empty()) return std::nullopt;
  if (a == b) return 0;
  // Not bound to whole words: "бег" scores 1 for "бегемот" as well as for "бег утром".
  if (b.starts_with(a)) return 1;
  const std::vector<std::string> aWords = words(a);
  const std::vector<std::string> bWords = words(b);
  // Word order does not matter: "ут бе" scores 2 for "бег утром".
  if (everyWordHasPartner(aWords, bWords, [](const auto& x, const auto& y) { return hasWordPrefix(x, y); })) return 2;
  if (b.find(a) != std::string::npos) return 3;
  // Allows extra spoken words: "бег утром сегодня" scores 4 for "бег утром".
  if (everyWordHasPartner(bWords, aWords, [](const auto& x, const auto& y) { return x == y; })) return 4;
  if (everyWordHasPartner(bWords, aWords, [](const auto& x, const auto& y) { return stemMatch(x, y); })) return 5;
  // The other direction lets the title have words that were not said: "воду" scores 5 for "пить
  // вода", where "пить" has no partner.
  if (everyWordHasPartner(aWords, bWords, [](const auto& x, const auto& y) { return stemMatch(x, y); })) return 5;
  return std::nullopt;
}

}  // namespace quelto
