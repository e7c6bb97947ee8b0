// The strict reader of backup documents: one pass over the bytes, straight
// into the records, with no tree of JSON values in between (a long-used
// store's backup holds close to a million records, and building and then
// converting a tree of them took seconds).
//
// It keeps the rules the format has always been read by:
// - the bytes are one JSON value (RFC 8259, an optional UTF-8 byte order
//   mark before it, nothing but white space after it: a zero byte there is
//   no end of the text), strings valid UTF-8 with their escapes and surrogate
//   pairs decoded; a number of any size is JSON, and only a reader of a
//   field decides what it makes of one; nesting inside unknown keys may go
//   as deep as it likes and is skipped without recursion;
// - a whole number is read from its decimal text, never through a double;
// - a key given twice counts with its last value only, whatever the earlier
//   one held (as long as it is JSON);
// - when a record has several faults, the one reported is the first in the
//   record's reading order below (a missing required key is a fault at its
//   place), and a fault of form is reported only when the whole text is
//   JSON; otherwise the JSON parser's own message for the first syntax error.
#include "backup/backup_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <locale.h>

#include <nlohmann/json.hpp>

#include "backup/large_pages.h"
#include "domain/decoding_error.h"
#include "domain/utf8.h"
#include "platform/base64.h"

namespace quelto {
namespace {

// Thrown where the bytes stop being JSON. It is no DecodingError, so the
// fault handling of the records never catches it.
struct NotJson {};

[[noreturn]] void notJson() { throw NotJson{}; }
[[noreturn]] void fail(const std::string& message) { throw DecodingError(message); }

// The text of the first syntax error, word for word as the JSON library
// words it, found by running its parser over the bytes without keeping
// anything.
class ErrorOnlySax {
 public:
  using number_integer_t = nlohmann::json::number_integer_t;
  using number_unsigned_t = nlohmann::json::number_unsigned_t;
  using number_float_t = nlohmann::json::number_float_t;
  using string_t = nlohmann::json::string_t;
  using binary_t = nlohmann::json::binary_t;

  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(number_integer_t) { return true; }
  bool number_unsigned(number_unsigned_t) { return true; }
  bool number_float(number_float_t, const string_t&) { return true; }
  bool string(string_t&) { return true; }
  bool binary(binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool key(string_t&) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_array() { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    message = error.what();
    return false;
  }

  std::string message;
};

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal text to a double as the C library reads it, whatever the
// program's locale says about the decimal point.
double parseDouble(const std::string& token) {
  static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(token.c_str(), nullptr, kCLocale);
}

// Where the JSON number starting at `at` ends, or `at` when the text there
// starts none or breaks off inside one ("1.", "1e+"), as the JSON library's
// own scanner cuts numbers.
std::size_t numberEnd(std::string_view text, std::size_t at) {
  std::size_t i = at;
  const auto digits = [&] {
    const std::size_t first = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i > first;
  };
  if (i < text.size() && text[i] == '-') ++i;
  if (i < text.size() && text[i] == '0') {
    ++i;
  } else if (!digits()) {
    return at;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return at;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return at;
  }
  return i;
}

// The JSON library refuses a number beyond the double range wherever it
// stands, though JSON sets numbers no range. To hear its account of a real
// syntax error, it is shown each such number as a zero of the same length
// ("1e999" as "0e000"), so its message keeps the positions of the bytes.
// The bytes are shown one at a time, as they are read: a backup near the
// size cap is not copied to find where it breaks off.
class BytesWithNumbersInDoubleRange {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  BytesWithNumbersInDoubleRange(std::string_view text, std::size_t at) : text_(text), at_(at) { arrive(); }

  char operator*() const {
    if (at_ >= zerosFrom_ && at_ < numberEnd_) return at_ == zerosFrom_ + 1 ? 'e' : '0';
    return text_[at_];
  }
  BytesWithNumbersInDoubleRange& operator++() {
    leave();
    ++at_;
    arrive();
    return *this;
  }
  BytesWithNumbersInDoubleRange operator++(int) {
    BytesWithNumbersInDoubleRange before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const BytesWithNumbersInDoubleRange& a, const BytesWithNumbersInDoubleRange& b) {
    return a.at_ == b.at_;
  }

