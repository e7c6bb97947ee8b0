#include "domain/decimal_symbol.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include "domain/icu_text.h"

namespace quelto {

std::string localeDecimalSeparator(std::string_view localeIdentifier) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(icu::Locale(std::string(localeIdentifier).c_str()), status);
  if (U_FAILURE(status)) return {};
  return toUtf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

}  // namespace quelto
