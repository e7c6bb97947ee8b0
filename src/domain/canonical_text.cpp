/*
 * Compares two texts by their composed Unicode forms, with identical bytes answered before ICU is
 * needed.
 */
#include "domain/canonical_text.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "domain/icu_text.h"

namespace quelto {

bool canonicallyEqual(std::string_view a, std::string_view b) {
  if (a == b) return true;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return false;
  const icu::UnicodeString left = nfc->normalize(fromUtf8(a), status);
  const icu::UnicodeString right = nfc->normalize(fromUtf8(b), status);
  // One status runs through both normalizations, so a failure in either makes the texts count as
  // different.
  return U_SUCCESS(status) && left == right;
}

}  // namespace quelto