 private:
  // A number starts only outside strings, where a byte is no part of one
  // already; one beyond the double range turns into zeros after its sign.
  void arrive() {
    if (at_ >= text_.size() || at_ < numberEnd_ || inString_) return;
    const char c = text_[at_];
    if (c != '-' && !isDigit(c)) return;
    const std::size_t end = numberEnd(text_, at_);
    if (end == at_) return;
    numberEnd_ = end;
    zerosFrom_ = std::numeric_limits<std::size_t>::max();
    if (!std::isfinite(parseDouble(std::string(text_.substr(at_, end - at_))))) zerosFrom_ = at_ + (c == '-' ? 1 : 0);
  }
  void leave() {
    if (at_ < numberEnd_) return;
    const char c = text_[at_];
    if (!inString_) {
      inString_ = c == '"';
    } else if (escaped_) {
      escaped_ = false;
    } else if (c == '\\') {
      escaped_ = true;
    } else if (c == '"') {
      inString_ = false;
    }
  }

  std::string_view text_;
  std::size_t at_;
  bool inString_ = false;
  bool escaped_ = false;
  std::size_t numberEnd_ = 0;
  std::size_t zerosFrom_ = std::numeric_limits<std::size_t>::max();
};

// The JSON library keeps what it reads of a token for its message, and the
// white space before it: a text that stops being JSON only far into it (a
// string that never closes, a page of blanks) would be copied several times
// over to word one error. Beyond this many bytes the error is not worded.
constexpr std::size_t kMaxWordedErrorAt = std::size_t{1} << 20;

// The text of the first syntax error of `bytes`, which the strict reader
// found to stop being JSON about `reached` bytes in.
std::string syntaxErrorText(std::string_view bytes, std::size_t reached) {
  if (reached > kMaxWordedErrorAt) return "syntax error: the backup is not JSON";
  ErrorOnlySax sax;
  if (!nlohmann::json::sax_parse(BytesWithNumbersInDoubleRange(bytes, 0),
                                 BytesWithNumbersInDoubleRange(bytes, bytes.size()), &sax) &&
      !sax.message.empty()) {
    return sax.message;
  }
  // The library also ends the text at a zero byte, where JSON has none.
  return "syntax error: the backup is not JSON";
}

// Bytes a string may hold as they are: printable ASCII other than the quote
// and the backslash.
constexpr std::array<bool, 256> kPlainStringBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

constexpr int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text of one JSON number cut into its parts, nothing converted: what a
// number means depends on the field that holds it.
struct NumberText {
  std::string_view token;  // the whole number as written
  bool negative = false;
  std::string_view integer;   // the digits before the point
  std::string_view fraction;  // the digits after it; empty without a point
  bool negativeExponent = false;
  std::string_view exponent;  // the exponent's digits; empty without one
};

// A cursor over the bytes of one JSON text. Every step checks the bytes it
// passes and throws NotJson where they stop being JSON; the readers of
// values below throw DecodingError for a value of the wrong form.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : begin_(bytes.data()), p_(bytes.data()), end_(bytes.data() + bytes.size()) {
    // A UTF-8 byte order mark may come first; a start of one that is not one is no JSON.
    if (p_ != end_ && static_cast<unsigned char>(*p_) == 0xEF) {
      if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF) {
        notJson();
      }
      p_ += 3;
    }
    begin_ = p_;
  }

  const char* position() const { return p_; }
  std::size_t bytesLeft() const { return static_cast<std::size_t>(end_ - p_); }
  void rewind(const char* position) { p_ = position; }
  void restart() { p_ = begin_; }

