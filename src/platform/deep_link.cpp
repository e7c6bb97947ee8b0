#include "platform/deep_link.h"

#include <string>
#include <vector>

namespace quelto {
namespace DeepLink {
namespace {

// The pieces of a link that the parsers compare.
struct LinkParts {
  std::string_view scheme;
  std::optional<std::string_view> host;  // as written, escapes kept
  std::vector<std::string> parts;        // path components, decoded
};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The characters a URL may hold as written, and every "%" followed by two
// hexadecimal digits. Text that fails here is no URL at all, so no part of
// it is looked at.
bool isWellFormed(std::string_view text) {
  constexpr std::string_view kExcluded = "\"<>\\^`{|}";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c <= 0x20 || c >= 0x7F || kExcluded.find(c) != std::string_view::npos) return false;
    if (c == '%') {
      if (i + 2 >= text.size() || hexValue(text[i + 1]) < 0 || hexValue(text[i + 2]) < 0) return false;
      i += 2;
    }
  }
  return true;
}

std::string percentDecoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// The scheme ends at the first ":", which must come before any "/", "?"
// or "#"; it starts with a letter and holds letters, digits, "+", "-", ".".
std::optional<std::string_view> schemeOf(std::string_view text) {
  const std::size_t colon = text.find_first_of(":/?#");
  if (colon == std::string_view::npos || text[colon] != ':' || colon == 0) return std::nullopt;
  const std::string_view scheme = text.substr(0, colon);
  if (!isAsciiLetter(scheme.front())) return std::nullopt;
  for (char c : scheme) {
    if (!isAsciiLetter(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  return scheme;
}

std::optional<LinkParts> split(std::string_view text) {
  if (!isWellFormed(text)) return std::nullopt;
  const auto scheme = schemeOf(text);
  if (!scheme) return std::nullopt;
  LinkParts link{*scheme, std::nullopt, {}};

  std::string_view rest = text.substr(scheme->size() + 1);
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::string_view path = rest;
  if (rest.starts_with("//")) {
    const std::string_view afterSlashes = rest.substr(2);
    const std::size_t pathStart = afterSlashes.find('/');
    std::string_view authority = afterSlashes.substr(0, pathStart);
    path = pathStart == std::string_view::npos ? std::string_view() : afterSlashes.substr(pathStart);

    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view port;
    if (authority.starts_with('[')) {
      const std::size_t close = authority.find(']');
      if (close == std::string_view::npos) return std::nullopt;
      const std::string_view after = authority.substr(close + 1);
      if (!after.empty() && !after.starts_with(':')) return std::nullopt;
      port = after.empty() ? after : after.substr(1);
      authority = authority.substr(0, close + 1);
    } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
      port = authority.substr(colon + 1);
      authority = authority.substr(0, colon);
    }
    for (char c : port) {
      if (!isDigit(c)) return std::nullopt;
    }
    link.host = authority;
  }

  // Separators, repeated or trailing, leave no part; a part that decodes to
  // a lone "/" is the root and is dropped as well.
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
    if (end > start) {
      std::string part = percentDecoded(path.substr(start, end - start));
      if (part != "/") link.parts.push_back(std::move(part));
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return link;
}

// The link's parts when its scheme is "quelto" and its host is `host`.
std::optional<std::vector<std::string>> partsFor(std::string_view url, std::string_view host) {
  auto link = split(url);
  if (!link || link->scheme != kScheme || link->host != host) return std::nullopt;
  return std::move(link->parts);
}

}  // namespace

std::optional<Screen> screen(std::string_view url) {
  if (partsFor(url, "today")) return Screen::today();
  const auto parts = partsFor(url, "habit");
  if (!parts || parts->empty() || parts->size() > 2) return std::nullopt;
  const auto habit = Uuid::parse(parts->front());
  if (!habit) return std::nullopt;
  if (parts->size() == 1) return Screen::habit(*habit);
  if ((*parts)[1] == "timer") return Screen::timer(*habit);
  return std::nullopt;
}

std::optional<GoalLink> goalEntry(std::string_view url) {
  const auto parts = partsFor(url, "goal");
  if (!parts || parts->empty()) return std::nullopt;
  const auto goal = Uuid::parse(parts->front());
  if (!goal) return std::nullopt;
  GoalLink link{*goal, std::nullopt};
  if (parts->size() == 3 && (*parts)[1] == "tracker") {
    if (const auto tracker = Uuid::parse((*parts)[2])) link.entry = Entry::tracker(*tracker);
  } else if (parts->size() == 2 && (*parts)[1] == "result") {
    link.entry = Entry::result();
  }
  return link;
}

}  // namespace DeepLink

std::optional<std::filesystem::path> appGroupContainerURL(const FileLocations::Environment& environment) {
  const auto locations = FileLocations::resolve(environment);
  if (!locations) return std::nullopt;
  return locations->sharedContainer();
}

}  // namespace quelto
