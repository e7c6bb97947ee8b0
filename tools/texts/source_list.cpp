/*
 * Builds the list of source texts, writes it as JSON and reads it back. sourceList takes the set
 * of keys and works out from each text whether it needs plural variants; sourceListJson lays the
 * result out one entry per line, and readSourceList accepts that form again, checking the type of
 * each member it uses before taking it.
 */
#include "texts/source_list.h"

#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "domain/text_context.h"
#include "texts/placeholders.h"

namespace quelto::texts {

namespace {

bool hasLetter(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    // U8_NEXT gives a negative value for ill-formed UTF-8; such bytes do not count as letters.
    if (c >= 0 && u_isalpha(c)) return true;
  }
  return false;
}

// Spaces other than the plain one, joiners, direction marks and isolates.
bool isInvisible(UChar32 c) {
  return c == 0x00A0 || c == 0x00AD || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
         (c >= 0x205F && c <= 0x206F) || c == 0xFEFF;
}

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    const std::int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    char escaped[8];
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if ((c >= 0 && c < 0x20) || isInvisible(c)) {
      // Every value that gets here is at most 0xFFFF, so the escape takes six characters and the
      // closing null fits in the buffer.
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      out += escaped;
    } else {
      // The bytes are copied from the input, not encoded again, so ill-formed UTF-8 passes through
      // unchanged.
      out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
  }
  out += '"';
}

}  // namespace

bool isPluralSource(std::string_view key) {
  const std::string_view source = sourceOfKey(key);
  // The placeholders go first because "lld" has letters of its own. "%lld%%" leaves nothing and
  // "%lld / %lld" leaves " / ", so neither is plural.
  return placeholdersOf(source).hasNumber() && hasLetter(withoutPlaceholders(source));
}

std::vector<SourceText> sourceList(const std::set<std::string>& sources,
                                   const std::set<std::string>& optionalSources) {
  std::vector<SourceText> list;
  for (const std::string& source : sources) {
    // The set already gives byte order without duplicates.
    list.push_back({source, isPluralSource(source), optionalSources.contains(source)});
  }
  return list;
}

std::string sourceListJson(const std::vector<SourceText>& list) {
  std::string out = "[\n";
  for (std::size_t i = 0; i < list.size(); ++i) {
    out += "  {\"source\": ";
    appendJsonString(out, list[i].source);
    out += list[i].plural ? ", \"plural\": true" : ", \"plural\": false";
    out += list[i].optional ? ", \"optional\": true}" : "}";
    // No comma follows the last entry, as JSON requires.
    out += i + 1 < list.size() ? ",\n" : "\n";
  }
  out += "]\n";
  return out;
}

std::optional<std::vector<SourceText>> readSourceList(std::string_view json, std::string& error) {
  // With exceptions turned off, malformed JSON comes back as a discarded value, tested next.
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) {
    error = "not a JSON array";
    return std::nullopt;
  }
  std::vector<SourceText> list;
  for (const auto& entry : parsed) {
    if (!entry.is_object() || !entry.contains("source") || !entry["source"].is_string() ||
        !entry.contains("plural") || !entry["plural"].is_boolean()) {
      error = "an entry is not {\"source\": text, \"plural\": true or false}";
      return std::nullopt;
    }
    if (entry.contains("optional") && !entry["optional"].is_boolean()) {
      error = "an entry's \"optional\" is not true or false";
      return std::nullopt;
    }
    list.push_back({entry["source"].get<std::string>(), entry["plural"].get<bool>(),
                    entry.contains("optional") && entry["optional"].get<bool>()});
  }
  return list;
}

}  // namespace quelto::texts