  // The next byte that is not white space ('\0' at the end, which starts no value either).
  char peek() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    return p_ == end_ ? '\0' : *p_;
  }
  void take() { ++p_; }
  void expect(char c) {
    if (peek() != c) notJson();
    ++p_;
  }
  // After the document: only white space up to the end. A zero byte is no
  // end of the text: it makes the file no JSON.
  void expectEnd() {
    peek();
    if (p_ != end_) notJson();
  }
  // After an element of a container closed by `close`: whether another follows.
  bool next(char close) {
    const char c = peek();
    if (c != ',' && c != close) notJson();
    ++p_;
    return c == ',';
  }
  // At the start of a container (its bracket taken): whether it is empty.
  bool closesAt(char close) {
    if (peek() != close) return false;
    ++p_;
    return true;
  }

  void literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) notJson();
    p_ += word.size();
  }

  // The string value at the current quote, its escapes decoded. The view
  // lasts until the next string is read.
  std::string_view string() {
    ++p_;
    const char* start = p_;
    for (;;) {
      while (p_ != end_ && kPlainStringBytes[static_cast<unsigned char>(*p_)]) ++p_;
      if (p_ == end_) notJson();
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        const std::string_view text(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return text;
      }
      if (c == '\\') return escapedString(start);
      if (c < 0x20) notJson();
      skipUtf8Sequence();
    }
  }

  NumberText number() {
    NumberText n;
    const char* start = p_;
    n.negative = *p_ == '-';
    if (n.negative) ++p_;
    const char* digits = p_;
    if (p_ != end_ && *p_ == '0') {
      ++p_;
    } else if (p_ != end_ && *p_ >= '1' && *p_ <= '9') {
      while (p_ != end_ && isDigit(*p_)) ++p_;
    } else {
      notJson();
    }
    n.integer = std::string_view(digits, static_cast<std::size_t>(p_ - digits));
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      n.fraction = digitRun();
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) {
        n.negativeExponent = *p_ == '-';
        ++p_;
      }
      n.exponent = digitRun();
    }
    n.token = std::string_view(start, static_cast<std::size_t>(p_ - start));
    return n;
  }

  // Passes over one value of any form and depth, checking that it is JSON.
  void skipValue() {
    closers_.clear();
    for (;;) {
      const char first = peek();
      switch (first) {
        case '{':
          ++p_;
          if (closesAt('}')) break;
          closers_.push_back('}');
          skipKey();
          continue;
        case '[':
          ++p_;
          if (closesAt(']')) break;
          closers_.push_back(']');
          continue;
        case '"': string(); break;
        case 't': literal("true"); break;
        case 'f': literal("false"); break;
        case 'n': literal("null"); break;
        default:
          if (first != '-' && !isDigit(first)) notJson();
          number();
      }
      // A value ended: close what it ended, then go on with the next element.
      while (!closers_.empty() && !next(closers_.back())) closers_.pop_back();
      if (closers_.empty()) return;
      if (closers_.back() == '}') skipKey();
    }
  }

 private:
  void skipKey() {
    if (peek() != '"') notJson();
    string();
    expect(':');
  }

  // One digit or more, passed; none is no JSON.
  std::string_view digitRun() {
    const char* start = p_;
    while (p_ != end_ && isDigit(*p_)) ++p_;
    if (p_ == start) notJson();
    return std::string_view(start, static_cast<std::size_t>(p_ - start));
  }

  // Checks the UTF-8 sequence at the current byte and passes it.
  void skipUtf8Sequence() {
    const std::size_t length = utf8SequenceLength(std::string_view(p_, static_cast<std::size_t>(end_ - p_)), 0);
    if (length == 0) notJson();
    p_ += length;
  }

  std::uint32_t hexQuad() {
    if (end_ - p_ < 4) notJson();
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = hexDigit(*p_++);
      if (digit < 0) notJson();
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
  }

  // The rest of a string from its first backslash on, decoded into the scratch text.
  std::string_view escapedString(const char* start) {
    scratch_.assign(start, p_);
    for (;;) {
      const char* run = p_;
      while (p_ != end_ && kPlainStringBytes[static_cast<unsigned char>(*p_)]) ++p_;
      if (p_ == end_) notJson();
      const auto c = static_cast<unsigned char>(*p_);
      if (c >= 0x80) {
        skipUtf8Sequence();
        scratch_.append(run, p_);
        continue;
      }
      scratch_.append(run, p_);
      if (c == '"') {
        ++p_;
        return scratch_;
      }
      if (c < 0x20) notJson();
      // A backslash: one escape.
      ++p_;
      if (p_ == end_) notJson();
      switch (*p_++) {
        case '"': scratch_ += '"'; break;
        case '\\': scratch_ += '\\'; break;
        case '/': scratch_ += '/'; break;
        case 'b': scratch_ += '\b'; break;
        case 'f': scratch_ += '\f'; break;
        case 'n': scratch_ += '\n'; break;
        case 'r': scratch_ += '\r'; break;
        case 't': scratch_ += '\t'; break;
        case 'u': {
          std::uint32_t codePoint = hexQuad();
          if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) notJson();  // a low surrogate alone
          if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            // A high surrogate must be followed by an escaped low one.
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') notJson();
            p_ += 2;
            const std::uint32_t low = hexQuad();
            if (low < 0xDC00 || low > 0xDFFF) notJson();
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
          }
          appendUtf8(scratch_, codePoint);
          break;
        }
        default: notJson();
      }
    }
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  std::string scratch_;
  std::vector<char> closers_;
};

// ----- Values -----

std::string readText(Reader& in) {
  if (in.peek() != '"') fail("Expected a string");
  return std::string(in.string());
}

bool readBool(Reader& in) {
  switch (in.peek()) {
    case 't': in.literal("true"); return true;
    case 'f': in.literal("false"); return false;
    default: fail("Expected a Boolean");
  }
}

NumberText readNumber(Reader& in) {
  const char c = in.peek();
  if (c != '-' && !isDigit(c)) fail("Expected a number");
  return in.number();
}

