/*
 * Finds the texts a program looks up for translation by reading its C++ source as tokens. It first
 * learns which functions hand a parameter on to a lookup function, directly or through one
 * another, and through which headers each file sees them. Then it goes through every string
 * literal: one that reaches a lookup becomes a source, and other Cyrillic ones must be covered by
 * a rule or are reported as unplaced. Rules that matched nothing are reported too. There is no
 * real parsing, so functions are told apart by name alone, not by overload, class or namespace.
 */
#include "texts/source_scan.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "domain/text_context.h"
#include "domain/unit_forms.h"
#include "texts/cpp_tokens.h"

namespace quelto::texts {

namespace {

using Tokens = std::vector<CppToken>;
// Function name → the indexes of its arguments that are looked up.
using Lookups = std::map<std::string, std::set<std::size_t>, std::less<>>;

// Words that may stand before "(" without naming a function. Without them "if (...) {" would pass
// for a definition, and a literal in a condition for an argument.
bool isKeyword(std::string_view word) {
  static const std::set<std::string_view> kKeywords = {
      "if",       "for",          "while",  "switch",   "catch",   "return", "sizeof", "alignof",
      "decltype", "static_assert", "typeid", "noexcept", "case",    "throw",  "co_return",
  };
  return kKeywords.contains(word);
}

bool isOpener(const CppToken& token) { return token.is("(") || token.is("[") || token.is("{"); }
bool isCloser(const CppToken& token) { return token.is(")") || token.is("]") || token.is("}"); }

// The index of the token that closes the bracket opened at `open`.
std::size_t matching(const Tokens& tokens, std::size_t open) {
  // One counter serves all three kinds of bracket: in "(a[1])" it goes 1, 2, 1, 0. A bracket that
  // is never closed gives tokens.size(), which callers must allow for.
  int depth = 0;
  for (std::size_t i = open; i < tokens.size(); ++i) {
    if (isOpener(tokens[i])) ++depth;
    if (isCloser(tokens[i]) && --depth == 0) return i;
  }
  return tokens.size();
}

// The top-level, comma-separated pieces of tokens[begin, end).
std::vector<std::pair<std::size_t, std::size_t>> splitArguments(const Tokens& tokens, std::size_t begin,
                                                                std::size_t end, bool angleBrackets) {
  std::vector<std::pair<std::size_t, std::size_t>> pieces;
  int depth = 0;
  std::size_t start = begin;
  for (std::size_t i = begin; i < end; ++i) {
    const CppToken& token = tokens[i];
    // Angle brackets count only in parameter lists, where "std::map<int, int> m" must stay one
    // piece. In a call's arguments "<" may be a comparison.
    if (isOpener(token) || (angleBrackets && token.is("<"))) ++depth;
    if (isCloser(token) || (angleBrackets && token.is(">"))) --depth;
    if (depth == 0 && token.is(",")) {
      pieces.emplace_back(start, i);
      start = i + 1;
    }
  }
  // An empty range gives no pieces, so "f()" has no arguments.
  if (start < end) pieces.emplace_back(start, end);
  return pieces;
}

// A function or named lambda with a body.
struct Definition {
  std::string name;
  std::vector<std::string> parameters;  // "" where a parameter has no name
  std::size_t bodyBegin = 0;            // the "{"
  std::size_t bodyEnd = 0;              // the "}"
  // Decides who sees the wrapper: a lambda's stays with its file, a function's goes out through
  // the header.
  bool lambda = false;
};

// The name is the last token of a parameter, once a default value is cut off: "std::string_view
// key = {}" gives "key". A parameter without a name still takes its place as "", so that an index
// here is also the argument's index in a call.
std::vector<std::string> parameterNames(const Tokens& tokens, std::size_t open, std::size_t close) {
  std::vector<std::string> names;
  for (auto [begin, end] : splitArguments(tokens, open + 1, close, true)) {
    for (std::size_t i = begin; i < end; ++i) {
      if (tokens[i].is("=")) end = i;  // a default argument
    }
    // A single token, as in "f(int)", is a type and not a name.
    const bool named = end - begin >= 2 && tokens[end - 1].kind == CppToken::Kind::identifier;
    names.push_back(named ? tokens[end - 1].text : std::string());
  }
  return names;
}

// After a parameter list closed at `close`: the body's "{", skipping
// qualifiers and a trailing return type; none when no body follows.
std::optional<std::size_t> bodyAfter(const Tokens& tokens, std::size_t close) {
  static const std::set<std::string_view> kQualifiers = {"const", "noexcept", "override", "final", "mutable",
                                                         "volatile"};
  std::size_t i = close + 1;
  while (i < tokens.size() && (kQualifiers.contains(tokens[i].text) || tokens[i].is("&") || tokens[i].is("&&"))) ++i;
  // The return type can be any run of tokens, so the search goes on to the body's "{" or to the
  // ";" or "=" that shows there is none.
  if (i < tokens.size() && tokens[i].is("->")) {
    while (i < tokens.size() && !tokens[i].is("{") && !tokens[i].is(";") && !tokens[i].is("=")) ++i;
  }
  if (i < tokens.size() && tokens[i].is("{")) return i;
  return std::nullopt;
}

// Goes on from the next token, not from the end of a body, so functions inside a class and lambdas
// inside a function are found as well.
std::vector<Definition> definitions(const Tokens& tokens) {
  std::vector<Definition> found;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const CppToken& token = tokens[i];
    if (token.kind == CppToken::Kind::identifier && tokens[i + 1].is("(") && !isKeyword(token.text)) {
      // A call is preceded by "." or "->" or sits inside an expression; only
      // a definition has a body right after its parameters.
      const std::size_t close = matching(tokens, i + 1);
      if (close >= tokens.size()) continue;
      if (const auto body = bodyAfter(tokens, close)) {
        found.push_back({token.text, parameterNames(tokens, i + 1, close), *body, matching(tokens, *body), false});
      }
    } else if (token.is("[") && i >= 2 && tokens[i - 1].is("=") &&
               tokens[i - 2].kind == CppToken::Kind::identifier) {
      // Matches "name = [captures](parameters) {". A lambda without a parameter list is passed
      // over, as it has no parameter to hand on.
      const std::size_t captureEnd = matching(tokens, i);
      if (captureEnd + 1 >= tokens.size() || !tokens[captureEnd + 1].is("(")) continue;
      const std::size_t close = matching(tokens, captureEnd + 1);
      if (close >= tokens.size()) continue;
      if (const auto body = bodyAfter(tokens, close)) {
        found.push_back(
            {tokens[i - 2].text, parameterNames(tokens, captureEnd + 1, close), *body, matching(tokens, *body), true});
      }
    }
  }
  return found;
}

// The parameter that an argument hands on, allowing for conversions:
// "source", "std::string(source)", "source.c_str()".
std::optional<std::size_t> passedParameter(const Tokens& tokens, std::size_t begin, std::size_t end,
                                           const std::vector<std::string>& parameters) {
  static const std::set<std::string_view> kConversions = {"std", "string", "string_view", "c_str", "data"};
  std::optional<std::size_t> passed;
  for (std::size_t i = begin; i < end; ++i) {
    if (tokens[i].kind == CppToken::Kind::literal || tokens[i].kind == CppToken::Kind::number) return std::nullopt;
    if (tokens[i].kind != CppToken::Kind::identifier || kConversions.contains(tokens[i].text)) continue;
    const auto it = std::find(parameters.begin(), parameters.end(), tokens[i].text);
    // Any other name, or a second parameter, means the value is put together from several things,
    // so a literal given by the caller would not be the key that is looked up.
    if (it == parameters.end() || passed) return std::nullopt;
    passed = static_cast<std::size_t>(it - parameters.begin());
  }
  return passed;
}

// What an argument may evaluate to: both branches of "c ? a : b" (its
// condition is not handed on), else the whole argument.
std::vector<std::pair<std::size_t, std::size_t>> choices(const Tokens& tokens, std::size_t begin, std::size_t end) {
  int depth = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (isOpener(tokens[i])) ++depth;
    if (isCloser(tokens[i])) --depth;
    if (depth != 0 || !tokens[i].is("?")) continue;
    for (std::size_t k = i + 1; k < end; ++k) {
      if (isOpener(tokens[k])) ++depth;
      if (isCloser(tokens[k])) --depth;
      // Each branch is judged alone, so in "known ? title : \"…\"" the literal does not hide that
      // title is handed on. A further "? :" in the second branch stays part of it.
      if (depth == 0 && tokens[k].is(":")) return {{i + 1, k}, {k + 1, end}};
    }
  }
  return {{begin, end}};
}

