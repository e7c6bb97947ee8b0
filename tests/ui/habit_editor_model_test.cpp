/*
 * Checks the logic behind the habit editor and its helpers without any widget: reading and
 * validating the fields, switching the kind of habit, taking over a stored habit or an idea,
 * reminder times and the idea catalogue. An editor is built from a request, then loaded, then
 * changed, and its answers are derived from the fields as they stand. The reminder section works
 * directly on a draft owned by its caller, so tests compare the draft with the rows shown. Texts
 * are compared word for word, so tests that check them fix the language first.
 */
#include "ui/habits/habit_editor_model.h"

#include <gtest/gtest.h>

#include "domain/amount_reading.h"
#include "catalogs/habit_ideas.h"
#include "domain/habit_plan.h"
#include "domain/schedule_rule.h"
#include "domain/unit_forms.h"
#include "operations/local_notification_center.h"
#include "store/goal.h"
#include "store/habit.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/habits/habit_ideas_model.h"
#include "ui/habits/habit_reminder_section_model.h"

namespace quelto {
namespace {

class HabitEditorModelTest : public test::StoreTest {
 protected:
  // The order matters: load fills the fields from the request, so the title and the kind are set
  // after it. The title is there to keep an empty one from being the reason why a case cannot
  // save.
  HabitEditorModel newEditor(HabitKindChoice kind) {
    HabitEditorModel editor({}, *context, kToday);
    editor.load();
    editor.title = "Вода";
    editor.setKind(kind);
    return editor;
  }
  // The step is set on the habit after its creation, so the context is saved once more. A step of
  // 0 stands for one chosen automatically and loads as an empty field.
  std::shared_ptr<Habit> stored(HabitMeasure measure, std::optional<std::int64_t> dayTarget, std::int64_t step = 0) {
    auto habit = saveHabit("Вода", 0, measure, Cadence::daily, {}, dayTarget, std::nullopt);
    habit->setStepMilli(step);
    context->save();
    return habit;
  }

