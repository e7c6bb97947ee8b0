/*
 * Checks the weekly review of a goal: which week is reviewed, how its result and the linked
 * actions are worded, and where the typed next step is stored. Most tests pack a date, a calendar
 * and measurements or trackers into WeeklyReviewInputs, build a WeeklyReviewModel from them and
 * compare its text word for word. The last test follows one model through changes of week and
 * goal, each of which must store the typed text before other text takes its place. Since the
 * sentences are compared literally, the language is fixed for the whole fixture.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/goal.h"
#include "store/goal_step.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/goals/review/weekly_review_model.h"

namespace quelto {
namespace {

class WeeklyReviewTest : public test::StoreTest {
 protected:
  std::shared_ptr<Goal> saveGoal(const std::string& kind) {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
    goal->setKindRaw(kind);
    goal->setUnit("кг");
    goal->setStatusRaw("inProgress");
    context->insert(goal);
    context->save();
    return goal;
  }
  // The day key decides the done flag as well: a step with a key is done, and one with nullopt is
  // open, so the two can't disagree.
  void saveStep(Goal& goal, bool required, std::optional<std::int64_t> doneKey, std::int64_t order) {
    auto step = std::make_shared<GoalStep>(Uuid::generate(), "Шаг", doneKey.has_value(), order);
    step->setIsRequired(required);
    step->setDoneDayKey(doneKey);
    context->insert(step);
    goal.addStep(step);
    context->save();
  }
  // The date comes from the test, not from the clock. Weekdays count from Monday as 1 to Sunday as
  // 7, and Monday is the default first day.
  static WeeklyReviewInputs inputsOn(std::int64_t today, std::int64_t firstWeekday = 1) {
    WeeklyReviewInputs inputs;
    inputs.today = day(today);
    inputs.calendar = PeriodCalendar(firstWeekday);
    return inputs;
  }
  // Amounts are whole thousandths of the unit, so 79500 is shown as 79,5 кг.
  static GoalLogItem item(std::int64_t key, std::int64_t value) { return {Uuid::generate(), day(key), value, {}}; }
  static TrackerEntry entry(std::int64_t key, std::int64_t value) {
    return {Uuid::generate(), day(key), value, {}};
  }

  // As a member it is in force before a test body starts and lasts until the test ends. Tests that
  // need another language put a narrower one on top of it.
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
};

TEST_F(WeeklyReviewTest, ReviewedWeekFollowsTheFirstWeekday) {
  const struct {
    const char* name;
    std::int64_t today;
    std::int64_t firstWeekday;
    std::int64_t start, end;
  } kCases[] = {
      {"Monday first", 20250611, 1, 20250609, 20250615},
      {"Sunday first", 20250611, 7, 20250608, 20250614},
      {"Saturday first", 20250611, 6, 20250607, 20250613},
      {"on the Sunday, Monday first", 20250615, 1, 20250609, 20250615},
  };
  auto goal = saveGoal("steps");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WeeklyReviewModel review(goal, inputsOn(c.today, c.firstWeekday));
    EXPECT_EQ(review.reviewedWeek(), DayRange(day(c.start), day(c.end)));
    // A fresh review shows the current week, so there is nothing later to move to.
    EXPECT_FALSE(review.canShowNextWeek());
    EXPECT_TRUE(review.weekTitle().starts_with("Эта неделя · "));
  }
}

// The result line and the mascot's fact read the same measurements: a week
// that holds one is never told it has no records.
TEST_F(WeeklyReviewTest, MeasuredWeekIsComparedWithTheWeekBefore) {
  auto goal = saveGoal("change");
  const std::string nothing = "На этой неделе записей пока нет — одна запись уже начало.";
  const struct {
    const char* name;
    std::vector<GoalLogItem> items;
    std::string expected;
    std::string fact;
  } kCases[] = {
      {"reference from the earlier week",
       {item(20250608, 80000), item(20250611, 79500), item(20250613, 79200)},
       "За неделю −0,8\u00a0кг. Последний замер 79,2\u00a0кг.", "За неделю −0,8\u00a0кг."},
      {"two first measurements", {item(20250611, 79500), item(20250613, 79200)},
       "За неделю −0,3\u00a0кг. Последний замер 79,2\u00a0кг.", "За неделю −0,3\u00a0кг."},
      {"one first measurement", {item(20250611, 79500)}, "Недостаточно замеров для сравнения: нужен ещё один замер.",
       "Записан первый замер: 79,5\u00a0кг."},
      {"only earlier weeks", {item(20250601, 79500)}, "На этой неделе замеров нет — сравнивать не с чем.", nothing},
      {"none at all", {}, "Нет данных: замеров ещё нет.", nothing},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WeeklyReviewInputs inputs = inputsOn(20250613);
    inputs.logItems = c.items;
    const WeeklyReviewModel review(goal, inputs);
    EXPECT_EQ(review.weekResult(), c.expected);
    EXPECT_EQ(review.weekFactText(), c.fact);
  }
}

TEST_F(WeeklyReviewTest, StepsWeekCountsRequiredStepsAsTheyStood) {
  // Seen from 13 June, the steps done on the 10th and 12th fall in this week and the one from the
  // 3rd in the week before. The optional step of the 11th is left out of both the weekly count and
  // the total.
  auto goal = saveGoal("steps");
  saveStep(*goal, true, 20250610, 0);
  saveStep(*goal, true, 20250612, 1);
  saveStep(*goal, true, 20250603, 2);
  saveStep(*goal, false, 20250611, 3);
  WeeklyReviewModel review(goal, inputsOn(20250613));
  EXPECT_EQ(review.weekResult(), "Этапов пройдено за неделю: 2. Всего 3 из 3.");
  // Going back also changes the running total: by the end of 2–8 June only one of the three
  // required steps was done, although all three are done now.
  review.showPreviousWeek(*context, services);
  EXPECT_EQ(review.weekResult(), "Этапов пройдено за неделю: 1. На конец недели 1 из 3.");
  EXPECT_TRUE(review.canShowNextWeek());
  EXPECT_FALSE(review.weekTitle().starts_with("Эта неделя"));
}

// A manual goal's status stands inside a sentence as each language writes
// it there: lower case, but a German noun keeps its capital.
TEST_F(WeeklyReviewTest, AManualGoalsStatusReadsAsItStandsInTheSentence) {
  const struct {
    const char* name;
    const char* locale;
    const char* language;
    const char* status;
    const char* expected;
  } kCases[] = {
      {"Russian", "ru_RU", "ru", "inProgress", "Результат подтверждается вручную. Статус: в процессе."},
      {"German noun", "de_DE", "de", "inProgress", "Das Ergebnis wird manuell bestätigt. Status: in Arbeit."},
      {"German participle", "de_DE", "de", "notStarted",
       "Das Ergebnis wird manuell bestätigt. Status: nicht begonnen."},
      {"English", "en_GB", "en", "paused", "The result is confirmed manually. Status: paused."},
      {"Turkish", "tr_TR", "tr", "inProgress", "Sonuç elle onaylanır. Durum: devam ediyor."},
  };
  auto goal = saveGoal("manual");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Replaces the fixture's Russian for one case only. It has to be alive while the sentence is
    // built and ends with the iteration, before the next case sets its own.
    const test::ScopedLanguageEnvironment language(c.locale, {c.language});
    goal->setStatusRaw(c.status);
    EXPECT_EQ(WeeklyReviewModel(goal, inputsOn(20250613)).weekResult(), c.expected);
  }
}

TEST_F(WeeklyReviewTest, ActionsAreJudgedByTheirPeriods) {
  auto goal = saveGoal("steps");
  // The two trackers differ in how their period relates to the week: a daily one has several
  // periods within it, while a monthly one is longer than the week and is judged as a whole month.
  TrackerSpec daily;
  daily.style = TrackerStyle::check;
  daily.period = PeriodKind::day;
  TrackerSpec monthly;
  monthly.style = TrackerStyle::number;
  monthly.period = PeriodKind::month;
  monthly.unit = "мин";
  const struct {
    const char* name;
    std::int64_t today;
    TrackerSpec spec;
    std::vector<TrackerEntry> entries;
    std::string expected;
  } kCases[] = {
      {"days with records up to today", 20250613, daily, {entry(20250609, 1000), entry(20250611, 1000)},
       "• Зарядка: записи в 2 из 5 дн."},
      {"no records", 20250613, daily, {}, "• Зарядка: нет данных"},
      {"a month judged from the week's first day", 20251003, monthly,
       {entry(20250915, 30000), entry(20251002, 45000)},
       "• Зарядка: " + monthly.evaluate(std::vector<TrackerEntry>{entry(20250915, 30000)},
                                        DayRange(day(20250901), day(20250930)), day(20251003))
                           .statusText(monthly)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WeeklyReviewInputs inputs = inputsOn(c.today);
    inputs.trackers.push_back({"Зарядка", c.spec, c.entries});
    EXPECT_EQ(WeeklyReviewModel(goal, inputs).actionsText(), c.expected);
  }
  // With no trackers at all the text is a hint to add some, which differs from the "no data" line
  // for a tracker without entries.
  EXPECT_EQ(WeeklyReviewModel(goal, inputsOn(20250613)).actionsText(),
            "Действия к цели не привязаны — добавьте их в плане ниже.");
}

TEST_F(WeeklyReviewTest, NextStepStaysWithItsWeekAndGoal) {
  auto first = saveGoal("steps");
  auto second = saveGoal("steps");
  WeeklyReviewModel review(first, inputsOn(20250611));
  // Loading comes before typing, because it would put the stored note in place of whatever the
  // field holds.
  review.loadNextStep();
  review.nextStep = "Позвонить";
  // Leaving a week stores the text under that week's first day, here 20250609, and then loads the
  // note of the week moved to, which is still empty.
  review.showPreviousWeek(*context, services);  // typed, then moved back
  EXPECT_EQ(review.nextStep, "");
  review.nextStep = "  Записаться  ";
  // The text belongs to the first goal and to the earlier week on screen, so it must be stored
  // there before the goal changes. The new goal then starts at the current week, offset 0.
  review.setGoal(second, *context, services);  // typed, then another goal
  EXPECT_EQ(review.offset(), 0);
  EXPECT_EQ(review.nextStep, "");
  review.nextStep = "Купить";
  review.saveNextStep(*context, services);

  const auto stored = reopen();
  // Looks the goal up again in the reopened store, so what is compared is the saved note and not
  // the one in the objects above. The key is the first day of the week.
  const auto note = [&](const Goal& goal, std::int64_t key) {
    return stored->fetch<Goal>([&](const Goal& g) { return g.id() == goal.id(); }).front()->reviewNote(day(key));
  };
  EXPECT_EQ(note(*first, 20250609), "Позвонить");
  EXPECT_EQ(note(*first, 20250602), "Записаться");
  EXPECT_EQ(note(*second, 20250609), "Купить");
  EXPECT_EQ(note(*second, 20250602), "");

  review.setGoal(first, *context, services);
  EXPECT_EQ(review.nextStep, "Позвонить");
  review.showPreviousWeek(*context, services);
  EXPECT_EQ(review.nextStep, "Записаться");

  // A new day moves the week under the field: the text stays with its week.
  review.resetToThisWeek();
  // This replaces "Позвонить", which resetting to the current week has brought back into the
  // field.
  review.nextStep = "Сдать";
  // Moving today from 11 to 18 June shifts the current week from the 9th to the 16th. The new
  // inputs only mark the week as moved; followWeek() then stores the text under the old week and
  // loads the new one, so "Сдать" must not appear under the 16th.
  review.setInputs(inputsOn(20250618));
  ASSERT_TRUE(review.weekMoved());
  review.followWeek(*context, services);
  EXPECT_EQ(review.nextStep, "");
  EXPECT_EQ(first->reviewNote(day(20250609)), "Сдать");
  EXPECT_EQ(first->reviewNote(day(20250616)), "");
}

}  // namespace
}  // namespace quelto
