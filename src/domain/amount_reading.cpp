#include "domain/amount_reading.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <unicode/decimfmt.h>
#include <unicode/locid.h>

#include "domain/decimal.h"
#include "domain/decimal_symbol.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "domain/white_space.h"

namespace quelto {

namespace {

constexpr std::int64_t kMaxDigits = 18;

// The marks that may stand between the digits of a typed number. The Arabic
// ones mean the same in every language: "٫" is a decimal mark, "٬" groups.
enum class Mark { none, comma, stop, blank, apostrophe, arabicDecimal, arabicGrouping };

struct MarkAt {
  Mark kind = Mark::none;
  std::size_t size = 0;
};

// The mark `text` starts with: the two decimal points, the blanks a person
// may type or paste where thousands are grouped with a space, and the two
// apostrophes.
MarkAt markAt(std::string_view text) {
  static constexpr struct {
    std::string_view text;
    Mark kind;
  } kMarks[] = {
      {",", Mark::comma},      {".", Mark::stop},       {" ", Mark::blank},      {"\u00A0", Mark::blank},
      {"\u202F", Mark::blank}, {"\u2009", Mark::blank}, {"'", Mark::apostrophe}, {"\u2019", Mark::apostrophe},
      {"\u066B", Mark::arabicDecimal}, {"\u066C", Mark::arabicGrouping},
  };
  for (const auto& mark : kMarks) {
    if (text.starts_with(mark.text)) return {mark.kind, mark.text.size()};
  }
  return {};
}

// What "," or "." means in a language is told by the kind of its own mark,
// read in the plain form typed text takes. A language that writes the
// Arabic marks (Arabic in its own digits) reads "," and "." as Arabic
// written in Latin digits does: "." the decimal mark, "," grouping.
Mark kindOf(const std::string& symbol) {
  const std::string plain = plainNumberText(symbol);
  const MarkAt mark = markAt(plain);
  if (mark.size != plain.size()) return Mark::none;
  if (mark.kind == Mark::arabicDecimal) return Mark::stop;
  if (mark.kind == Mark::arabicGrouping) return Mark::comma;
  return mark.kind;
}

// What the interface language writes between the digits of a number.
struct NumberMarks {
  Mark decimal = Mark::stop;
  Mark grouping = Mark::comma;
  std::size_t secondary = 3;  // the size of the groups before the last (2 for lakhs)
};

NumberMarks numberMarksOf(const std::string& localeId) {
  NumberMarks marks;
  if (const std::string decimal = localeDecimalSeparator(localeId); !decimal.empty()) marks.decimal = kindOf(decimal);
  if (const std::string grouping = localeGroupingSeparator(localeId); !grouping.empty()) {
    marks.grouping = kindOf(grouping);
  }
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::NumberFormat> format(
      icu::NumberFormat::createInstance(icu::Locale(localeId.c_str()), status));
  const auto* decimalFormat = dynamic_cast<const icu::DecimalFormat*>(format.get());
  if (U_SUCCESS(status) && decimalFormat != nullptr) {
    const std::int32_t secondary = decimalFormat->getSecondaryGroupingSize();
    if (secondary > 0 && secondary < 3) marks.secondary = static_cast<std::size_t>(secondary);
  }
  return marks;
}

// Building a number format costs far more than reading a number, and a field
// reads its text on every key.
NumberMarks numberMarks() {
  static std::mutex mutex;
  static std::map<std::string, NumberMarks> cache;
  const std::string localeId = appLocale();
  const std::lock_guard lock(mutex);
  auto found = cache.find(localeId);
  if (found == cache.end()) found = cache.emplace(localeId, numberMarksOf(localeId)).first;
  return found->second;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

AmountReading notANumber() { return {}; }
AmountReading tooLarge() { return {AmountReading::Fault::tooLarge, 0}; }

}  // namespace

AmountReading readTypedAmount(std::string_view input, std::int64_t digits) {
  if (digits > kMaxDigits) return notANumber();
  const auto decimals = static_cast<std::size_t>(std::max<std::int64_t>(digits, 0));
  const std::string plain = trimmedWhiteSpace(plainNumberText(input));
  std::string_view text = plain;
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Runs of digits with one mark between each two of them (a run may be
  // empty: ",5", "12.", "1,,5").
  std::vector<std::string_view> runs;
  std::vector<Mark> marks;
  for (;;) {
    std::size_t length = 0;
    while (length < text.size() && isDigit(text[length])) ++length;
    runs.push_back(text.substr(0, length));
    text.remove_prefix(length);
    if (text.empty()) break;
    const MarkAt mark = markAt(text);
    if (mark.kind == Mark::none) return notANumber();
    marks.push_back(mark.kind);
    text.remove_prefix(mark.size);
  }

  const NumberMarks language = numberMarks();
  // Blanks, apostrophes and "٬" group thousands wherever they stand between
  // digits; "," and "." only where the language groups with them, as
  // elsewhere they are its decimal mark or another language's.
  const auto groups = [&](Mark mark) {
    return mark == Mark::blank || mark == Mark::apostrophe || mark == Mark::arabicGrouping ||
           (mark == language.grouping && mark != language.decimal);
  };
  const auto mayBePoint = [](Mark mark) {
    return mark == Mark::comma || mark == Mark::stop || mark == Mark::arabicDecimal;
  };
  // The first group of a grouped number: "0" or "012" never is one, so
  // "0,500" is a half wherever "," groups thousands.
  const auto opensGroups = [](std::string_view run) { return !run.empty() && run.size() <= 3 && run.front() != '0'; };

  std::size_t wholeRuns = runs.size();
  bool point = false;
  if (!marks.empty() && mayBePoint(marks.back()) &&
      !(groups(marks.back()) && runs.back().size() == 3 && opensGroups(runs.front()))) {
    point = true;
    --wholeRuns;
  }
  const std::string_view fraction = point ? runs.back() : std::string_view();
  if (wholeRuns > 1) {
    const Mark grouping = marks.front();
    if (!groups(grouping) || (point && marks.back() == grouping)) return notANumber();
    for (std::size_t i = 1; i + 1 < wholeRuns; ++i) {
      if (marks[i] != grouping) return notANumber();
    }
    if (!opensGroups(runs.front())) return notANumber();
    const auto sized = [&](std::size_t middle) {
      if (runs[wholeRuns - 1].size() != 3 || runs.front().size() > std::max<std::size_t>(middle, 1)) return false;
      for (std::size_t i = 1; i + 1 < wholeRuns; ++i) {
        if (runs[i].size() != middle) return false;
      }
      return true;
    };
    if (!sized(3) && !(language.secondary != 3 && sized(language.secondary))) return notANumber();
  } else if (runs.front().empty() && fraction.empty()) {
    return notANumber();
  }
  if (fraction.size() > decimals) return notANumber();

  // Checked against the bound digit by digit, so that no length of digits
  // overflows.
  constexpr auto kMaxWhole = static_cast<UInt128>(kMaxTypedUnits);
  UInt128 value = 0;
  for (std::size_t i = 0; i < wholeRuns; ++i) {
    for (const char c : runs[i]) {
      value = value * 10 + static_cast<unsigned>(c - '0');
      if (value > kMaxWhole) return tooLarge();
    }
  }
  UInt128 scale = 1;
  for (std::size_t i = 0; i < decimals; ++i) {
    scale *= 10;
    value = value * 10 + (i < fraction.size() ? static_cast<unsigned>(fraction[i] - '0') : 0U);
  }
  if (value > kMaxWhole * scale || value > static_cast<UInt128>(std::numeric_limits<std::int64_t>::max())) {
    return tooLarge();
  }
  const auto magnitude = static_cast<std::int64_t>(value);
  return {AmountReading::Fault::none, negative ? -magnitude : magnitude};
}

std::string amountTooLargeText() {
  return localizedFormat("Слишком большое число: не больше %@.", {milliValueText(kMaxTypedUnits * 1000, "")});
}

}  // namespace quelto