// Whole numbers within 64 bits, decided on the decimal text itself: the
// exponent moves the point among the written digits, every digit after the
// point must be 0, and those before it must fit. Through a double,
// 9007199254740993.0 would lose its last digit and 1.0e-400 count as whole.
std::int64_t readInteger(Reader& in) {
  const NumberText n = readNumber(in);
  const auto written = static_cast<std::int64_t>(n.integer.size() + n.fraction.size());
  const auto digit = [&](std::int64_t i) {
    const auto at = static_cast<std::size_t>(i);
    return at < n.integer.size() ? n.integer[at] : n.fraction[at - n.integer.size()];
  };
  // Every exponent beyond the text's own length moves the point past all of
  // its digits alike, so a longer one is cut to that.
  constexpr std::int64_t kBeyondAnyText = std::int64_t{1} << 50;
  std::int64_t shift = 0;
  for (const char d : n.exponent) shift = std::min(kBeyondAnyText, shift * 10 + (d - '0'));
  const std::int64_t point = static_cast<std::int64_t>(n.integer.size()) + (n.negativeExponent ? -shift : shift);

  for (std::int64_t i = std::max<std::int64_t>(point, 0); i < written; ++i) {
    if (digit(i) != '0') fail("Expected a whole number");
  }
  // 19 digits always fit 64 unsigned bits; 2^63 has 19 digits.
  constexpr int kMostDigits = 19;
  std::uint64_t magnitude = 0;
  int significant = 0;
  const auto append = [&](char d) {
    if (magnitude == 0 && d == '0') return;
    if (++significant > kMostDigits) fail("Number out of range");
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(d - '0');
  };
  for (std::int64_t i = 0; i < std::min(point, written); ++i) append(digit(i));
  // Zeros the exponent adds after the written digits count only after a digit that is not 0.
  if (magnitude != 0) {
    for (std::int64_t i = written; i < point; ++i) append('0');
  }

  constexpr std::uint64_t kMagnitudeOfMin = std::uint64_t{1} << 63;
  if (n.negative) {
    if (magnitude > kMagnitudeOfMin) fail("Number out of range");
    return magnitude == kMagnitudeOfMin ? std::numeric_limits<std::int64_t>::min()
                                        : -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) fail("Number out of range");
  return static_cast<std::int64_t>(magnitude);
}

// The nearest double; a number beyond the double range is no decimal.
double readDecimal(Reader& in) {
  const NumberText n = readNumber(in);
  const double value = parseDouble(std::string(n.token));
  if (!std::isfinite(value)) fail("Number out of range");
  return value;
}

// The value of each hexadecimal digit, either case; -1 for other bytes.
constexpr std::array<std::int8_t, 256> kHexValues = [] {
  std::array<std::int8_t, 256> values{};
  for (int c = 0; c < 256; ++c) values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(hexDigit(static_cast<char>(c)));
  return values;
}();

// Uuid::parse's rule (36 characters, dashes after the 8th, 12th, 16th and
// 20th digit, digits of either case) without a branch per digit: every
// record holds one or two identifiers.
std::optional<Uuid> parseUuid(std::string_view text) {
  if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
    return std::nullopt;
  }
  static constexpr std::array<std::size_t, 16> kDigitPairs = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
  Uuid::Bytes bytes{};
  int bad = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = kHexValues[static_cast<unsigned char>(text[kDigitPairs[i]])];
    const int low = kHexValues[static_cast<unsigned char>(text[kDigitPairs[i] + 1])];
    bad |= high | low;
    bytes[i] = static_cast<std::uint8_t>(((high & 0x0F) << 4) | (low & 0x0F));
  }
  if (bad < 0) return std::nullopt;
  return Uuid(bytes);
}

Uuid readUuid(Reader& in) {
  if (in.peek() != '"') fail("Expected a string");
  if (const auto id = parseUuid(in.string())) return *id;
  fail("Invalid UUID");
}

Instant readMoment(Reader& in) {
  if (in.peek() != '"') fail("Expected a date-time string");
  if (const auto moment = backupMomentFromText(in.string())) return *moment;
  fail("Invalid date-time");
}

int decimalDigits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!isDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

LocalDate readDay(Reader& in) {
  if (in.peek() != '"') fail("Expected a day string");
  const std::string_view text = in.string();
  // The form every writer uses, read here directly; every other text goes
  // through the day reader's own rules and error texts.
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    const int year = decimalDigits(text, 0, 4);
    const int month = decimalDigits(text, 5, 2);
    const int day = decimalDigits(text, 8, 2);
    if (year >= 1900 && month >= 0 && day >= 0 && LocalDate::isValid(year, month, day)) {
      return LocalDate(year, month, day);
    }
  }
  return LocalDate::fromJsonText(text);
}

