/*
 * Text helpers that hand UTF-8 input to ICU for naming, ordering and searching; ordering reads the
 * system locale afresh on each call, while the other two don't depend on it.
 */
#include "domain/locale_text.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "domain/icu_text.h"
#include "domain/language_environment.h"

namespace quelto {

std::string languageEnglishName(std::string_view code) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(std::string(code), status);
  if (U_FAILURE(status) || locale.isBogus()) return std::string(code);
  icu::UnicodeString name;
  locale.getDisplayName(icu::Locale::getEnglish(), name);
  // ICU falls back to the bare code when it knows no name; so do we.
  if (name.isEmpty()) return std::string(code);
  return toUtf8(name);
}

int localizedStandardCompare(std::string_view a, std::string_view b) {
  const std::string identifier = languageEnvironment().systemLocale->currentLocaleIdentifier();
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(identifier.c_str()), status));
  if (U_FAILURE(status) || !collator) {
    // Without a collator the order is plain UTF-16 code unit order, so "item10" comes before
    // "item2".
    return fromUtf8(a).compare(fromUtf8(b));
  }
  collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
  // ICU calls return at once on a failed status, so a refused numeric setting must not carry over
  // into the comparison.
  status = U_ZERO_ERROR;
  return static_cast<int>(collator->compare(fromUtf8(a), fromUtf8(b), status));
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
  icu::UnicodeString haystack = fromUtf8(text);
  icu::UnicodeString needle = fromUtf8(part);
  // Full folding can change the length ("ß" becomes "ss"), so a position found here wouldn't fit
  // the original text.
  haystack.foldCase();
  needle.foldCase();
  return haystack.indexOf(needle) >= 0;
}

}  // namespace quelto
