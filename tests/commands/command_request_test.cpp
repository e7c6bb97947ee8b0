/*
 * Checks the commands that act on habits, from the strict reading of a JSON message to the reply
 * and the change left in the store. The fixture runs a request directly through performCommand
 * over a temporary store, with a clock and a scheduler the tests control. Replies are mostly
 * compared as whole objects, and the store and timers are then read back, since a refusal or a
 * prompt must leave both untouched. Habits are named by words in inflected Russian or by
 * identifier, and an amount may come as its own field or at the end of the words.
 */
#include "commands/command_request.h"

#include <gtest/gtest.h>

#include "commands/command_store.h"
#include "commands/habit_replies.h"
#include "domain/schedule_rule.h"
#include "domain/localization.h"
#include "exchange/widget_publisher.h"
#include "operations/habit_day_marking.h"
#include "operations/habit_timer_center.h"
#include "store/model_container.h"
#include "store/store_failure_text.h"
#include "store/store_provider.h"
#include "support/files.h"
#include "support/full_disk.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "support/system_date.h"

namespace quelto::test {
namespace {

TEST(CommandMessageTest, RequestsAreReadStrictly) {
  // An empty optional means the line is refused. Reading is all or nothing: a wrong type, an extra
  // field or text after the object rejects the whole line, and the amount has to be a string, so
  // that "2,5" reaches the number reader as typed.
  const struct {
    const char* name;
    std::string line;
    std::optional<CommandRequest> request;
  } kCases[] = {
      {"a mark", R"({"command":"mark","habit":"пробежку"})", CommandRequest{"mark", "пробежку", std::nullopt}},
      {"a log", R"({"command":"log","habit":"вода","amount":"2,5"})", CommandRequest{"log", "вода", "2,5"}},
      {"not JSON", "mark пробежку", std::nullopt},
      {"an array", R"(["mark"])", std::nullopt},
      {"no command", R"({"habit":"бег"})", std::nullopt},
      {"an unknown command", R"({"command":"delete"})", std::nullopt},
      {"open-today is not run in the store", R"({"command":"open-today"})", std::nullopt},
      {"an unknown field", R"({"command":"day","path":"/etc"})", std::nullopt},
      {"a number", R"({"command":"log","habit":"вода","amount":2})", std::nullopt},
      {"a long name", R"({"command":"mark","habit":")" + std::string(2000, 'a') + "\"}", std::nullopt},
      {"oversized", R"({"command":"day","x":")" + std::string(kMaxCommandMessageBytes, 'a') + "\"}", std::nullopt},
      {"trailing text", R"({"command":"day"} {})", std::nullopt},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(decodeCommandRequest(k.line), k.request);
    if (k.request) {
      // Whatever is accepted must also survive being written and read again.
      EXPECT_EQ(decodeCommandRequest(encodeCommandRequest(*k.request)), k.request);
    }
  }
  // The quotes inside the second title check the escaping, and the choices differ in having an
  // empty or a filled last field.
  const CommandResponse prompt{CommandResponse::Kind::prompt, "Какой таймер остановить?", "habit",
                               {{Uuid::generate(), "Чтение", ""}, {Uuid::generate(), "Бег \"утром\"", "5 км"}}};
  EXPECT_EQ(decodeCommandResponse(encodeCommandResponse(prompt)), prompt);
  EXPECT_EQ(decodeCommandResponse(R"({"kind":"shout","text":"","field":"","choices":[]})"), std::nullopt);
}

// Members are built in the order they are declared: the store provider first, then the publisher
// and the timers that use it, then the bundle of services handed to the commands. Moving one above
// what it refers to would pass on something not yet constructed.
class PerformCommandTest : public ::testing::Test, public ServicesFixture {
 protected:
  PerformCommandTest() : ServicesFixture(Instant::fromUnixSeconds(1741770000)) {  // 2025-03-12 09:00 UTC
    // Pins the zone, so that the clock's 09:00 UTC falls on the day today() returns.
    settings.set(kTimeZoneIdForTest, std::string("UTC"));
  }

