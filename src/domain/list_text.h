#pragma once

#include <string>
#include <vector>

namespace quelto {

// The items joined as a list in `appLocale` ("a, b и c" in Russian, "a, b,
// and c" in English); joined with ", " when ICU gives no text.
std::string formatList(const std::vector<std::string>& items);

}  // namespace quelto
