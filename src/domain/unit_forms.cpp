/*
 * Turns an amount and a unit into display text. amountWithUnit asks programUnitSource whether the
 * unit is the current interface language's text for one of the program's own units. If it is,
 * unitAmountKey builds the table key, the plural variant is chosen by the decimal text, and
 * withNumber puts the shown number in. A unit that is not found, or has no variant, is joined to
 * the number unchanged.
 */
#include "domain/unit_forms.h"

#include <variant>

#include "domain/interface_language.h"
#include "domain/language_bundle.h"
#include "domain/localization.h"
#include "domain/string_table.h"
#include "domain/text_context.h"

namespace quelto {

namespace {

// Each is also looked up on its own where the program stores it in a record.
constexpr std::string_view kProgramUnits[] = {
    "книг",  "стаканов", "страниц", "шагов", "раз", "заказов", "баллов", "отжиманий", "приседаний",
    "слов",  "чашек",    "пролётов", "порций",
    "мл",    "км",       "кг",      "ккал",  "г",   "ч",       "мин",    "м",         "мг",
};


constexpr std::string_view kNoBreakSpace = "\u00A0";

// Writes `number` in place of the variant's whole-number placeholder ("%lld"
// or "%1$lld"), with a plain space beside it made a no-break one.
std::string withNumber(std::string variant, std::string_view number) {
  std::size_t at = variant.find("%lld");
  std::size_t length = 4;
  if (at == std::string::npos) {
    at = variant.find("%1$lld");
    length = 6;
  }
  // A variant without a placeholder is shown as it stands, without the number.
  if (at == std::string::npos) return variant;
  // Done before the placeholder is replaced, while `at + length` still points just behind it.
  if (at + length < variant.size() && variant[at + length] == ' ') variant.replace(at + length, 1, kNoBreakSpace);
  variant.replace(at, length, number);
  // Comes last: the no-break space takes two bytes in UTF-8, so putting it in sooner would shift
  // `at`.
  if (at > 0 && variant[at - 1] == ' ') variant.replace(at - 1, 1, kNoBreakSpace);
  return variant;
}

}  // namespace

std::span<const std::string_view> programUnitSources() { return kProgramUnits; }

std::string unitAmountKey(std::string_view unitSource, AmountPlace place) {
  std::string key = "%lld ";
  key += unitSource;
  switch (place) {
    case AmountPlace::alone: return key;
    case AmountPlace::total: return contextKey(key, "the total in “X of Y”");
    case AmountPlace::bound: return contextKey(key, "after “at least” or “at most”");
    case AmountPlace::rangeEnd: return contextKey(key, "the end of “from X to Y”");
  }
  return key;
}

std::optional<std::string_view> programUnitSource(std::string_view unit) {
  if (unit.empty()) return std::nullopt;
  // Compared in place: amounts are shown in every row of every list.
  const auto bundle = currentLanguageBundle();
  for (const std::string_view source : kProgramUnits) {
    const auto* text = std::get_if<std::string>(bundle->table().find(source));
    // Without a plain string entry the source text itself is compared. The result views a literal
    // in kProgramUnits, so it outlives `bundle`.
    if (text != nullptr ? *text == unit : source == unit) return source;
  }
  return std::nullopt;
}

std::string amountWithUnit(std::string_view number, std::string_view decimal, std::string_view unit,
                           AmountPlace place) {
  std::string text(number);
  if (unit.empty()) return text;
  if (const auto source = programUnitSource(unit)) {
    std::optional<std::string> variant;
    if (place != AmountPlace::alone) variant = pluralVariantForDecimal(unitAmountKey(*source, place), decimal);
    // Also reached when the table has no form for the place.
    if (!variant) variant = pluralVariantForDecimal(unitAmountKey(*source, AmountPlace::alone), decimal);
    if (variant) return withNumber(std::move(*variant), number);
  }
  text += kNoBreakSpace;
  text += unit;
  return text;
}

}  // namespace quelto
