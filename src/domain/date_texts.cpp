/*
 * Turns days, instants, periods and numbers into interface text with ICU. A day first becomes its
 * noon in UTC; the shared FormatterCache then formats that instant with formatters also set to
 * UTC, and callers tidy the result with russianCleanUp and capitalised where needed. The locale is
 * read afresh from appLocale on every call and forms part of the cache keys, so a change of
 * language selects other entries and nothing has to be invalidated. When ICU fails, callers get an
 * empty text or a plain fallback, not an exception.
 */
#include "domain/date_texts.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>

#include <unicode/dtfmtsym.h>
#include <unicode/dtitvfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>
#include <unicode/regex.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include "domain/decimal.h"
#include "domain/icu_text.h"
#include "domain/interface_language.h"
#include "domain/locale_patterns.h"
#include "domain/localization.h"
#include "domain/time_zone_rules.h"
#include "domain/zoned_time.h"

namespace quelto {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// The Gregorian calendar in UTC that every day is formatted in. It is
// proleptic, as days are: the Julian switch of 1582 does not apply.
const icu::GregorianCalendar& sharedGregorianCalendar() {
  // Built on first use and never deleted, so it stays valid even while other statics are being
  // destroyed at exit.
  static const icu::GregorianCalendar* calendar = [] {
    icu::TimeZone* zone = icu::TimeZone::createTimeZone("UTC");
    // createTimeZone returns the unknown zone, not null, for an identifier it cannot resolve. The
    // shared GMT zone must be cloned because the calendar below takes ownership of what it is
    // given.
    if (*zone == icu::TimeZone::getUnknown()) {
      delete zone;
      zone = icu::TimeZone::getGMT()->clone();
    }
    UErrorCode status = U_ZERO_ERROR;
    auto* built = new icu::GregorianCalendar(zone, icu::Locale::getRoot(), status);
    built->setGregorianChange(-std::numeric_limits<double>::max(), status);
    return built;
  }();
  return *calendar;
}

// The locale for formatting: `appLocale` with the Gregorian calendar, so
// that the patterns it gives match the calendar they are used with.
icu::Locale formattingLocale(const std::string& localeId) {
  // Without the keyword a locale such as th_TH would bring its Buddhist calendar, where 2026 is
  // written 2569.
  icu::Locale locale(localeId.c_str());
  UErrorCode status = U_ZERO_ERROR;
  locale.setKeywordValue("calendar", "gregorian", status);
  return locale;
}

// Numbers outside 2 to 5 ask for no context, and ICU then leaves the capitalisation as its data
// has it.
UDisplayContext capitalizationContext(int formattingContext) {
  switch (formattingContext) {
    case 2: return UDISPCTX_CAPITALIZATION_FOR_STANDALONE;
    case 3: return UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU;
    case 4: return UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE;
    case 5: return UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE;
    default: return UDISPCTX_CAPITALIZATION_NONE;
  }
}

// The locale's plain way to join a date of `style` and a time ("{1} {0}"),
// without the words some languages put between them.
icu::UnicodeString plainDateTimeJoining(const icu::Locale& locale, UDateFormatStyle style) {
  // ICU calls do nothing once `status` holds a failure, so the chain of lookups needs just the one
  // check at the end. The base name leaves out the calendar keyword, which is not part of a
  // bundle's name.
  UErrorCode status = U_ZERO_ERROR;
  icu::LocalUResourceBundlePointer bundle(ures_open(nullptr, locale.getBaseName(), &status));
  icu::LocalUResourceBundlePointer calendars(ures_getByKey(bundle.getAlias(), "calendar", nullptr, &status));
  icu::LocalUResourceBundlePointer gregorian(ures_getByKey(calendars.getAlias(), "gregorian", nullptr, &status));
  icu::LocalUResourceBundlePointer patterns(ures_getByKey(gregorian.getAlias(), "DateTimePatterns", nullptr, &status));
  // Times full to short, dates full to short, the joining of any style, then
  // the joinings of the dates full to short.
  const int32_t index = ures_getSize(patterns.getAlias()) >= 13 ? 9 + static_cast<int32_t>(style) : 8;
  // With 13 or more patterns the styles UDAT_FULL (0) to UDAT_SHORT (3) select 9 to 12, so a long
  // date reads entry 10; a shorter table has just the shared joining at 8.
  int32_t length = 0;
  const UChar* joining = ures_getStringByIndex(patterns.getAlias(), index, &length, &status);
  // `joining` points into the bundle, which closes on return, so the text is copied here.
  return U_SUCCESS(status) ? icu::UnicodeString(joining, length) : icu::UnicodeString(u"{1} {0}");
}

// ICU's data for some languages joins a date and its time with the words of
// English, which the language took from the root it inherits ("17 dekabr
// 2026 at 23:48" in Azerbaijani): such a language joins them plainly.
void joinDatesAndTimesInTheLanguage(icu::DateTimePatternGenerator& generator, const icu::Locale& locale) {
  if (std::string_view(locale.getLanguage()) == "en") return;
  // The English generator is created once and only read afterwards, as the yardstick for the
  // comparison below. If it cannot be created, the joinings stay as ICU has them.
  static const std::unique_ptr<icu::DateTimePatternGenerator> english = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> made(
        icu::DateTimePatternGenerator::createInstance(icu::Locale::getEnglish(), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  if (!english) return;
  for (const UDateFormatStyle style : {UDAT_FULL, UDAT_LONG, UDAT_MEDIUM, UDAT_SHORT}) {
    // A fresh status for each style, so that a failure in one does not block the rest.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString& joining = generator.getDateTimeFormat(style, status);
    const icu::UnicodeString& englishJoining = english->getDateTimeFormat(style, status);
    // An apostrophe in an ICU pattern opens literal words, as in "{1} 'at' {0}". A joining equal
    // to the English one but without words, such as "{1}, {0}", is left alone.
    if (U_FAILURE(status) || joining != englishJoining || englishJoining.indexOf(u'\'') < 0) continue;
    generator.setDateTimeFormat(style, plainDateTimeJoining(locale, style), status);
  }
}

// The template names just the fields; ICU puts them in the locale's order, so "dMMMMy" becomes
// "MMMM d, y" in American English. Returns null when ICU fails.
std::unique_ptr<icu::SimpleDateFormat> makeDateFormatter(const icu::Locale& locale, std::string_view dateTemplate,
                                                         const icu::Calendar& calendar) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status)) return nullptr;
  // Must come before getBestPattern, which writes the joining into the finished pattern; a later
  // change would have no effect.
  joinDatesAndTimesInTheLanguage(*generator, locale);
  const icu::UnicodeString pattern = generator->getBestPattern(fromUtf8(dateTemplate), status);
  auto formatter = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
  if (U_FAILURE(status)) return nullptr;
  // The formatter keeps its own copy of the calendar. It also brings the UTC zone; otherwise the
  // system's zone would apply.
  formatter->setCalendar(calendar);
  return formatter;
}

