/*
 * Table-driven checks of the phrases offered for a goal's progress. A savings title passes through
 * savingsObject, which strips a leading verb from the savingsVerbs list, and goalProgressPhrase
 * puts the remaining object into its texts when there is one. The goal kind, the fraction and
 * whether entries exist then choose the set of phrases. Vectors are compared whole, so the order
 * of the phrases is part of the contract as well as their wording.
 */
#include "domain/goal_progress_phrase.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/localization.h"

namespace quelto {
namespace {

using Phrases = std::vector<std::string>;

// Takes a format with %lld%%, where the doubled sign comes out as a single percent sign after the
// number.
std::string percent(const char* format, std::int64_t p) { return localizedFormat(format, {p}); }

// The title is trimmed first, then a verb must stand at its start with a plain space after it. A
// tab does not count as that space, so "купить\tвелосипед" has no object although its outer blanks
// are removed. Matching ignores case, but the object keeps the user's spelling: "КУПИТЬ Машину"
// gives "Машину".
TEST(GoalProgressPhraseTest, SavingsObjectOfATitle) {
  const struct {
    const char* name;
    const char* title;
    // Absent when no verb matches or nothing is left after it, so an empty object never reaches a
    // phrase.
    std::optional<std::string> object;
  } kCases[] = {
      {"longer verb first", "Накопить на отпуск", "отпуск"},
      {"upper case matches, object as typed", "КУПИТЬ Машину", "Машину"},
      {"surrounding blanks trimmed", "  \n купить\tвелосипед  \n", std::nullopt},
      {"space after the verb", " \nкупить   велосипед  ", "велосипед"},
      {"verb alone", "Купить", std::nullopt},
      {"verb and trailing spaces", "Купить   ", std::nullopt},
      {"no verb", "Отпуск", std::nullopt},
      {"verb without a space", "Купитьвелосипед", std::nullopt},
      {"verb later in the title", "Хочу купить дом", std::nullopt},
      {"накопить without на", "Накопить подушку", "подушку"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(savingsObject(c.title), c.object);
  }
}

// The stage follows the rounded percentage rather than the raw fraction: 0.995 already reads as
// reached, 0.285 is shown as 29, and 0.004 rounds to 0 and gets the opening texts. Without entries
// the fraction is ignored, so 0.5 still asks for a first entry.
TEST(GoalProgressPhraseTest, SavingsPhrases) {
  const struct {
    const char* name;
    const char* title;
    std::optional<double> fraction;
    bool hasEntries;
    Phrases expected;
  } kCases[] = {
      {"new goal", "Купить велосипед", std::nullopt, false, {"Первая запись — уже начало", "Копилка открыта"}},
      {"no entries yet", "Купить велосипед", 0.5, false, {"Первая запись — уже начало", "Копилка открыта"}},
      {"close, with object", "Накопить на отпуск", 0.9, true,
       {localizedFormat("%@ уже близко", {std::string("отпуск")}), "Осталось немного", percent("Собрано %lld%%", 90)}},
      {"close, without object", "Отпуск", 0.9, true,
       {"Цель уже близко", "Осталось немного", percent("Собрано %lld%%", 90)}},
      {"half, with object", "Купить велосипед", 0.5, true,
       {"Половина пути позади", localizedFormat("На %@ собрано %lld%%", {std::string("велосипед"), 50})}},
      {"started, without object", "Отпуск", 0.285, true,
       {percent("Уже собрано %lld%%", 29), "Копилка растёт", percent("Шаг за шагом: %lld%%", 29)}},
      {"reached by rounding", "Купить велосипед", 0.995, true,
       {"Сумма на велосипед собрана", "Готово: велосипед по карману", "Цель накопления выполнена"}},
      {"reached, without object", "Отпуск", 1.0, true, {"Сумма собрана", "Цель накопления выполнена"}},
      {"rounds to zero", "Отпуск", 0.004, true, {"Копилка открыта", "Каждая запись приближает к цели"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(goalProgressPhrase(c.title, GoalKind::savings, c.fraction, c.hasEntries), c.expected);
  }
}

// Having no entries matters for measured goals: 0.6 without a measurement still asks for the first
// one. Steps at 0.2 count as started without entries. A manual goal has no stages in between, so
// 0.99 reads the same as no fraction at all.
TEST(GoalProgressPhraseTest, OtherKinds) {
  const struct {
    const char* name;
    GoalKind kind;
    std::optional<double> fraction;
    bool hasEntries;
    Phrases expected;
  } kCases[] = {
      {"steps, none", GoalKind::steps, std::nullopt, true, {"Начнём с первого шага", "Шаг за шагом"}},
      {"steps, zero", GoalKind::steps, 0.0, false, {"Начнём с первого шага", "Шаг за шагом"}},
      {"steps, started", GoalKind::steps, 0.2, false, {"Первые шаги сделаны", "Шаг за шагом"}},
      {"steps, half", GoalKind::steps, 0.5, true, {"Половина пути позади", "Шаги складываются"}},
      {"steps, done", GoalKind::steps, 1.0, true, {"Все шаги пройдены", "Цель достигнута"}},
      {"manual, none", GoalKind::manual, std::nullopt, true, {"Шаг за шагом", "Иду к цели"}},
      {"manual, achieved", GoalKind::manual, 1.0, false, {"Цель достигнута", "Готово"}},
      {"manual, 99%", GoalKind::manual, 0.99, true, {"Шаг за шагом", "Иду к цели"}},
      {"measured, fraction but no entries", GoalKind::change, 0.6, false,
       {"Первый замер — точка отсчёта", "Начнём с первого замера"}},
      {"measured, started", GoalKind::target, 0.3, true,
       {percent("Пройдено %lld%%", 30), "Движение есть", "Замер за замером"}},
      {"measured, half", GoalKind::change, 0.75, true, {"Половина пути позади", percent("Пройдено %lld%%", 75)}},
      {"measured, done", GoalKind::target, 1.0, true, {"Результат достигнут", "Цель по показателю выполнена"}},
      {"measured, zero", GoalKind::change, 0.0, true, {"Каждый замер — это данные", "Наблюдаем за показателем"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(goalProgressPhrase("Цель", c.kind, c.fraction, c.hasEntries), c.expected);
  }
}

// A form with "на" has to come before its shorter verb. If "накопить" were tried first, "Накопить
// на отпуск" would yield "на отпуск" instead of "отпуск".
TEST(GoalProgressPhraseTest, VerbsInTheOrderTried) {
  const Phrases expected = {"купить", "накопить на", "накопить", "собрать на", "собрать", "приобрести", "оплатить"};
  EXPECT_EQ(savingsVerbs(), expected);
}

}  // namespace
}  // namespace quelto