Bytes readBytes(Reader& in) {
  if (in.peek() != '"') fail("Expected a string");
  if (auto bytes = decodeBase64(in.string())) return std::move(*bytes);
  fail("Invalid Base64");
}

// A list read element by element, each built in place. Once a list is
// long and full, it grows to what the rest of the text would hold at the
// size its elements have had so far, and half as much again: the usual
// steps would copy the marks of a long-used store several times over and
// touch twice the memory. Room reserved but never filled costs no memory,
// and it never exceeds the bytes left in the text.
template <class T, class ReadInto>
void readList(Reader& in, std::vector<T>& list, ReadInto readInto) {
  constexpr std::size_t kSample = 1024;
  if (in.peek() != '[') fail("Expected an array");
  in.take();
  list.clear();
  if (in.closesAt(']')) return;
  const char* start = in.position();
  do {
    const std::size_t size = list.size();
    if (size == list.capacity() && size >= kSample) {
      const auto used = static_cast<std::size_t>(in.position() - start);
      const std::size_t left = in.bytesLeft();
      const std::size_t more = left / (used / size + 1);
      // Never more room than the rest of the text has bytes, however small
      // the elements so far; never less than the usual growth.
      const std::size_t room = std::min(more + more / 2, left / sizeof(T) + 1);
      list.reserve(size + std::max(room, size / 2));
      preferLargePages(list.data(), list.capacity() * sizeof(T));
    }
    readInto(in, list.emplace_back());
  } while (in.next(']'));
}

std::vector<std::int64_t> readIntegers(Reader& in) {
  std::vector<std::int64_t> list;
  readList(in, list, [](Reader& reader, std::int64_t& value) { value = readInteger(reader); });
  return list;
}

// ----- Records -----

// A value read into a record's field. `null` is true for a JSON null, which
// clears an optional field and leaves a required one (its absence is a fault
// the object reports).
template <class T, class Read>
void assign(T& field, bool null, Read read) {
  if (!null) field = read();
}
template <class T, class Read>
void assign(std::optional<T>& field, bool null, Read read) {
  if (null) {
    field.reset();
  } else {
    field = read();
  }
}

// One key of a record: its name, whether it must hold a value, and how its
// value is read into the record.
template <class Record>
struct Field {
  std::string_view key;
  bool required;
  void (*read)(Reader&, Record&, bool null);
};

enum class Seen : std::uint8_t { missing, null, value, fault };

// Reads one JSON object into `record` by the keys of `fields`, listed in the
// record's reading order: the first fault in that order is the record's.
template <class Record, std::size_t N>
void readObject(Reader& in, Record& record, const char* what, const std::array<Field<Record>, N>& fields) {
  if (in.peek() != '{') fail(std::string("Expected an object for ") + what);
  in.take();
  std::array<Seen, N> seen{};
  std::vector<std::pair<std::size_t, std::string>> faults;
  if (!in.closesAt('}')) {
    do {
      if (in.peek() != '"') notJson();
      const std::string_view key = in.string();
      in.expect(':');
      std::size_t slot = 0;
      while (slot < N && fields[slot].key != key) ++slot;
      if (slot == N) {
        in.skipValue();
      } else if (in.peek() == 'n') {
        in.literal("null");
        fields[slot].read(in, record, true);
        seen[slot] = Seen::null;
      } else {
        const char* start = in.position();
        try {
          fields[slot].read(in, record, false);
          seen[slot] = Seen::value;
        } catch (const DecodingError& fault) {
          // The value is not of its form; the rest of it must still be JSON,
          // and a later value of the same key would replace it.
          in.rewind(start);
          in.skipValue();
          seen[slot] = Seen::fault;
          faults.emplace_back(slot, fault.what());
        }
      }
    } while (in.next('}'));
  }
  for (std::size_t slot = 0; slot < N; ++slot) {
    if (seen[slot] == Seen::fault) {
      for (auto it = faults.rbegin(); it != faults.rend(); ++it) {
        if (it->first == slot) fail(it->second);
      }
    }
    if (fields[slot].required && seen[slot] != Seen::value) {
      fail("Missing value for key " + std::string(fields[slot].key));
    }
  }
}

using Habit = BackupFile::HabitRecord;
using Completion = BackupFile::CompletionRecord;
using Note = BackupFile::NoteRecord;
using Step = BackupFile::StepRecord;
using Goal = BackupFile::GoalRecord;
using GoalLog = BackupFile::GoalLogRecord;
using Tracker = BackupFile::TrackerRecord;
using TrackerLog = BackupFile::TrackerLogRecord;
using HealthLink = BackupFile::HealthLinkRecord;
using Trophy = BackupFile::TrophyRecordDTO;