// The formatter caches. Date and interval formatters are not safe to use
// from two threads at once, so they format while the lock is held; decimal
// formatters are immutable and format outside it.
class FormatterCache {
 public:
  // The key looks like "ru_RU|dMMMMy|2". The context belongs in it because it is set on the
  // formatter itself, so two contexts cannot share one.
  std::string formatDate(double unixMillis, std::string_view dateTemplate, int formattingContext) {
    const std::string localeId = appLocale();
    const std::string key = localeId + "|" + std::string(dateTemplate) + "|" + std::to_string(formattingContext);
    std::lock_guard lock(mutex_);
    auto& slot = dateFormatters_[key];
    if (!slot) {
      slot = makeDateFormatter(formattingLocale(localeId), dateTemplate, sharedGregorianCalendar());
      // The slot stays null after a failure, so the next call with this key tries again.
      if (!slot) return std::string();
      UErrorCode status = U_ZERO_ERROR;
      slot->setContext(capitalizationContext(formattingContext), status);
    }
    icu::UnicodeString text;
    slot->format(unixMillis, text);
    return toUtf8(text);
  }

  // Both ends are milliseconds since 1970. No context is set on these formatters, so the key is
  // just the locale and the template.
  std::string formatInterval(double fromMillis, double toMillis, std::string_view dateTemplate) {
    const std::string localeId = appLocale();
    const std::string key = localeId + "|" + std::string(dateTemplate);
    std::lock_guard lock(mutex_);
    auto& slot = intervalFormatters_[key];
    if (!slot) {
      UErrorCode status = U_ZERO_ERROR;
      slot.reset(icu::DateIntervalFormat::createInstance(fromUtf8(dateTemplate), formattingLocale(localeId), status));
      if (U_FAILURE(status) || !slot) {
        // Dropping whatever was made makes the next call build it anew instead of using a
        // formatter that failed to set up.
        slot.reset();
        return std::string();
      }
      // In a system zone at UTC+13, noon UTC is already 01:00 of the next day, so the range would
      // show the wrong dates without this.
      slot->setTimeZone(sharedGregorianCalendar().getTimeZone());
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateInterval interval(fromMillis, toMillis);
    icu::UnicodeString text;
    icu::FieldPosition position;
    // When both ends are the same day, ICU writes a single date instead of a range.
    slot->format(&interval, text, position, status);
    return U_SUCCESS(status) ? toUtf8(text) : std::string();
  }

  // The caller shares ownership of the formatter, so it can go on using it after the lock is
  // released.
  std::shared_ptr<const icu::number::LocalizedNumberFormatter> decimalFormatter(int maximumFractionDigits) {
    const std::string localeId = appLocale();
    const std::string key = localeId + "|n" + std::to_string(maximumFractionDigits);
    std::lock_guard lock(mutex_);
    auto& slot = decimalFormatters_[key];
    if (!slot) {
      slot = std::make_shared<const icu::number::LocalizedNumberFormatter>(
          icu::number::NumberFormatter::withLocale(icu::Locale(localeId.c_str()))
              .precision(icu::number::Precision::maxFraction(maximumFractionDigits)));
    }
    return slot;
  }

 private:
  // Guards the three maps and also the use of the date and interval formatters, whose format calls
  // change their inner state.
  std::mutex mutex_;
  // Entries are never removed: the maps grow with the number of distinct locales, templates and
  // contexts used.
  std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>> dateFormatters_;
  std::map<std::string, std::unique_ptr<icu::DateIntervalFormat>> intervalFormatters_;
  std::map<std::string, std::shared_ptr<const icu::number::LocalizedNumberFormatter>> decimalFormatters_;
};

// One cache for the whole process, created on the first call; the language makes that creation
// thread-safe.
FormatterCache& formatterCache() {
  static FormatterCache cache;
  return cache;
}

// Upper-cases the first character with the rules of `appLocale`.
std::string capitalised(const std::string& text) {
  if (text.empty()) return text;
  // The locale matters here: Turkish upper-cases "i" to "İ", not to "I".
  return toUtf8(withFirstUpperCased(fromUtf8(text), icu::Locale(appLocale().c_str())));
}

// The pattern compiled once; null when ICU cannot compile it. A compiled
// pattern makes matchers from any thread.
const icu::RegexPattern* compiledPattern(const char* pattern) {
  // The caller owns the result; russianCleanUp keeps its patterns in statics for the life of the
  // process.
  UErrorCode status = U_ZERO_ERROR;
  icu::RegexPattern* compiled = icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, status);
  if (U_FAILURE(status)) {
    delete compiled;
    return nullptr;
  }
  return compiled;
}

