#pragma once

#include <string>
#include <string_view>

namespace quelto {

// Whether the interface language `code` ("ar", "he", "pt-BR") is written
// right to left; false for an unknown code.
bool isRightToLeftLanguage(std::string_view code);

// The script the interface language `code` is usually written in, as ICU's
// likely subtags give it ("ru" → "Cyrl", "uz" → "Latn", "zh-Hant" → "Hant");
// empty when ICU knows none.
std::string likelyScript(std::string_view code);

}  // namespace quelto