  // These editors are checked for their fields and not for dates, so any fixed day will do.
  static constexpr LocalDate kToday = LocalDate();
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
};

// A unit picked from the suggestions is one the program offers: its amounts
// take the language's plural forms ("1 стакан", "2 стакана").
TEST_F(HabitEditorModelTest, EverySuggestedUnitHasItsAmountsForms) {
  for (const std::string& unit : habitUnitSuggestions()) {
    // A suggestion without known forms would show its amounts with the wrong ending, so each new
    // one must also be known to programUnitSource.
    EXPECT_TRUE(programUnitSource(unit).has_value()) << unit;
  }
}

TEST_F(HabitEditorModelTest, ParsingAndValidation) {
  // Kept in a variable for the whole test because the table below stores pointers into it; a
  // temporary would leave them dangling.
  const std::string tooLarge = amountTooLargeText();
  // An empty or zero target depends on the kind: a count needs more than zero, while an empty
  // limit means 0 and can be saved. The step is read just for counts, so "abc" does no harm to a
  // timed habit. When both fields are bad, the message speaks of the norm. Saving can also be
  // blocked without a message, as for an empty count or a negative limit.
  const struct {
    const char* name;
    HabitKindChoice kind;
    const char* target;
    const char* step;
    std::optional<std::int64_t> parsed;
    bool canSave;
    const char* message;  // empty: none
  } kCases[] = {
      {"comma", HabitKindChoice::count, "2,5", "", 2500, true, ""},
      {"point", HabitKindChoice::count, "2.5", "", 2500, true, ""},
      {"four decimals", HabitKindChoice::count, "1,2345", "", std::nullopt, false,
       "Количество — число, например 3 или 2,5."},
      {"letters", HabitKindChoice::count, "abc", "", std::nullopt, false, "Количество — число, например 3 или 2,5."},
      {"zero count", HabitKindChoice::count, "0", "", 0, false, "Норма должна быть больше нуля."},
      {"empty count", HabitKindChoice::count, "", "", std::nullopt, false, ""},
      {"one thousand in Russian", HabitKindChoice::count, "1,000", "", 1000, true, ""},
      {"empty limit", HabitKindChoice::limit, " ", "", 0, true, ""},
      {"negative limit", HabitKindChoice::limit, "-1", "", -1000, false, ""},
      {"time ignores the step", HabitKindChoice::time, "20", "abc", 20000, true, ""},
      {"bad step", HabitKindChoice::count, "5", "-1", 5000, false,
       "Шаг кнопки «+» — число, например 1 или 0,5. Пустое поле — шаг подберётся сам."},
      {"bad norm wins over bad step", HabitKindChoice::count, "x", "y", std::nullopt, false,
       "Количество — число, например 3 или 2,5."},
      {"check ignores both", HabitKindChoice::check, "x", "y", std::nullopt, true, ""},
      {"repeated commas", HabitKindChoice::count, "2,5,5", "", std::nullopt, false,
       "Количество — число, например 3 или 2,5."},
      {"points are no Russian grouping", HabitKindChoice::count, "2.000.000", "", std::nullopt, false,
       "Количество — число, например 3 или 2,5."},
      {"the largest norm", HabitKindChoice::count, "1 000 000 000", "", 1000000000000, true, ""},
      {"too large a norm", HabitKindChoice::count, "99999999999999", "", std::nullopt, false, tooLarge.c_str()},
      {"too large a limit", HabitKindChoice::limit, "1000000000,5", "", std::nullopt, false, tooLarge.c_str()},
      {"too large a step", HabitKindChoice::count, "5", "99999999999999", 5000, false, tooLarge.c_str()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HabitEditorModel editor = newEditor(c.kind);
    editor.targetText = c.target;
    editor.stepText = c.step;
    // A tick habit has no amount, so its parsed target is not compared. It must still save with
    // unreadable text left in both fields.
    if (c.kind != HabitKindChoice::check) {
      EXPECT_EQ(editor.parsedTarget(), c.parsed);
    }
    EXPECT_EQ(editor.canSave(), c.canSave);
    EXPECT_EQ(editor.validationMessage().value_or(""), c.message);
  }

  HabitEditorModel blank = newEditor(HabitKindChoice::check);
  // A title of blanks and a line break counts as empty.
  blank.title = " \n ";
  EXPECT_FALSE(blank.canSave());
  EXPECT_EQ(blank.titleFooter(), "Название не может быть пустым.");
  HabitEditorModel noDays = newEditor(HabitKindChoice::check);
  noDays.cadence = Cadence::weekdays;
  // Selected weekdays with none chosen would give a habit that is never due, so saving is blocked.
  noDays.weekdays.clear();
  EXPECT_FALSE(noDays.canSave());
}

TEST_F(HabitEditorModelTest, AGroupingCommaCountsInEnglish) {
  // Replaces the Russian setting of the fixture for this test. The same "1,000" is one in Russian,
  // 1000 thousandths, and one thousand in English, 1000000 thousandths.
  const test::ScopedLanguageEnvironment english("en_US", {"en-US"});
  HabitEditorModel editor = newEditor(HabitKindChoice::count);
  editor.targetText = "1,000";
  EXPECT_EQ(editor.parsedTarget(), 1000000);
}

TEST_F(HabitEditorModelTest, LoadingAStoredHabit) {
  const auto count = stored(HabitMeasure::atLeast, 2500);
  HabitEditorModel editor({count}, *context, LocalDate(2025, 6, 1));
  editor.load();
  EXPECT_EQ(editor.kind(), HabitKindChoice::count);
  EXPECT_EQ(editor.targetText, "2,5");
  EXPECT_EQ(editor.stepText, "");
  // For a stored habit a change of plan is offered from today on, whatever its start day.
  EXPECT_EQ(editor.effectiveDate, LocalDate(2025, 6, 1));
  EXPECT_EQ(editor.icon, "sparkles");
  EXPECT_FALSE(editor.planChanged());
  editor.title = "Другое";
  // A new title is no change of plan; a new norm is. The difference matters because a changed plan
  // adds a rule with a starting date, while a title applies to the whole habit.
  EXPECT_FALSE(editor.planChanged());
  editor.targetText = "3";
  EXPECT_TRUE(editor.planChanged());
  EXPECT_EQ(editor.scheduleFooter(), "Прошлые результаты не изменятся.");

  HabitFields fields = stored(HabitMeasure::atLeast, 2500, 500)->fields();
  fields.startKey = 20250231;  // no such day, as a damaged file may hold
  // Built from the fields directly and never inserted, so the impossible start day stays out of
  // the store.
  const auto stepped = std::make_shared<Habit>(fields);
  HabitEditorModel second({stepped}, *context, LocalDate(2025, 6, 1));
  second.load();
  EXPECT_EQ(second.stepText, "0,5");
  // An unreadable start day falls back to a fixed date instead of failing the load, and the date
  // for plan changes is still today.
  EXPECT_EQ(second.startDate, LocalDate(1970, 1, 1));
  EXPECT_EQ(second.effectiveDate, LocalDate(2025, 6, 1));

  const auto limit = stored(HabitMeasure::atMost, 0);
  HabitEditorModel third({limit}, *context, LocalDate(2025, 6, 1));
  third.load();
  // A limit cannot become another kind once it is created, so its own kind is the one choice left
  // and the footer says why.
  EXPECT_EQ(third.availableKinds(), std::vector<HabitKindChoice>{HabitKindChoice::limit});
  EXPECT_TRUE(third.kindSectionFooter().ends_with("Тип «Не больше» выбирается при создании и потом не меняется."));
}

TEST_F(HabitEditorModelTest, AutomaticStepAndKindRule) {
  HabitEditorModel editor = newEditor(HabitKindChoice::count);
  editor.targetText = "30";
  // The automatic step follows the norm: 30 gives 2, and an empty norm gives 1.
  EXPECT_EQ(editor.autoStepText(), "2");
  editor.targetText = "";
  EXPECT_EQ(editor.autoStepText(), "1");
  editor.setKind(HabitKindChoice::time);
  // Switching to time with an empty field fills in 30 minutes, and the automatic step becomes 5
  // where the same 30 as a count gave 2.
  EXPECT_EQ(editor.targetText, "30");
  EXPECT_EQ(editor.autoStepText(), "5");
  editor.targetText = "45";
  // Going to count and back must not put the suggested 30 over the 45 that was typed.
  editor.setKind(HabitKindChoice::count);
  editor.setKind(HabitKindChoice::time);
  EXPECT_EQ(editor.targetText, "45");
  editor.cadence = Cadence::weekly;
  // A limit offers no weekly cadence in the editor, so the chosen one falls back to daily;
  // otherwise the picker would hold a value missing from its own options.
  editor.setKind(HabitKindChoice::limit);
  EXPECT_EQ(editor.cadence, Cadence::daily);
  EXPECT_EQ(editor.cadenceOptions(), (std::vector<Cadence>{Cadence::daily, Cadence::weekdays}));
}

TEST_F(HabitEditorModelTest, ApplyingAnIdea) {
  HabitPreset idea = sportIdeas()[2];  // run-3, weekly
  // The weekly number of an idea is brought into the range of a week: 0 becomes 1, 9 becomes 7,
  // and 3 stays.
  const struct {
    const char* name;
    std::int64_t weeklyTarget;
    std::int64_t expected;
  } kCases[] = {{"zero", 0, 1}, {"nine", 9, 7}, {"three", 3, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    idea.weeklyTarget = c.weeklyTarget;
    HabitEditorModel editor({nullptr, std::nullopt, std::nullopt, idea}, *context, LocalDate(2025, 6, 1));
    editor.load();
    EXPECT_EQ(editor.weeklyTarget, c.expected);
    EXPECT_EQ(editor.cadence, Cadence::weekly);
  }
  HabitPreset steps = healthIdeas()[0];
  steps.reminderMinutes = 420;
  // No such colour exists, and the editor falls back to gold instead of refusing the idea.
  steps.colorName = "nope";
  HabitEditorModel editor({nullptr, LocalDate(2025, 7, 1), std::nullopt, steps}, *context, LocalDate(2025, 6, 1));
  // Set before load on purpose, to show that applying an idea clears a metric left from earlier.
  editor.healthMetric = "steps";
  editor.load();
  EXPECT_EQ(editor.healthMetric, "");
  EXPECT_EQ(editor.kind(), HabitKindChoice::count);
  EXPECT_EQ(editor.targetText, "8000");
  EXPECT_EQ(editor.unitText, "шагов");
  EXPECT_EQ(editor.color, HabitColor::gold);
  // 420 minutes after midnight is 07:00. The idea's time is kept as a proposal, but reminders stay
  // off until the user turns them on.
  EXPECT_EQ(editor.reminder.times, std::vector<std::int64_t>{420});
  EXPECT_FALSE(editor.reminder.enabled);
  // The start day of the request wins over today, which is 1 June here.
  EXPECT_EQ(editor.startDate, LocalDate(2025, 7, 1));
}

TEST_F(HabitEditorModelTest, HealthKindRule) {
  // Changing the kind drops a metric that does not fit the new one: steps are counted and not
  // timed, mindful minutes are timed and not counted. A metric the program does not know is kept
  // whatever the kind, so editing does not erase a link this version cannot judge.
  const struct {
    const char* name;
    const char* metric;
    HabitKindChoice kind;
    const char* kept;
  } kCases[] = {
      {"steps with count", "steps", HabitKindChoice::count, "steps"},
      {"steps with time", "steps", HabitKindChoice::time, ""},
      {"mindful minutes with count", "mindfulMinutes", HabitKindChoice::count, ""},
      {"caffeine with limit", "caffeine", HabitKindChoice::limit, "caffeine"},
      {"daylight with time", "daylight", HabitKindChoice::time, "daylight"},
      {"unknown metric stays", "futureMetric", HabitKindChoice::limit, "futureMetric"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HabitEditorModel editor = newEditor(HabitKindChoice::check);
    editor.healthMetric = c.metric;
    editor.setKind(c.kind);
    EXPECT_EQ(editor.healthMetric, c.kept);
  }
}

TEST_F(HabitEditorModelTest, CategorySuggestionsAndRelinkMessage) {
  saveHabit("А", 0, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt)->setCategory("Йога");
  saveHabit("Б", 1, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt)->setCategory("Спорт");
  HabitEditorModel editor({}, *context, LocalDate(2025, 6, 1));
  // Categories already in use come first, then the built-in ones. "Спорт" is in both and is listed
  // once, at its first place.
  const std::vector<std::string> expected = {"Йога", "Спорт", "Здоровье", "Сон", "Развитие", "Работа", "Дом", "Финансы"};
  EXPECT_EQ(editor.categorySuggestions(), expected);

  auto first = std::make_shared<Goal>(Uuid::generate(), "Марафон", Instant(0));
  auto second = std::make_shared<Goal>(Uuid::generate(), "Сила", Instant(0));
  context->insert(first);
  context->insert(second);
  const auto habit = stored(HabitMeasure::check, std::nullopt);
  habit->setGoalID(first->id());
  HabitEditorModel linked({habit}, *context, LocalDate(2025, 6, 1));
  linked.load();
  // With the goal unchanged there is nothing to warn about. The message compares the goal now
  // chosen with the one loaded, so removing it and replacing it give different texts.
  EXPECT_EQ(linked.relinkMessage(), std::nullopt);
  linked.goalID = std::nullopt;
  EXPECT_EQ(linked.relinkMessage(), "Связь с целью «Марафон» будет снята. Привычка и её история сохранятся.");
  linked.goalID = second->id();
  EXPECT_EQ(linked.relinkMessage(),
            "Сейчас привычка связана с целью «Марафон». После сохранения связь перейдёт к «Сила». Привычка и её "
            "история сохранятся.");
}

// The argument is the first weekday, with 1 for Monday and 7 for Sunday, and the other days follow
// in turn. Values outside 1 to 7, such as 0 and 8, are treated as Monday.
TEST(WeekdayPickerTest, StartsOnTheFirstWeekday) {
  EXPECT_EQ(weekdayPickerDays(7), (std::vector<std::int64_t>{7, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(weekdayPickerDays(1), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(weekdayPickerDays(0), weekdayPickerDays(1));
  EXPECT_EQ(weekdayPickerDays(8), weekdayPickerDays(1));
  EXPECT_EQ(habitIconChoices().size(), 66u);
}

// A notification centre whose answer arrives when the test says.
class LateCentre : public LocalNotificationCenter {
 public:
  // The answer is kept instead of being called, so a test can change or destroy the section
  // between the request and the reply.
  void requestAuthorization(std::function<void(bool)> answer) override { pending = std::move(answer); }
  std::function<void(bool)> pending;
};

// Times are minutes after midnight. A new time comes three hours after the last one: 540 gives
// 720. From 1380 that would pass midnight, so 480 is taken, and if 480 is in use the next free
// hour, 540. The list stays sorted, so the added time may come first.
TEST(HabitReminderSectionTest, AddingSuggestsTheNextFreeTime) {
  const struct {
    const char* name;
    std::vector<std::int64_t> times;
    std::vector<std::int64_t> after;
  } kCases[] = {
      {"after 09:00", {540}, {540, 720}},
      {"after 23:00", {1380}, {480, 1380}},
      {"after 08:00 and 23:00", {480, 1380}, {480, 540, 1380}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HabitReminderDraft draft;
    draft.times = c.times;
    HabitReminderSectionModel section(draft);
    section.addTime();
    EXPECT_EQ(draft.times, c.after);
    // The rows are compared too, because the section has to keep them in step with the draft it
    // edits.
    std::vector<std::int64_t> shown;
    for (const ReminderTimeRow& row : section.rows()) shown.push_back(row.minutes);
    EXPECT_EQ(shown, c.after);
  }
}

TEST(HabitReminderSectionTest, FooterFollowsCadenceAndTimes) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  const std::string every = "Напоминания приходят в каждое выбранное время, пока день не отмечен.";
  // The wording turns on how often a reminder can come. One daily time needs no explanation and
  // weekly once speaks of a single reminder, while weekly three times speaks of days without a
  // mark. The notes on equal times and on the limit of six are added after the main sentence.
  const struct {
    const char* name;
    std::vector<std::int64_t> times;
    Cadence cadence;
    std::int64_t weeklyTarget;
    bool duplicate;
    std::string expected;
  } kCases[] = {
      {"daily, one time", {540}, Cadence::daily, 1, false, ""},
      {"daily, two times", {540, 600}, Cadence::daily, 1, false, every},
      {"weekly once", {540}, Cadence::weekly, 1,
       false, "Напоминание придёт в ближайшее выбранное время, если привычка ещё не выполнена за неделю."},
      {"weekly three times", {540}, Cadence::weekly, 3, false,
       "Напоминания приходят в каждое выбранное время в дни без отметки, пока не набрано нужное число выполнений за "
       "неделю."},
      {"monthly", {540}, Cadence::monthly, 1, false,
       "Напоминание придёт в ближайшее выбранное время, если привычка ещё не выполнена за месяц."},
      {"duplicate", {540, 600}, Cadence::daily, 1, true, every + " Одинаковое время считается один раз."},
      {"six times", {60, 120, 180, 240, 300, 360}, Cadence::weekdays, 1, false,
       every + " Больше шести времён в день добавить нельзя."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HabitReminderDraft draft;
    draft.times = c.times;
    draft.enabled = true;
    HabitReminderSectionModel section(draft);
    // The second row is given the time of the first, as a user would do it. Rows are addressed by
    // id, since a change of time can move a row to another place.
    if (c.duplicate) section.setMinutes(section.rows()[1].id, section.rows()[0].minutes);
    EXPECT_EQ(section.footer(c.cadence, c.weeklyTarget), c.expected);
    // Six times is the most a day can hold, so a seventh cannot be added.
    EXPECT_EQ(section.canAdd(), c.times.size() < 6);
  }
}

TEST(HabitReminderSectionTest, RowsPermissionAndLateAnswers) {
  HabitReminderDraft draft;
  // Eight unsorted times, more than the section can show. It takes the six earliest in order, 100
  // to 600, and does not touch the draft just for being opened.
  draft.times = {800, 700, 600, 500, 400, 300, 200, 100};
  {
    HabitReminderSectionModel section(draft);
    EXPECT_EQ(section.rows().size(), 6u);
    EXPECT_EQ(section.rows().front().minutes, 100);
    EXPECT_EQ(draft.times.size(), 8u);  // until a row changes
    section.setMinutes(section.rows()[0].id, 50);
    // The first change writes the shown rows back, so 700 and 800 leave the draft at this point,
    // and 100 has become 50.
    EXPECT_EQ(draft.times, (std::vector<std::int64_t>{50, 200, 300, 400, 500, 600}));
  }

  LateCentre centre;
  HabitReminderDraft refused;
  HabitReminderSectionModel section(refused);
  section.setEnabled(true, centre);
  // The switch goes on at once, before the system has answered, and goes back when permission is
  // denied.
  EXPECT_TRUE(refused.enabled);
  centre.pending(false);
  EXPECT_FALSE(refused.enabled);
  EXPECT_TRUE(section.permissionDenied());
  EXPECT_FALSE(section.footer(Cadence::daily, 1).empty());

  HabitReminderDraft late;
  {
    // The section is destroyed while its request is still open, as when the editor is closed
    // before the system dialog is answered.
    HabitReminderSectionModel closed(late);
    closed.setEnabled(true, centre);
  }
  // The late answer must not reach the destroyed section or change the draft, so the switch stays
  // as the user left it. A callback holding a bare pointer to the section would use freed memory
  // here.
  centre.pending(false);
  EXPECT_TRUE(late.enabled);
}

TEST(HabitIdeasModelTest, CatalogueSearchAndCustomEntry) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  HabitIdeasModel model;
  // A query of blanks counts as no search, so the catalogue stays in view and not an empty result.
  model.setQuery(" \n ");
  EXPECT_FALSE(model.isSearching());
  model.setQuery("  Кататься на коньках ");
  EXPECT_TRUE(model.isSearching());
  EXPECT_TRUE(model.results().empty());
  // When nothing matches, the trimmed query becomes the title of a habit of one's own, with a
  // daily tick as the plainest start.
  const HabitPreset custom = model.customPreset();
  EXPECT_EQ(custom.title, "Кататься на коньках");
  EXPECT_EQ(custom.id, "custom");
  EXPECT_EQ(custom.cadence, Cadence::daily);
  EXPECT_EQ(custom.measure, HabitMeasure::check);

  // A popular idea shows twice: among the favourites and in its category,
  // whose chip scrolls to the category's own first row.
  const std::vector<HabitPreset> favorites = model.favorites();
  ASSERT_EQ(favorites.size(), 10u);
  EXPECT_EQ(favorites[0].id, "water-8");
  EXPECT_EQ(model.scrollTarget(HabitIdeaCategory::food), "water-8");
  // A category scrolls to its own first idea, which need not be among the favourites.
  EXPECT_EQ(model.scrollTarget(HabitIdeaCategory::quit), "no-sweets");
}

TEST(HabitIdeasModelTest, SummaryTexts) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  // Searches every group by id. An unknown id yields an empty preset, so a renamed idea shows up
  // as a wrong summary text in its own case.
  const auto find = [](const char* id) {
    for (const HabitIdeaGroup& group : habitIdeaGroups()) {
      for (const HabitPreset& idea : group.ideas) {
        if (idea.id == std::string(id)) return idea;
      }
    }
    return HabitPreset{};
  };
  // The spoken form is meant to be read aloud and differs just where the visible one is shortened:
  // "Пн, Ср, Пт" becomes the full names of the days. The no-break space keeps "30" and "мин" on
  // one line.
  const struct {
    const char* id;
    const char* visible;
    const char* spoken;
  } kCases[] = {
      {"teeth-2", "2 раза в день", "2 раза в день"},
      {"vitamins", "Каждый день", "Каждый день"},
      {"no-sweets", "Без срывов · Каждый день", "Без срывов · Каждый день"},
      {"plan-day", "По будням", "По будням"},
      {"gym", "Пн, Ср, Пт", "Понедельник, Среда, Пятница"},
      {"run-3", "3 раза в неделю", "3 раза в неделю"},
      {"skills-30", "30\u00A0мин в день · 3 раза в неделю", "30\u00A0мин в день · 3 раза в неделю"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    const HabitPreset idea = find(c.id);
    EXPECT_EQ(habitIdeaSummaryText(idea, false), c.visible);
    EXPECT_EQ(habitIdeaSummaryText(idea, true), c.spoken);
  }
}

}  // namespace
}  // namespace quelto
