/*
 * Parses small JSON documents into a StringTable and looks entries up by their source text; an
 * entry holds either one text or a set of plural forms. Good input is checked entry by entry,
 * while bad input must give no table at all. The folder test writes several files and shows that
 * one bad file costs only its own entries.
 */
#include "domain/string_table.h"

#include <gtest/gtest.h>

#include "support/language_test_environment.h"

namespace quelto {
namespace {

std::string textOf(const StringTable& table, std::string_view source) {
  const auto* entry = table.find(source);
  if (entry == nullptr) return "<none>";
  if (const auto* text = std::get_if<std::string>(entry)) return *text;
  return "<plural>";
}

TEST(StringTableTest, ReadsTextsPluralsAndEscapes) {
  const auto table = StringTable::fromJson(
      "\xEF\xBB\xBF{ \"Готово\" : \"Done\",\n"
      "  \"%lld раз\": {\"one\": \"%lld time\", \"other\": \"%lld times\"},\n"
      "  \"q\": \"a\\\"b\\\\c\\/d\\n\\u00e9\\ud83d\\ude00\" }  \n");
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(textOf(*table, "Готово"), "Done");
  EXPECT_EQ(textOf(*table, "q"), "a\"b\\c/d\n\xC3\xA9\xF0\x9F\x98\x80");
  // get_if gives null for a null pointer too, so the assertion below covers both a missing key and
  // a plain text.
  const auto* plural = std::get_if<StringTable::PluralForms>(table->find("%lld раз"));
  ASSERT_NE(plural, nullptr);
  EXPECT_EQ(plural->at("one"), "%lld time");
  EXPECT_EQ(plural->at("other"), "%lld times");
  EXPECT_TRUE(StringTable::fromJson("{}").has_value());
}

TEST(StringTableTest, RejectsAnythingButTheFlatForm) {
  const struct {
    const char* name;
    // A std::string, since the NUL case needs its length: the object is 10 bytes and the row
    // passes 11.
    std::string json;
  } kCases[] = {
      {"empty", ""},
      {"array", "[\"a\"]"},
      {"number value", "{\"a\": 1}"},
      {"null value", "{\"a\": null}"},
      {"nested deeper", "{\"a\": {\"one\": {\"x\": \"y\"}}}"},
      {"unknown plural category", "{\"a\": {\"several\": \"x\"}}"},
      {"empty plural object", "{\"a\": {}}"},
      {"trailing comma", "{\"a\": \"b\",}"},
      {"missing colon", "{\"a\" \"b\"}"},
      {"unterminated string", "{\"a\": \"b}"},
      {"unclosed object", "{\"a\": \"b\""},
      {"garbage after", "{\"a\": \"b\"} x"},
      {"bad escape", "{\"a\": \"\\x\"}"},
      {"short unicode escape", "{\"a\": \"\\u12\"}"},
      {"lone high surrogate", "{\"a\": \"\\ud83d\"}"},
      {"lone low surrogate", "{\"a\": \"\\ude00\"}"},
      {"raw control character", "{\"a\": \"b\nc\"}"},
      {"invalid UTF-8", "{\"a\": \"\xC3\x28\"}"},
      {"overlong UTF-8", "{\"a\": \"\xC0\xAF\"}"},
      {"truncated UTF-8", std::string("{\"a\": \"\xE2\x82", 9)},
      {"single quotes", "{'a': 'b'}"},
      {"embedded NUL outside strings", std::string("{\"a\": \"b\"}\0", 11)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(StringTable::fromJson(c.json).has_value());
  }
}

TEST(StringTableTest, FolderMergesFilesInNameOrderAndSkipsDamagedOnes) {
  const test::ScopedLprojFolder folder({
      {"de.lproj/a.json", "{\"Один\": \"Eins\", \"Два\": \"Zwei (a)\"}"},
      {"de.lproj/b.json", "{\"Два\": \"Zwei\"}"},
      {"de.lproj/c.json", "{\"Три\": \"Drei\""},
      {"de.lproj/notes.txt", "{\"Три\": \"Drei\"}"},
  });
  const auto table = StringTable::loadFolder(folder.path() / "de.lproj");
  EXPECT_EQ(textOf(table, "Один"), "Eins");
  EXPECT_EQ(textOf(table, "Два"), "Zwei");
  // c.json lacks its closing brace and notes.txt has the wrong extension, so neither may supply
  // this key.
  EXPECT_EQ(textOf(table, "Три"), "<none>");
  EXPECT_TRUE(StringTable::loadFolder(folder.path() / "missing.lproj").empty());
}

}  // namespace
}  // namespace quelto
