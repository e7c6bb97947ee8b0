/*
 * Brings text to a comparable form with ICU; the word splitter works on the folded text, so its
 * words compare directly with any other folded text.
 */
#include "domain/search_folding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "domain/icu_text.h"

namespace quelto {
namespace {

// Fullwidth ASCII (U+FF01…U+FF5E) sits 0xFEE0 above its halfwidth form; the
// ideographic space stands for a plain one.
UChar32 halfwidth(UChar32 c) {
  // For example, U+FF21 becomes 0xFF21 - 0xFEE0 = 0x41, the plain letter A.
  if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
  if (c == 0x3000) return u' ';
  return c;
}

}  // namespace

std::string foldedForSearch(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  icu::UnicodeString source = fromUtf8(text);
  icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(source, status) : source;
  // If normalizing fails, precomposed letters keep their marks, but width and case are still
  // folded.
  if (U_FAILURE(status)) decomposed = source;

  icu::UnicodeString out;
  for (int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
    const UChar32 c = decomposed.char32At(i);
    // Decomposition has split "й" into "и" and a combining breve, so dropping the mark leaves the
    // base letter.
    if (u_charType(c) == U_NON_SPACING_MARK) continue;
    out.append(halfwidth(c));
  }
  out.foldCase();
  return toUtf8(out);
}

std::vector<std::string> foldedSearchWords(std::string_view text) {
  const icu::UnicodeString folded = fromUtf8(foldedForSearch(text));
  std::vector<std::string> words;
  icu::UnicodeString word;
  for (int32_t i = 0; i < folded.length(); i = folded.moveIndex32(i, 1)) {
    const UChar32 c = folded.char32At(i);
    // An ideographic space is already a plain one here and cuts words too.
    if (u_isUWhiteSpace(c)) {
      if (!word.isEmpty()) words.push_back(toUtf8(word));
      word.remove();
    } else {
      word.append(c);
    }
  }
  if (!word.isEmpty()) words.push_back(toUtf8(word));
  return words;
}

}  // namespace quelto