// A field of the record type `R` named like its key, read by `how`.
#define QUELTO_FIELD(R, name, required, how) \
  Field<R> { #name, required, [](Reader& in, R& r, bool null) { assign(r.name, null, [&] { return how(in); }); } }
#define QUELTO_LIST(R, name, required, element)                    \
  Field<R> {                                                       \
    #name, required, [](Reader& in, R& r, bool null) {             \
      if (null) {                                                  \
        r.name.clear();                                            \
      } else {                                                     \
        readList(in, r.name, element);                             \
      }                                                            \
    }                                                              \
  }

constexpr std::array kRuleFields = {
    QUELTO_FIELD(ScheduleRule, cadence, true,
                 [](Reader& reader) { return ScheduleRule::cadenceFromJsonText(readText(reader)); }),
    QUELTO_FIELD(ScheduleRule, weekdays, true, readIntegers),
    QUELTO_FIELD(ScheduleRule, effectiveFrom, true, readDay),
    QUELTO_FIELD(ScheduleRule, weeklyTarget, false, readInteger),
    QUELTO_FIELD(ScheduleRule, dayTarget, false, readInteger),
};

void readRule(Reader& in, ScheduleRule& rule) { readObject(in, rule, "a schedule rule", kRuleFields); }

struct PauseBounds {
  LocalDate start;
  LocalDate end;
};

constexpr std::array kPauseFields = {
    QUELTO_FIELD(PauseBounds, start, true, readDay),
    QUELTO_FIELD(PauseBounds, end, true, readDay),
};

DayRange readPause(Reader& in) {
  PauseBounds bounds;
  readObject(in, bounds, "a pause", kPauseFields);
  return DayRange::fromDecodedBounds(bounds.start, bounds.end);
}

std::vector<DayRange> readPauses(Reader& in) {
  if (in.peek() != '[') fail("Expected an array");
  in.take();
  std::vector<DayRange> pauses;
  if (in.closesAt(']')) return pauses;
  do {
    pauses.push_back(readPause(in));
  } while (in.next(']'));
  return pauses;
}

constexpr std::array kHabitFields = {
    QUELTO_FIELD(Habit, id, true, readUuid),
    QUELTO_FIELD(Habit, title, true, readText),
    QUELTO_FIELD(Habit, details, true, readText),
    QUELTO_FIELD(Habit, category, true, readText),
    QUELTO_FIELD(Habit, colorName, true, readText),
    QUELTO_FIELD(Habit, iconName, true, readText),
    QUELTO_FIELD(Habit, startDate, true, readDay),
    QUELTO_LIST(Habit, rules, true, readRule),
    QUELTO_FIELD(Habit, pauses, true, readPauses),
    QUELTO_FIELD(Habit, archivedFrom, false, readDay),
    QUELTO_FIELD(Habit, sortOrder, true, readInteger),
    QUELTO_FIELD(Habit, reminderEnabled, true, readBool),
    QUELTO_FIELD(Habit, reminderMinutes, true, readInteger),
    QUELTO_FIELD(Habit, goalID, false, readUuid),
    QUELTO_FIELD(Habit, createdAt, true, readMoment),
    QUELTO_FIELD(Habit, measure, false, readText),
    QUELTO_FIELD(Habit, unit, false, readText),
    QUELTO_FIELD(Habit, step, false, readInteger),
    QUELTO_FIELD(Habit, timed, false, readBool),
    QUELTO_FIELD(Habit, healthMetric, false, readText),
    QUELTO_FIELD(Habit, reminderTimes, false, readIntegers),
    QUELTO_FIELD(Habit, placeOn, false, readBool),
    QUELTO_FIELD(Habit, placeName, false, readText),
    QUELTO_FIELD(Habit, placeLatitude, false, readDecimal),
    QUELTO_FIELD(Habit, placeLongitude, false, readDecimal),
    QUELTO_FIELD(Habit, placeRadius, false, readDecimal),
    QUELTO_FIELD(Habit, placeOnArrive, false, readBool),
};

constexpr std::array kCompletionFields = {
    QUELTO_FIELD(Completion, isDone, false, readBool),
    QUELTO_FIELD(Completion, id, true, readUuid),
    QUELTO_FIELD(Completion, habitID, true, readUuid),
    QUELTO_FIELD(Completion, date, true, readDay),
    QUELTO_FIELD(Completion, createdAt, true, readMoment),
    QUELTO_FIELD(Completion, amount, false, readInteger),
};

constexpr std::array kNoteFields = {
    QUELTO_FIELD(Note, date, true, readDay),
    QUELTO_FIELD(Note, text, true, readText),
    QUELTO_FIELD(Note, updatedAt, true, readMoment),
};

