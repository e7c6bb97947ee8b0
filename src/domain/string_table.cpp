/*
 * Builds a look-up table from a source text to either one text or a set of plural forms. A strict
 * JSON reader moves a single position forward through the input, and a failure at any depth
 * rejects the whole input instead of keeping part of it. Folder loading reads files one by one,
 * passes over those that fail, and merges the rest in path order, so a later file wins for the
 * same source.
 */
#include "domain/string_table.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "domain/utf8.h"

namespace quelto {

namespace {

constexpr std::array<std::string_view, 6> kPluralCategories = {"zero", "one", "two", "few", "many", "other"};

// A strict reader for the one shape a table has. Depth is fixed at two
// objects, so no input can drive recursion.
class FlatJsonReader {
 public:
  explicit FlatJsonReader(std::string_view text) : text_(text) {
    // A byte order mark is not a JSON blank, so without this step the first `{` would not be
    // found.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  using Entries = std::map<std::string, StringTable::Entry, std::less<>>;

  std::optional<Entries> readTable() {
    Entries entries;
    if (!readObject([&](std::string key) {
          skipBlanks();
          if (peek() == '{') {
            StringTable::PluralForms forms;
            const bool ok = readObject([&](std::string category) {
              if (std::find(kPluralCategories.begin(), kPluralCategories.end(), category) == kPluralCategories.end()) {
                return false;
              }
              auto value = readString();
              if (!value) return false;
              forms.insert_or_assign(std::move(category), std::move(*value));
              return true;
            });
            // An empty plural object is refused, so stored plural forms hold at least one
            // category.
            if (!ok || forms.empty()) return false;
            entries.insert_or_assign(std::move(key), std::move(forms));
            return true;
          }
          auto value = readString();
          if (!value) return false;
          // A repeated key replaces the earlier one: {"a":"x","a":"y"} keeps "y".
          entries.insert_or_assign(std::move(key), std::move(*value));
          return true;
        })) {
      return std::nullopt;
    }
    skipBlanks();
    // Anything but blanks after the closing brace rejects the table.
    if (pos_ != text_.size()) return std::nullopt;
    return entries;
  }

 private:
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  void skipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  bool consume(char c) {
    skipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  // { "key": <member read by onMember>, ... }
  template <typename OnMember>
  bool readObject(OnMember onMember) {
    // `onMember` has to consume the whole value, because the next character looked for is a comma
    // or the closing brace.
    if (!consume('{')) return false;
    if (consume('}')) return true;
    for (;;) {
      auto key = readString();
      if (!key || !consume(':')) return false;
      if (!onMember(std::move(*key))) return false;
      // A comma must be followed by another key, so a trailing comma as in {"a":"x",} fails at the
      // next `readString`.
      if (consume(',')) continue;
      return consume('}');
    }
  }

  std::optional<unsigned> readHex4() {
    // The position never passes the end of the text, so this subtraction cannot wrap around.
    if (text_.size() - pos_ < 4) return std::nullopt;
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      // Each digit shifts the earlier ones up by four bits: "00e9" gives 14 * 16 + 9 = 233.
      value <<= 4;
      if (c >= '0' && c <= '9') {
        value |= static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value |= static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        value |= static_cast<unsigned>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
    }
    return value;
  }

  // Copies one well-formed UTF-8 sequence (no overlongs, no surrogates).
  bool copyUtf8Sequence(std::string& out) {
    const std::size_t length = utf8SequenceLength(text_, pos_);
    if (length == 0) return false;
    out.append(text_.substr(pos_, length));
    pos_ += length;
    return true;
  }

  std::optional<std::string> readString() {
    // `consume` skips blanks before the opening quote; those inside the string are kept.
    if (!consume('"')) return std::nullopt;
    std::string out;
    while (pos_ < text_.size()) {
      // Unsigned, because where `char` is signed the bytes from 0x80 up would be negative and fail
      // the control character test below.
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return out;
      }
      if (c < 0x20) return std::nullopt;
      if (c >= 0x80) {
        if (!copyUtf8Sequence(out)) return std::nullopt;
        continue;
      }
      ++pos_;
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (pos_ >= text_.size()) return std::nullopt;
      const char escape = text_[pos_++];
      switch (escape) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          auto unit = readHex4();
          if (!unit) return std::nullopt;
          char32_t cp = *unit;
          // A low surrogate is valid only as the second half of a pair, which is read below.
          if (cp >= 0xDC00 && cp <= 0xDFFF) return std::nullopt;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (text_.substr(pos_, 2) != "\\u") return std::nullopt;
            pos_ += 2;
            auto low = readHex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
            // Each half supplies ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
          }
          appendUtf8(out, cp);
          break;
        }
        default:
          return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // Only a view, so the caller's text must outlive the reader; the entries own their strings.
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<StringTable> StringTable::fromJson(std::string_view json) {
  auto entries = FlatJsonReader(json).readTable();
  if (!entries) return std::nullopt;
  StringTable table;
  table.entries_ = std::move(*entries);
  return table;
}

StringTable StringTable::loadFolder(const std::filesystem::path& folder) {
  StringTable table;
  // Using error codes avoids filesystem exceptions here: a folder that cannot be opened simply
  // gives an empty table.
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const auto& path = it->path();
    std::error_code statError;
    if (path.extension() == ".json" && it->is_regular_file(statError)) files.push_back(path);
  }
  // Directory order is unspecified; sorting fixes which file wins, so "b.json" overrides "a.json".
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    if (sizeError || size > kMaxFileBytes) continue;
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) continue;
    if (auto part = fromJson(text)) table.merge(*part);
  }
  return table;
}

void StringTable::merge(const StringTable& other) {
  // Replaces the entry as a whole; plural forms from both tables are not combined.
  for (const auto& [source, entry] : other.entries_) entries_.insert_or_assign(source, entry);
}

const StringTable::Entry* StringTable::find(std::string_view source) const {
  const auto it = entries_.find(source);
  // Points into the map, so it must not be used after this table is gone.
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace quelto
