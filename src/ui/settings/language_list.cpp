/*
 * Builds the language catalog, keeps one sorted copy per system locale and searches it by
 * substring. all() picks the catalog of the locale current at the call, and filtered() walks that
 * same catalog, so its matches need no sorting of their own.
 */
#include "ui/settings/language_list.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "domain/white_space.h"
#include "domain/interface_language.h"
#include "domain/language_environment.h"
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
  // One catalog per system locale, built on its first use: the order is that
  // locale's, and a list handed out stays valid while others are added.
  static std::mutex mutex;
  // Inserting into a std::map does not move its existing elements, which keeps the returned
  // references valid; a container that relocates its values would break them.
  static std::map<std::string, std::vector<Item>, std::less<>> catalogs;
  const std::string locale = languageEnvironment().systemLocale->currentLocaleIdentifier();
  std::lock_guard lock(mutex);
  auto found = catalogs.find(locale);
  // The catalog is built while the lock is held, so two threads that ask for a new locale together
  // build it once.
  if (found == catalogs.end()) found = catalogs.emplace(locale, buildCatalog()).first;
  return found->second;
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