constexpr std::array kStepFields = {
    QUELTO_FIELD(Step, id, true, readUuid),
    QUELTO_FIELD(Step, title, true, readText),
    QUELTO_FIELD(Step, isDone, true, readBool),
    QUELTO_FIELD(Step, sortOrder, true, readInteger),
    QUELTO_FIELD(Step, plannedDay, false, readDay),
    QUELTO_FIELD(Step, doneDay, false, readDay),
    QUELTO_FIELD(Step, isRequired, false, readBool),
};

void readStep(Reader& in, Step& step) { readObject(in, step, "a step", kStepFields); }

constexpr std::array kGoalFields = {
    QUELTO_FIELD(Goal, id, true, readUuid),
    QUELTO_FIELD(Goal, title, true, readText),
    QUELTO_FIELD(Goal, details, true, readText),
    QUELTO_FIELD(Goal, sphere, true, readText),
    QUELTO_FIELD(Goal, customSphere, true, readText),
    QUELTO_FIELD(Goal, image, false, readBytes),
    QUELTO_FIELD(Goal, deadline, false, readDay),
    QUELTO_FIELD(Goal, priority, true, readInteger),
    QUELTO_FIELD(Goal, reward, true, readText),
    QUELTO_FIELD(Goal, status, true, readText),
    QUELTO_FIELD(Goal, notes, true, readText),
    QUELTO_FIELD(Goal, sortOrder, true, readInteger),
    QUELTO_FIELD(Goal, createdAt, true, readMoment),
    QUELTO_FIELD(Goal, achievedAt, false, readMoment),
    QUELTO_LIST(Goal, steps, true, readStep),
    QUELTO_FIELD(Goal, kind, false, readText),
    QUELTO_FIELD(Goal, currencyCode, false, readText),
    QUELTO_FIELD(Goal, targetMinor, false, readInteger),
    QUELTO_FIELD(Goal, startMinor, false, readInteger),
    QUELTO_FIELD(Goal, metricName, false, readText),
    QUELTO_FIELD(Goal, unit, false, readText),
    QUELTO_FIELD(Goal, startMilli, false, readInteger),
    QUELTO_FIELD(Goal, goalMilli, false, readInteger),
    QUELTO_FIELD(Goal, direction, false, readText),
    QUELTO_FIELD(Goal, caption, false, readText),
    QUELTO_FIELD(Goal, captionEnabled, false, readBool),
    QUELTO_FIELD(Goal, pinnedOrder, false, readInteger),
    QUELTO_FIELD(Goal, widgetPhoto, false, readBool),
    QUELTO_FIELD(Goal, celebrated, false, readBytes),
    QUELTO_FIELD(Goal, reviewNotes, false, readBytes),
    QUELTO_FIELD(Goal, quickAction, false, readText),
    QUELTO_FIELD(Goal, isSport, false, readBool),
    QUELTO_FIELD(Goal, maintenanceOn, false, readBool),
    QUELTO_FIELD(Goal, maintRule, false, readText),
    QUELTO_FIELD(Goal, maintLow, false, readInteger),
    QUELTO_FIELD(Goal, maintHigh, false, readInteger),
    QUELTO_FIELD(Goal, maintEveryDays, false, readInteger),
    QUELTO_FIELD(Goal, maintReminder, false, readBool),
    QUELTO_FIELD(Goal, maintReminderMinutes, false, readInteger),
    QUELTO_FIELD(Goal, maintStart, false, readInteger),
    QUELTO_FIELD(Goal, maintLastCheck, false, readInteger),
};

constexpr std::array kGoalLogFields = {
    QUELTO_FIELD(GoalLog, id, true, readUuid),       QUELTO_FIELD(GoalLog, goalID, true, readUuid),
    QUELTO_FIELD(GoalLog, date, true, readDay),      QUELTO_FIELD(GoalLog, value, true, readInteger),
    QUELTO_FIELD(GoalLog, note, true, readText),     QUELTO_FIELD(GoalLog, createdAt, true, readMoment),
};

constexpr std::array kTrackerFields = {
    QUELTO_FIELD(Tracker, id, true, readUuid),
    QUELTO_FIELD(Tracker, goalID, true, readUuid),
    QUELTO_FIELD(Tracker, title, true, readText),
    QUELTO_FIELD(Tracker, unit, true, readText),
    QUELTO_FIELD(Tracker, sortOrder, true, readInteger),
    QUELTO_FIELD(Tracker, createdAt, true, readMoment),
    QUELTO_FIELD(Tracker, style, false, readText),
    QUELTO_FIELD(Tracker, aggregation, false, readText),
    QUELTO_FIELD(Tracker, period, false, readText),
    QUELTO_FIELD(Tracker, threshold, false, readText),
    QUELTO_FIELD(Tracker, low, false, readInteger),
    QUELTO_FIELD(Tracker, high, false, readInteger),
    QUELTO_FIELD(Tracker, quickValues, false, readIntegers),
};

