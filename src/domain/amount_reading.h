#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quelto {

// The most whole units any typed amount may hold, either way: what a habit
// day keeps at most (kHabitAmountCap thousandths), and far beyond any sum,
// measurement or count a person keeps here.
inline constexpr std::int64_t kMaxTypedUnits = 1'000'000'000;

// What reading a typed amount gave: its value, or why there is none.
struct AmountReading {
  enum class Fault {
    none,
    notANumber,  // not one number written whole
    tooLarge,    // one, but beyond kMaxTypedUnits either way
  };

  Fault fault = Fault::notANumber;
  std::int64_t value = 0;  // scaled by 10^digits; 0 unless read

  explicit operator bool() const { return fault == Fault::none; }
  friend bool operator==(const AmountReading&, const AmountReading&) = default;
};

// The one reader of amounts a person types, in the interface language
// (`appLocale`): every field, sheet and command reads its numbers here, so
// that a text means one number everywhere or is refused everywhere.
//
// The text is taken through `plainNumberText` (the digits of every script,
// the minus sign, no direction marks) and trimmed of white space and line
// breaks at both ends. Then it must be, whole: an optional "-" or "+", the
// digits of the whole part, and optionally a decimal mark ("," or ".", or
// the Arabic "٫" in every language) with at most `digits` decimals ("2,5",
// "2.5", ",5", "12.", "٢٫٥"). The whole part may be grouped by thousands
// with one kind of mark: a blank (a space, no-break, narrow or thin space),
// an apostrophe or the Arabic "٬" in any language, and "," or "." where that
// is the language's grouping mark and not its decimal one (in Arabic written
// with its own marks, "," groups and "." is the decimal mark). Groups are well formed: a first group of one to three
// digits that is not "0…", then groups of three ("1 000 000", "1,000.5"; in
// Hindi also the lakh groups "1,00,000"). A lone "," or "." followed by
// three digits is grouping only where it is the language's grouping mark and
// the digits before it form such a first group: "1,000" is 1000 and "0,500"
// is 0.5 in English, "1,000" is 1 in Russian.
//
// Anything else is no number: letters, a blank or mark out of place ("1 5",
// "1  000", "2,5,5" or "2.000.000" in Russian), grouping marks mixed or the
// same as the decimal mark, more decimals than `digits`, `digits` above 18
// (negative `digits` count as 0). A number whose magnitude is above
// kMaxTypedUnits is too large. Time is linear in the text's length.
//
//   readTypedAmount("1 250,5", 2) == {none, 125050}         (Russian)
//   readTypedAmount("0,500", 3)   == {none, 500}            (English)
//   readTypedAmount("1,5,5", 3).fault == Fault::notANumber  (any language)
AmountReading readTypedAmount(std::string_view text, std::int64_t digits);

// The refusal of a typed number beyond kMaxTypedUnits, the same in every
// field and sheet: "Слишком большое число: не больше 1 000 000 000."
std::string amountTooLargeText();

}  // namespace quelto
