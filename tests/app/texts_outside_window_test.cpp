// What names the program and its screens outside the window: the launcher
// entry and the README.
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "domain/language_bundle.h"
#include "support/files.h"

namespace quelto {
namespace {

// The entry's "Key[locale]" (or "Key" for "") values by key and locale.
std::map<std::string, std::map<std::string, std::string>> readEntry(const std::string& text) {
  std::map<std::string, std::map<std::string, std::string>> values;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = line.substr(0, equals);
    std::string locale;
    if (const auto open = key.find('['); open != std::string::npos && key.back() == ']') {
      locale = key.substr(open + 1, key.size() - open - 2);
      key.resize(open);
    }
    values[key][locale] = line.substr(equals + 1);
  }
  return values;
}

// The desktop's locale name of an interface language ("" for the entry's
// own, English, values).
std::string desktopLocale(std::string_view code) {
  if (code == "en") return "";
  if (code == "zh-Hans") return "zh_CN";
  if (code == "zh-Hant") return "zh_TW";
  std::string locale(code);
  if (const auto dash = locale.find('-'); dash != std::string::npos) locale[dash] = '_';
  return locale;
}

// The launcher entry names and describes the program in every interface
// language, with the name each language's table gives it.
TEST(TextsOutsideWindowTest, TheDesktopEntrySpeaksEveryLanguage) {
  auto entry = readEntry(test::readText(std::filesystem::path(QUELTO_SOURCE_DIR) / "resources" / "quelto.desktop"));
  for (const std::string_view code : kSupportedLanguageCodes) {
    SCOPED_TRACE(std::string(code));
    const std::string locale = desktopLocale(code);
    // The source text is the Russian name; the other tables give theirs.
    std::string name = "Квелто";
    if (code != "ru") {
      const auto bundle = LanguageBundle::load(code);
      ASSERT_NE(bundle, nullptr);
      const StringTable::Entry* translated = bundle->table().find(name);
      ASSERT_NE(translated, nullptr);
      name = std::get<std::string>(*translated);
    }
    EXPECT_EQ(entry["Name"][locale], name);
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
      SCOPED_TRACE(key);
      const std::string& value = entry[key][locale];
      ASSERT_FALSE(value.empty());
      if (!locale.empty()) {
        EXPECT_NE(value, entry[key][""]) << "left in English";
      }
    }
    EXPECT_EQ(entry["Keywords"][locale].back(), ';');
  }
}

// The README is read in English: an interface text it quotes in Russian
// comes with the English interface's words first, «…» after them in brackets.
TEST(TextsOutsideWindowTest, TheReadmeNamesInterfaceTextsAsTheEnglishInterfaceShowsThem) {
  const std::string readme = test::readText(std::filesystem::path(QUELTO_SOURCE_DIR) / "README.md");
  const auto english = LanguageBundle::load("en");
  ASSERT_NE(english, nullptr);
  const std::regex quoted("«([^»]+)»");
  int named = 0;
  for (auto it = std::sregex_iterator(readme.begin(), readme.end(), quoted); it != std::sregex_iterator(); ++it) {
    const std::string russian = (*it)[1];
    const StringTable::Entry* shown = english->table().find(russian);
    if (shown == nullptr) continue;
    ++named;
    SCOPED_TRACE(russian);
    const std::string expected = "\"" + std::get<std::string>(*shown) + "\" («" + russian + "»)";
    EXPECT_NE(readme.find(expected), std::string::npos) << "expected " << expected;
  }
  EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace quelto
