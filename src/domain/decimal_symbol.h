#pragma once

#include <string>
#include <string_view>

namespace quelto {

// The decimal separator of a locale (an ICU identifier): "," for "ru", "."
// for "en"; empty when ICU has no symbols for it.
std::string localeDecimalSeparator(std::string_view localeIdentifier);
// Its grouping separator: U+00A0 for "ru", "," for "en", "." for "de";
// empty when ICU has no symbols for it.
std::string localeGroupingSeparator(std::string_view localeIdentifier);

// A typed number in the marks every reader of numbers here understands:
// each decimal digit of any script ("١٢", "۱۲", "１２", "१२") becomes its
// ASCII digit; the minus sign and the full-width signs become "-" and "+";
// the full-width comma and full stop become "," and "."; direction marks and
// isolates are dropped. Everything else stays as typed, the Arabic decimal
// and thousands marks ("٫" and "٬") too: unlike "," and ".", whose meaning
// the language decides, each of them means one thing in every language.
// Text that is not valid UTF-8 keeps its bytes.
// Every place that reads a typed number takes it through here, and the
// locale's marks with it, so that whatever digits the program shows can be
// typed back.
//   plainNumberText("\u2066+٢٫٥\u2069") == "+2٫5"
std::string plainNumberText(std::string_view text);

}  // namespace quelto
