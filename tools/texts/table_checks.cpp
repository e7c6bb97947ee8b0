/*
 * Checks one language's folder of JSON string tables against the list of source texts and returns
 * what is wrong as a list of problems, not as exceptions. Each table is read twice from the same
 * text: a streaming pass collects the keys with their repeats, then the program's own table reader
 * supplies the values. Entries from all files are merged first, and only then is each listed
 * source looked up, because a source may stand in any file. Problems with files and keys therefore
 * come before those with missing or faulty translations.
 */
#include "texts/table_checks.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "domain/interface_language.h"
#include "domain/language_bundle.h"
#include "domain/language_direction.h"
#include "domain/text_context.h"
#include "domain/plural_categories.h"
#include "domain/string_table.h"
#include "texts/cpp_tokens.h"
#include "texts/placeholders.h"

namespace quelto::texts {

namespace {

// The keys of a table file in their order, repeats included, and the
// repeated categories of its plural entries; reads nothing else.
class KeyCollector : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::vector<std::string> keys;
  // A category given three times adds its entry's key twice, once for each repeat.
  std::vector<std::string> repeatedCategories;  // the entries' keys
  std::string error;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // Each object starts with no categories seen, so "one" in two different entries is not a repeat.
  bool start_object(std::size_t) override {
    ++depth_;
    categories_.clear();
    return true;
  }
  bool key(string_t& key) override {
    if (depth_ == 1) keys.push_back(key);
    // Depth 1 holds the source texts and depth 2 the plural categories. In {"книг": {"one": "a",
    // "one": "b"}} the second "one" fails to insert, and "книг", the last key seen at depth 1, is
    // recorded. A parsed object holds a key once, so this shows only while streaming.
    if (depth_ == 2 && !categories_.insert(key).second && !keys.empty()) repeatedCategories.push_back(keys.back());
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  // Arrays count towards the depth so that the keys of an object inside one are not mistaken for
  // plural categories.
  bool start_array(std::size_t) override {
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  // Returning false ends the parse and makes sax_parse return false, so readFile reports the
  // message kept here.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& exception) override {
    error = exception.what();
    return false;
  }

 private:
  int depth_ = 0;
  std::set<std::string> categories_;
};

// Argument indexes start at 0 and are shown from 1: a text at 0, a number at 1 and one percent
// sign give "%1$@, %2$lld, 1× %%".
std::string describe(const Placeholders& placeholders) {
  std::string text;
  const auto add = [&text](const std::string& piece) { text += text.empty() ? piece : ", " + piece; };
  for (const auto& [index, kind] : placeholders.arguments) {
    add("%" + std::to_string(index + 1) + (kind == Placeholders::Kind::text ? "$@" : "$lld"));
  }
  if (placeholders.percentSigns > 0) add(std::to_string(placeholders.percentSigns) + "× %%");
  if (placeholders.strayPercents > 0) add(std::to_string(placeholders.strayPercents) + "× a lone %");
  return text.empty() ? "none" : text;
}

std::string joined(const std::set<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += text.empty() ? word : ", " + word;
  return text;
}

// What the checks know of one language.
struct Language {
  std::string code;
  bool source = false;
  bool cyrillic = false;
  std::set<std::string> categories;
};

// Good for one run: the maps and the problem list are filled as it goes and never cleared, so a
// second run would report every key as already defined.
class FolderCheck {
 public:
  FolderCheck(const std::filesystem::path& folder, const std::vector<SourceText>& list) : folder_(folder) {
    for (const SourceText& text : list) {
      listed_.emplace(text.source, text.plural);
      if (text.optional) optional_.insert(text.source);
    }
    // "resources/lproj/de.lproj" gives "de". A path ending in a slash has an empty file name and
    // is refused at the start of run.
    language_.code = folder.filename().stem().string();
    language_.source = language_.code == LanguageBundle::kSourceLanguage;
    language_.cyrillic = likelyScript(language_.code) == "Cyrl";
    language_.categories = pluralCategories(language_.code);
  }

  std::vector<TableProblem> run() {
    if (folder_.extension() != ".lproj" || !isSupportedLanguage(language_.code)) {
      problem("", "", "\"" + language_.code + "\" is not one of the 40 interface languages");
      return problems_;
    }
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // The error_code overloads keep a missing or unreadable folder from throwing. If the listing
    // breaks off, the files found so far are still checked.
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
      if (it->path().extension() == ".json") files.push_back(it->path());
    }
    if (error) problem("", "", "cannot read the folder: " + error.message());
    // Directory order is unspecified. Sorting keeps the report stable and decides which file
    // counts as the first to define a source.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) readFile(file);
    for (const auto& [source, plural] : listed_) checkSource(source, plural);
    return problems_;
  }

 private:
  void problem(const std::string& file, const std::string& key, std::string message) {
    problems_.push_back({file, key, std::move(message)});
  }