  // Makes a habit that starts on 1 January 2025 and saves it at once. Targets are in thousandths.
  // A setter called on the returned habit later needs another save by the test.
  std::shared_ptr<Habit> habit(std::string title, HabitMeasure measure = HabitMeasure::check,
                               std::optional<std::int64_t> target = std::nullopt, bool timed = false) {
    ScheduleRule rule;
    rule.effectiveFrom = *LocalDate::fromDayKey(20250101);
    rule.dayTarget = target;
    // The rising sort order gives habits of the same title a fixed sequence, which the tests of
    // tied names rely on.
    auto made = std::make_shared<Habit>(Uuid::generate(), std::move(title), *LocalDate::fromDayKey(20250101), rule,
                                        sortOrder_++, clock.now());
    made->setMeasureRaw(std::string(rawValue(measure)));
    made->setTimed(timed);
    context().insert(made);
    context().save();
    return made;
  }
  // Takes the name and the amount as optionals, because no name at all leads to a question while
  // an empty one is refused.
  CommandResponse run(const char* word, std::optional<std::string> name = std::nullopt,
                      std::optional<std::string> amount = std::nullopt) {
    return performCommand(command, CommandRequest{word, std::move(name), std::move(amount)});
  }
  ModelContext& context() { return intentModelContext(stores); }
  LocalDate today() const { return *LocalDate::fromDayKey(20250312); }
  // The remaining fields are empty, so comparing with this also proves that the reply carries no
  // choices, field or amount.
  static CommandResponse said(std::string text) { return {CommandResponse::Kind::reply, std::move(text), {}, {}, {}}; }
  static CommandResponse refused(std::string text) {
    return {CommandResponse::Kind::refusal, std::move(text), {}, {}, {}};
  }

  inline static const SettingKey<std::string> kTimeZoneIdForTest{"timeZoneID", ""};
  // Amounts are read and written with Russian grouping.
  const ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  StoreProvider stores{folder.path()};
  // The publisher is given no folder, so publishing has no place to write to; the tests look only
  // at whether it was scheduled.
  WidgetPublisher publisher{services, stores, [] { return std::optional<std::filesystem::path>(); }};
  HabitTimerCenter timers{services, &stores};
  CommandServices command{stores, services, publisher, timers, std::nullopt};

 private:
  std::int64_t sortOrder_ = 0;
};

TEST_F(PerformCommandTest, MarkMatchesPromptsAndRefreshes) {
  const auto run1 = habit("Пробежка");
  const auto readA = habit("Чтение");
  const auto readB = habit("Чтение");

  // "пробежку" is the accusative of the title "Пробежка"; names are matched across case endings.
  EXPECT_EQ(run("mark", "пробежку"), said(habitReplyMarked("Пробежка")));
  EXPECT_EQ(scheduler.pendingCount(), 2u) << "a reminder refresh and a widget publish";
  EXPECT_EQ(run("mark", "плавание"), refused(localized("Такой привычки нет среди активных.")));

  const CommandResponse missing = run("mark");
  EXPECT_EQ(missing.kind, CommandResponse::Kind::prompt);
  EXPECT_EQ(missing.text, localized("Какую привычку отметить?"));
  const CommandResponse tied = run("mark", "чтение");
  ASSERT_EQ(tied.kind, CommandResponse::Kind::prompt);
  ASSERT_EQ(tied.choices.size(), 2u);
  // Choices follow the sort order, so the habit made second is at index 1.
  EXPECT_EQ(tied.choices[1].id, readB->id());
  EXPECT_FALSE(isMarkedOnDay(*readB, today(), context())) << "a prompt changes nothing";
  // Answering with the identifier settles the tie, and the twin of the same title must stay
  // unmarked.
  EXPECT_EQ(run("mark", readB->id().toString()), said(habitReplyMarked("Чтение")));
  EXPECT_FALSE(isMarkedOnDay(*readA, today(), context()));
}

