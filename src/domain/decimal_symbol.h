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

}  // namespace quelto