  void readFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
      problem(name, "", "not a regular file");
      return;
    }
    // The size is checked before the file is loaded into memory.
    if (std::filesystem::file_size(path, error) > StringTable::kMaxFileBytes) {
      problem(name, "", "larger than the program reads");
      return;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    KeyCollector collector;
    // Syntax comes first and the table's shape second, so a file fails with the message that fits.
    // Either failure drops the whole file, and its sources are then reported missing unless
    // another file has them.
    if (!nlohmann::json::sax_parse(text, &collector)) {
      problem(name, "", "not valid JSON: " + collector.error);
      return;
    }
    const auto table = StringTable::fromJson(text);
    if (!table) {
      problem(name, "",
              "not a table: one JSON object whose values are texts, or objects of texts keyed by plural "
              "category (zero, one, two, few, many, other)");
      return;
    }
    for (const std::string& key : collector.repeatedCategories) problem(name, key, "a plural category given twice");
    for (const std::string& key : collector.keys) {
      // Unlisted keys are recorded too, so their repeats are reported as repeats. The first
      // definition wins: if "goals.json" and "habits.json" share a key, the problem is put on
      // "habits.json" and its text is not checked.
      const auto [first, added] = definedIn_.emplace(key, name);
      if (!added) {
        problem(name, key, first->second == name ? "defined twice in this file" : "also defined in " + first->second);
        continue;
      }
      if (!listed_.contains(key)) {
        problem(name, key, "not a listed source text: remove it, or regenerate the list if the program uses it");
        continue;
      }
      // The result of find is used unchecked, which relies on the table having an entry for every
      // top-level key the collector saw in the same text.
      entries_.emplace(key, *table->find(key));
    }
  }

  void checkSource(const std::string& source, bool plural) {
    const auto found = entries_.find(source);
    if (found == entries_.end()) {
      if ((language_.source && !plural) || optional_.contains(source)) return;
      if (plural) {
        // For the key "До¦range" the source is "До", shorter than the key, and what follows the
        // separator is "range". Sizes are in bytes, so the separator's own size must be skipped,
        // not one character.
        problem("", source, "missing (a plural key)");
      } else if (const std::string_view text = sourceOfKey(source); text.size() < source.size()) {
        // A text with a context is translated for that one place.
        problem("", source,
                "missing: \"" + std::string(text) + "\" where it means " +
                    std::string(source.substr(text.size() + kContextSeparator.size())));
      } else {
        problem("", source, "missing");
      }
      return;
    }
    const std::string& file = definedIn_.at(source);
    const StringTable::Entry& entry = found->second;
    // An entry of the wrong shape is reported and its texts are still checked, so one run shows
    // both faults.
    if (const auto* text = std::get_if<std::string>(&entry)) {
      if (plural) {
        problem(file, source, "a plural key: give an object with the variants " + joined(language_.categories));
      }
      checkText(file, source, *text);
      return;
    }
    const auto& forms = std::get<StringTable::PluralForms>(entry);
    if (!plural) problem(file, source, "not a plural key: give one text");
    std::set<std::string> categories;
    for (const auto& [category, text] : forms) {
      categories.insert(category);
      checkText(file, source, text);
    }
    // The sets must be equal, so a missing category and an extra one are both reported. Russian
    // with only "one" and "other" lacks "few" and "many".
    if (plural && categories != language_.categories) {
      problem(file, source,
              "plural variants " + joined(categories) + "; the language's categories are " +
                  joined(language_.categories));
    }
  }

  void checkText(const std::string& file, const std::string& source, const std::string& text) {
    if (text.empty()) {
      problem(file, source, "empty");
      return;
    }
    // The context is cut off first, as it is no part of the text to translate. Arguments are
    // compared by index and kind, not by place: "%2$lld: %1$@" matches the source "%@: %lld". Each
    // plural variant must pass this on its own.
    const Placeholders expected = placeholdersOf(sourceOfKey(source));
    const Placeholders given = placeholdersOf(text);
    if (given != expected) {
      problem(file, source,
              "placeholders " + describe(given) + " where the source has " + describe(expected) + ": \"" + text +
                  "\"");
    }
    if (!language_.cyrillic && hasCyrillic(text)) {
      problem(file, source, "Cyrillic letters in a language not written in Cyrillic: \"" + text + "\"");
    }
  }

  std::filesystem::path folder_;
  Language language_;
  std::map<std::string, bool, std::less<>> listed_;
  std::set<std::string, std::less<>> optional_;
  std::map<std::string, std::string, std::less<>> definedIn_;  // source → file
  // Holds listed sources only, each with its first definition, and each has its file in
  // definedIn_.
  std::map<std::string, StringTable::Entry, std::less<>> entries_;
  std::vector<TableProblem> problems_;
};

}  // namespace

std::vector<TableProblem> checkLanguageFolder(const std::filesystem::path& folder,
                                              const std::vector<SourceText>& list) {
  return FolderCheck(folder, list).run();
}

}  // namespace quelto::texts
