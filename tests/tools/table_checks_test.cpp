/*
 * Writes small translation tables into a temporary language folder and compares the problems that
 * checkLanguageFolder reports with the expected ones, in number and order. The language comes from
 * the folder's name alone; it decides which plural categories a table must give, whether Cyrillic
 * is allowed and whether plain texts may be left out. The list of sources decides which keys must
 * or may be there and which need plural forms. The three tests run the same steps on different
 * lists: plain and plural keys, an optional key, a text with a context.
 */
#include "texts/table_checks.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/files.h"

namespace quelto::texts {
namespace {

// The second field tells whether the source is plural. The optional mark is left off, so these
// keys are required, though ru.lproj may omit the two plain ones.
const std::vector<SourceText> kList = {
    {"Готово", false},
    {"Выполнено: %@", false},
    {"%@ из %lld раз", true},
};

// Passes as it stands. In the damaged-files case it stands beside two unreadable tables, so that
// no missing keys are added to the two problems expected there.
constexpr const char* kGerman = R"({
  "Готово": "Fertig",
  "Выполнено: %@": "Erledigt: %@",
  "%@ из %lld раз": {"one": "%@ von %lld Mal", "other": "%@ von %lld Mal"}
})";

// What a problem must say: its file and key exactly, and a part of its
// message. Problems of reading come first, in file order; then those of the
// entries, in the byte order of their sources.
struct Expected {
  // Empty when no single file holds the problem, as with a missing key; an empty key means the
  // whole file or folder is at fault.
  const char* file;
  const char* key;
  const char* saying;
};

