#include "domain/localization.h"

#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "domain/icu_text.h"
#include "domain/interface_language.h"
#include "domain/language_bundle.h"
#include "domain/language_direction.h"
#include "domain/text_context.h"

namespace quelto {

namespace {

// ICU objects that text lookups reuse: plain whole-number formatters by
// locale and plural rules by language. Formatting and selecting are const
// and thread-safe in ICU, so only the maps need the lock.
class LookupCache {
 public:
  std::shared_ptr<const icu::number::LocalizedNumberFormatter> numberFormatter(const std::string& localeId) {
    std::lock_guard lock(mutex_);
    auto& slot = numberFormatters_[localeId];
    if (!slot) {
      slot = std::make_shared<const icu::number::LocalizedNumberFormatter>(
          icu::number::NumberFormatter::withLocale(icu::Locale(localeId.c_str())).grouping(UNUM_GROUPING_OFF));
    }
    return slot;
  }

  // Whether texts of the locale are written right to left.
  bool rightToLeft(const std::string& localeId) {
    std::lock_guard lock(mutex_);
    const auto it = rightToLeft_.find(localeId);
    if (it != rightToLeft_.end()) return it->second;
    return rightToLeft_.emplace(localeId, isRightToLeftLanguage(localeId)).first->second;
  }

  // Null when ICU has no rules for the language.
  std::shared_ptr<const icu::PluralRules> pluralRules(const std::string& languageCode) {
    std::lock_guard lock(mutex_);
    const auto it = pluralRules_.find(languageCode);
    if (it != pluralRules_.end()) return it->second;
    UErrorCode status = U_ZERO_ERROR;
    std::shared_ptr<const icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale::forLanguageTag(languageCode, status), status));
    if (U_FAILURE(status)) rules.reset();
    pluralRules_.emplace(languageCode, rules);
    return rules;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const icu::number::LocalizedNumberFormatter>> numberFormatters_;
  std::map<std::string, std::shared_ptr<const icu::PluralRules>> pluralRules_;
  std::map<std::string, bool> rightToLeft_;
};

LookupCache& lookupCache() {
  static LookupCache cache;
  return cache;
}

std::string numberText(std::int64_t value, const std::string& localeId) {
  UErrorCode status = U_ZERO_ERROR;
  const auto formatted = lookupCache().numberFormatter(localeId)->formatInt(value, status);
  icu::UnicodeString text = formatted.toString(status);
  if (U_FAILURE(status)) return std::to_string(value);
  return toUtf8(text);
}

std::string pluralCategory(std::int64_t value, const std::string& languageCode) {
  const auto rules = lookupCache().pluralRules(languageCode);
  if (!rules) return "other";
  // Selecting on the formatted integer keeps every digit: a double would
  // lose the last ones of large values, and with them the category. The
  // formatter is built once; formatting with it is const and thread-safe.
  static const icu::number::LocalizedNumberFormatter rootFormatter =
      icu::number::NumberFormatter::withLocale(icu::Locale::getRoot()).grouping(UNUM_GROUPING_OFF);
  UErrorCode status = U_ZERO_ERROR;
  const auto formatted = rootFormatter.formatInt(value, status);
  const icu::UnicodeString category = rules->select(formatted, status);
  if (U_FAILURE(status)) return "other";
  return toUtf8(category);
}

// The category of a decimal written as it is shown ("1.5"): the fraction
// digits count, as they do in the plural rules of French or Russian.
std::string decimalPluralCategory(std::string_view decimal, const std::string& languageCode) {
  const auto rules = lookupCache().pluralRules(languageCode);
  if (!rules) return "other";
  static const icu::number::LocalizedNumberFormatter exactFormatter =
      icu::number::NumberFormatter::withLocale(icu::Locale::getRoot())
          .grouping(UNUM_GROUPING_OFF)
          .precision(icu::number::Precision::unlimited());
  UErrorCode status = U_ZERO_ERROR;
  const auto formatted =
      exactFormatter.formatDecimal(icu::StringPiece(decimal.data(), static_cast<int32_t>(decimal.size())), status);
  const icu::UnicodeString category = rules->select(formatted, status);
  if (U_FAILURE(status)) return "other";
  return toUtf8(category);
}

std::string lookUp(std::string_view source, const LanguageBundle& bundle,
                   std::optional<std::int64_t> pluralValue) {
  const StringTable::Entry* entry = bundle.table().find(source);
  if (entry == nullptr) return std::string(source);
  if (const auto* text = std::get_if<std::string>(entry)) return *text;
  const auto& forms = std::get<StringTable::PluralForms>(*entry);
  const std::string category = pluralValue ? pluralCategory(*pluralValue, bundle.languageCode()) : "other";
  if (const auto it = forms.find(category); it != forms.end()) return it->second;
  if (const auto it = forms.find("other"); it != forms.end()) return it->second;
  return std::string(source);
}

std::optional<std::int64_t> firstWholeNumber(std::span<const FormatArgument> arguments) {
  for (const auto& argument : arguments) {
    if (const auto* number = std::get_if<std::int64_t>(&argument)) return *number;
  }
  return std::nullopt;
}

// Reads "%N$" at `pos` (after the "%"); the argument index and the length read.
std::optional<std::pair<std::size_t, std::size_t>> positionAt(std::string_view text, std::size_t pos) {
  std::size_t i = pos;
  std::size_t index = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - pos < 3) {
    index = index * 10 + static_cast<std::size_t>(text[i] - '0');
    ++i;
  }
  if (i == pos || i >= text.size() || text[i] != '$' || index == 0) return std::nullopt;
  return std::make_pair(index - 1, i + 1 - pos);
}

constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";
constexpr std::string_view kLeftToRightMark = "\u200E";

// Whether `text` holds a digit that keeps its right-to-left weight in a
// left-to-right piece (Arabic-Indic digits; Latin ones take the piece's
// direction).
bool holdsArabicNumber(std::string_view text) {
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U8_NEXT(text.data(), i, length, c);
    if (c >= 0 && u_charDirection(c) == U_ARABIC_NUMBER) return true;
  }
  return false;
}

// Whether the "%" at `pos` is a percent sign written alone ("%lld%"): one
// that neither doubles nor starts a placeholder.
bool isPercentSign(std::string_view format, std::size_t pos) {
  const std::string_view next = format.substr(pos + 1, 1);
  return next.empty() || (next != "%" && next != "@" && next != "l" && (next[0] < '0' || next[0] > '9'));
}

constexpr std::string_view kSigns[] = {"+", "\u2212", "-"};

// Whether a sign written after `before` starts a word: at the start, or after
// a space or bracket; so the hyphen of a range ("3-5") is no sign.
bool startsWord(std::string_view before) {
  return before.empty() || before.ends_with(' ') || before.ends_with('(') || before.ends_with("\u00A0") ||
         before.ends_with("\u202F");
}

// The plus or minus sign ("+", "−", "-") that `text` ends with, when it
// starts a word; empty otherwise.
std::string_view signEnding(std::string_view text) {
  for (const std::string_view sign : kSigns) {
    if (text.ends_with(sign) && startsWord(text.substr(0, text.size() - sign.size()))) return sign;
  }
  return {};
}

// The length of the number `text` starts with: digits of any script, with a
// decimal separator between them ("1", "7.9", "1,5"); 0 when it starts with
// no digit.
std::size_t numberLength(std::string_view text) {
  const auto length = static_cast<int32_t>(text.size());
  std::size_t end = 0;
  int32_t at = 0;
  while (at < length) {
    UChar32 c = 0;
    U8_NEXT(text.data(), at, length, c);
    if (c >= 0 && u_isdigit(c)) {
      end = static_cast<std::size_t>(at);
    } else if (end == 0 || static_cast<std::size_t>(at) != end + 1 || (c != '.' && c != ',')) {
      break;
    }
  }
  return end;
}

// Appends `piece`, a stretch of the template between placeholders. Right to
// left (`isolate`), a signed number written in the template itself ("+1: %@",
// "%@: +1") becomes one left-to-right piece with its sign, as an inserted
// one does; left in the right-to-left run its sign would stand on the far
// side ("1+").
void appendLiteral(std::string& out, std::string_view piece, bool isolate) {
  if (!isolate) {
    out.append(piece);
    return;
  }
  std::size_t copied = 0;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    for (const std::string_view sign : kSigns) {
      if (!piece.substr(i).starts_with(sign)) continue;
      const std::size_t digits = numberLength(piece.substr(i + sign.size()));
      if (digits == 0) break;
      out.append(piece.substr(copied, i - copied));
      if (!startsWord(out)) {
        copied = i;
        break;
      }
      out += kLeftToRightIsolate;
      out.append(piece.substr(i, sign.size() + digits));
      out += kPopDirectionalIsolate;
      i += sign.size() + digits - 1;
      copied = i + 1;
      break;
    }
  }
  out.append(piece.substr(copied));
}