// `text` with every match of `pattern` replaced; `text` as it is when ICU fails.
icu::UnicodeString replaceAll(const icu::UnicodeString& text, const icu::RegexPattern* pattern,
                              const char* replacement) {
  // A pattern that failed to compile arrives as null and simply changes nothing.
  if (pattern == nullptr) return text;
  UErrorCode status = U_ZERO_ERROR;
  // The matcher refers to `text` without copying it, so `text` has to outlive it. In the
  // replacement, "$" and "\" have a special meaning to ICU.
  const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
  if (U_FAILURE(status)) return text;
  const icu::UnicodeString result = matcher->replaceAll(icu::UnicodeString::fromUTF8(replacement), status);
  return U_SUCCESS(status) ? result : text;
}

// Russian dates end in the year abbreviation "г." and ICU joins ranges with
// dashes of either length; the interface shows neither. The patterns are
// compiled once: every day text of a list passes here.
std::string russianCleanUp(const std::string& text) {
  if (localeLanguageCode() != "ru") return text;
  // In ICU "\s" also matches no-break spaces, so the space before the year mark goes with it: "7
  // марта 2025 г." becomes "7 марта 2025".
  static const icu::RegexPattern* const yearMark = compiledPattern("\\s*г\\.");
  static const icu::RegexPattern* const rangeDash = compiledPattern("\\s+[—–]\\s+");
  icu::UnicodeString unicode = replaceAll(replaceAll(fromUtf8(text), yearMark, ""), rangeDash, " – ");
  // Catches long dashes without spaces around them, which the pattern above does not match: "3—9
  // марта" becomes "3–9 марта".
  unicode.findAndReplace(icu::UnicodeString::fromUTF8("—"), icu::UnicodeString::fromUTF8("–"));
  return toUtf8(unicode);
}