// The call whose parentheses hold the token at `index`, and which of its
// arguments holds it; none for a literal in a table, an initialiser, a
// statement or a condition.
struct EnclosingCall {
  std::string name;
  std::size_t argument = 0;
  std::size_t open = 0;  // the call's "("
};

// Walks back from the token, counting the commas at its own level, until it meets the bracket that
// holds it. For f(a, ("x")) the inner "(" has no name before it, so the walk goes on outwards,
// passes one comma and ends at f with argument 1.
std::optional<EnclosingCall> enclosingCall(const Tokens& tokens, std::size_t index) {
  int depth = 0;
  std::size_t commas = 0;
  for (std::size_t j = index; j-- > 0;) {
    const CppToken& token = tokens[j];
    if (isCloser(token)) {
      // Going backwards, a closer enters a bracketed group, whose commas and semicolons do not
      // count.
      ++depth;
      continue;
    }
    if (isOpener(token)) {
      if (depth > 0) {
        --depth;
        continue;
      }
      const CppToken* before = j > 0 ? &tokens[j - 1] : nullptr;
      if (token.is("(")) {
        if (before != nullptr && before->kind == CppToken::Kind::identifier) {
          if (isKeyword(before->text)) return std::nullopt;
          return EnclosingCall{before->text, commas, j};
        }
      } else if (token.is("{")) {
        // A braced list handed to a call belongs to that call's argument;
        // any other brace opens a table, an initialiser or a block.
        if (before == nullptr || !(before->is("(") || before->is(","))) return std::nullopt;
      } else {
        return std::nullopt;
      }
      // The commas so far separated items inside the group just left, not the arguments of the
      // call around it.
      commas = 0;
      continue;
    }
    if (depth == 0 && token.is(",")) ++commas;
    if (depth == 0 && token.is(";")) return std::nullopt;
  }
  return std::nullopt;
}

