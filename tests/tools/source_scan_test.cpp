#include "texts/source_scan.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "texts/source_list.h"

namespace quelto::texts {
namespace {

using Files = std::map<std::string, std::string>;

// The scan tells a looked-up text from one that only looks like it, the way
// the compiler reads the source.
TEST(SourceScanTest, FindsTheTextsHandedToTheLookup) {
  const struct {
    const char* name;
    Files files;
    std::set<std::string> sources;
  } kCases[] = {
      {"direct", {{"a.cpp", R"(auto t = localized("Готово");)"}}, {"Готово"}},
      {"format, first argument only", {{"a.cpp", R"(auto t = localizedFormat("%@ дней", {std::string("run")});)"}},
       {"%@ дней"}},
      {"adjacent literals are one text",
       {{"a.cpp", "auto t = localized(\"Первая часть, \"\n    \"вторая часть\");"}},
       {"Первая часть, вторая часть"}},
      {"escapes decoded", {{"a.cpp", R"(auto t = localizedFormat("\u2212%lld п.\xc2\xa0п.", {n});)"}},
       {"\u2212%lld п.\u00a0п."}},
      {"raw string", {{"a.cpp", "auto t = localized(R\"(Строка \"в кавычках\")\");"}},
       {"Строка \"в кавычках\""}},
      {"a non-Russian text handed to the lookup", {{"a.cpp", R"(auto t = localizedFormat("%@: %@", {a, b});)"}},
       {"%@: %@"}},
      {"both branches of a choice, not its condition",
       {{"a.cpp", R"(auto t = localized(kind == "steps" ? "Этапы" : "Шаги");)"}},
       {"Этапы", "Шаги"}},
      {"comments and digit separators do not confuse it",
       {{"a.cpp", "int n = 7'000'000; // localized(\"Нет\")\n/* localized(\"Тоже нет\") */ auto t = localized(\"Да\");"}},
       {"Да"}},
      {"a helper that hands its parameter on",
       {{"a.cpp", R"(QString text(const char* source) { return qs(localized(source)); }
                     void f() { label->setText(text("Сегодня")); symbol("gearshape"); })"}},
       {"Сегодня"}},
      {"a helper's other parameters are not texts",
       {{"a.cpp", R"(QWidget* row(const char* symbol, const char* title) { return make(symbol, localized(title)); }
                     void f() { row("gearshape", "Настройки"); })"}},
       {"Настройки"}},
      {"a helper of a helper",
       {{"a.cpp", R"(std::string one(std::string_view s) { return localized(s); }
                     std::string two(const char* s) { return one(s); }
                     void f() { two("Цели"); })"}},
       {"Цели"}},
      {"a helper choosing between its parameters",
       {{"a.cpp", R"(std::string pick(bool a, const char* x, const char* y) { return localized(a ? x : y); }
                     void f() { pick(true, "Да", "Нет"); })"}},
       {"Да", "Нет"}},
      {"a named lambda",
       {{"a.cpp", R"(void f() { auto add = [&](std::string_view format) { out(localizedFormat(format, {p})); };
                                add("Выполнено на %lld%%"); })"}},
       {"Выполнено на %lld%%"}},
      {"a helper seen through its header",
       {{"ui/parts.cpp", R"(QToolButton* arrow(const char* name) { return button(localized(name)); })"},
        {"ui/parts.h", "QToolButton* arrow(const char* name);"},
        {"ui/screen.cpp", "#include \"ui/parts.h\"\nvoid f() { arrow(\"Назад\"); }"}},
       {"Назад"}},
      {"a text with its context is one key",
       {{"a.cpp", R"(auto t = localizedInContext("До", "range"); auto u = localized("До");)"}},
       {"До\u00A6range", "До"}},
      {"a constant handed by name",
       {{"a.cpp", R"(constexpr std::string_view kKey = "no data folder"; void f() { localized(kKey); })"}},
       {"no data folder"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // No rules are given, so a Russian literal that the scan failed to follow to the lookup would
    // turn up in unplaced. Russian words inside comments must be in neither result.
    const SourceScan scan = scanSources(c.files, {});
    EXPECT_EQ(scan.sources, c.sources);
    EXPECT_TRUE(scan.unplaced.empty());
  }
}

TEST(SourceScanTest, RussianLiteralsOutsideTheLookupNeedARule) {
  const Files files = {
      {"catalog.cpp", R"(constexpr Row kRows[] = {{"run", "Пробежка"}, {"walk", "Прогулка"}};)"},
      {"matching.cpp", R"(const std::set<std::string> kWords = {"мин", "минут"};)"},
      {"mixed.cpp", R"(void f() { throw Error("Нет файла"); } const char* kName = "Квелто";)"},
      {"widget.cpp", R"(void f() { label->setText(QStringLiteral("Сегодня")); if (unit == "мин") {} })"},
      {"zcontext.cpp", R"(void f() { localizedInContext("С", place); })"},
  };
  // A rule names a file, a literal in it (an empty one stands for the whole file) and what the
  // literals are for. Marked as text they join sources; marked notShown they are in neither
  // result. The rule for mixed.cpp covers only "Квелто", so "Нет файла" beside it is still
  // reported.
  const LiteralRule rules[] = {
      {"catalog.cpp", "", LiteralUse::text},
      {"matching.cpp", "", LiteralUse::notShown},
      {"mixed.cpp", "Квелто", LiteralUse::notShown},
      {"gone.cpp", "", LiteralUse::text},
  };
  // In zcontext.cpp the context is a variable, so no key can be formed from "С" and the literal is
  // reported although it is handed to a lookup.
  const SourceScan scan = scanSources(files, rules);
  EXPECT_EQ(scan.sources, (std::set<std::string>{"Пробежка", "Прогулка"}));
  // A compared literal is not a text; one handed to any other call is found.
  EXPECT_EQ(scan.unplaced, (std::vector<ScanFinding>{{"mixed.cpp:1", "Нет файла"}, {"widget.cpp:1", "Сегодня"},
                                                      {"zcontext.cpp:1", "С"}}));
  // No file here is called gone.cpp, so its rule comes back as unused, under the rule's own file
  // and literal instead of a file and line.
  EXPECT_EQ(scan.unusedRules, (std::vector<ScanFinding>{{"gone.cpp", ""}}));
}

// A unit the program offers is listed with the key of its amount, which
// every table gives in plural forms, and the keys of its places in a
// sentence, which only a language whose unit changes there gives.
TEST(SourceScanTest, AProgramUnitListsItsAmountsAndTheirPlaces) {
  const Files files = {{"units.cpp", R"(constexpr std::string_view kUnits[] = {"книг"};)"}};
  const LiteralRule rules[] = {{"units.cpp", "", LiteralUse::unit}};
  const SourceScan scan = scanSources(files, rules);
  const std::set<std::string> places = {"%lld книг\u00A6the total in “X of Y”",
                                        "%lld книг\u00A6after “at least” or “at most”",
                                        "%lld книг\u00A6the end of “from X to Y”"};
  std::set<std::string> all = places;
  all.insert({"книг", "%lld книг"});
  EXPECT_EQ(scan.sources, all);
  EXPECT_EQ(scan.optionalSources, places);
  const std::vector<SourceText> list = sourceList(scan.sources, scan.optionalSources);
  for (const SourceText& text : list) {
    SCOPED_TRACE(text.source);
    EXPECT_EQ(text.plural, text.source != "книг");
    EXPECT_EQ(text.optional, places.contains(text.source));
  }
}

TEST(SourceScanTest, ThePluralMarkFollowsTheWholeNumbersAndTheWords) {
  const struct {
    const char* source;
    bool plural;
  } kCases[] = {
      {"%lld дней подряд", true},
      {"%@ из %lld раз", true},
      {"%2$lld times for %1$@", true},
      {"Рост: %lld п. п.", true},
      {"%lld", false},
      {"%lld%%", false},
      {"%lld / %lld", false},
      {"\u2212%lld", false},
      {"Выполнено: %@", false},
      {"Готово", false},
      {"%lld%%\u00A6share of days", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(isPluralSource(c.source), c.plural);
  }
}

TEST(SourceScanTest, TheListReadsBackAsItWasWritten) {
  const std::vector<SourceText> list =
      sourceList({"Готово", "%lld раз", "%lld раз\u00A6a place", "Строка \"в кавычках\"", "0\u00a0п. п."},
                 {"%lld раз\u00A6a place"});
  const std::string json = sourceListJson(list);
  // The no-break space stays visible to whoever reads the file.
  EXPECT_NE(json.find("0\\u00A0п. п."), std::string::npos);
  std::string error;
  const auto read = readSourceList(json, error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(*read, list);
  // An entry without its marks is refused, and so is one whose optional is a string instead of a
  // boolean.
  EXPECT_FALSE(readSourceList(R"([{"source": "Готово"}])", error).has_value());
  EXPECT_FALSE(readSourceList(R"([{"source": "Готово", "plural": false, "optional": "yes"}])", error).has_value());
}

}  // namespace
}  // namespace quelto::texts