// With the system's zone in effect, a mark falls on the day the system's
// own clock shows under TZ (as `date` does): 23:40 in Almaty, and early
// morning by a POSIX rule east of UTC.
TEST_F(PerformCommandTest, MarksFallOnTheDayOfTheSystemsClock) {
  // An empty zone setting means the system's zone, which the TZ variable then decides.
  settings.set(kTimeZoneIdForTest, std::string());
  // 1741820400 is 23:00 UTC on 12 March. Under JST-9 that is already 08:00 on the 13th, in Mexico
  // City still 17:00 on the 12th, so one moment has to mark two different days.
  const struct {
    const char* tz;
    std::int64_t moment;
  } kCases[] = {{"Asia/Almaty", 1741804800}, {"JST-9", 1741820400}, {"America/Mexico_City", 1741820400}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tz);
    const test::ScopedTzVariable tz(std::string{c.tz});
    clock.set(Instant::fromUnixSeconds(static_cast<double>(c.moment)));
    // A fresh habit for each zone, marked by identifier, so that a mark from an earlier row cannot
    // satisfy this one.
    const auto marked = habit(std::string("Зарядка ") + c.tz);
    EXPECT_EQ(run("mark", marked->id().toString()).kind, CommandResponse::Kind::reply);
    // The expected day is asked of the system for the same zone and moment, independently of the
    // program's own calendar code.
    const auto day = LocalDate::fromDayKey(std::stoll(test::systemDateText(c.tz, c.moment, "%Y%m%d")));
    ASSERT_TRUE(day.has_value());
    EXPECT_TRUE(isMarkedOnDay(*marked, *day, context()));
  }
}

TEST_F(PerformCommandTest, LogAsksForTheAmountOfACountingHabit) {
  const auto water = habit("Вода", HabitMeasure::atLeast, 8000);
  const auto tick = habit("Зарядка");
  const CommandResponse asked = run("log", "воду");
  EXPECT_EQ(asked, (CommandResponse{CommandResponse::Kind::prompt, localized("Сколько записать?"), "amount", {}, {}}));
  EXPECT_EQ(scheduler.pendingCount(), 0u) << "a prompt does no after-change work";
  // "2,5" is stored as 2500. The reply names both the amount added and the day's total, equal here
  // because it is the first entry.
  EXPECT_EQ(run("log", "воду", "2,5"), said(habitReplyAmountLogged("Вода", water->quantity(today()), 2500, 2500)));
  EXPECT_EQ(run("log", "зарядку"), said(habitReplyMarked("Зарядка"))) << "a tick habit without an amount is marked";
  EXPECT_EQ(run("log", "воду", "много"), refused(habitReplyAmountUnreadable("много")));
  // Logging the tick habit marked it; no amount was written beside the mark.
  EXPECT_EQ(fetchDayAmount(*tick, today(), context()), 0);
}

// The amount at the end of the log command's words is read whole in the
// interface language: a number word never slips into a habit's name it is
// not part of, and what is no number, or too large, is refused whole.
TEST_F(PerformCommandTest, LogReadsTheAmountWholeOrRefusesIt) {
  const auto water = habit("Вода", HabitMeasure::atLeast, 8000);
  // Its title ends in a number, which makes it a possible wrong home for the digits typed after
  // "вода". Nothing may land here.
  const auto gym = habit("Зал 24", HabitMeasure::atLeast, 1000);
  const std::string tooBig = "Слишком большое число. Назовите количество поменьше.";
  // The locale decides how the words are read. In English "1 000.5" is 1000500 thousandths, and
  // "0,500" is one half because a group cannot follow a lone zero. "1 5" is no valid grouping, so
  // it is refused whole and not logged as 5.
  const struct {
    const char* locale;
    std::string words;
    std::optional<std::string> amount;
    std::int64_t added;      // to «Вода»; 0 when refused
    std::string unreadable;  // the words a refusal names; empty for a reply or tooBig
  } kCases[] = {
      {"en_US", "вода 1 000.5", std::nullopt, 1000500, ""},
      {"en_US", "вода 1 000", std::nullopt, 1000000, ""},
      {"en_US", "вода 0,500", std::nullopt, 500, ""},
      {"en_US", "вода 0,250", std::nullopt, 250, ""},
      {"en_US", "вода 1 5", std::nullopt, 0, "1 5"},
      {"en_US", "вода 1 000,500", std::nullopt, 0, "1 000,500"},
      {"ru_RU", "вода 1,5,5", std::nullopt, 0, "1,5,5"},
      {"ru_RU", "вода 2.000.000", std::nullopt, 0, "2.000.000"},
      {"ru_RU", "вода 99999999999999", std::nullopt, 0, ""},
      {"ru_RU", "воду", "99999999999999", 0, ""},
      {"ru_RU", "воду", "2,5,5", 0, "2,5,5"},
      {"ru_RU", "воду", "１ ０００,５", 1000500, ""},
  };
  std::int64_t total = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.words + " " + c.amount.value_or(""));
    const std::string locale(c.locale);
    // Shadows the fixture's Russian environment for one row; the first two letters of the locale
    // give the language.
    const ScopedLanguageEnvironment language(locale, {locale.substr(0, 2)});
    // Added before the expected reply is built, because the reply states the new total: after the
    // first two rows that is 1000500 + 1000000 = 2000500. Refused rows add 0.
    total += c.added;
    // There are three outcomes: a logged amount, a refusal that quotes the unreadable words, and
    // the general one for a number that is too large.
    const CommandResponse expected =
        c.added > 0 ? said(habitReplyAmountLogged("Вода", water->quantity(today()), c.added, total))
                    : refused(c.unreadable.empty() ? localized(tooBig) : habitReplyAmountUnreadable(c.unreadable));
    EXPECT_EQ(run("log", c.words, c.amount), expected);
    EXPECT_EQ(fetchDayAmount(*water, today(), context()), total);
  }
  EXPECT_EQ(fetchDayAmount(*gym, today(), context()), 0);
}

