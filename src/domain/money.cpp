/*
 * Turns scaled 64-bit integers into localized money and measurement text, and reads typed amounts
 * back into integers. A display call splits its value into an unsigned magnitude and a sign,
 * chooses the fraction digits, writes the magnitude as exact decimal text and passes that to an
 * ICU formatter; the sign goes in front afterwards, so ICU only sees unsigned numbers. The
 * formatters live in one process-wide cache guarded by a mutex. When ICU gives no text, the bare
 * digits of the magnitude stand in for it.
 */
#include "domain/money.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include "domain/amount_reading.h"
#include "domain/interface_language.h"
#include "domain/language_direction.h"
#include "domain/localization.h"
#include "domain/number_pieces.h"
#include "domain/unit_forms.h"

namespace quelto {

namespace {

// 10^18 is the largest power of ten that fits std::int64_t, so pow10 cannot wrap for a clamped
// exponent and its result can also be cast to a signed type.
constexpr int kMaxDigits = 18;
const char* const kMinusSign = "\u2212";

// |value| as an unsigned number, so that INT64_MIN has a magnitude too.
std::uint64_t magnitude(std::int64_t value) {
  // Adding 1 before the negation keeps it in range: INT64_MIN becomes INT64_MAX, and the unsigned
  // + 1 then gives 2^63. For −5 the steps are −4, 4, 5.
  return value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
}

int clampedDigits(std::int64_t digits) { return static_cast<int>(std::clamp<std::int64_t>(digits, 0, kMaxDigits)); }

std::uint64_t pow10(int exponent) {
  std::uint64_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= 10;
  return result;
}

// With trim and 2 digits, 1200 gives {0, 0} and shows 12, while 1250 gives {2, 2} and shows 12.50.
// With 3 digits, 1500 gives {0, 3} and shows 1.5. The count of digits may come in unclamped, as it
// is clamped here before pow10 uses it.
Money::FractionDigits fractionDigitsOf(std::uint64_t magnitude, std::int64_t digits, bool trim) {
  if (digits <= 0) return {0, 0};
  const int d = clampedDigits(digits);
  if (!trim) return {d, d};
  if (magnitude % pow10(d) == 0) return {0, 0};
  return d <= 2 ? Money::FractionDigits{d, d} : Money::FractionDigits{0, d};
}

// magnitude × 10^−digits as plain decimal text with "." ("0.05"), the exact
// input ICU formats.
std::string plainDecimal(std::uint64_t magnitude, int digits) {
  const std::string all = std::to_string(magnitude);
  if (digits == 0) return all;
  const auto fractionSize = static_cast<std::size_t>(digits);
  // Pads with zeros until at least one digit is left before the point: 5 with 2 digits becomes
  // "005", which is then cut into "0" and "05".
  const std::string padded =
      all.size() > fractionSize ? all : std::string(fractionSize + 1 - all.size(), '0') + all;
  const std::size_t wholeSize = padded.size() - fractionSize;
  return padded.substr(0, wholeSize) + "." + padded.substr(wholeSize);
}

// prefix followed by text, built by appending (GCC 12 misreports the
// operator+ overloads under -Wrestrict).
std::string prefixed(std::string_view prefix, std::string_view text) {
  std::string out;
  out.reserve(prefix.size() + text.size());
  out += prefix;
  out += text;
  return out;
}

bool isRussianInterface() { return interfaceLanguage() == "ru"; }

using Formatter = icu::number::LocalizedNumberFormatter;

// Configured formatters by locale, fraction digits, grouping and currency.
// Building an ICU formatter costs far more than using one, and texts are
// formatted for every row of every list. Formatters are created and stored
// under the lock; a returned formatter is immutable and used without it.
struct FormatterCache {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const Formatter>> formatters;
};

FormatterCache& formatterCache() {
  static FormatterCache cache;
  return cache;
}

bool isAlphaCode(std::string_view code) {
  return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

// Returns null when ICU cannot supply the currency unit or the symbols; format() turns that null
// into an empty optional, and its callers then fall back to plain digits.
std::shared_ptr<const Formatter> createFormatter(const std::string& localeId, Money::FractionDigits fraction,
                                                 bool grouping, const MoneyCurrency* currency) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale(localeId.c_str());
  icu::number::UnlocalizedNumberFormatter format =
      icu::number::NumberFormatter::with()
          .precision(icu::number::Precision::minMaxFraction(fraction.minimum, fraction.maximum))
          .roundingMode(UNUM_ROUND_HALFEVEN)
          .grouping(grouping ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF);
  if (currency != nullptr) {
    // ICU needs a three-letter code; any other code is shown with its own
    // symbol over the "unknown currency" unit.
    std::string code = isAlphaCode(currency->code) ? currency->code : "XXX";
    // The code holds only ASCII letters by now, so comparing with 'a' is enough to tell lower case
    // from upper case.
    std::transform(code.begin(), code.end(), code.begin(), [](char c) { return c >= 'a' ? c - 'a' + 'A' : c; });
    // ICU calls do nothing once the status holds a failure, so one check after both constructors
    // covers them.
    const icu::CurrencyUnit unit(icu::StringPiece(code), status);
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return nullptr;
    symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, icu::UnicodeString::fromUTF8(currency->symbol));
    // The symbols come from the same locale, so its separators stay and only the currency sign is
    // replaced. The precision set above takes the place of the fraction digits ICU would choose
    // for the currency.
    format = format.unit(unit).symbols(symbols);
  }
  return std::make_shared<const Formatter>(format.locale(locale));
}

// The key must name whatever changes the formatter that createFormatter builds. The currency
// enters by its code alone, which suffices because Money::currency gives one symbol per code;
// "usd" and "USD" are separate keys with their own symbols. A null result is stored as well, and
// later calls get it back without another attempt.
std::shared_ptr<const Formatter> cachedNumberFormatter(Money::FractionDigits fraction, bool grouping,
                                                       const MoneyCurrency* currency) {
  const std::string localeId = appLocale();
  const std::string key = localeId + "|" + std::to_string(fraction.minimum) + "|" +
                          std::to_string(fraction.maximum) + "|" + (grouping ? "true" : "false") + "|" +
                          (currency != nullptr ? currency->code : "-");
  FormatterCache& cache = formatterCache();
  const std::lock_guard lock(cache.mutex);
  auto found = cache.formatters.find(key);
  if (found != cache.formatters.end()) return found->second;
  auto formatter = createFormatter(localeId, fraction, grouping, currency);
  cache.formatters.emplace(key, formatter);
  return formatter;
}

// The formatted text of the exact decimal `number`, or none when ICU gives
// nothing.
std::optional<std::string> format(const std::shared_ptr<const Formatter>& formatter, const std::string& number) {
  if (!formatter) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // formatDecimal takes the number as text, so large magnitudes keep the digits that a double,
  // with its 53 bits, would lose.
  const icu::UnicodeString text = formatter->formatDecimal(icu::StringPiece(number), status).toString(status);
  if (U_FAILURE(status) || text.isEmpty()) return std::nullopt;
  std::string out;
  return text.toUTF8String(out);
}

// The grouped decimal text of magnitude × 10^−digits.
std::string decimalText(std::uint64_t magnitude, std::int64_t digits, bool trim) {
  const auto formatted =
      format(cachedNumberFormatter(fractionDigitsOf(magnitude, digits, trim), true, nullptr),
             plainDecimal(magnitude, clampedDigits(digits)));
  return formatted ? *formatted : std::to_string(magnitude);
}

// Builds the number twice: localized for display, and as a plain decimal from which amountWithUnit
// picks the unit's form. Only the number and its sign go through signedNumberPiece; the unit is
// joined afterwards. An empty sign means there is nothing to keep in place, so the number is left
// as it is.
std::string milliValueTextOf(std::uint64_t magnitude, std::string_view sign, std::string_view unit,
                             AmountPlace place) {
  const std::string number = sign.empty() ? decimalText(magnitude, 3, true)
                                          : signedNumberPiece(prefixed(sign, decimalText(magnitude, 3, true)));
  if (unit.empty()) return number;
  // The amount as shown, for the plural rules: no trailing zeros.
  std::string decimal = plainDecimal(magnitude, 3);
  // plainDecimal writes a point here, so the erase cannot eat zeros of the whole part: 10000 goes
  // from "10.000" to "10." and then to "10", and 1500 ends as "1.5".
  decimal.erase(decimal.find_last_not_of('0') + 1);
  if (decimal.ends_with('.')) decimal.pop_back();
  return amountWithUnit(number, decimal, unit, place);
}

}  // namespace

