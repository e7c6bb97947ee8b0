#pragma once

#include <string>
#include <string_view>

namespace quelto {

// The English name of an interface language, its code read as a locale
// identifier: "de" gives "German", "pt-BR" "Portuguese (Brazil)". The code
// itself when ICU has no name for it.
std::string languageEnglishName(std::string_view code);

// Compares two texts the way file browsers order names under the system's
// current locale: by the locale's collation, digits by their numeric value.
// Negative, zero or positive like `strcmp`.
int localizedStandardCompare(std::string_view a, std::string_view b);

// Whether `text` contains `part`, both case-folded (so "DEUTSCH" finds
// "Deutsch" and "ß" finds "SS"). An empty `part` is contained in every text.
bool containsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace quelto
