#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quelto {

// The catalog of the 40 interface languages that the language screens list,
// and the search over it.
class LanguageList {
 public:
  // One interface language.
  struct Item {
    // One of `supportedLanguageCodes`.
    std::string code;
    // Its name in its own language (`languageDisplayName`): "Deutsch".
    std::string native;
    // Its name in English: "German".
    std::string english;

    friend bool operator==(const Item&, const Item&) = default;
  };

  // The 40 languages ordered by `native` as file browsers order names under
  // the system's current locale (equal names keep the order of the codes).
  // Built on first use under each system locale and kept for the life of
  // the process.
  static const std::vector<Item>& all();

  // The items, in catalog order, whose native name, English name or code
  // contains `query` trimmed of white space at both ends, compared without
  // regard to case; the whole catalog for a query of only white space.
  //
  //   filtered("pt")      → Português (Brasil), Português (Portugal)
  //   filtered("german")  → Deutsch, whatever the interface language
  static std::vector<Item> filtered(std::string_view query);
};

}  // namespace quelto