// Pads with a zero, so 5 gives "05"; meant for hours and minutes.
std::string twoDigits(std::int64_t value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", static_cast<int>(value));
  return buffer;
}

// In C++ the remainder takes the sign of the dividend: -1 % 7 is -1, which becomes 6 here.
// `modulus` must be positive.
std::int64_t positiveModulo(std::int64_t value, std::int64_t modulus) {
  const std::int64_t remainder = value % modulus;
  return remainder < 0 ? remainder + modulus : remainder;
}

}  // namespace

Instant noonDate(const LocalDate& day) {
  // Day number 1 gives 86400 + 43200 = 129600 seconds. The conversion to double comes before the
  // multiplication, so a huge day number cannot overflow an integer.
  const double unixSeconds = static_cast<double>(day.dayNumber()) * kSecondsPerDay + kSecondsPerDay / 2;
  return Instant::fromUnixSeconds(unixSeconds);
}

std::string cachedDateText(Instant instant, std::string_view dateTemplate, int formattingContext) {
  return formatterCache().formatDate(instant.unixMilliseconds(), dateTemplate, formattingContext);
}

std::string cachedDateText(const LocalDate& day, std::string_view dateTemplate, int formattingContext) {
  return cachedDateText(noonDate(day), dateTemplate, formattingContext);
}

std::string localeLanguageCode() { return icu::Locale(appLocale().c_str()).getLanguage(); }

std::string monthTitle(const LocalDate& day) {
  // "LLLL" asks for the stand-alone month, "март" and not "марта", as a title without a day needs.
  return capitalised(russianCleanUp(cachedDateText(day, "LLLLy", kStandaloneFormattingContext)));
}

std::string weekdayDayMonthText(const LocalDate& day) {
  // The template has no year, so there is no year mark for russianCleanUp to remove.
  return capitalised(cachedDateText(day, "EEEEdMMMM", kStandaloneFormattingContext));
}

std::string weekdayDayMonthInSentence(const LocalDate& day) {
  return cachedDateText(day, "EEEEdMMMM", kMiddleOfSentenceFormattingContext);
}

std::string dayText(const LocalDate& day) {
  return russianCleanUp(cachedDateText(day, "dMMMMy", kStandaloneFormattingContext));
}

std::string dayRangeText(const DayRange& range) {
  return russianCleanUp(formatterCache().formatInterval(noonDate(range.start()).unixMilliseconds(),
                                                        noonDate(range.end()).unixMilliseconds(), "dMMMMy"));
}

