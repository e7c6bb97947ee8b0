#include "domain/time_zones.h"

#include <cstdio>
#include <memory>

#include <unicode/timezone.h>
#include <unicode/tzfmt.h>

#include "domain/icu_text.h"
#include "domain/locale_text.h"
#include "domain/localization.h"
#include "domain/time_zone_rules.h"

namespace quelto {
namespace {

// ICU's zone of the identifier, for its names only (never its rules); none
// for one ICU does not know (ICU would give GMT for it).
std::unique_ptr<icu::TimeZone> knownZone(std::string_view id) {
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(fromUtf8(id)));
  if (!zone || *zone == icu::TimeZone::getUnknown()) return nullptr;
  return zone;
}

// Where a zone has no name of a style in a language, ICU gives one it makes
// up from the offset ("GMT-05:00", "GMT"); the zone is not called that, so
// such a name finds nothing.
bool madeUpFromOffset(const icu::TimeZoneFormat* format, const icu::UnicodeString& name) {
  if (format == nullptr) return false;
  icu::ParsePosition position(0);
  format->parseOffsetLocalizedGMT(name, position);
  return position.getErrorIndex() < 0 && position.getIndex() == name.length();
}

}  // namespace

const std::vector<std::string>& knownTimeZoneIds() { return timeZoneRules().locationZoneIds(); }

std::vector<std::string> matchingZoneIDs(const std::vector<std::string>& ids, std::string_view query) {
  if (query.empty()) return ids;
  const icu::Locale locale(appLocale().c_str());
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::TimeZoneFormat> offsetFormat(icu::TimeZoneFormat::createInstance(locale, status));
  if (U_FAILURE(status)) offsetFormat.reset();
  std::vector<std::string> matches;
  for (const auto& id : ids) {
    std::string spaced = id;
    for (char& c : spaced) {
      if (c == '_') c = ' ';
    }
    bool match = containsIgnoringCase(spaced, query);
    if (!match) {
      if (const auto zone = knownZone(id)) {
        for (const auto style : {icu::TimeZone::LONG, icu::TimeZone::LONG_GENERIC}) {
          icu::UnicodeString name;
          zone->getDisplayName(false, style, locale, name);
          if (!name.isEmpty() && containsIgnoringCase(toUtf8(name), query) &&
              !madeUpFromOffset(offsetFormat.get(), name)) {
            match = true;
            break;
          }
        }
      }
    }
    if (match) matches.push_back(id);
  }
  return matches;
}

std::string utcOffsetText(std::string_view zoneId, Instant moment) {
  const auto span = zoneSpanAt(zoneId, moment);
  if (!span) return {};
  const int seconds = span->offsetSeconds;
  const int magnitude = seconds < 0 ? -seconds : seconds;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d:%02d", magnitude / 3600, magnitude / 60 % 60);
  return std::string("UTC") + (seconds < 0 ? "\u2212" : "+") + digits;
}

}  // namespace quelto