// Whether the first strong character of `text` is written right to left;
// none when it has no letter. Characters inside isolates it holds are
// passed over, as the isolate's own direction is theirs.
std::optional<bool> firstStrongIsRightToLeft(std::string_view text) {
  const auto length = static_cast<int32_t>(text.size());
  int depth = 0;
  for (int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U8_NEXT(text.data(), i, length, c);
    switch (u_charDirection(c)) {
      case U_LEFT_TO_RIGHT_ISOLATE:
      case U_RIGHT_TO_LEFT_ISOLATE:
      case U_FIRST_STRONG_ISOLATE: ++depth; break;
      case U_POP_DIRECTIONAL_ISOLATE: depth = depth > 0 ? depth - 1 : 0; break;
      case U_LEFT_TO_RIGHT:
        if (depth == 0) return false;
        break;
      case U_RIGHT_TO_LEFT:
      case U_RIGHT_TO_LEFT_ARABIC:
        if (depth == 0) return true;
        break;
      default: break;
    }
  }
  return std::nullopt;
}

// Whether `argument` is a number: a whole number, or a text that starts
// with a digit of any script ("1 000", "٢٫٥").
bool isNumber(const FormatArgument& argument) {
  const auto* text = std::get_if<std::string>(&argument);
  if (text == nullptr) return true;
  UChar32 first = 0;
  int32_t at = 0;
  U8_NEXT(text->data(), at, static_cast<int32_t>(text->size()), first);
  return first >= 0 && u_isdigit(first);
}

// Whether the template holds nothing but whole-number placeholders and
// signs between them ("%lld/%lld", "%lld / %lld", "%lld%%", "%lld%"): no
// word, no inserted text.
bool onlyNumbersAndSigns(std::string_view format) {
  bool placeholder = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(format[i]);
    if (c >= 0x80 || std::isalpha(c) != 0) return false;
    if (c != '%') continue;
    if (format.substr(i + 1, 1) == "%") {
      ++i;
    } else if (format.substr(i + 1, 3) == "lld") {
      placeholder = true;
      i += 3;
    } else if (!isPercentSign(format, i)) {
      return false;
    }
  }
  return placeholder;
}

// Fills placeholders by scanning the template once; inserted texts are
// appended and never scanned, so a "%" in them stays as it is.
//
// In a language written right to left every inserted value is isolated
// (U+2068 … U+2069): the value keeps its own direction and is placed as one
// piece, so "%@ из %@" with two amounts, or a Latin name inside Arabic, keeps
// its order. A number with a plus or minus sign just before it in the
// template is isolated together with its sign, left to right (U+2066 …
// U+2069), so the sign stays before the digits ("+5", not "5+"), in every
// template and translation alike. A number's percent sign goes inside its
// isolate, so "50%" reads as ICU writes a percentage there and not "%50".
// Left to right, a text whose first strong character is written right to
// left is isolated as well. A template of numbers and signs alone ("1/8")
// is one left-to-right piece:
// isolated one by one, its numbers would be laid out from the right ("8/1").
// Arabic-Indic digits keep a right-to-left weight even there, and the
// spaces of "٠ / ١" between two of them would turn the pair round ("١ / ٠"):
// a left-to-right mark after each such number holds the spaces and signs
// to the piece's direction.
std::string fill(std::string_view format, std::span<const FormatArgument> arguments, const std::string& localeId) {
  const bool rightToLeft = lookupCache().rightToLeft(localeId);
  const bool wholeLeftToRight = rightToLeft && onlyNumbersAndSigns(format);
  const bool isolate = rightToLeft && !wholeLeftToRight;
  std::string out;
  if (wholeLeftToRight) out += kLeftToRightIsolate;
  std::size_t sequential = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    const std::size_t percent = format.find('%', i);
    if (percent == std::string_view::npos) {
      appendLiteral(out, format.substr(i), isolate);
      break;
    }
    appendLiteral(out, format.substr(i, percent - i), isolate);
    std::size_t pos = percent + 1;
    if (format.substr(pos, 1) == "%") {
      out += '%';
      i = pos + 1;
      continue;
    }
    std::optional<std::size_t> index;
    if (const auto position = positionAt(format, pos)) {
      index = position->first;
      pos += position->second;
    }
    std::size_t length = 0;
    if (format.substr(pos, 1) == "@") {
      length = 1;
    } else if (format.substr(pos, 3) == "lld") {
      length = 3;
    }
    const std::size_t argumentIndex = index.value_or(sequential);
    if (length == 0 || argumentIndex >= arguments.size()) {
      // Not a placeholder, or nothing to put in it: keep the text.
      out.append(format.substr(percent, pos + length - percent));
      i = pos + length;
      if (length > 0 && !index) ++sequential;
      continue;
    }
    if (!index) ++sequential;
    const FormatArgument& argument = arguments[argumentIndex];
    if (isolate) {
      // A sign written just before a number belongs to it: outside the
      // isolate it would stand on the number's far side ("5−" for "−5").
      const std::string_view sign = isNumber(argument) ? signEnding(format.substr(0, percent)) : std::string_view();
      if (!sign.empty() && out.ends_with(sign)) {
        out.resize(out.size() - sign.size());
        out += kLeftToRightIsolate;
        out += sign;
      } else {
        out += kFirstStrongIsolate;
      }
    }
    // Left to right, a text whose first letter is written right to left (a
    // name in Arabic or Hebrew) is isolated too, so it reads as it does on
    // its own ("Yoga يوغا 10" and "يوغا Yoga 10" each in one order).
    const auto* inserted = std::get_if<std::string>(&argument);
    const bool isolateRightToLeftText =
        !rightToLeft && inserted != nullptr && firstStrongIsRightToLeft(*inserted).value_or(false);
    if (isolateRightToLeftText) out += kFirstStrongIsolate;
    if (const auto* text = inserted) {
      out += *text;
      // A sentence that ends on an inserted text already ending in a full
      // stop ("7–9 грудня 2026 р.", "Д. Т.") takes no second one; an
      // ellipsis in the template stays whole.
      if (text->ends_with('.') && format.substr(pos + length, 1) == "." &&
          format.substr(pos + length + 1, 1) != ".") {
        length += 1;
      }
    } else {
      const std::string number = numberText(std::get<std::int64_t>(argument), localeId);
      out += number;
      if (wholeLeftToRight && holdsArabicNumber(number)) out += kLeftToRightMark;
      if (isolate && format.substr(pos + length, 2) == "%%") {
        out += '%';
        length += 2;
      } else if (isolate && format.substr(pos + length, 1) == "%" && isPercentSign(format, pos + length)) {
        out += '%';
        length += 1;
      }
    }
    if (isolate || isolateRightToLeftText) out += kPopDirectionalIsolate;
    i = pos + length;
  }
  if (wholeLeftToRight) out += kPopDirectionalIsolate;
  return out;
}

}  // namespace