TEST_F(PerformCommandTest, StopChoosesAmongTimers) {
  const auto yoga = habit("Йога", HabitMeasure::atLeast, 20000, true);
  const auto reading = habit("Чтение", HabitMeasure::atLeast, 30000, true);
  EXPECT_EQ(run("timer-stop"), refused(localized("Сейчас ни один таймер не запущен.")));
  EXPECT_EQ(run("timer-start", "йогу"), said(habitReplyTimerStarted("Йога", yoga->quantity(today()))));
  EXPECT_EQ(run("timer-start", "чтение").kind, CommandResponse::Kind::reply);
  // A paused timer still counts as one that can be stopped, so the question below offers two
  // choices.
  timers.pause(reading->id(), clock.now());
  const CommandResponse which = run("timer-stop");
  ASSERT_EQ(which.kind, CommandResponse::Kind::prompt);
  EXPECT_EQ(which.text, localized("Какой таймер остановить?"));
  EXPECT_EQ(which.choices.size(), 2u);
  // Ninety seconds are 1.5 minutes, logged as 1500.
  clock.advance(90);
  EXPECT_EQ(run("timer-stop", "йогу"), said(habitReplyAmountLogged("Йога", yoga->quantity(today()), 1500, 1500)));
  // Only the paused timer is left, and with a single candidate no name is needed.
  EXPECT_EQ(run("timer-stop").kind, CommandResponse::Kind::reply) << "one timer left: stopped without asking";
}