const std::vector<MoneyCurrency>& Money::currencies() {
  // Symbols must stay as distinct as codes: currency() stops at the first equal code, and
  // unitValueText at the first equal symbol.
  static const std::vector<MoneyCurrency> table = {
      {"USD", "$", 2, true},       {"EUR", "€", 2, true},       {"AED", "AED", 2, false}, {"GBP", "£", 2, true},
      {"CHF", "CHF", 2, false},    {"RUB", "₽", 2, false},      {"GEL", "₾", 2, false},   {"KZT", "₸", 2, false},
      {"AMD", "֏", 2, false},      {"JPY", "¥", 0, true},
  };
  return table;
}

MoneyCurrency Money::currency(std::string_view code) {
  for (const auto& entry : currencies()) {
    if (entry.code == code) return entry;
  }
  return {std::string(code), std::string(code), 2, false};
}

Money::FractionDigits Money::fractionDigits(std::int64_t value, std::int64_t digits, bool trim) {
  return fractionDigitsOf(magnitude(value), digits, trim);
}

// The Russian branch places the symbol itself by the entry's prefix flag, while other languages
// leave the placing to ICU. The sign precedes the whole text, symbol included: −1999 in USD
// becomes "19,99", "$19,99", then "−$19,99" in Russian.
std::string Money::text(std::int64_t amount, std::string_view code, bool showPlus) {
  const MoneyCurrency entry = currency(code);
  const std::uint64_t a = magnitude(amount);
  std::string text;
  if (isRussianInterface()) {
    const std::string number = decimalText(a, entry.digits, true);
    text = entry.prefix ? prefixed(entry.symbol, number) : number + " " + entry.symbol;
  } else {
    const auto formatted = format(cachedNumberFormatter(fractionDigitsOf(a, entry.digits, true), true, &entry),
                                  plainDecimal(a, clampedDigits(entry.digits)));
    text = formatted ? *formatted : std::to_string(a);
  }
  if (amount < 0) return signedNumberPiece(prefixed(kMinusSign, text));
  if (amount > 0 && showPlus) return signedNumberPiece(prefixed("+", text));
  return text;
}