// The lookup that takes a context beside its source.
constexpr std::string_view kContextLookup = "localizedInContext";

// The context of the context lookup opened at `open` when it is one literal.
std::optional<std::string> contextLiteral(const Tokens& tokens, std::size_t open) {
  // Adjacent literals are already joined into one token, so a context written in several parts
  // still counts as one literal.
  const auto arguments = splitArguments(tokens, open + 1, matching(tokens, open), false);
  if (arguments.size() < 2) return std::nullopt;
  const auto [begin, end] = arguments[1];
  if (end != begin + 1 || tokens[begin].kind != CppToken::Kind::literal) return std::nullopt;
  return tokens[begin].text;
}

// A literal beside "==" or "!=" is tested against a value, not shown, so the scan leaves it out.
bool isCompared(const Tokens& tokens, std::size_t index) {
  const auto comparison = [](const CppToken& token) { return token.is("==") || token.is("!="); };
  return (index > 0 && comparison(tokens[index - 1])) ||
         (index + 1 < tokens.size() && comparison(tokens[index + 1]));
}

// The header through which a file's wrappers are seen by others.
std::string exportedHeader(const std::string& path) {
  // "app/menu.cpp" gives "app/menu.h", whether or not that header exists; the name serves only as
  // a key.
  const std::filesystem::path file(path);
  if (file.extension() == ".h") return path;
  return std::filesystem::path(file).replace_extension(".h").generic_string();
}

struct ScannedFile {
  // Compared as plain text with include paths and with a rule's file, so all three must be spelt
  // the same way.
  std::string path;
  CppFile file;
  std::vector<Definition> definitions;
  std::set<std::string> seenHeaders;  // its own header and everything it includes, directly or not
  Lookups ownWrappers;                // named lambdas, seen in this file only
};

// True when the pair is new; findWrappers relies on this to know that another pass is needed.
bool addLookup(Lookups& lookups, const std::string& name, std::size_t argument) {
  return lookups[name].insert(argument).second;
}

void mergeLookups(Lookups& into, const Lookups& from) {
  for (const auto& [name, arguments] : from) into[name].insert(arguments.begin(), arguments.end());
}

// The constructor does the groundwork and run() reads it. All files must be in files_ before the
// includes are resolved, since that step keeps pointers into the vector, and wrappers can be found
// only once each file's headers are known.
class Scanner {
 public:
  Scanner(const std::map<std::string, std::string>& files, std::span<const LiteralRule> rules) : rules_(rules) {
    for (const auto& [path, text] : files) {
      ScannedFile scanned{path, tokenize(text), {}, {}, {}};
      scanned.definitions = definitions(scanned.file.tokens);
      files_.push_back(std::move(scanned));
    }
    resolveIncludes();
    findWrappers();
  }

