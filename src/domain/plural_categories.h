#pragma once

#include <set>
#include <string>
#include <string_view>

namespace quelto {

// The plural categories ("zero", "one", "two", "few", "many", "other") that
// ICU's rules give the interface language `code`, the same rules by which
// `localizedFormat` picks a variant: "ru" gives few, many, one, other; "ja"
// other alone. {"other"} when ICU has no rules for the code.
std::set<std::string> pluralCategories(std::string_view code);

}  // namespace quelto
