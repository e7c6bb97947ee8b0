#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "texts/source_list.h"

namespace quelto::texts {

// One thing wrong with a language's string tables.
struct TableProblem {
  std::string file;  // the table file ("goals.json"); empty for the folder as a whole
  std::string key;   // the source text concerned; empty for the file as a whole
  std::string message;

  friend bool operator==(const TableProblem&, const TableProblem&) = default;
};

// Checks the "<code>.lproj" folder of one interface language against the list
// of source texts. Every "*.json" file of the folder is a table; other files
// (a glossary) are not read.
//
// Each file must be JSON that the program reads as a table, and no source may
// be defined twice, in one file or across files. Every key must be a listed
// source. Every listed source needs an entry (in the source language "ru"
// only the plural keys do: a text without one shows its source), except an
// optional one. An entry is
// one non-empty text, or for a plural key an object of non-empty variants
// keyed by exactly the plural categories ICU gives the language. Every text
// holds the source's placeholders ("%@", "%lld", "%%"; "%2$@" may move an
// argument), and a language not written in Cyrillic holds no Cyrillic letter.
std::vector<TableProblem> checkLanguageFolder(const std::filesystem::path& folder,
                                              const std::vector<SourceText>& list);

}  // namespace quelto::texts
