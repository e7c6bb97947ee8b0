#include "domain/language_direction.h"

#include <string>

#include <unicode/locid.h>
#include <unicode/uloc.h>

namespace quelto {

bool isRightToLeftLanguage(std::string_view code) {
  UErrorCode status = U_ZERO_ERROR;
  const ULayoutType orientation = uloc_getCharacterOrientation(std::string(code).c_str(), &status);
  return U_SUCCESS(status) && orientation == ULOC_LAYOUT_RTL;
}

std::string likelyScript(std::string_view code) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(std::string(code), status);
  locale.addLikelySubtags(status);
  if (U_FAILURE(status) || locale.isBogus()) return {};
  return locale.getScript();
}

}  // namespace quelto