std::string monthName(std::int64_t month) {
  if (month < 1 || month > 12) return std::string();
  // The year and the day only complete the date; the template writes nothing but the month.
  return capitalised(cachedDateText(LocalDate(2026, month, 1), "LLLL", kStandaloneFormattingContext));
}

std::string shortMonthName(std::int64_t month) {
  if (month < 1 || month > 12) return std::string();
  std::string name = capitalised(cachedDateText(LocalDate(2026, month, 1), "LLL", kStandaloneFormattingContext));
  // Removes every dot, not just a final one, so "Янв." becomes "Янв".
  std::erase(name, '.');
  return name;
}

std::string periodTitle(const Period& period) {
  switch (period.kind()) {
    case PeriodKind::day:
      return dayText(period.range().start());
    case PeriodKind::week:
      return localizedFormat("Неделя %@", {dayRangeText(period.range())});
    case PeriodKind::month:
      return monthTitle(period.range().start());
  }
  // Any kind other than the three above is titled by its first day.
  return dayText(period.range().start());
}

std::string dateTimeText(Instant instant, std::string_view timeZoneId) {
  // The zone's clock time is formatted as that time in UTC: the offset comes
  // from the time-zone rules, the words from ICU.
  const Instant wallClock = instant + utcOffsetSeconds(timeZoneId, instant);
  // Russian has a fixed layout with padded hours: minute 545 gives 545 / 60 = 9 and 545 % 60 = 5,
  // so "09:05". The day and the minute are both read in UTC because the offset is already added.
  if (localeLanguageCode() == "ru") {
    const LocalDate day = LocalDate::fromDate(wallClock, "UTC");
    const std::int64_t minutes = minuteOfDay(wallClock, "UTC");
    return dayText(day) + ", " + twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
  }
  // Made for this call alone and not shared, so no lock is needed. The "j" in the template stands
  // for the hour in the locale's own 12- or 24-hour form.
  auto formatter = makeDateFormatter(formattingLocale(appLocale()), "dMMMMyjm", sharedGregorianCalendar());
  if (!formatter) return std::string();
  icu::UnicodeString text;
  formatter->format(wallClock.unixMilliseconds(), text);
  return toUtf8(text);
}

// Weekday 7 gives index 0 + 1 = 1, Sunday; 1 gives 2, Monday; -1 gives 6 + 1 = 7, Saturday.
std::string weekdayFullName(std::int64_t weekday) {
  // ICU's weekday symbols start with Sunday at index 1.
  const int32_t index = static_cast<int32_t>(positiveModulo(weekday, 7)) + 1;
  UErrorCode status = U_ZERO_ERROR;
  const icu::DateFormatSymbols symbols(formattingLocale(appLocale()), status);
  if (U_FAILURE(status)) return std::string();
  int32_t count = 0;
  const icu::UnicodeString* wide =
      symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::WIDE);
  // The array belongs to `symbols`, so the name is copied into the result before that object goes.
  return index < count ? capitalised(toUtf8(wide[index])) : std::string();
}

namespace {

// Expects an index from 1 (Sunday) to 7. Arabic and Hebrew take ICU's narrow names, Portuguese may
// shorten the full ones, and the other languages use the abbreviations.
std::string computeWeekdayLabel(int32_t index, const std::string& language, const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DateFormatSymbols symbols(formattingLocale(locale), status);
  if (U_FAILURE(status)) return std::string();
  int32_t count = 0;
  if (language == "ar" || language == "he") {
    const icu::UnicodeString* narrow =
        symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::NARROW);
    return index < count ? capitalised(toUtf8(narrow[index])) : std::string();
  }
  const icu::UnicodeString* abbreviated =
      symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::ABBREVIATED);
  if (index >= count) return std::string();
  if (language == "pt") {
    bool tooLong = false;
    // Starts at 1 because entry 0 is an empty placeholder. The whole week is checked, not just the
    // requested day, so that one long abbreviation shortens all seven labels alike.
    for (int32_t i = 1; i < count; ++i) tooLong = tooLong || abbreviated[i].countChar32() > 4;
    if (tooLong) {
      int32_t wideCount = 0;
      const icu::UnicodeString* wide =
          symbols.getWeekdays(wideCount, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::WIDE);
      if (index < wideCount) {
        // Cuts after three code points, not bytes, so an accented letter stays whole: "sábado"
        // gives "sáb", then "Sáb".
        const icu::UnicodeString& name = wide[index];
        return capitalised(toUtf8(icu::UnicodeString(name, 0, name.moveIndex32(0, 3))));
      }
    }
  }
  return capitalised(toUtf8(abbreviated[index]));
}

}  // namespace