constexpr std::array kTrackerLogFields = {
    QUELTO_FIELD(TrackerLog, id, true, readUuid),          QUELTO_FIELD(TrackerLog, trackerID, true, readUuid),
    QUELTO_FIELD(TrackerLog, date, true, readDay),         QUELTO_FIELD(TrackerLog, valueMilli, true, readInteger),
    QUELTO_FIELD(TrackerLog, note, true, readText),        QUELTO_FIELD(TrackerLog, createdAt, true, readMoment),
};

constexpr std::array kHealthLinkFields = {
    QUELTO_FIELD(HealthLink, id, true, readUuid),
    QUELTO_FIELD(HealthLink, goalID, true, readUuid),
    QUELTO_FIELD(HealthLink, metric, true, readText),
    QUELTO_FIELD(HealthLink, title, true, readText),
    QUELTO_FIELD(HealthLink, role, true, readText),
    QUELTO_FIELD(HealthLink, aggregation, true, readText),
    QUELTO_FIELD(HealthLink, period, true, readText),
    QUELTO_FIELD(HealthLink, threshold, true, readText),
    QUELTO_FIELD(HealthLink, low, true, readInteger),
    QUELTO_FIELD(HealthLink, high, true, readInteger),
    QUELTO_FIELD(HealthLink, sortOrder, true, readInteger),
    QUELTO_FIELD(HealthLink, createdAt, true, readMoment),
};

constexpr std::array kTrophyFields = {
    QUELTO_FIELD(Trophy, key, true, readText),
    QUELTO_FIELD(Trophy, kind, true, readText),
    QUELTO_FIELD(Trophy, title, true, readText),
    QUELTO_FIELD(Trophy, detail, true, readText),
    QUELTO_FIELD(Trophy, day, true, readInteger),
    QUELTO_FIELD(Trophy, earnedAt, true, readMoment),
    QUELTO_FIELD(Trophy, ownerID, false, readUuid),
    QUELTO_FIELD(Trophy, number, true, readInteger),
    QUELTO_FIELD(Trophy, unit, true, readText),
    QUELTO_FIELD(Trophy, runStart, false, readInteger),
};

template <class Record, std::size_t N>
auto recordReader(const char* what, const std::array<Field<Record>, N>& fields) {
  return [what, &fields](Reader& in, Record& record) { readObject(in, record, what, fields); };
}

constexpr std::array kBackupFields = {
    QUELTO_FIELD(BackupFile, app, true, readText),
    QUELTO_FIELD(BackupFile, version, true, readInteger),
    QUELTO_FIELD(BackupFile, exportedAt, true, readMoment),
    QUELTO_LIST(BackupFile, habits, true, recordReader("a habit", kHabitFields)),
    QUELTO_LIST(BackupFile, completions, true, recordReader("a completion", kCompletionFields)),
    QUELTO_LIST(BackupFile, notes, true, recordReader("a note", kNoteFields)),
    QUELTO_LIST(BackupFile, goals, true, recordReader("a goal", kGoalFields)),
    QUELTO_LIST(BackupFile, goalLogs, false, recordReader("a goal log", kGoalLogFields)),
    QUELTO_LIST(BackupFile, trackers, false, recordReader("a tracker", kTrackerFields)),
    QUELTO_LIST(BackupFile, trackerLogs, false, recordReader("a tracker log", kTrackerLogFields)),
    QUELTO_LIST(BackupFile, healthLinks, false, recordReader("a health link", kHealthLinkFields)),
    QUELTO_LIST(BackupFile, trophies, false, recordReader("a trophy", kTrophyFields)),
};

#undef QUELTO_FIELD
#undef QUELTO_LIST

}  // namespace

BackupFile decodeBackupFile(std::string_view bytes) {
  std::optional<Reader> in;
  try {
    in.emplace(bytes);
    BackupFile file;
    try {
      readObject(*in, file, "the backup", kBackupFields);
    } catch (const DecodingError&) {
      // A fault of form counts only in a text that is JSON throughout.
      in->restart();
      in->skipValue();
      in->expectEnd();
      throw;
    }
    in->expectEnd();
    return file;
  } catch (const NotJson&) {
    const std::size_t reached = in ? static_cast<std::size_t>(in->position() - bytes.data()) : 0;
    throw DecodingError(syntaxErrorText(bytes, reached));
  }
}

}  // namespace quelto
