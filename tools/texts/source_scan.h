#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quelto::texts {

// What a Cyrillic literal is for when the scan cannot see it handed to the
// lookup: a source text that reaches the lookup through a table, a variable
// or a returned value; or a text that is never shown (words a typed name is
// matched against, the program's name given to the desktop, log lines); or a
// unit the program offers, whose amounts the tables give in the language's
// plural forms ("книг" lists "книг", "%lld книг" and the optional keys of
// its places, see `unitAmountKey`).
enum class LiteralUse { text, notShown, unit };

// Tells the scan what the Cyrillic literals of one file are for, beyond the
// ones it sees passed to the lookup.
struct LiteralRule {
  // The file's path under src/ ("catalogs/habit_ideas.cpp").
  std::string_view file;
  // One literal of that file, as the compiler reads it; empty for every
  // literal of the file that no literal-level rule names.
  std::string_view literal;
  LiteralUse use;
};

// One Cyrillic literal the scan could not place, or a rule that placed none.
struct ScanFinding {
  std::string where;  // "ui/today/day_header.cpp:41"
  std::string text;

  friend bool operator==(const ScanFinding&, const ScanFinding&) = default;
};

// What the scan of the program's sources found.
struct SourceScan {
  // Every source text the program looks up: literals passed to `localized`,
  // `localizedFormat` or a function that passes its argument on to them, and
  // the Cyrillic literals the rules call texts.
  std::set<std::string> sources;
  // The sources among them that a table gives only where its language needs
  // them: a program unit's form for one place in a sentence.
  std::set<std::string> optionalSources;
  // Cyrillic literals neither looked up nor covered by a rule.
  std::vector<ScanFinding> unplaced;
  // Rules that matched no literal (a renamed file, a text that changed).
  std::vector<ScanFinding> unusedRules;
};

// Scans C++ sources given as path under src/ → text.
//
// A literal is looked up when it is the argument of a lookup function that
// takes the source: `localized` and `localizedFormat` (the first argument),
// and every function or named lambda whose definition passes one of its
// parameters as such an argument (found anew on each scan, so a new helper
// needs no listing). A wrapper defined in "x.cpp" or "x.h" is seen in that
// file and in every file that includes "x.h". A literal compared with == or
// != is not a text. `localizedInContext("До", "range")` gives the key
// "До¦range" when both are literals; with any other context the source is
// left unplaced.
SourceScan scanSources(const std::map<std::string, std::string>& files, std::span<const LiteralRule> rules);

// `scanSources` over every .cpp and .h file under `sourceRoot`.
SourceScan scanSourceTree(const std::filesystem::path& sourceRoot, std::span<const LiteralRule> rules);

}  // namespace quelto::texts