  SourceScan run() {
    SourceScan scan;
    std::vector<bool> ruleUsed(rules_.size(), false);
    for (const ScannedFile& file : files_) {
      const Lookups lookups = visibleLookups(file);
      const Tokens& tokens = file.file.tokens;
      const std::set<std::size_t> lookedUpConstants = constantsLookedUp(tokens, lookups);
      for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != CppToken::Kind::literal || isCompared(tokens, i)) continue;
        const std::string& text = tokens[i].text;
        // Comes first because the literal of a constant stands in its declaration, where no call
        // encloses it.
        if (lookedUpConstants.contains(i)) {
          scan.sources.insert(text);
          continue;
        }
        const auto call = enclosingCall(tokens, i);
        if (call && call->name == kContextLookup) {
          // The source and its context make one key; the context alone is
          // never looked up.
          if (call->argument == 1) continue;
          // The key can be formed only when the context is a literal too; otherwise the source
          // goes on to the checks below like any other literal.
          if (call->argument == 0) {
            if (const auto context = contextLiteral(tokens, call->open)) {
              scan.sources.insert(contextKey(text, *context));
              continue;
            }
          }
        }
        if (call) {
          const auto found = lookups.find(call->name);
          if (found != lookups.end() && found->second.contains(call->argument)) {
            // An empty text is no key, but it has been placed, so it needs no rule.
            if (!text.empty()) scan.sources.insert(text);
            continue;
          }
        }
        // Literals that reach this point are not looked up. Those without Cyrillic are taken as
        // internal strings and dropped without a report.
        if (!hasCyrillic(text)) continue;
        const std::optional<std::size_t> rule = ruleFor(file.path, text);
        if (!rule) {
          scan.unplaced.push_back({file.path + ":" + std::to_string(tokens[i].line), text});
          continue;
        }
        // Marked whatever the rule's use is, so a rule that only excuses a literal also counts as
        // used.
        ruleUsed[*rule] = true;
        if (rules_[*rule].use == LiteralUse::text) scan.sources.insert(text);
        if (rules_[*rule].use == LiteralUse::unit) addUnit(scan, text);
      }
    }
    for (std::size_t i = 0; i < rules_.size(); ++i) {
      if (!ruleUsed[i]) scan.unusedRules.push_back({std::string(rules_[i].file), std::string(rules_[i].literal)});
    }
    return scan;
  }

 private:
  // The literals of named constants ("constexpr std::string_view kKey =
  // "…";") that a lookup function of the same file is handed by name.
  static std::set<std::size_t> constantsLookedUp(const Tokens& tokens, const Lookups& lookups) {
    std::map<std::string, std::size_t, std::less<>> constants;
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i) {
      if (tokens[i].kind == CppToken::Kind::identifier && tokens[i + 1].is("=") &&
          tokens[i + 2].kind == CppToken::Kind::literal && tokens[i + 3].is(";")) {
        constants.emplace(tokens[i].text, i + 2);
      }
    }
    std::set<std::size_t> found;
    if (constants.empty()) return found;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
      if (tokens[i].kind != CppToken::Kind::identifier || !tokens[i + 1].is("(")) continue;
      const auto lookup = lookups.find(tokens[i].text);
      if (lookup == lookups.end()) continue;
      const auto arguments = splitArguments(tokens, i + 2, matching(tokens, i + 1), false);
      for (std::size_t argument : lookup->second) {
        // A call may leave out trailing arguments that have defaults.
        if (argument >= arguments.size()) continue;
        const auto [begin, end] = arguments[argument];
        // Only the bare name of a constant counts, not an expression that contains it.
        if (end != begin + 1) continue;
        if (const auto constant = constants.find(tokens[begin].text); constant != constants.end()) {
          found.insert(constant->second);
        }
      }
    }
    return found;
  }

  // The unit and its form alone are required. The forms for places in a sentence go into both
  // sets, because sourceList takes its entries from the first and only marks them from the second.
  static void addUnit(SourceScan& scan, const std::string& unit) {
    scan.sources.insert(unit);
    scan.sources.insert(unitAmountKey(unit, AmountPlace::alone));
    for (const AmountPlace place : kAmountPlacesInSentences) {
      const std::string key = unitAmountKey(unit, place);
      scan.sources.insert(key);
      scan.optionalSources.insert(key);
    }
  }

  // A rule for this very literal wins over one for the whole file (empty literal), whatever their
  // order in the list.
  std::optional<std::size_t> ruleFor(std::string_view path, std::string_view text) const {
    std::optional<std::size_t> wholeFile;
    for (std::size_t i = 0; i < rules_.size(); ++i) {
      if (rules_[i].file != path) continue;
      if (rules_[i].literal == text) return i;
      if (rules_[i].literal.empty()) wholeFile = i;
    }
    return wholeFile;
  }

  void resolveIncludes() {
    std::map<std::string, const ScannedFile*> byPath;
    for (const ScannedFile& file : files_) byPath.emplace(file.path, &file);
    for (ScannedFile& file : files_) {
      std::vector<std::string> pending{exportedHeader(file.path)};
      pending.insert(pending.end(), file.file.includes.begin(), file.file.includes.end());
      while (!pending.empty()) {
        const std::string header = pending.back();
        pending.pop_back();
        // Headers already seen are not followed again, so files that include each other do not
        // loop. A header outside the scanned files is noted but leads no further.
        if (!file.seenHeaders.insert(header).second) continue;
        if (const auto it = byPath.find(header); it != byPath.end()) {
          pending.insert(pending.end(), it->second->file.includes.begin(), it->second->file.includes.end());
        }
      }
    }
  }

  // Starts from the two basic lookups, which take the key as argument 0, and adds the wrappers
  // this file can see. Sets of the same name are joined.
  Lookups visibleLookups(const ScannedFile& file) const {
    Lookups lookups = {{"localized", {0}}, {"localizedFormat", {0}}};
    for (const std::string& header : file.seenHeaders) {
      if (const auto it = exported_.find(header); it != exported_.end()) mergeLookups(lookups, it->second);
    }
    mergeLookups(lookups, file.ownWrappers);
    return lookups;
  }

  // A wrapper may hand its argument to another wrapper, so the search runs
  // until a pass finds nothing new.
  void findWrappers() {
    // If heading() calls title() and title() calls localized(), but heading's file comes first,
    // pass one finds title, pass two finds heading and pass three finds nothing. The loop must
    // end, because the sets only grow and the parameters are finite.
    for (bool changed = true; changed;) {
      changed = false;
      for (ScannedFile& file : files_) {
        const Lookups lookups = visibleLookups(file);
        for (const Definition& definition : file.definitions) {
          for (std::size_t parameter : wrappedParameters(file.file.tokens, definition, lookups)) {
            Lookups& into = definition.lambda ? file.ownWrappers : exported_[exportedHeader(file.path)];
            changed |= addLookup(into, definition.name, parameter);
          }
        }
      }
    }
  }

  // For "caption(int n, std::string_view key) { return localized(key); }" the result is {1}: a
  // literal given as argument 1 of caption is then a source.
  static std::set<std::size_t> wrappedParameters(const Tokens& tokens, const Definition& definition,
                                                 const Lookups& lookups) {
    std::set<std::size_t> wrapped;
    for (std::size_t i = definition.bodyBegin + 1; i + 1 < definition.bodyEnd; ++i) {
      if (tokens[i].kind != CppToken::Kind::identifier || !tokens[i + 1].is("(")) continue;
      const auto found = lookups.find(tokens[i].text);
      if (found == lookups.end()) continue;
      const std::size_t close = matching(tokens, i + 1);
      // The limit keeps the arguments within the body when the call's bracket is not closed there.
      const auto arguments = splitArguments(tokens, i + 2, std::min(close, definition.bodyEnd), false);
      for (std::size_t argument : found->second) {
        if (argument >= arguments.size()) continue;
        for (const auto& [begin, end] : choices(tokens, arguments[argument].first, arguments[argument].second)) {
          if (const auto parameter = passedParameter(tokens, begin, end, definition.parameters)) {
            wrapped.insert(*parameter);
          }
        }
      }
    }
    return wrapped;
  }

  // Not a copy: the rules must outlive the scanner.
  std::span<const LiteralRule> rules_;
  std::vector<ScannedFile> files_;
  std::map<std::string, Lookups> exported_;  // header → wrappers seen through it
};

}  // namespace

SourceScan scanSources(const std::map<std::string, std::string>& files, std::span<const LiteralRule> rules) {
  return Scanner(files, rules).run();
}

SourceScan scanSourceTree(const std::filesystem::path& sourceRoot, std::span<const LiteralRule> rules) {
  std::map<std::string, std::string> files;
  // Throws std::filesystem::filesystem_error when the root cannot be opened.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // Paths are relative to the root and use "/" on every platform, so they can match quoted
    // includes and the files named in rules. The map sorts them, so the result does not depend on
    // the order in which the directory is read.
    files.emplace(entry.path().lexically_relative(sourceRoot).generic_string(),
                  std::string(std::istreambuf_iterator<char>(in), {}));
  }
  return scanSources(files, rules);
}

}  // namespace quelto::texts
