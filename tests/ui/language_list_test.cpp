/*
 * Checks the catalog of interface languages and the model behind the first-start chooser, without
 * building a widget. The catalog tests reduce LanguageList::all() and LanguageList::filtered() to
 * lists of codes and compare their content and order. The model tests start LanguageWelcomeModel
 * from stored and preferred languages, then move its selection and query and read back texts,
 * direction and rows. Where an answer depends on the locale or the preferred languages, a
 * ScopedLanguageEnvironment is created first and stays in scope while the list or model is asked.
 */
#include "ui/settings/language_list.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "support/language_test_environment.h"
#include "ui/settings/language_welcome_model.h"

namespace quelto {
namespace {

std::vector<std::string> codes(const std::vector<LanguageList::Item>& items) {
  std::vector<std::string> out;
  for (const auto& item : items) out.push_back(item.code);
  return out;
}

// The code must be in the catalog, since the result of find_if is dereferenced without a check for
// end(). The reference points into the list that all() returns, so the item is not copied.
const LanguageList::Item& itemOf(std::string_view code) {
  const auto& all = LanguageList::all();
  return *std::find_if(all.begin(), all.end(), [&](const auto& item) { return item.code == code; });
}

TEST(LanguageListTest, CatalogHoldsEveryLanguageOnceOrderedByItsOwnName) {
  const test::ScopedLanguageEnvironment language("en_US", {"en"});
  const auto& all = LanguageList::all();
  ASSERT_EQ(all.size(), 40u);
  const std::vector<std::string> listed = codes(all);
  // A set drops duplicates, so 40 entries here as well as in the list mean that no code appears
  // twice.
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), 40u);
  // Equal addresses show that a second call under the same locale hands out the same list object
  // instead of building another.
  EXPECT_EQ(&all, &LanguageList::all());

  EXPECT_EQ(itemOf("de"), (LanguageList::Item{"de", "Deutsch", "German"}));
  EXPECT_EQ(itemOf("ru").native, "Русский");
  EXPECT_EQ(itemOf("en").native, itemOf("en").english);
  // Latin names come before Cyrillic, Cyrillic before Hebrew and Arabic.
  const auto at = [&](std::string_view code) { return std::find(listed.begin(), listed.end(), code) - listed.begin(); };
  // This pair tells the two possible orders apart: by English names, English would come before
  // German, but by own names Deutsch comes first.
  EXPECT_LT(at("de"), at("en"));
  EXPECT_LT(at("en"), at("es"));
  EXPECT_LT(at("sv"), at("ru"));
  EXPECT_LT(at("ru"), at("he"));
}

// The order is the system locale's: asked under another locale, the list
// is that locale's, whichever was asked first (Russian puts Cyrillic first).
TEST(LanguageListTest, TheOrderFollowsTheSystemLocaleAskedUnder) {
  // The return to en_US is deliberate. A list kept from the first call would fail the second case,
  // and one kept from the second call would fail the third.
  const struct {
    const char* locale;
    bool cyrillicFirst;
  } kCases[] = {{"en_US", false}, {"ru_RU", true}, {"en_US", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.locale);
    const test::ScopedLanguageEnvironment language(c.locale, {"en"});
    const std::vector<std::string> listed = codes(LanguageList::all());
    // The iterators come from one vector, so comparing them with < compares positions in the list.
    const auto at = [&](std::string_view code) { return std::find(listed.begin(), listed.end(), code); };
    EXPECT_EQ(at("ru") < at("de"), c.cyrillicFirst);
  }
}