TEST(TableChecksTest, HoldsEachTableToTheListOfSources) {
  // Byte order is why "%@ из %lld раз" leads: % is 0x25, while Russian letters start with 0xD0 or
  // 0xD1 in UTF-8. "В" (0xD0 0x92) then comes before "Г" (0xD0 0x93). Reading problems do not
  // follow it: in a.json the unlisted "Старый текст" is reported before the second "Готово".
  const struct {
    const char* name;
    const char* folder;
    // Arguments may move if they are numbered: "%2$lld Mal von %1$@" still uses both of the
    // source's arguments with their types. Each plural form is held to this by itself, so "einmal"
    // fails beside a correct other form. A lone % counts too: "100%" fails for "Готово", which has
    // no placeholder.
    std::map<std::string, std::string> files;
    // ru.lproj may skip "Готово", since the source already is the text to show, but not the plural
    // key, because one source text cannot serve one, few, many and other. An unknown language such
    // as pt.lproj gives a single problem for the folder instead of a list of missing keys.
    std::vector<Expected> problems;
  } kCases[] = {
      {"complete", "de.lproj", {{"Localizable.json", kGerman}, {"glossary.md", "Ziel: Ziel"}}, {}},
      {"split over files, an argument moved",
       "de.lproj",
       {{"a.json", R"({"Готово": "Fertig", "Выполнено: %@": "%1$@ erledigt"})"},
        {"b.json", R"({"%@ из %lld раз": {"one": "%2$lld Mal von %1$@", "other": "%2$lld Mal von %1$@"}})"}},
       {}},
      {"missing and empty",
       "de.lproj",
       {{"a.json", R"({"Готово": "", "%@ из %lld раз": {"one": "%@ von %lld Mal", "other": "%@ von %lld Mal"}})"}},
       {{"", "Выполнено: %@", "missing"}, {"a.json", "Готово", "empty"}}},
      {"placeholders lost, doubled or added",
       "de.lproj",
       {{"a.json", R"({"Готово": "100%", "Выполнено: %@": "Erledigt: %@ %@",
                      "%@ из %lld раз": {"one": "einmal", "other": "%@ von %lld Mal"}})"}},
       {{"a.json", "%@ из %lld раз", "placeholders"},
        {"a.json", "Выполнено: %@", "placeholders"},
        {"a.json", "Готово", "placeholders"}}},
      {"a plural key given one text, a plain key given variants",
       "de.lproj",
       {{"a.json", R"({"Готово": {"one": "Fertig", "other": "Fertig"}, "Выполнено: %@": "Erledigt: %@",
                      "%@ из %lld раз": "%@ von %lld Mal"})"}},
       {{"a.json", "%@ из %lld раз", "a plural key"}, {"a.json", "Готово", "not a plural key"}}},
      {"categories of another language",
       "de.lproj",
       {{"a.json", R"({"Готово": "Fertig", "Выполнено: %@": "Erledigt: %@",
                      "%@ из %lld раз": {"one": "%@ von %lld Mal", "few": "%@ von %lld Mal", "other": "%@ von %lld Mal"}})"}},
       {{"a.json", "%@ из %lld раз", "the language's categories are one, other"}}},
      {"Japanese has one category",
       "ja.lproj",
       {{"a.json", R"({"Готово": "完了", "Выполнено: %@": "完了: %@", "%@ из %lld раз": {"other": "%@ / %lld 回"}})"}},
       {}},
      {"Arabic has six",
       "ar.lproj",
       {{"a.json", R"({"Готово": "تم", "Выполнено: %@": "تم: %@",
                      "%@ из %lld раз": {"one": "%@ من %lld", "other": "%@ من %lld"}})"}},
       {{"a.json", "%@ из %lld раз", "the language's categories are few, many, one, other, two, zero"}}},
      {"a Russian word left in German",
       "de.lproj",
       {{"a.json", R"({"Готово": "Fertig", "Выполнено: %@": "Выполнено: %@",
                      "%@ из %lld раз": {"one": "%@ von %lld Mal", "other": "%@ von %lld Mal"}})"}},
       {{"a.json", "Выполнено: %@", "Cyrillic"}}},
      {"Cyrillic is right in Ukrainian",
       "uk.lproj",
       {{"a.json", R"({"Готово": "Готово", "Выполнено: %@": "Виконано: %@",
                      "%@ из %lld раз": {"one": "%@ з %lld разу", "few": "%@ з %lld разів", "many": "%@ з %lld разів", "other": "%@ з %lld разу"}})"}},
       {}},
      {"a dead entry and entries defined twice",
       "de.lproj",
       {{"a.json", R"({"Готово": "Fertig", "Старый текст": "Alter Text", "Готово": "Erledigt"})"},
        {"b.json", R"({"Готово": "Fertig", "Выполнено: %@": "Erledigt: %@",
                      "%@ из %lld раз": {"one": "%@ von %lld Mal", "other": "%@ von %lld Mal", "one": "%@ von %lld Mal"}})"}},
       {{"a.json", "Старый текст", "not a listed source"},
        {"a.json", "Готово", "defined twice in this file"},
        {"b.json", "%@ из %lld раз", "a plural category given twice"},
        {"b.json", "Готово", "also defined in a.json"}}},
      {"damaged files",
       "de.lproj",
       {{"a.json", kGerman}, {"b.json", R"({"Готово": "Fertig",)"}, {"c.json", R"({"Готово": ["Fertig"]})"}},
       {{"b.json", "", "not valid JSON"}, {"c.json", "", "not a table"}}},
      {"the source language needs only its plural forms",
       "ru.lproj",
       {{"a.json", R"({"%@ из %lld раз": {"one": "%@ из %lld раза", "few": "%@ из %lld раз", "many": "%@ из %lld раз", "other": "%@ из %lld раза"}})"}},
       {}},
      {"the source language without its plural forms", "ru.lproj", {{"a.json", "{}"}},
       {{"", "%@ из %lld раз", "missing (a plural key)"}}},
      {"not one of the interface languages", "pt.lproj", {{"a.json", "{}"}}, {{"", "", "not one of the 40"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const test::TempFolder root;
    const auto folder = root.path() / c.folder;
    std::filesystem::create_directories(folder);
    for (const auto& [name, text] : c.files) test::writeText(folder / name, text);
    const std::vector<TableProblem> problems = checkLanguageFolder(folder, kList);
    // The loop below indexes both lists by the length of the first, so a different number of
    // problems has to end the test here, before it reads past the expected ones.
    ASSERT_EQ(problems.size(), c.problems.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
      EXPECT_EQ(problems[i].file, c.problems[i].file);
      EXPECT_EQ(problems[i].key, c.problems[i].key);
      EXPECT_NE(problems[i].message.find(c.problems[i].saying), std::string::npos) << problems[i].message;
    }
  }
}

// An optional key (a unit's form for one place in a sentence) may be left
// out; given, it is held to the same rules as any other.
TEST(TableChecksTest, AnOptionalKeyMayBeLeftOut) {
  const std::vector<SourceText> list = {{"%lld книг", true}, {"%lld книг\u00A6total", true, true}};
  const struct {
    const char* name;
    const char* folder;
    const char* table;
    // Absent, the optional key is passed over, but given with only the other form it fails for
    // lacking one. Nor can it stand in for the required key: a table that holds just the optional
    // one still misses "%lld книг".
    std::vector<Expected> problems;
  } kCases[] = {
      {"left out", "en.lproj", R"({"%lld книг": {"one": "%lld book", "other": "%lld books"}})", {}},
      {"given", "de.lproj",
       R"({"%lld книг": {"one": "%lld Buch", "other": "%lld Bücher"},
           "%lld книг\u00A6total": {"one": "%lld Buch", "other": "%lld Büchern"}})",
       {}},
      {"given without a plural category", "de.lproj",
       R"({"%lld книг": {"one": "%lld Buch", "other": "%lld Bücher"},
           "%lld книг\u00A6total": {"other": "%lld Büchern"}})",
       {{"a.json", "%lld книг\u00A6total", "the language's categories are one, other"}}},
      {"the required key left out", "en.lproj",
       R"({"%lld книг\u00A6total": {"one": "%lld book", "other": "%lld books"}})",
       {{"", "%lld книг", "missing (a plural key)"}}},
      {"the source language needs only the required one", "ru.lproj",
       R"({"%lld книг": {"one": "%lld книга", "few": "%lld книги", "many": "%lld книг", "other": "%lld книги"}})", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const test::TempFolder root;
    const auto folder = root.path() / c.folder;
    std::filesystem::create_directories(folder);
    test::writeText(folder / "a.json", c.table);
    const std::vector<TableProblem> problems = checkLanguageFolder(folder, list);
    ASSERT_EQ(problems.size(), c.problems.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
      EXPECT_EQ(problems[i].file, c.problems[i].file);
      EXPECT_EQ(problems[i].key, c.problems[i].key);
      EXPECT_NE(problems[i].message.find(c.problems[i].saying), std::string::npos) << problems[i].message;
    }
  }
}

