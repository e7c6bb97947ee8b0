#include "domain/unit_forms.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "domain/goal_progress_summary.h"
#include "domain/habit_quantity.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "domain/number_pieces.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

using enum AmountPlace;

// A unit the program offers is stored as the interface language wrote it
// ("books" for "книг"); an amount of it takes the language's form for its
// number, and for its place where the language changes the word there. The
// shipped tables are used: they are what a reader sees.
TEST(UnitFormsTest, AProgramUnitAgreesWithItsNumberAndPlace) {
  const struct {
    const char* name;
    const char* locale;
    const char* language;
    std::int64_t value;  // thousandths
    const char* unit;    // the source of a program unit, or a unit a person typed
    AmountPlace place;
    bool showPlus;
    const char* expected;
  } kCases[] = {
      {"English one", "en_GB", "en", 1000, "книг", alone, false, "1\u00A0book"},
      {"English one with its sign", "en_GB", "en", 1000, "книг", alone, true, "+1\u00A0book"},
      {"English many", "en_GB", "en", 12000, "книг", alone, false, "12\u00A0books"},
      {"English one and a half", "en_GB", "en", 1500, "книг", alone, false, "1.5\u00A0books"},
      {"English zero", "en_GB", "en", 0, "стаканов", alone, false, "0\u00A0glasses"},
      {"English, a place without its own form", "en_GB", "en", 1000, "стаканов", total, false, "1\u00A0glass"},
      {"a unit a person typed stays as typed", "en_GB", "en", 1000, "bananas", alone, false, "1\u00A0bananas"},
      {"French one and a half is one", "fr_FR", "fr", 1500, "книг", alone, false, "1,5\u00A0livre"},
      {"German alone", "de_DE", "de", 8000, "стаканов", alone, false, "8\u00A0Gläser"},
      {"German total takes the dative", "de_DE", "de", 12000, "книг", total, false, "12\u00A0Büchern"},
      {"German total of one", "de_DE", "de", 1000, "книг", total, false, "1\u00A0Buch"},
      {"German bound keeps the form alone", "de_DE", "de", 3000, "стаканов", bound, false, "3\u00A0Gläser"},
      {"Russian one", "ru_RU", "ru", 1000, "стаканов", alone, false, "1\u00A0стакан"},
      {"Russian few", "ru_RU", "ru", 2000, "стаканов", alone, false, "2\u00A0стакана"},
      {"Russian many", "ru_RU", "ru", 5000, "стаканов", alone, false, "5\u00A0стаканов"},
      {"Russian twenty-one", "ru_RU", "ru", 21000, "стаканов", alone, false, "21\u00A0стакан"},
      {"Russian fraction", "ru_RU", "ru", 1500, "стаканов", alone, false, "1,5\u00A0стакана"},
      {"Russian total of one", "ru_RU", "ru", 1000, "стаканов", total, false, "1\u00A0стакана"},
      {"Russian bound of two", "ru_RU", "ru", 2000, "стаканов", bound, false, "2\u00A0стаканов"},
      {"Russian end of a range", "ru_RU", "ru", 3000, "книг", rangeEnd, false, "3\u00A0книг"},
      {"an abbreviation", "ru_RU", "ru", 2500, "км", alone, false, "2,5\u00A0км"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const test::ScopedLanguageEnvironment environment(c.locale, {c.language});
    // Stored as the program stores it: in the language of the time.
    const std::string unit = localized(c.unit);
    EXPECT_EQ(unitValueText(c.value, unit, c.showPlus, c.place), c.expected);
  }
}

// The amounts of whole sentences: "X of Y" takes the total's form, a daily
// norm the form alone, a limit the bound's.
TEST(UnitFormsTest, SentencesReadWithTheUnitsForms) {
  const struct {
    const char* name;
    const char* locale;
    const char* language;
    std::string (*text)();
    const char* expected;
  } kCases[] = {
      {"a habit's progress in German", "de_DE", "de",
       [] { return HabitQuantity{HabitMeasure::atLeast, 8000, localized("стаканов"), 0, false}.progressText(10000); },
       "10 von 8\u00A0Gläsern"},
      {"a goal's headline in German", "de_DE", "de",
       [] {
         GoalSpec spec;
         spec.kind = GoalKind::target;
         spec.unit = localized("книг");
         spec.goalMilli = 12000;
         return GoalProgressSummary::make(spec, {{Uuid::generate(), {2025, 3, 1}, 8000, Instant(0)}}).headline;
       },
       "8\u00A0Bücher von 12\u00A0Büchern"},
      {"a daily norm in Russian", "ru_RU", "ru",
       [] { return HabitQuantity{HabitMeasure::atLeast, 2000, "стаканов", 0, false}.targetText(); },
       "2\u00A0стакана в день"},
      {"a daily limit in Russian", "ru_RU", "ru",
       [] { return HabitQuantity{HabitMeasure::atMost, 2000, "стаканов", 0, false}.targetText(); },
       "не больше 2\u00A0стаканов в день"},
      {"a habit's progress in English", "en_GB", "en",
       [] { return HabitQuantity{HabitMeasure::atLeast, 1000, localized("страниц"), 0, false}.progressText(0); },
       "0 of 1\u00A0page"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const test::ScopedLanguageEnvironment environment(c.locale, {c.language});
    EXPECT_EQ(c.text(), c.expected);
  }
}

}  // namespace
}  // namespace quelto