std::optional<std::int64_t> Money::parseMinor(std::string_view text, std::int64_t digits) {
  const AmountReading reading = readTypedAmount(text, digits);
  if (!reading) return std::nullopt;
  return reading.value;
}

std::string defaultCurrencyCode(std::string_view localeId) {
  UErrorCode status = U_ZERO_ERROR;
  UChar buffer[8] = {};
  // The view need not end in a null character, which the C function requires, hence the copy.
  // Eight units hold a three-letter code and its terminator.
  const std::int32_t length = ucurr_forLocale(std::string(localeId).c_str(), buffer, 8, &status);
  if (U_SUCCESS(status) && length > 0) {
    std::string code;
    icu::UnicodeString(buffer, length).toUTF8String(code);
    for (const auto& entry : Money::currencies()) {
      if (entry.code == code) return code;
    }
  }
  return "USD";
}

std::string milliValueText(std::int64_t value, std::string_view unit, AmountPlace place) {
  return milliValueTextOf(magnitude(value), value < 0 ? kMinusSign : "", unit, place);
}

std::string signedMilliValueText(std::int64_t value, std::string_view unit) {
  const char* const sign = value < 0 ? kMinusSign : value > 0 ? "+" : "";
  return milliValueTextOf(magnitude(value), sign, unit, AmountPlace::alone);
}

std::string unitValueText(std::int64_t value, std::string_view unit, bool showPlus, AmountPlace place) {
  for (const MoneyCurrency& entry : Money::currencies()) {
    if (unit.empty() || entry.symbol != unit) continue;
    // Thousandths to the currency's minor units (cents, or whole yen).
    const auto scale = static_cast<std::int64_t>(pow10(3 - clampedDigits(std::min<std::int64_t>(entry.digits, 3))));
    // The scale is 10 for two-digit currencies and 1000 for yen. 50000 with "$" becomes 5000
    // cents, but 1505 leaves a remainder of 5, and dividing would lose it, so the loop ends and
    // the plain form is used.
    if (value % scale != 0) break;
    return Money::text(value / scale, entry.code, showPlus);
  }
  return showPlus ? signedMilliValueText(value, unit) : milliValueText(value, unit, place);
}

std::string signedNumberPiece(std::string_view number) {
  if (!isRightToLeftLanguage(interfaceLanguage())) return std::string(number);
  // U+2066 opens a left-to-right isolate that lasts until U+2069, so the two must be added as a
  // pair.
  std::string piece = "\u2066";
  piece += number;
  piece += "\u2069";
  return piece;
}

std::string milliNumberText(std::int64_t value, std::int64_t digits) {
  const std::uint64_t m = magnitude(value);
  const int d = clampedDigits(digits);
  // The minimum stays 0, so trailing zeros go: 2500 with 3 digits gives 2.5, and 2000 gives 2.
  const int maximum = (d >= 1 && m % pow10(d) != 0) ? d : 0;
  const auto formatted = format(cachedNumberFormatter({0, maximum}, false, nullptr), plainDecimal(m, d));
  const std::string number = formatted ? *formatted : std::to_string(m);
  return value < 0 ? prefixed("-", number) : number;
}

}  // namespace quelto