std::string weekdayLabel(std::int64_t weekday) {
  // ICU's weekday symbols start with Sunday at index 1.
  const int32_t index = static_cast<int32_t>(positiveModulo(weekday, 7)) + 1;
  const std::string locale = appLocale();
  // Loading ICU's symbols takes a tenth of a millisecond; the week strip asks
  // seven times after every save. The language is the locale's own, so the
  // locale alone keys the label and no ICU locale is made for a kept one.
  static std::mutex mutex;
  static std::map<std::pair<std::string, int32_t>, std::string> labels;
  auto key = std::make_pair(locale, index);
  {
    // The lock covers just the lookup, so the slow loading of symbols below does not hold up other
    // threads.
    std::lock_guard lock(mutex);
    if (const auto found = labels.find(key); found != labels.end()) return found->second;
  }
  std::string label = computeWeekdayLabel(index, icu::Locale(locale.c_str()).getLanguage(), locale);
  std::lock_guard lock(mutex);
  // Two threads may have computed the same label meanwhile; emplace keeps the entry that is
  // already there, and both return it.
  return labels.emplace(std::move(key), std::move(label)).first->second;
}

std::string timeOfDayText(std::int64_t minuteOfDay) {
  const std::int64_t minutes = positiveModulo(minuteOfDay, 1440);
  // The hour is not padded here, unlike in dateTimeText: minute 425 gives "7:05".
  if (localeLanguageCode() == "ru") return std::to_string(minutes / 60) + ":" + twoDigits(minutes % 60);
  // Steps from noon back to midnight and on to the minute: 425 gives 25500 - 43200 = -17700
  // seconds from 12:00, which is 07:05 UTC. The date itself is not shown.
  const Instant instant = noonDate(LocalDate(2026, 1, 1)) + (static_cast<double>(minutes) * 60.0 - kSecondsPerDay / 2);
  return cachedDateText(instant, "jm", kStandaloneFormattingContext);
}

std::string timeOfDayPattern() {
  if (localeLanguageCode() == "ru") return "H:mm";
  const std::string localeId = appLocale();
  static std::mutex mutex;
  static std::map<std::string, std::string> patterns;
  // Held through the creation of the generator, so a locale's pattern is worked out by one thread
  // and the others wait for it.
  std::lock_guard lock(mutex);
  if (const auto found = patterns.find(localeId); found != patterns.end()) return found->second;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(formattingLocale(localeId), status));
  // Stands when ICU gives no pattern, so the result is never empty.
  std::string pattern = "HH:mm";
  if (U_SUCCESS(status) && generator) {
    const icu::UnicodeString best = generator->getBestPattern(fromUtf8("jm"), status);
    if (U_SUCCESS(status) && !best.isEmpty()) pattern = toUtf8(best);
  }
  return patterns.emplace(localeId, pattern).first->second;
}

std::string localeZeroDigit() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberingSystem> system(
      icu::NumberingSystem::createInstance(icu::Locale(appLocale().c_str()), status));
  // An algorithmic system, such as Roman numerals, is described by rules and not by digits, so its
  // description holds no zero.
  if (U_FAILURE(status) || !system || system->isAlgorithmic()) return "0";
  // For the other systems the description lists the digits from zero up, as in "٠١٢٣٤٥٦٧٨٩", so
  // the first one is the zero.
  const icu::UnicodeString digits = system->getDescription();
  return digits.isEmpty() ? "0" : toUtf8(digits.tempSubString(0, 1));
}

