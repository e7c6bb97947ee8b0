#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quelto::texts {

// One token of C++ source, as far as the text scan needs to tell them apart.
struct CppToken {
  enum class Kind { identifier, literal, number, punctuation };

  Kind kind = Kind::punctuation;
  // An identifier or punctuation as written ("::", "==", "("); a string
  // literal's value in UTF-8, its escapes decoded and adjacent literals
  // ("a" "b") joined.
  std::string text;
  // The line (from 1) where the token starts.
  int line = 0;

  bool is(std::string_view punctuation) const { return kind == Kind::punctuation && text == punctuation; }
};

// The tokens of one C++ file and the paths of its quoted includes.
struct CppFile {
  std::vector<CppToken> tokens;
  std::vector<std::string> includes;  // #include "…" paths, as written
};

// Splits C++ source into tokens. Comments and preprocessor lines are skipped
// (the paths of quoted includes kept); character literals and numbers with
// digit separators (7'000) are read whole; raw strings, u8/u/U/L prefixes and
// the escapes \n, \t, \", \\, \xHH, octal, \uXXXX and \UXXXXXXXX are
// understood. Never fails: an unterminated literal ends at the end of the
// text.
CppFile tokenize(std::string_view source);

// Whether `text` holds a Cyrillic letter.
bool hasCyrillic(std::string_view text);

}  // namespace quelto::texts