std::string displayedName(std::string_view name) {
  const bool interfaceRightToLeft = lookupCache().rightToLeft(appLocale());
  if (firstStrongIsRightToLeft(name).value_or(false) == interfaceRightToLeft) return std::string(name);
  std::string shown;
  shown.reserve(name.size() + kFirstStrongIsolate.size() + kPopDirectionalIsolate.size());
  shown.append(kFirstStrongIsolate).append(name).append(kPopDirectionalIsolate);
  return shown;
}

std::string localized(std::string_view source) { return localized(source, *currentLanguageBundle()); }

std::string localized(std::string_view source, const LanguageBundle& bundle) {
  return lookUp(source, bundle, std::nullopt);
}

std::string localizedInContext(std::string_view source, std::string_view context) {
  return localizedInContext(source, context, *currentLanguageBundle());
}

std::string localizedInContext(std::string_view source, std::string_view context, const LanguageBundle& bundle) {
  if (const auto* text = std::get_if<std::string>(bundle.table().find(contextKey(source, context)))) return *text;
  return lookUp(source, bundle, std::nullopt);
}

std::optional<std::string> pluralVariantForDecimal(std::string_view key, std::string_view decimal) {
  const auto bundle = currentLanguageBundle();
  const auto* forms = std::get_if<StringTable::PluralForms>(bundle->table().find(key));
  if (forms == nullptr) return std::nullopt;
  if (const auto it = forms->find(decimalPluralCategory(decimal, bundle->languageCode())); it != forms->end()) {
    return it->second;
  }
  if (const auto it = forms->find("other"); it != forms->end()) return it->second;
  return std::nullopt;
}

std::string contextKey(std::string_view source, std::string_view context) {
  std::string key(source);
  key += kContextSeparator;
  key += context;
  return key;
}

std::string_view sourceOfKey(std::string_view key) { return key.substr(0, key.find(kContextSeparator)); }

std::string localizedFormat(std::string_view sourceFormat, std::initializer_list<FormatArgument> arguments) {
  return localizedFormat(sourceFormat, arguments, *currentLanguageBundle(), appLocale());
}

std::string localizedFormat(std::string_view sourceFormat, std::initializer_list<FormatArgument> arguments,
                            const LanguageBundle& bundle, const std::string& localeIdentifier) {
  const std::span<const FormatArgument> args(arguments.begin(), arguments.size());
  return fill(lookUp(sourceFormat, bundle, firstWholeNumber(args)), args, localeIdentifier);
}

}  // namespace quelto
