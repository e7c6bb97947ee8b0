#include "domain/decimal_symbol.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include "domain/icu_text.h"

namespace quelto {

namespace {

std::string separator(std::string_view localeIdentifier, icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(icu::Locale(std::string(localeIdentifier).c_str()), status);
  if (U_FAILURE(status)) return {};
  return toUtf8(symbols.getConstSymbol(which));
}

}  // namespace

std::string localeDecimalSeparator(std::string_view localeIdentifier) {
  return separator(localeIdentifier, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
}

std::string localeGroupingSeparator(std::string_view localeIdentifier) {
  return separator(localeIdentifier, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
}

}  // namespace quelto
