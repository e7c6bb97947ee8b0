#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quelto {

// Where an amount with its unit stands in a sentence. Where a language
// changes the unit's word with its place (German "von 12 Büchern", Russian
// "не больше 3 стаканов"), its table gives the form for that place.
enum class AmountPlace {
  alone,     // on its own, or as a sentence's subject or object: "12 books", "+1 book", "8 glasses a day"
  total,     // the total of "8 of 12 books" ("из")
  bound,     // after "at least" or "at most" ("не меньше", "не больше")
  rangeEnd,  // the end of "from 5 to 8 glasses" ("от … до")
};

// The units the program itself offers, as their Russian source texts
// ("книг", "стаканов", "км"): those of the demo data, the goal templates, the
// habit ideas and presets, the health metrics and the unit field's
// suggestions. A unit a person typed is not among them.
std::span<const std::string_view> programUnitSources();

// The table key of the amount of the program unit `unitSource` in `place`:
// "%lld книг" alone, "%lld книг¦the total in “X of Y”",
// "%lld книг¦after “at least” or “at most”" and
// "%lld книг¦the end of “from X to Y”". The alone key is a plural entry
// every table gives; a place's key is given only by the tables of languages
// whose unit changes there.
std::string unitAmountKey(std::string_view unitSource, AmountPlace place);

// The places other than `alone`, each with its own table key.
inline constexpr AmountPlace kAmountPlacesInSentences[] = {AmountPlace::total, AmountPlace::bound,
                                                           AmountPlace::rangeEnd};

// The source of the program unit whose text in the interface language is
// `unit` ("books" in English gives "книг"); none for any other unit, such as
// one a person typed in another wording.
std::optional<std::string_view> programUnitSource(std::string_view unit);

// `number` (an amount as shown, its sign included: "1,5", "+1") followed by
// `unit`. A program unit takes the form its table gives for `decimal` (the
// same amount as plain ASCII digits with "." before shown fraction digits,
// "1.5") in `place`, or alone when the table gives no form for the place;
// every other unit is kept as it is, after a no-break space. The number and
// the unit never break apart: a space beside the number becomes a no-break
// one. An empty unit gives `number`.
//
//   English, "books": 1 → "1 book", 1.5 → "1.5 books"
//   German, "Bücher", total: 12 → "12 Büchern"
std::string amountWithUnit(std::string_view number, std::string_view decimal, std::string_view unit,
                           AmountPlace place);

}  // namespace quelto