// A habit named to a command that cannot act on it gets that command's own
// reply, whether named by title or identifier, archived or not.
TEST_F(PerformCommandTest, NamedHabitsGetTheReplyOfWhatTheyAre) {
  const auto water = habit("Вода", HabitMeasure::atLeast, 8000);
  water->setUnit("стаканов");
  const auto running = habit("Пробежка");
  const auto steps = habit("Шаги", HabitMeasure::atLeast, 10000);
  // A habit fed by a health metric gets no timer, even though it counts towards a target.
  steps->setHealthMetricRaw("steps");
  const auto guitar = habit("Гитара");
  guitar->setArchivedFromKey(20250201);
  const auto meditation = habit("Медитация", HabitMeasure::atLeast, 20000, true);
  const auto reading = habit("Чтение", HabitMeasure::atLeast, 30000, true);
  const auto gym = habit("Зал 24", HabitMeasure::atLeast, 1000);
  // The setters above ran after habit() had saved, so their changes need a save of their own.
  context().save();
  using K = CommandResponse::Kind;
  const std::string guitarId = guitar->id().toString();
  // The rows share one store and run in order. In "зал 24 500" the 24 belongs to the title and
  // only 500 is the amount, logged as 500000.
  const struct {
    const char* word;
    std::string habit;
    CommandResponse::Kind kind;
    std::string text;
  } kCases[] = {
      {"timer-start", "воду", K::refusal, habitReplyNoTimer("Вода")},
      {"timer-start", "пробежку", K::refusal, habitReplyNoTimer("Пробежка")},
      {"timer-start", "шаги", K::refusal, habitReplyNoTimer("Шаги")},
      {"timer-start", "гитару", K::refusal, habitReplyArchived("Гитара")},
      {"timer-start", "чтение", K::reply, habitReplyTimerStarted("Чтение", reading->quantity(today()))},
      {"timer-stop", "медитацию", K::refusal, habitReplyTimerNotRunning("Медитация")},
      {"timer-stop", "воду", K::refusal, habitReplyTimerNotRunning("Вода")},
      {"mark", guitarId, K::refusal, habitReplyArchived("Гитара")},
      {"log", guitarId + " 2", K::refusal, habitReplyArchived("Гитара")},
      {"mark", "гитару", K::refusal, habitReplyArchived("Гитара")},
      {"mark", "плавание", K::refusal, localized("Такой привычки нет среди активных.")},
      {"log", "вода 1 000", K::reply, habitReplyAmountLogged("Вода", water->quantity(today()), 1000000, 1000000)},
      {"log", "зал 24 500", K::reply, habitReplyAmountLogged("Зал 24", gym->quantity(today()), 500000, 500000)},
      {"log", "вода abc", K::refusal, "«abc» — не число. Назовите количество цифрами, например 2,5."},
      {"log", "шаги пять", K::refusal, "«пять» — не число. Назовите количество цифрами, например 2,5."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.word) + " " + c.habit);
    EXPECT_EQ(run(c.word, c.habit), (CommandResponse{c.kind, c.text, {}, {}, {}}));
  }
  // Exactly one row logged water successfully; the refused "вода abc" must not have added to it.
  EXPECT_EQ(fetchDayAmount(*water, today(), context()), 1000000);
  EXPECT_TRUE(timers.isRunning(reading->id()));
  EXPECT_FALSE(timers.state(meditation->id()));
  EXPECT_FALSE(isMarkedOnDay(*running, today(), context()));
}

// A name with no letter or digit names no habit, whatever the command and
// however many habits there are: neither the only habit nor a question.
TEST_F(PerformCommandTest, ABlankOrControlOnlyNameIsNoHabit) {
  const auto running = habit("Пробежка");
  const auto water = habit("Вода", HabitMeasure::atLeast, 8000);
  const auto reading = habit("Чтение", HabitMeasure::atLeast, 30000, true);
  // One timer is running on purpose: "timer-stop" without a name would stop it, so the rows below
  // show that a blank name is not treated as a missing one.
  ASSERT_EQ(run("timer-start", "чтение").kind, CommandResponse::Kind::reply);
  const struct {
    const char* name;
    std::string typed;
  } kCases[] = {
      {"empty", ""},           {"blank", " "},         {"tab", "\t"},        {"line break", "\n"},
      {"control", "\x01\x7f"}, {"punctuation", "!!"}, {"blank then amount", "\t 5"},
  };
  for (const auto& c : kCases) {
    // All four commands must give the same refusal, before any rule of their own comes into play.
    for (const char* word : {"mark", "log", "timer-start", "timer-stop"}) {
      SCOPED_TRACE(std::string(c.name) + " " + word);
      EXPECT_EQ(run(word, c.typed), refused(localized("Такой привычки нет среди активных.")));
    }
  }
  EXPECT_FALSE(isMarkedOnDay(*running, today(), context()));
  EXPECT_EQ(fetchDayAmount(*water, today(), context()), 0);
  EXPECT_TRUE(timers.isRunning(reading->id()));
}

