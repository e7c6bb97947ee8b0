/*
 * Checks the texts made from dates, weekdays, clock times, percentages and point differences
 * against literal strings in many languages. Except in the test of month phrases, a guard object
 * puts a language in force before the text functions are called, and its end closes that
 * environment. Comparisons are exact down to the kind of space, so both locale data and the
 * translation tables can change a result. The default time zone is shared by the whole process,
 * and the test that changes it sets it again at its end.
 */
#include "domain/date_texts.h"

#include <gtest/gtest.h>
#include <unicode/timezone.h>

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "support/language_test_environment.h"

namespace quelto {
namespace {

// The interface language chosen by the user, with a system locale.
struct LocaleCase {
  // May carry options after the region: "de_DE@hours=h12" asks for a 12-hour clock, which German
  // texts then follow.
  const char* current;
  const char* chosen;
};

// Keeps a LocaleCase in force for as long as the object lives. It has no destructor of its own, so
// whatever is put back at the end is left to environment_.
class ChosenLanguage {
 public:
  explicit ChosenLanguage(const LocaleCase& c) : environment_(c.current, {c.chosen}) {
    // Members are built before the constructor body runs, so the choice is made inside the scoped
    // environment and not ahead of it.
    setAppLanguage(c.chosen);
  }

 private:
  // Has to be a member: as a local of the constructor it would end before the test body starts.
  test::ScopedLanguageEnvironment environment_;
};

TEST(DateTextsTest, DayTextsInFourLanguages) {
  // A Friday. The ranges used below are the week around it, from Monday 3 to Sunday 9 March, and
  // the week before, which starts in February.
  const LocalDate day(2025, 3, 7);
  const struct {
    const char* name;
    LocaleCase locale;
    const char* monthTitle;
    const char* weekdayDayMonth;
    const char* day;
    const char* rangeInMonth;
    const char* rangeAcrossMonths;
  } kCases[] = {
      {"Russian", {"ru_RU", "ru"}, "Март 2025", "Пятница, 7 марта", "7 марта 2025", "3–9 марта 2025",
       "24 февраля – 2 марта 2025"},
      {"English", {"en_US", "en"}, "March 2025", "Friday, March 7", "March 7, 2025", "March 3\u2009–\u20099, 2025",
       "February 24\u2009–\u2009March 2, 2025"},
      {"German", {"de_DE", "de"}, "März 2025", "Freitag, 7. März", "7. März 2025", "3.–9. März 2025",
       "24. Februar\u2009–\u20092. März 2025"},
      {"Arabic", {"ar_SA", "ar"}, "مارس 2025", "الجمعة، 7 مارس", "7 مارس 2025", "3–9 مارس، 2025",
       "24 فبراير – 2 مارس، 2025"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ChosenLanguage language(c.locale);
    EXPECT_EQ(monthTitle(day), c.monthTitle);
    EXPECT_EQ(weekdayDayMonthText(day), c.weekdayDayMonth);
    EXPECT_EQ(dayText(day), c.day);
    EXPECT_EQ(dayRangeText(DayRange(LocalDate(2025, 3, 3), LocalDate(2025, 3, 9))), c.rangeInMonth);
    EXPECT_EQ(dayRangeText(DayRange(LocalDate(2025, 2, 24), LocalDate(2025, 3, 2))), c.rangeAcrossMonths);
  }
}

TEST(DateTextsTest, WeekdayDatesInASentenceFollowTheLocalePattern) {
  const LocalDate saturday(2026, 12, 5);
  const struct {
    const char* name;
    LocaleCase locale;
    // Within a sentence the weekday takes the case its language uses there: Russian has a small
    // letter, unlike the capital that weekdayDayMonthText gives, while German keeps its capital.
    const char* expected;
  } kCases[] = {
      {"Russian", {"ru_RU", "ru"}, "суббота, 5 декабря"},
      {"Finnish, no comma", {"fi_FI", "fi"}, "lauantai 5. joulukuuta"},
      {"French, no comma", {"fr_FR", "fr"}, "samedi 5 décembre"},
      {"Hungarian, weekday last", {"hu_HU", "hu"}, "december 5., szombat"},
      {"German", {"de_DE", "de"}, "Samstag, 5. Dezember"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ChosenLanguage language(c.locale);
    EXPECT_EQ(weekdayDayMonthInSentence(saturday), c.expected);
  }
}

// The comparison note ends its first sentence on a date range; where the
// range itself ends with a full stop, the sentence must not add another.
TEST(DateTextsTest, ASentenceEndingOnADateTakesOneFullStop) {
  const DayRange current(LocalDate(2026, 12, 7), LocalDate(2026, 12, 9));
  // This range ends the first sentence. Its text can close with a full stop of its own, such as
  // the Hungarian day "2." or the Ukrainian abbreviation for the year.
  const DayRange previous(LocalDate(2026, 11, 30), LocalDate(2026, 12, 2));
  const struct {
    const char* name;
    LocaleCase locale;
    const char* joint;  // where the first sentence meets the second
  } kCases[] = {
      {"Ukrainian", {"uk_UA", "uk"}, "р. Сьогоднішній"},
      {"Hungarian", {"hu_HU", "hu"}, "2. A mai nap"},
      {"Bulgarian", {"bg_BG", "bg"}, "г. Днешният"},
      {"Croatian", {"hr_HR", "hr"}, "2026. Današnji"},
      {"English", {"en_US", "en"}, "2026. Today"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ChosenLanguage language(c.locale);
    const std::string note = localizedFormat(
        "Сравниваются одинаковые завершённые отрезки: %@ и %@. Сегодняшний день не входит — его итог ещё "
        "предварительный.",
        {dayRangeText(current), dayRangeText(previous)});
    EXPECT_NE(note.find(c.joint), std::string::npos) << note;
    // The joint looks at one place only; this covers the rest of the note.
    EXPECT_EQ(note.find(".."), std::string::npos) << note;
  }
}

TEST(DateTextsTest, MonthNamesAndPeriodTitles) {
  const ChosenLanguage russian({"ru_RU", "ru"});
  EXPECT_EQ(monthName(3), "Март");
  EXPECT_EQ(shortMonthName(1), "Янв");
  // Month numbers outside 1 to 12 give an empty text here, whereas inMonthPhrase answers them with
  // December.
  EXPECT_EQ(monthName(0), "");
  EXPECT_EQ(shortMonthName(13), "");
  // Weeks start on Monday, so the one holding Wednesday 5 March runs from 3 to 9 March.
  const PeriodCalendar monday(1);
  const LocalDate day(2025, 3, 5);
  EXPECT_EQ(periodTitle(Period::containing(PeriodKind::day, day, monday)), "5 марта 2025");
  EXPECT_EQ(periodTitle(Period::containing(PeriodKind::week, day, monday)), "Неделя 3–9 марта 2025");
  EXPECT_EQ(periodTitle(Period::containing(PeriodKind::month, day, monday)), "Март 2025");
}

TEST(DateTextsTest, DayIsNotShiftedByTheUsersTimeZone) {
  const ChosenLanguage russian({"ru_RU", "ru"});
  // These zones are 14 hours ahead of UTC and 11 behind. Noon UTC is already the next day in the
  // first, and midnight UTC is still the day before in the second, so a day formatted in the
  // user's zone would show the wrong date in one of them.
  for (const char* zone : {"Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
    SCOPED_TRACE(zone);
    // ICU takes ownership of the zone passed in, so it must not be deleted here.
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(zone));
    EXPECT_EQ(dayText(LocalDate(2025, 12, 31)), "31 декабря 2025");
    EXPECT_EQ(cachedDateText(LocalDate(2025, 1, 1), "dMMMM"), "1 января");
  }
  // The default zone outlives the test, and without this later tests would run in the last zone of
  // the loop. The line is reached even after a failed check, as EXPECT does not leave the test.
  icu::TimeZone::adoptDefault(icu::TimeZone::detectHostTimeZone());
}

TEST(DateTextsTest, DateTimeTextUsesTheGivenZone) {
  // 2025-03-07 06:05 UTC.
  const Instant instant = noonDate(LocalDate(2025, 3, 7)) + (-6 * 3600 + 5 * 60);
  const struct {
    const char* name;
    LocaleCase locale;
    // The zone decides the date as well as the time: 06:05 UTC is 09:05 in Moscow, three hours
    // ahead, but 22:05 on 6 March in Los Angeles, eight hours behind.
    const char* zone;
    const char* expected;
  } kCases[] = {
      {"Russian in Moscow", {"ru_RU", "ru"}, "Europe/Moscow", "7 марта 2025, 09:05"},
      {"Russian the day before", {"ru_RU", "ru"}, "America/New_York", "7 марта 2025, 01:05"},
      {"Russian across midnight", {"ru_RU", "ru"}, "America/Los_Angeles", "6 марта 2025, 22:05"},
      {"English", {"en_US", "en"}, "Europe/Moscow", "March 7, 2025 at 9:05\u202FAM"},
      {"German", {"de_DE", "de"}, "Europe/Berlin", "7. März 2025 um 07:05"},
      {"Azerbaijani, joined in its own way", {"az_AZ", "az"}, "Asia/Baku", "7 mart 2025 10:05"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ChosenLanguage language(c.locale);
    EXPECT_EQ(dateTimeText(instant, c.zone), c.expected);
  }
}

// No language joins a date and its time with the English "at" that ICU's
// root data holds, which some languages' data leave in place.
TEST(DateTextsTest, DateTimeTextsJoinInEveryLanguagesOwnWords) {
  const Instant instant = noonDate(LocalDate(2026, 12, 17));
  for (const std::string_view code : supportedLanguageCodes()) {
    // English is left out because " at " is its own wording.
    if (code == "en") continue;
    SCOPED_TRACE(code);
    // LocaleCase holds bare pointers, and a string_view need not end in a null character. This
    // copy supplies one and has to stay alive while the guard is built from it.
    const std::string chosen(code);
    const ChosenLanguage language({"en_US", chosen.c_str()});
    EXPECT_EQ(dateTimeText(instant, "UTC").find(" at "), std::string::npos) << dateTimeText(instant, "UTC");
  }
}

TEST(DateTextsTest, WeekdayLabels) {
  const struct {
    const char* name;
    LocaleCase locale;
    const char* labels[8];  // weekday numbers 0 to 7
  } kCases[] = {
      {"Russian", {"ru_RU", "ru"}, {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"}},
      {"English", {"en_US", "en"}, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}},
      {"German", {"de_DE", "de"}, {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}},
      {"Arabic very short", {"ar_SA", "ar"}, {"ح", "ن", "ث", "ر", "خ", "ج", "س", "ح"}},
      {"Hebrew very short", {"he_IL", "he"}, {"א׳", "ב׳", "ג׳", "ד׳", "ה׳", "ו׳", "ש׳", "א׳"}},
      {"Portuguese of Portugal shortened", {"pt_PT", "pt-PT"}, {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ChosenLanguage language(c.locale);
    for (int w = 0; w <= 7; ++w) EXPECT_EQ(weekdayLabel(w), c.labels[w]) << w;
    // Numbers below the week wrap round: the day before Sunday is Saturday, label 6. Sunday itself
    // answers to both 0 and 7.
    EXPECT_EQ(weekdayLabel(-1), c.labels[6]);
  }
}

TEST(DateTextsTest, TimeOfDay) {
  const struct {
    const char* name;
    LocaleCase locale;
    // Minutes from midnight, wrapped into a day of 1440: 1500 becomes 60, or 1:00, and -60 becomes
    // 1380, or 23:00.
    std::int64_t minutes;
    const char* expected;
  } kCases[] = {
      {"Russian without a leading zero", {"ru_RU", "ru"}, 425, "7:05"},
      {"Russian evening", {"ru_RU", "ru"}, 1200, "20:00"},
      {"past a day", {"ru_RU", "ru"}, 1500, "1:00"},
      {"negative", {"ru_RU", "ru"}, -60, "23:00"},
      {"English 12-hour", {"en_US", "en"}, 1500, "1:00\u202FAM"},
      {"German 24-hour", {"de_DE", "de"}, -60, "23:00"},
      {"system 12-hour clock for German", {"de_DE@hours=h12", "de"}, 1200, "8:00\u202FPM"},
      {"Arabic with Latin digits", {"ar_SA", "ar"}, 425, "7:05 ص"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ChosenLanguage language(c.locale);
    EXPECT_EQ(timeOfDayText(c.minutes), c.expected);
  }
}

TEST(DateTextsTest, PercentRoundsToSixPlacesThenAwayFromZero) {
  const ChosenLanguage russian({"ru_RU", "ru"});
  const struct {
    const char* name;
    std::optional<double> fraction;
    const char* expected;
  } kCases[] = {
      {"none", std::nullopt, "—"},
      {"half rounds up", 0.125, "13%"},
      {"just below one", 0.9999999996, "100%"},
      {"below a half after six places", 0.004999994, "0%"},
      {"a half after six places", 0.004999999999, "1%"},
      {"negative half", -0.125, "-13%"},
      {"zero", 0.0, "0%"},
      {"beyond the integer range", 1e300, "9223372036854775807%"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(percentText(c.fraction), c.expected);
  }
}

TEST(DateTextsTest, NumberTexts) {
  const ChosenLanguage russian({"ru_RU", "ru"});
  EXPECT_EQ(doneOfPlannedText(0, 0, 0, 0), "Нет запланированных действий");
  // The first count is what was done, and all four together make the plan: 3 of 3 + 1. When the
  // sum is zero there is no share to compute, and a text of its own is shown.
  EXPECT_EQ(doneOfPlannedText(3, 1, 0, 0), "Выполнено 3 из 4 — 75%");
  EXPECT_EQ(doneOfPlannedText(1, 0, 1, 1), "Выполнено 1 из 3 — 33%");
  EXPECT_EQ(signedIntText(-5), "\u22125");
  EXPECT_EQ(signedIntText(0), "0");
  EXPECT_EQ(signedIntText(3), "+3");
  // The smallest integer has no positive counterpart in 64 bits, so its magnitude is shown as the
  // largest one, one less than the true figure.
  EXPECT_EQ(signedIntText(INT64_MIN), "\u22129223372036854775807");
  EXPECT_EQ(signedPointsText(4), "+4\u00A0п. п.");
  EXPECT_EQ(signedPointsText(-4), "\u22124\u00A0п. п.");
  EXPECT_EQ(signedPointsText(0), "0\u00A0п. п.");
  // The word carries the direction, so the number stands without a sign for a rise and a fall
  // alike.
  EXPECT_EQ(pointsDeltaText(2), "Рост: 2\u00A0п. п.");
  EXPECT_EQ(pointsDeltaText(-2), "Снижение: 2\u00A0п. п.");
  EXPECT_EQ(pointsDeltaText(0), "Без изменений");
}

TEST(DateTextsTest, PercentagePointKeysAreThePlainTexts) {
  // Without a table the keys themselves show; the no-break space comes from the Russian table.
  const test::ScopedLprojFolder noTables(std::map<std::string, std::string>{{"ru.lproj/Localizable.json", "{}"}});
  // Declared after the folder, so the empty Russian table is in place when the environment starts
  // and, as locals end in reverse order, also when it ends.
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  EXPECT_EQ(signedPointsText(4), "+4 п. п.");
  EXPECT_EQ(signedPointsText(-4), "\u22124 п. п.");
  EXPECT_EQ(signedPointsText(0), "0 п. п.");
  EXPECT_EQ(pointsDeltaText(2), "Рост: 2 п. п.");
  EXPECT_EQ(pointsDeltaText(-2), "Снижение: 2 п. п.");
}

TEST(DateTextsTest, InMonthPhrase) {
  EXPECT_EQ(inMonthPhrase(1), "В январе");
  EXPECT_EQ(inMonthPhrase(11), "В ноябре");
  EXPECT_EQ(inMonthPhrase(12), "В декабре");
  EXPECT_EQ(inMonthPhrase(0), "В декабре");
  EXPECT_EQ(inMonthPhrase(13), "В декабре");
}

TEST(DateTextsTest, InterfaceLocaleIdentifier) {
  {
    // The language comes from the choice and the region from the system locale. The inner block
    // ends this environment before the next one is set up.
    const ChosenLanguage german({"en_AT", "de"});
    EXPECT_EQ(interfaceLocaleIdentifier(), "de_AT");
  }
  // Without a region the underscore stays, with nothing after it.
  const test::ScopedLanguageEnvironment noRegion("fr", {"fr"});
  EXPECT_EQ(interfaceLocaleIdentifier(), "fr_");
}

}  // namespace
}  // namespace quelto
