#pragma once

#include <string_view>

namespace quelto {

// Whether the interface language `code` ("ar", "he", "pt-BR") is written
// right to left; false for an unknown code.
bool isRightToLeftLanguage(std::string_view code);

}  // namespace quelto