// A change that a full disk keeps from the store says so, and that nothing
// changed; another I/O error keeps its own words. A store that cannot even
// be made there says the same.
TEST_F(PerformCommandTest, AFullDiskIsNamedAndNothingChanges) {
  using Failure = FullDisk::Failure;
  const std::string notSaved = localized("Не удалось сохранить. Откройте приложение и попробуйте там.");
  const struct {
    const char* name;
    Failure failure;
    std::string reply;
  } kCases[] = {
      {"a full disk", Failure::full, diskFullText()},
      {"another I/O error", Failure::ioErrorOther, notSaved},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own folder, store and services, apart from the fixture's, so one simulated
    // failure cannot affect the next.
    const TempFolder home;
    FullDisk disk;
    StoreProvider own{home.path()};
    WidgetPublisher ownPublisher{services, own, [] { return std::optional<std::filesystem::path>(); }};
    HabitTimerCenter ownTimers{services, &own};
    CommandServices ownCommand{own, services, ownPublisher, ownTimers, std::nullopt};
    ModelContext& stored = intentModelContext(own);
    ScheduleRule rule;
    rule.effectiveFrom = *LocalDate::fromDayKey(20250101);
    auto running = std::make_shared<Habit>(Uuid::generate(), "Пробежка", rule.effectiveFrom, rule, 0, clock.now());
    rule.dayTarget = 8000;
    auto water = std::make_shared<Habit>(Uuid::generate(), "Вода", rule.effectiveFrom, rule, 1, clock.now());
    water->setMeasureRaw("atLeast");
    stored.insert(running);
    stored.insert(water);
    // The habits have to be stored before the disk fills; otherwise the commands would find
    // nothing to change.
    ASSERT_NO_THROW(stored.save());
    disk.fill(c.failure);
    EXPECT_EQ(performCommand(ownCommand, CommandRequest{"mark", "пробежку", std::nullopt}), refused(c.reply));
    EXPECT_EQ(performCommand(ownCommand, CommandRequest{"log", "воду 2", std::nullopt}), refused(c.reply));
    // Read through the context the habits were saved in, so a change that failed to save must not
    // linger in memory either.
    EXPECT_FALSE(isMarkedOnDay(*running, today(), stored));
    EXPECT_EQ(fetchDayAmount(*water, today(), stored), 0);
  }
  {
    SCOPED_TRACE("a store made on a full disk");
    const TempFolder home;
    FullDisk disk;
    // Filled before the provider is used, so it is the creation of the store that fails and not a
    // later save.
    disk.fill(Failure::full);
    StoreProvider own{home.path()};
    WidgetPublisher ownPublisher{services, own, [] { return std::optional<std::filesystem::path>(); }};
    HabitTimerCenter ownTimers{services, &own};
    CommandServices ownCommand{own, services, ownPublisher, ownTimers, std::nullopt};
    // "day" changes no habit but still needs a store, so the answer is an error and not a refusal.
    const CommandResponse reply = performCommand(ownCommand, CommandRequest{"day", std::nullopt, std::nullopt});
    EXPECT_EQ(reply.kind, CommandResponse::Kind::error);
    EXPECT_EQ(reply.text, "Данные не открылись. " + diskFullText());
  }
}

// A habit asked for among equals keeps the amount read from the words.
TEST_F(PerformCommandTest, AChoiceOfHabitKeepsTheAmount) {
  const auto first = habit("Сок", HabitMeasure::atLeast, 2000);
  const auto second = habit("Сок", HabitMeasure::atLeast, 3000);
  const CommandResponse which = run("log", "сок 1,5");
  ASSERT_EQ(which.kind, CommandResponse::Kind::prompt);
  EXPECT_EQ(which.choices.size(), 2u);
  // The amount travels back as typed, not as a number, so the follow-up request can pass it on
  // unchanged with the chosen identifier.
  EXPECT_EQ(which.amount, "1,5");
  EXPECT_EQ(decodeCommandResponse(encodeCommandResponse(which)), which);
  EXPECT_EQ(run("log", second->id().toString(), which.amount).kind, CommandResponse::Kind::reply);
  EXPECT_EQ(fetchDayAmount(*second, today(), context()), 1500);
  // The twin of the same name, first in the sort order, must not receive the amount.
  EXPECT_EQ(fetchDayAmount(*first, today(), context()), 0);
}

TEST_F(PerformCommandTest, DemoModeWritesTheMainStoreAndPublishesNothing) {
  settings.set(kDemoMode, true);
  const auto run1 = habit("Пробежка");
  EXPECT_EQ(run("mark", "пробежку"), said(habitReplyMarked("Пробежка")));
  // Reads the main container explicitly, so a mark written to the demo data would not be found
  // here.
  EXPECT_TRUE(isMarkedOnDay(*run1, today(), stores.container(false).mainContext()));
  // Outside demo mode the same command leaves two pending tasks, the second being the widget
  // publish.
  EXPECT_EQ(scheduler.pendingCount(), 1u) << "only the reminder refresh";
}

}  // namespace
}  // namespace quelto::test