// Blank queries list the whole catalog, and other queries are trimmed before matching. The
// Cyrillic case needs more than ASCII case folding: "русск" has to find "Русский", which starts
// with a capital.
TEST(LanguageListTest, SearchMatchesNamesAndCodesWithoutCase) {
  const struct {
    const char* name;
    const char* query;
    std::vector<std::string> mustFind;
    // The exact number of hits, while mustFind only names codes that have to be among them; 40 is
    // the whole catalog.
    std::size_t count;
  } kCases[] = {
      {"empty", "", {}, 40},
      {"spaces only", "  \t\n ", {}, 40},
      {"code prefix of both Portuguese", "pt-", {"pt-BR", "pt-PT"}, 2},
      {"English name, other case", "GERMAN", {"de"}, 1},
      {"own name, trimmed", "  deutsch\n", {"de"}, 1},
      {"Cyrillic own name", "русск", {"ru"}, 1},
      {"nothing matches", "qqq", {}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> found = codes(LanguageList::filtered(c.query));
    for (const auto& code : c.mustFind) EXPECT_NE(std::find(found.begin(), found.end(), code), found.end()) << code;
    EXPECT_EQ(found.size(), c.count);
    // Catalog order is kept.
    std::vector<std::string> inCatalogOrder;
    // Walking the catalog and keeping the found codes rebuilds the result in catalog order, so
    // equality means the search left items out without moving the rest.
    for (const auto& code : codes(LanguageList::all())) {
      if (std::find(found.begin(), found.end(), code) != found.end()) inCatalogOrder.push_back(code);
    }
    EXPECT_EQ(found, inCatalogOrder);
  }
}

// Preferred languages are tried in turn: "xx" is passed over and "fr-CA" falls back to "fr". A
// stored code that is not supported counts as no choice, so "klingon" with only "xx" preferred
// ends at "en".
TEST(LanguageWelcomeModelTest, StartsOnTheChosenElseThePreferredElseEnglish) {
  const struct {
    const char* name;
    std::vector<std::string> preferred;
    const char* chosen;
    const char* selection;
  } kCases[] = {
      {"chosen wins", {"fr-FR"}, "uk", "uk"},
      {"preferred supported", {"xx", "fr-CA"}, nullptr, "fr"},
      {"nothing supported", {"xx-YY"}, nullptr, "en"},
      {"stored code not supported", {"xx"}, "klingon", "en"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::ScopedLanguageEnvironment environment("en_US", c.preferred);
    // Written before the model is built, because its starting selection is under test. Writing the
    // key directly also lets a case plant an unsupported code.
    if (c.chosen) environment.standard().setString(std::string(kAppLanguageKey), c.chosen);
    const LanguageWelcomeModel model;
    EXPECT_EQ(model.selection(), c.selection);
    EXPECT_EQ(model.query(), "");
    const auto rows = model.rows();
    EXPECT_EQ(rows.size(), 40u);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.selected; }), 1);
  }
}

TEST(LanguageWelcomeModelTest, TextsAndDirectionFollowTheHighlightedLanguage) {
  const test::ScopedLprojFolder folder(std::map<std::string, std::string>{
      {"de.lproj/Localizable.json", R"({"Выберите язык": "Sprache wählen", "Продолжить": "Weiter"})"},
      {"ar.lproj/Localizable.json", R"({"Продолжить": "متابعة"})"}});
  const test::ScopedLanguageEnvironment environment("en_US", {"ru-RU"});
  // Loads the texts again now that the folder and the environment are in place, before the model
  // asks for them.
  reloadLanguageBundle();
  LanguageWelcomeModel model;
  EXPECT_EQ(model.selection(), "ru");
  EXPECT_EQ(model.texts().title, "Выберите язык");
  EXPECT_FALSE(model.rightToLeft());

  model.select("de");
  EXPECT_EQ(model.texts().title, "Sprache wählen");
  EXPECT_EQ(model.texts().confirm, "Weiter");
  // The German file has no entry for this text, so the Russian source text, which serves as the
  // key, is shown.
  EXPECT_EQ(model.texts().searchPlaceholder, "Поиск");

  model.select("ar");
  EXPECT_TRUE(model.rightToLeft());
  EXPECT_EQ(model.texts().confirm, "متابعة");

  // A search that hides the highlight keeps it; right-to-left rows say so.
  model.setQuery("hebr");
  const auto rows = model.rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].item.code, "he");
  EXPECT_TRUE(rows[0].rightToLeft);
  EXPECT_FALSE(rows[0].selected);
  EXPECT_EQ(model.selection(), "ar");
}

}  // namespace
}  // namespace quelto