// A text with a context is one more key, translated for its one place; the
// source language shows its source there too.
TEST(TableChecksTest, ATextWithAContextIsAKeyOfItsOwn) {
  const std::vector<SourceText> list = {{"До", false}, {"До\u00A6range", false}};
  const struct {
    const char* name;
    const char* folder;
    const char* table;
    std::vector<Expected> problems;
  } kCases[] = {
      {"both places", "de.lproj", R"({"До": "Bis", "До\u00A6range": "Obergrenze"})", {}},
      {"the place with a context missing", "de.lproj", R"({"До": "Bis"})",
       {{"", "До\u00A6range", "missing: \"До\" where it means range"}}},
      {"the source language needs neither", "ru.lproj", "{}", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const test::TempFolder root;
    const auto folder = root.path() / c.folder;
    std::filesystem::create_directories(folder);
    test::writeText(folder / "a.json", c.table);
    const std::vector<TableProblem> problems = checkLanguageFolder(folder, list);
    ASSERT_EQ(problems.size(), c.problems.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
      EXPECT_EQ(problems[i].file, c.problems[i].file);
      EXPECT_EQ(problems[i].key, c.problems[i].key);
      EXPECT_NE(problems[i].message.find(c.problems[i].saying), std::string::npos) << problems[i].message;
    }
  }
}

}  // namespace
}  // namespace quelto::texts