// Each month has a whole phrase as its key because the name changes its form after the
// preposition: "В марте" cannot be put together from "В" and "Март".
std::string inMonthPhrase(std::int64_t month) {
  switch (month) {
    case 1: return localized("В январе");
    case 2: return localized("В феврале");
    case 3: return localized("В марте");
    case 4: return localized("В апреле");
    case 5: return localized("В мае");
    case 6: return localized("В июне");
    case 7: return localized("В июле");
    case 8: return localized("В августе");
    case 9: return localized("В сентябре");
    case 10: return localized("В октябре");
    case 11: return localized("В ноябре");
    default: return localized("В декабре");
  }
}

std::string interfaceLocaleIdentifier() {
  return interfaceLanguage() + "_" + icu::Locale(appLocale().c_str()).getCountry();
}

std::string percentText(std::optional<double> fraction) {
  if (!fraction || std::isnan(*fraction)) return "—";
  // Clears the noise of binary fractions before halves are decided: 1.005 * 100 comes out just
  // under 100.5 and would round to 100, but at six places it is 100.5 and gives 101.
  const double sixPlaces = std::round(*fraction * 100.0 * 1e6) / 1e6;
  const double whole = std::round(sixPlaces);
  // 2^63 is exact in a double; anything at or beyond it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  // Converting a double outside the 64-bit range to an integer is undefined, so the limits are
  // tested before the cast. Infinities end at the limits too.
  const std::int64_t percent = whole >= kLimit    ? std::numeric_limits<std::int64_t>::max()
                               : whole <= -kLimit ? std::numeric_limits<std::int64_t>::min()
                                                  : static_cast<std::int64_t>(whole);
  return localizedFormat("%lld%%", {percent});
}

std::string doneOfPlannedText(std::int64_t done, std::int64_t missed, std::int64_t pending, std::int64_t skipped) {
  const std::int64_t planned = saturatingAdd(saturatingAdd(done, missed), saturatingAdd(pending, skipped));
  // Also keeps the division below away from zero.
  if (planned < 1) return localized("Нет запланированных действий");
  // With 3 done and 1 missed, planned is 4 and the fraction 0.75, shown as "75%".
  const double fraction = static_cast<double>(done) / static_cast<double>(planned);
  return localizedFormat("Выполнено %lld из %lld — %@", {done, planned, percentText(fraction)});
}

std::string signedPointsText(std::int64_t points) {
  // The Russian table puts the no-break spaces in.
  if (points > 0) return localizedFormat("+%lld п. п.", {points});
  // The minus is part of the key, so the number goes in without its sign. The smallest 64-bit
  // value has no positive counterpart, hence the saturating form.
  if (points < 0) return localizedFormat("\u2212%lld п. п.", {saturatingAbs(points)});
  return localized("0 п. п.");
}

std::string pointsDeltaText(std::int64_t points) {
  if (points > 0) return localizedFormat("Рост: %lld п. п.", {points});
  // The word already tells the direction, so the number is shown without a sign.
  if (points < 0) return localizedFormat("Снижение: %lld п. п.", {saturatingAbs(points)});
  return localized("Без изменений");
}

std::string signedIntText(std::int64_t value) {
  if (value > 0) return localizedFormat("+%lld", {value});
  if (value < 0) return localizedFormat("\u2212%lld", {saturatingAbs(value)});
  UErrorCode status = U_ZERO_ERROR;
  // Zero has no key of its own; the number formatter writes it in the locale's digits. One status
  // serves both calls and is checked once afterwards.
  const icu::UnicodeString zero = formatterCache().decimalFormatter(0)->formatInt(0, status).toString(status);
  if (U_FAILURE(status) || zero.isEmpty()) return "0";
  return toUtf8(zero);
}

}  // namespace quelto
