/*
 * Looks up a locale's number separators in ICU and rewrites typed numbers into plain ASCII marks.
 * The two lookups share one helper and differ only in the symbol they ask for. The rewriting does
 * not depend on a locale: it walks the text one code point at a time and converts, drops or copies
 * each one.
 */
#include "domain/decimal_symbol.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "domain/icu_text.h"

namespace quelto {

namespace {

std::string separator(std::string_view localeIdentifier, icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
  UErrorCode status = U_ZERO_ERROR;
  // The view need not end in a NUL, which ICU's C-string constructor requires, so it is copied
  // into a string first.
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

std::string plainNumberText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  std::int32_t at = 0;
  while (at < length) {
    const std::int32_t start = at;
    UChar32 c = 0;
    // U8_NEXT moves `at` past the code point and sets `c` negative for malformed UTF-8. Such a `c`
    // fails both range checks below and reaches the default case, which copies its bytes
    // unchanged.
    U8_NEXT(bytes, at, length, c);
    if (c >= 0 && c < 0x80) {
      out += text[static_cast<std::size_t>(start)];
      continue;
    }
    // Covers the decimal digits of every script at once: U+0662 has digit value 2 and becomes '2'.
    if (c >= 0 && u_charType(c) == U_DECIMAL_DIGIT_NUMBER) {
      out += static_cast<char>('0' + u_charDigitValue(c));
      continue;
    }
    switch (c) {
      case 0x2212: case 0xFF0D: case 0xFE63:
        out += '-';
        continue;
      case 0xFF0B: case 0xFE62:
        out += '+';
        continue;
      // The Arabic decimal and thousands marks stay as typed: each means one
      // thing in every language, where "," and "." mean what the language says.
      case 0xFF0C: case 0xFE50:
        out += ',';
        continue;
      case 0xFF0E: case 0xFE52:
        out += '.';
        continue;
      // Invisible direction controls are dropped, since they can come along with pasted text and
      // would otherwise sit between the sign and the digits.
      case 0x200E: case 0x200F: case 0x061C: case 0x202A: case 0x202B: case 0x202C: case 0x202D: case 0x202E:
      case 0x2066: case 0x2067: case 0x2068: case 0x2069:
        continue;
      default:
        out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
    }
  }
  return out;
}

}  // namespace quelto
