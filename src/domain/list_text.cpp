/*
 * Joins pieces of text for display: items as a list by ICU's rules for the app locale, and
 * sentences into a paragraph, with a translated comma for callers that build a line themselves. A
 * failure inside ICU does not reach the caller, because the list then falls back to plain commas.
 */
#include "domain/list_text.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include <unicode/listformatter.h>
#include <unicode/locid.h>

#include "domain/icu_text.h"
#include "domain/localization.h"

namespace quelto {

std::string formatList(const std::vector<std::string>& items) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::ListFormatter> formatter(
      icu::ListFormatter::createInstance(icu::Locale(appLocale().c_str()), status));
  if (U_SUCCESS(status) && formatter) {
    std::vector<icu::UnicodeString> texts;
    for (const auto& item : items) texts.push_back(fromUtf8(item));
    icu::UnicodeString joined;
    formatter->format(texts.data(), static_cast<int32_t>(texts.size()), joined, status);
    // An empty list also falls through to the loop below, which returns an empty string.
    if (U_SUCCESS(status) && !joined.isEmpty()) return toUtf8(joined);
  }
  std::string joined;
  for (const auto& item : items) {
    if (!joined.empty()) joined += ", ";
    joined += item;
  }
  return joined;
}

std::string listSeparator() { return localized(", "); }

std::string joinedSentences(const std::vector<std::string>& sentences) {
  static constexpr std::array<std::string_view, 3> kFullWidthStops = {"。", "！", "？"};
  std::string joined;
  for (const std::string& sentence : sentences) {
    // Skipped before the space is added, so an empty sentence leaves no double space.
    if (sentence.empty()) continue;
    // Looks at the end of the text joined so far, not at the sentence about to be added.
    const bool roomHeld = std::any_of(kFullWidthStops.begin(), kFullWidthStops.end(),
                                      [&joined](std::string_view stop) { return joined.ends_with(stop); });
    if (!joined.empty() && !roomHeld) joined += ' ';
    joined += sentence;
  }
  return joined;
}

}  // namespace quelto
