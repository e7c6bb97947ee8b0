/*
 * Splits C++ source into identifiers, numbers, punctuation and decoded string literals, and lists
 * its quoted includes, without preprocessing or parsing it. One loop looks at the next character
 * and hands over to a reader for that kind of token; the readers share and advance `pos_` and
 * `line_`. Comments and directives leave no tokens, and neighbouring literals are merged as they
 * are added. A separate helper tells whether UTF-8 text contains Cyrillic letters.
 */
#include "texts/cpp_tokens.h"

#include <cctype>
#include <cstdint>

#include "domain/utf8.h"

namespace quelto::texts {

namespace {

// The cast matters: a plain char can be negative for UTF-8 bytes, and std::isalpha is undefined
// for such values.
bool isIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool isStringPrefix(std::string_view word) {
  return word == "u8" || word == "u" || word == "U" || word == "L" || word == "R" || word == "u8R" ||
         word == "uR" || word == "UR" || word == "LR";
}

// Returns -1 for a character that is no hex digit; callers test for that before they use the
// value.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) {}

  // Every branch moves `pos_` forward by at least one character, which is what ends the loop.
  CppFile run() {
    CppFile file;
    // Stays true across leading blanks, so an indented # still opens a directive, while one after
    // a token on the same line does not.
    bool lineStart = true;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
        lineStart = true;
        continue;
      }
      if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++pos_;
        continue;
      }
      if (lineStart && c == '#') {
        directive(file);
        continue;
      }
      lineStart = false;
      if (startsWith("//")) {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        continue;
      }
      if (startsWith("/*")) {
        const std::size_t end = text_.find("*/", pos_ + 2);
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end + 2;
        countLines(pos_, stop);
        pos_ = stop;
        continue;
      }
      // Taken before the token is read, because a raw string or a continued literal moves `line_`
      // on; a token carries the line it starts on.
      const int line = line_;
      if (isIdentifierStart(c)) {
        const std::size_t begin = pos_;
        while (pos_ < text_.size() && isIdentifierChar(text_[pos_])) ++pos_;
        const std::string_view word = text_.substr(begin, pos_ - begin);
        // The prefix must touch the quote. In u8R"(a)" the word is u8R and its final R selects the
        // raw reader; any other word before a quote becomes an identifier of its own.
        if (pos_ < text_.size() && text_[pos_] == '"' && isStringPrefix(word)) {
          addLiteral(file, word.back() == 'R' ? rawString() : quoted(), line);
        } else if (pos_ < text_.size() && text_[pos_] == '\'' && isStringPrefix(word) && word.back() != 'R') {
          skipCharacter();
          // A character literal is kept as a number token with a bare quote for its text, so its
          // value is dropped and it cannot merge with string literals.
          file.tokens.push_back({CppToken::Kind::number, "'", line});
        } else {
          file.tokens.push_back({CppToken::Kind::identifier, std::string(word), line});
        }
        continue;
      }
      if (std::isdigit(static_cast<unsigned char>(c)) ||
          (c == '.' && pos_ + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])))) {
        number(file, line);
        continue;
      }
      if (c == '"') {
        addLiteral(file, quoted(), line);
        continue;
      }
      if (c == '\'') {
        skipCharacter();
        file.tokens.push_back({CppToken::Kind::number, "'", line});
        continue;
      }
      const std::size_t length = punctuationLength();
      // Operators not in the pair list come out in pieces: "+=" gives "+" and then "=".
      file.tokens.push_back({CppToken::Kind::punctuation, std::string(text_.substr(pos_, length)), line});
      pos_ += length;
    }
    return file;
  }

 private:
  bool startsWith(std::string_view prefix) const { return text_.substr(pos_, prefix.size()) == prefix; }

  // The operators the scan looks at are two characters; the rest are read
  // one character at a time.
  std::size_t punctuationLength() const {
    for (std::string_view pair : {"::", "==", "!=", "->", "<=", ">=", "&&", "||"}) {
      if (startsWith(pair)) return 2;
    }
    return 1;
  }

  // Counts newlines from `from` up to but not including `to`. It does not move `pos_`, so a caller
  // that skips text must do both.
  void countLines(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < text_.size(); ++i) {
      if (text_[i] == '\n') ++line_;
    }
  }

  // A preprocessor line, continued by a final backslash; only a quoted
  // include is kept.
  void directive(CppFile& file) {
    // Stops at the newline without consuming it, so run() counts that line. Macro bodies are
    // dropped along with the rest of the directive and produce no tokens.
    const std::size_t begin = pos_;
    while (pos_ < text_.size() && text_[pos_] != '\n') {
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
        ++line_;
        pos_ += 2;
        continue;
      }
      ++pos_;
    }
    const std::string_view body = text_.substr(begin, pos_ - begin);
    const std::size_t include = body.find("include");
    if (include == std::string_view::npos) return;
    // An include in angle brackets has no quote and ends here; #include "a/b.h" yields a/b.h.
    const std::size_t open = body.find('"', include);
    if (open == std::string_view::npos) return;
    const std::size_t close = body.find('"', open + 1);
    if (close == std::string_view::npos) return;
    file.includes.emplace_back(body.substr(open + 1, close - open - 1));
  }

  void number(CppFile& file, int line) {
    // Takes the longest run that can belong to a number, including suffixes and hex letters, and
    // does not check that it is valid.
    const std::size_t begin = pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (isIdentifierChar(c) || c == '.') {
        ++pos_;
      } else if (c == '\'' && pos_ + 1 < text_.size() && isIdentifierChar(text_[pos_ + 1])) {
        ++pos_;  // a digit separator
      } else if ((c == '+' || c == '-') && (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E' ||
                                            text_[pos_ - 1] == 'p' || text_[pos_ - 1] == 'P')) {
        // A sign belongs to the number only right after an exponent letter: 1e-5 is one token, 1-5
        // is three.
        ++pos_;
      } else {
        break;
      }
    }
    file.tokens.push_back({CppToken::Kind::number, std::string(text_.substr(begin, pos_ - begin)), line});
  }

  void skipCharacter() {
    // In the loop below a backslash skips two characters, so an escaped quote does not end the
    // literal. A newline does end it, so a stray apostrophe cannot swallow the lines that follow.
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '\'' && text_[pos_] != '\n') pos_ += text_[pos_] == '\\' ? 2 : 1;
    if (pos_ < text_.size() && text_[pos_] == '\'') ++pos_;
  }

  // R"delimiter( … )delimiter", with `pos_` at the opening quote.
  std::string rawString() {
    const std::size_t open = text_.find('(', pos_);
    if (open == std::string_view::npos) {
      pos_ = text_.size();
      return {};
    }
    // Builds the exact end mark. For R"x(a)")x" it is )x" and the value is a)", since the earlier
    // )" lacks the delimiter.
    std::string closing(1, ')');
    closing.append(text_.substr(pos_ + 1, open - pos_ - 1));
    closing += '"';
    const std::size_t close = text_.find(closing, open + 1);
    const std::size_t end = close == std::string_view::npos ? text_.size() : close;
    std::string value(text_.substr(open + 1, end - open - 1));
    // Raw text may span lines, and run() will not see these newlines, so they are counted here.
    countLines(pos_, end);
    pos_ = close == std::string_view::npos ? text_.size() : close + closing.size();
    return value;
  }

  // "…" with `pos_` at the opening quote; escapes decoded.
  std::string quoted() {
    ++pos_;
    std::string value;
    // A newline ends an unterminated literal, so the damage stays on one line.
    while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\n') {
      const char c = text_[pos_];
      // A backslash that is the last character of the text has nothing to escape and is kept as it
      // is; escape() relies on a character following.
      if (c != '\\' || pos_ + 1 >= text_.size()) {
        value += c;
        ++pos_;
        continue;
      }
      escape(value);
    }
    if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
    return value;
  }

  // One escape sequence, with `pos_` at the backslash.
  void escape(std::string& value) {
    const char kind = text_[pos_ + 1];
    pos_ += 2;
    switch (kind) {
      case 'n': value += '\n'; return;
      case 't': value += '\t'; return;
      case 'r': value += '\r'; return;
      case 'a': value += '\a'; return;
      case 'b': value += '\b'; return;
      case 'f': value += '\f'; return;
      case 'v': value += '\v'; return;
      case '\n': ++line_; return;  // a line continuation inside the literal
      case 'x': {
        std::uint32_t byte = 0;
        while (pos_ < text_.size() && hexValue(text_[pos_]) >= 0) byte = byte * 16 + static_cast<std::uint32_t>(hexValue(text_[pos_++]));
        // All hex digits that follow are read, but only the low byte is kept: \x41 is 4 * 16 + 1 =
        // 65, the letter A.
        value += static_cast<char>(byte & 0xFF);
        return;
      }
      case 'u':
      case 'U': {
        const std::size_t digits = kind == 'u' ? 4 : 8;
        std::uint32_t codePoint = 0;
        for (std::size_t i = 0; i < digits && pos_ < text_.size() && hexValue(text_[pos_]) >= 0; ++i) {
          codePoint = codePoint * 16 + static_cast<std::uint32_t>(hexValue(text_[pos_++]));
        }
        if (codePoint <= 0x10FFFF) appendUtf8(value, codePoint);
        return;
      }
      default:
        break;
    }
    if (kind >= '0' && kind <= '7') {
      // Octal takes up to three digits, the first already in `kind`: \101 goes 1, 8, 65, the
      // letter A. \0 is read here too.
      std::uint32_t byte = static_cast<std::uint32_t>(kind - '0');
      for (int i = 0; i < 2 && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '7'; ++i) {
        byte = byte * 8 + static_cast<std::uint32_t>(text_[pos_++] - '0');
      }
      value += static_cast<char>(byte & 0xFF);
      return;
    }
    value += kind;  // \" \' \\ \?
  }

  // Adjacent literals are one literal, as the compiler joins them.
  static void addLiteral(CppFile& file, std::string value, int line) {
    // Blanks, line breaks, comments and directives add no token, so literals separated only by
    // those still join. The joined token keeps the line of its first piece.
    if (!file.tokens.empty() && file.tokens.back().kind == CppToken::Kind::literal) {
      file.tokens.back().text += value;
      return;
    }
    file.tokens.push_back({CppToken::Kind::literal, std::move(value), line});
  }

  // A view, not a copy: the source must stay alive until run() has returned.
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

CppFile tokenize(std::string_view source) { return Tokenizer(source).run(); }

bool hasCyrillic(std::string_view text) {
  // Stops one short of the end because a lead byte needs its second byte; empty text gives false.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // In valid UTF-8 these values occur only as the first byte of a character, so checking every
    // byte cannot hit the middle of one. D0 to D3 cover U+0400 to U+04FF. D4 is shared with
    // Armenian, so its second byte decides: D4 AF is U+052F and counts, D4 B1 is U+0531 and does
    // not.
    const auto lead = static_cast<unsigned char>(text[i]);
    // U+0400–U+052F: the Cyrillic block and its supplement.
    if (lead == 0xD0 || lead == 0xD1 || lead == 0xD2 || lead == 0xD3 ||
        (lead == 0xD4 && static_cast<unsigned char>(text[i + 1]) <= 0xAF)) {
      return true;
    }
  }
  return false;
}

}  // namespace quelto::texts
