#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/unit_forms.h"

namespace quelto {

// One entry of the currency table: an ISO code, the symbol shown with it,
// the number of minor-unit digits and whether the symbol stands before the
// number.
struct MoneyCurrency {
  std::string code;
  std::string symbol;
  std::int64_t digits = 2;
  bool prefix = false;

  friend bool operator==(const MoneyCurrency&, const MoneyCurrency&) = default;
};

// Operations on amounts held as 64-bit counts of minor units (cents,
// kopecks) with an ISO currency code. Texts follow `appLocale`; no amount,
// including INT64_MIN, makes any of them overflow.
class Money {
 public:
  using Currency = MoneyCurrency;

  Money() = delete;

  // A pair of fraction-digit limits for a number formatter.
  struct FractionDigits {
    int minimum = 0;
    int maximum = 0;
    friend bool operator==(const FractionDigits&, const FractionDigits&) = default;
  };

  // The ten listed currencies, in the order the goal editor offers them:
  // USD, EUR, AED, GBP, CHF, RUB, GEL, KZT, AMD, JPY.
  static const std::vector<Currency>& currencies();

  // The listed entry whose code equals `code` exactly (case-sensitive);
  // any other code gives {code, symbol = code, 2 digits, symbol after}.
  static Currency currency(std::string_view code);

  // Fraction digits for showing the scaled value `value` with `digits`
  // decimals: all of them without `trim`; with `trim`, none for a whole
  // number of units, else all (digits ≤ 2: 12,50 never 12,5) or up to
  // `digits` with trailing zeros dropped (digits ≥ 3). digits ≤ 0 gives (0, 0).
  static FractionDigits fractionDigits(std::int64_t value, std::int64_t digits, bool trim);

  // The display text of `amount` minor units of the currency `code`:
  // "1 250 ₽", "$19,99" in Russian; the locale's currency format in other
  // interface languages. A negative amount starts with "−" (U+2212), a
  // positive one with "+" only when `showPlus` is set; zero has no sign.
  static std::string text(std::int64_t amount, std::string_view code, bool showPlus = false);

  // The value `readTypedAmount` reads from `text` with `digits` decimals
  // ("1 250,5" with 2 digits in Russian gives 125050); none when it refuses
  // the text, as no number or as too large.
  static std::optional<std::int64_t> parseMinor(std::string_view text, std::int64_t digits);
};

// The currency of the ICU locale `localeId` when it is one of the ten listed
// codes; "USD" otherwise (also for a locale without a currency).
std::string defaultCurrencyCode(std::string_view localeId);

// A value in thousandths for display: "−" (U+2212) when negative, the number
// with grouping and up to three decimals (trailing zeros dropped), then a
// no-break space and the unit when the unit is not empty ("−1,5 кг"). A unit
// the program offers takes the language's form for the number in `place`
// ("1 книга", "2 книги"; see `amountWithUnit`).
std::string milliValueText(std::int64_t value, std::string_view unit, AmountPlace place = AmountPlace::alone);

// Like `milliValueText`, with "+" before a positive value and "−" before a
// negative one; zero has no sign.
std::string signedMilliValueText(std::int64_t value, std::string_view unit);

// A plain number for an input field: `value` scaled by 10^digits, without
// grouping, with all `digits` decimals unless it is a whole number, and a
// hyphen-minus "-" when negative ("-2,5" for -2500 with 3 digits in Russian).
// digits < 1 shows the integer; digits above 18 count as 18.
std::string milliNumberText(std::int64_t value, std::int64_t digits);

}  // namespace quelto

template <>
struct std::hash<quelto::MoneyCurrency> {
  std::size_t operator()(const quelto::MoneyCurrency& c) const noexcept {
    std::size_t h = std::hash<std::string>()(c.code);
    h = h * 31 + std::hash<std::string>()(c.symbol);
    h = h * 31 + std::hash<std::int64_t>()(c.digits);
    return h * 31 + std::hash<bool>()(c.prefix);
  }
};
