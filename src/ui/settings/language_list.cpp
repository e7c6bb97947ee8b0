#include "ui/settings/language_list.h"

#include <algorithm>

#include "domain/white_space.h"
#include "domain/interface_language.h"
#include "domain/locale_text.h"

namespace quelto {
namespace {

std::vector<LanguageList::Item> buildCatalog() {
  std::vector<LanguageList::Item> items;
  for (std::string_view code : supportedLanguageCodes()) {
    items.push_back({std::string(code), languageDisplayName(code), languageEnglishName(code)});
  }
  std::stable_sort(items.begin(), items.end(), [](const LanguageList::Item& a, const LanguageList::Item& b) {
    return localizedStandardCompare(a.native, b.native) < 0;
  });
  return items;
}


}  // namespace

const std::vector<LanguageList::Item>& LanguageList::all() {
  // Thread-safe once-only initialisation: concurrent first uses build it once.
  static const std::vector<Item> catalog = buildCatalog();
  return catalog;
}

std::vector<LanguageList::Item> LanguageList::filtered(std::string_view query) {
  const std::string text = trimmedWhiteSpace(query);
  if (text.empty()) return all();
  std::vector<Item> found;
  for (const Item& item : all()) {
    if (containsIgnoringCase(item.native, text) || containsIgnoringCase(item.english, text) ||
        containsIgnoringCase(item.code, text)) {
      found.push_back(item);
    }
  }
  return found;
}

}  // namespace quelto
