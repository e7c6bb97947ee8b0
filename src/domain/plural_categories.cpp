/*
 * Asks ICU which plural categories a language uses and falls back to "other", so the result is
 * never empty.
 */
#include "domain/plural_categories.h"

#include <memory>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/strenum.h>

#include "domain/icu_text.h"

namespace quelto {

std::set<std::string> pluralCategories(std::string_view code) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(std::string(code), status);
  std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(locale, status));
  // ICU calls do nothing once `status` holds a failure, so this one check covers both the language
  // tag and the rules.
  if (U_FAILURE(status) || !rules) return {"other"};
  std::unique_ptr<icu::StringEnumeration> keywords(rules->getKeywords(status));
  std::set<std::string> categories;
  for (const icu::UnicodeString* keyword = keywords ? keywords->snext(status) : nullptr;
       U_SUCCESS(status) && keyword != nullptr; keyword = keywords->snext(status)) {
    categories.insert(toUtf8(*keyword));
  }
  if (categories.empty()) categories.insert("other");
  return categories;
}

}  // namespace quelto
