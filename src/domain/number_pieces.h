#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "domain/unit_forms.h"

namespace quelto {

// A value in thousandths with its unit: as `milliValueText` writes it, or,
// when `unit` is the symbol of a listed currency ("$", "₽", "CHF"), as that
// currency's amount in the locale's currency format ("$50", "50 ₽"; a value
// finer than the currency's minor unit keeps the plain form). With
// `showPlus`, a positive value starts with "+"; `place` is where the amount
// stands, for a unit the program offers (see `amountWithUnit`).
std::string unitValueText(std::int64_t value, std::string_view unit, bool showPlus = false,
                          AmountPlace place = AmountPlace::alone);

// `number`, a number with its sign ("−7,5", "+$3"), as one left-to-right
// piece when the interface language is written right to left: wrapped in
// U+2066 … U+2069, so the sign stays before the digits among right-to-left
// words. Unchanged in other languages. The signed texts of `Money` and
// `signedMilliValueText` are built with it.
std::string signedNumberPiece(std::string_view number);

}  // namespace quelto
