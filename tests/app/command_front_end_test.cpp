// The command front end as a person runs it: its own lines in the
// interface language, its replies and exit statuses on a store that holds
// every kind of habit a command refuses, with no instance of the
// application running and through a running one, and a mark that reaches
// the main store.
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app_test_support.h"
#include "app/quelto_app.h"
#include "app/single_instance.h"
#include "commands/command_store.h"
#include "domain/schedule_rule.h"
#include "domain/uuid.h"
#include "exchange/widget_payload.h"
#include "exchange/widget_queue.h"
#include "mascot/mascot_test_support.h"
#include "mascot/tovi_look_center.h"
#include "operations/habit_timer_center.h"
#include "platform/clock.h"
#include "platform/file_locations.h"
#include "platform/file_settings.h"
#include "platform/habit_timer_json.h"
#include "platform/store_lock.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/files.h"
#include "ui/root/root_model.h"

namespace quelto {
namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// A line typed and what the front end must answer.
struct CommandLine {
  std::string words;
  int status;
  std::string out;
  std::string err;
};

class CommandFrontEndTest : public ::testing::Test {
 protected:
  CommandFrontEndTest() {
    test::ensureApplication();
    std::filesystem::create_directory(runtime);
    ::chmod(runtime.c_str(), 0700);
  }

  // Runs the front end with standard input closed and no display; the
  // socket of a running application is looked for in `runtime`, where none
  // listens unless a test starts one. `words` are read by the shell. The event loop turns while it runs, so that an application in
  // this process answers.
  // With `onTerminal`, its output goes to a terminal (whose lines end in
  // "\r\n"), kept in `out`, instead of to files.
  Outcome run(const std::string& words, bool onTerminal = false) const {
    const auto out = scratch.path() / "out";
    const auto err = scratch.path() / "err";
    const std::string program = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QUELTO_HOME='" +
                                home.path().string() + "' XDG_RUNTIME_DIR='" + runtime.string() + "' TMPDIR='" +
                                scratch.path().string() + "' LANG=" + locale + " LC_ALL=" + locale +
                                " LANGUAGE=" + language + " '" + QUELTO_CMD_PROGRAM "' " + words + " </dev/null";
    std::string line = program + " >'" + out.string() + "' 2>'" + err.string() + "'";
    if (onTerminal) {
      test::writeText(scratch.path() / "on-terminal.sh", program + "\n");
      line = "script -qec \"sh '" + (scratch.path() / "on-terminal.sh").string() + "'\" /dev/null >'" + out.string() +
             "' 2>'" + err.string() + "'";
    }
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromStdString(line)});
    if (process.waitForStarted() && process.state() != QProcess::NotRunning) loop.exec();
    const bool exited = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    return {exited ? process.exitCode() : -1, test::readText(out), test::readText(err)};
  }

  // Runs the lines in order and compares each answer.
  void expectAnswers(const std::vector<CommandLine>& lines) const {
    for (const CommandLine& line : lines) {
      SCOPED_TRACE(line.words);
      const Outcome result = run(line.words);
      EXPECT_EQ(result.status, line.status);
      EXPECT_EQ(result.out, line.out);
      EXPECT_EQ(result.err, line.err);
    }
  }

  // A daily habit named "Пробежка" in the main store.
  Uuid addHabit() const { return test::addDailyHabit(home.path()); }

  test::TempFolder home;
  test::TempFolder scratch;
  const std::filesystem::path runtime = scratch.path() / "run";
  // The system's language, which the front end follows.
  std::string locale = "ru_RU.UTF-8";
  std::string language = "ru";
};

constexpr const char* kNoDisplayRu =
    "Для Квелто нужен дисплей. Без него запустите программу на виртуальном дисплее: "
    "xvfb-run -a -s '-screen 0 1280x900x24' quelto\n";

// Each line is a sentence of its own, begun as the language begins one.
TEST_F(CommandFrontEndTest, OwnLinesAndStatuses) {
  const struct {
    const char* name;
    const char* locale;
    const char* words;
    int status;
    const char* out;
    const char* err;
  } kCases[] = {
      {"unknown word", "ru_RU.UTF-8", "frobnicate", 2, "", "Неизвестная команда: frobnicate (см. quelto cmd help)\n"},
      {"no habit and no terminal", "ru_RU.UTF-8", "mark", 1, "", "Отменено: Какую привычку отметить?\n"},
      {"help", "ru_RU.UTF-8", "help", 0, "  help          Этот список\n", ""},
      {"no timer to stop", "ru_RU.UTF-8", "timer-stop", 1, "", "Сейчас ни один таймер не запущен.\n"},
      {"open-today with no display and no application", "ru_RU.UTF-8", "open-today", 1, "", kNoDisplayRu},
      {"German unknown word", "de_DE.UTF-8", "frobnicate", 2, "",
       "Unbekannter Befehl: frobnicate (siehe quelto cmd help)\n"},
      {"German, no habit and no terminal", "de_DE.UTF-8", "mark", 1, "",
       "Abgebrochen: Welche Gewohnheit soll ich abhaken?\n"},
      {"German help", "de_DE.UTF-8", "help", 0, "  help          Diese Liste\n", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    locale = c.locale;
    language = std::string(c.locale).substr(0, 2);
    const Outcome result = run(c.words);
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
    EXPECT_EQ(result.err, c.err);
  }
}

// The window program, started without a display, says so in the interface
// language too, as the command front end does.
TEST_F(CommandFrontEndTest, TheWindowProgramSaysItNeedsADisplayInTheInterfaceLanguage) {
  const struct {
    const char* name;
    const char* locale;
    const char* language;
    const char* err;
  } kCases[] = {
      {"Russian", "ru_RU.UTF-8", "ru", kNoDisplayRu},
      {"English", "en_US.UTF-8", "en",
       "Quelto needs a display. Without one, start it on a virtual display: "
       "xvfb-run -a -s '-screen 0 1280x900x24' quelto\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    test::ChildProcess window(QUELTO_PROGRAM, {},
                              {{"DISPLAY", std::nullopt},
                               {"WAYLAND_DISPLAY", std::nullopt},
                               {"QT_QPA_PLATFORM", std::nullopt},
                               {"QUELTO_HOME", home.path().string()},
                               {"XDG_RUNTIME_DIR", runtime.string()},
                               {"LANG", c.locale},
                               {"LC_ALL", c.locale},
                               {"LANGUAGE", c.language}},
                              scratch.path());
    EXPECT_EQ(window.wait(60000), 1);
    EXPECT_EQ(window.err(), c.err);
  }
}

// With no instance running, the line works on the main store directly.
TEST_F(CommandFrontEndTest, AMarkReachesTheMainStore) {
  const Uuid id = addHabit();
  const Outcome result = run("mark пробежку");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Отмечено: «Пробежка».\n");
  StoreProvider stores(home.path());
  const auto marks = stores.container(false).mainContext().fetchAll<Completion>();
  ASSERT_EQ(marks.size(), 1U);
  EXPECT_EQ(marks.front()->habitID(), id);
  EXPECT_TRUE(marks.front()->isDone());
}

// A store that does not open is empty in memory: a command says so instead
// of answering from it.
TEST_F(CommandFrontEndTest, AStoreThatDoesNotOpenIsNamed) {
  std::filesystem::create_directories(home.path() / "Stores");
  test::writeText(home.path() / "Stores" / "main.store", std::string(4096, 'x'));
  const Outcome result = run("day");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "Команда отклонена: Данные не открылись. Файл данных повреждён или не является файлом данных.\n");
}

// A reply shows the control characters of a name as pictures, written to a
// terminal or into a pipe alike (a pipe's reader may pass it on to one), so
// no escape sequence or line break in a name reaches the terminal, and a
// name far longer than any that can be typed now is elided.
TEST_F(CommandFrontEndTest, RepliesShowControlsAndElideLongNamesOnATerminalOrAPipe) {
  {
    StoreProvider stores(home.path());
    ModelContext& context = stores.container(false).mainContext();
    std::string longName;
    for (int i = 0; i < 100'000; ++i) longName += "Ш";
    for (const std::string& title : {std::string("\x1b[2J\x1b[31mВода\x07\xC2\x9B\nЧай"), longName}) {
      ScheduleRule rule;
      rule.cadence = Cadence::daily;
      rule.effectiveFrom = LocalDate(2020, 1, 1);
      // Stored as another program may have written it, line break and all.
      auto habit = std::make_shared<Habit>(HabitFields{.id = Uuid::generate(), .title = title, .startKey = 20200101});
      ASSERT_TRUE(habit->setRules({rule}));
      context.insert(habit);
    }
    context.save();
  }
  const struct {
    const char* name;
    bool onTerminal;
    const char* lineEnd;
  } kCases[] = {{"terminal", true, "\r\n"}, {"pipe", false, "\n"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome result = run("day", c.onTerminal);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("␛[2J␛[31mВода␇�␊Чай"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
    EXPECT_NE(result.out.find("ШШШ…"), std::string::npos);
    EXPECT_LT(result.out.size(), 2000u);
    // The reply is one line.
    EXPECT_EQ(result.out.find(c.lineEnd), result.out.size() - std::string(c.lineEnd).size()) << result.out;
  }
}

// Right to left, a reply to a terminal keeps a direction isolate only around
// a Latin name: digits read in place without one ("בוצע 1 מתוך 2"), and a
// plain terminal draws every mark as a box.
TEST_F(CommandFrontEndTest, RightToLeftRepliesIsolateOnlyLatinNames) {
  {
    StoreProvider stores(home.path());
    ModelContext& context = stores.container(false).mainContext();
    for (const std::string title : {"Run", "ריצה"}) {
      ScheduleRule rule;
      rule.cadence = Cadence::daily;
      rule.effectiveFrom = LocalDate(2020, 1, 1);
      context.insert(std::make_shared<Habit>(Uuid::generate(), title, LocalDate(2020, 1, 1), rule, 0, Instant(0)));
    }
    context.save();
  }
  const struct {
    const char* locale;
    const char* language;
  } kCases[] = {{"he_IL.UTF-8", "he"}, {"ar_SA.UTF-8", "ar"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    locale = c.locale;
    language = c.language;
    const Outcome result = run("day", true);
    EXPECT_EQ(result.status, 0) << result.err;
    const QString out = QString::fromStdString(result.out);
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("[\u2066-\u2068][^\u2069]*Run")))) << result.out;
    EXPECT_FALSE(out.contains(QRegularExpression(QStringLiteral("[\u2066-\u2069][0-9\u0660-\u0669]")))) << result.out;
    EXPECT_FALSE(out.contains(QRegularExpression(QStringLiteral("[0-9\u0660-\u0669][\u2066-\u2069]")))) << result.out;
  }
}

// What stands in place of a file the program reads from outside is read only
// when it is a regular file: a pipe or a device there neither hangs nor
// floods the command.
TEST_F(CommandFrontEndTest, APipeOrADeviceInPlaceOfAnOutsideFile) {
  const FileLocations locations(home.path());
  const std::filesystem::path queue = locations.sharedContainer() / kWidgetQueueFileName;
  const struct {
    const char* name;
    std::filesystem::path file;
    bool pipe;
  } kCases[] = {
      {"settings", locations.settingsFile(), true},
      {"shared settings", locations.sharedSettingsFile(), true},
      {"widget queue", queue, true},
      {"widget queue as a link to an endless device", queue, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(c.file.parent_path());
    if (c.pipe) {
      ASSERT_EQ(::mkfifo(c.file.c_str(), 0600), 0);
    } else {
      std::filesystem::create_symlink("/dev/zero", c.file);
    }
    const Outcome result = run("day");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Активных привычек пока нет"), std::string::npos) << result.out;
    std::filesystem::remove_all(home.path());
  }
}

// The widget file a command rewrites carries the mascot's part as the
// application writes it: the action the mark was, and the look periods the
// application stored.
TEST_F(CommandFrontEndTest, TheWidgetPayloadKeepsTheMascotsPart) {
  (void)addHabit();
  const FileLocations locations(home.path());
  const Instant started = SystemClock().now();
  {
    FileSettings settings(locations.settingsFile());
    test::SequenceRandomSource random({1, 2, 3});
    ToviLookCenter looks(settings, random);
    looks.refresh(started);
    ASSERT_FALSE(looks.periods().empty());
  }
  const Outcome result = run("mark пробежку");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto payload =
      nlohmann::json::parse(test::readText(locations.sharedContainer() / kWidgetPayloadFileName));
  ASSERT_TRUE(payload.contains("toviLastAction")) << payload.dump();
  EXPECT_GE(payload["toviLastAction"].get<double>(), std::floor(started.seconds));
  ASSERT_TRUE(payload.contains("toviLooks"));
  EXPECT_FALSE(payload["toviLooks"]["segments"].empty()) << "the stored periods, as the application writes them";
}

// A store with every kind of habit a command acts on or refuses, today
// being the commands' today: «Пробежка» (a tick), «Вода» (8 стаканов),
// «Шаги» (amounts from health data), «Сон» (a timed norm from health
// data), «Гитара» (archived, with a paused timer), «Йога» (starts
// tomorrow), «Сладкое» (a limit of none), «Бассейн» (once a week, done
// yesterday, the week starting yesterday), «Медитация» and «Чтение» (timed
// norms) and «Растяжка» (a timed norm with a paused timer of 24 min 59 s).
// Returns the archived habit's identifier.
Uuid seedCommandStore(const std::filesystem::path& root) {
  const FileLocations locations(root);
  FileSettings settings(locations.settingsFile());
  const Instant now = SystemClock().now();
  const LocalDate today = intentToday(settings, now);
  const LocalDate yesterday = LocalDate::fromDayNumber(today.dayNumber() - 1);
  const LocalDate tomorrow = LocalDate::fromDayNumber(today.dayNumber() + 1);
  (void)settings.set(RootModel::kFirstWeekday, static_cast<std::int64_t>(yesterday.weekday()));
  StoreProvider stores(root);
  ModelContext& context = stores.container(false).mainContext();
  std::int64_t order = 0;
  auto add = [&](const char* title, HabitMeasure measure, std::int64_t target, LocalDate start = LocalDate(2020, 1, 1),
                 Cadence cadence = Cadence::daily) {
    ScheduleRule rule;
    rule.cadence = cadence;
    rule.effectiveFrom = start;
    if (measure != HabitMeasure::check) rule.dayTarget = target;
    if (cadence == Cadence::weekly) rule.weeklyTarget = 1;
    auto habit = std::make_shared<Habit>(Uuid::generate(), title, start, rule, order++, now);
    habit->setMeasureRaw(std::string(rawValue(measure)));
    context.insert(habit);
    return habit;
  };
  add("Пробежка", HabitMeasure::check, 0);
  add("Вода", HabitMeasure::atLeast, 8000)->setUnit("стаканов");
  add("Шаги", HabitMeasure::atLeast, 10000)->setHealthMetricRaw("steps");
  const auto sleep = add("Сон", HabitMeasure::atLeast, 480000);
  sleep->setTimed(true);
  sleep->setHealthMetricRaw("sleep");
  const auto guitar = add("Гитара", HabitMeasure::check, 0);
  guitar->setArchivedFrom(LocalDate(2024, 1, 1));
  add("Йога", HabitMeasure::check, 0, tomorrow);
  add("Сладкое", HabitMeasure::atMost, 0);
  const auto pool = add("Бассейн", HabitMeasure::check, 0, LocalDate(2020, 1, 1), Cadence::weekly);
  add("Медитация", HabitMeasure::atLeast, 20000)->setTimed(true);
  add("Чтение", HabitMeasure::atLeast, 30000)->setTimed(true);
  const auto stretch = add("Растяжка", HabitMeasure::atLeast, 20000);
  stretch->setTimed(true);
  auto mark = std::make_shared<Completion>(Uuid::generate(), pool->id(), yesterday, now);
  mark->setIsDone(true);
  context.insert(mark);
  context.save();
  nlohmann::json timers = nlohmann::json::array();
  timers.push_back(habitTimerStateToJson({stretch->id(), today.dayKey(), std::nullopt, 24 * 60 + 59}));
  timers.push_back(habitTimerStateToJson({guitar->id(), today.dayKey(), std::nullopt, 60}));
  const std::string text = timers.dump();
  (void)settings.set(kHabitTimers, SettingBytes(text.begin(), text.end()));
  return guitar->id();
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// The command lines a person types on `seedCommandStore`'s store, in this
// order, and what the front end answers: every refusal on the error output
// with status 1.
std::vector<CommandLine> commandTable(const Uuid& guitar) {
  const std::string archived = "«Гитара» в архиве. Верните привычку из архива, чтобы отмечать её.\n";
  const std::string noSuchHabit = "Такой привычки нет среди активных.\n";
  const std::string notNumber = "«abc» — не число. Назовите количество цифрами, например 2,5.\n";
  const std::string notPositive = "Количество должно быть больше нуля.\n";
  auto noTimer = [](const char* title) {
    return std::string("У привычки «") + title + "» нет таймера. Он есть у привычек с нормой по времени.\n";
  };
  auto healthFed = [](const char* title) {
    return std::string("«") + title + "» заполняется из «Здоровья», вручную её не отмечают.\n";
  };
  auto notRunning = [](const char* title) { return std::string("Таймер «") + title + "» не запущен.\n"; };
  const std::string notToday = "«Йога»: сегодня эта привычка не действует, отметить её нельзя.\n";
  return {
      {"mark пробежку", 0, "Отмечено: «Пробежка».\n", ""},
      {"mark пробежку", 1, "", "«Пробежка»: уже отмечено сегодня.\n"},
      {"mark плавание", 1, "", noSuchHabit},
      {"log '\t'", 1, "", noSuchHabit},
      {"log '\t' 5", 1, "", noSuchHabit},
      {"mark ''", 1, "", noSuchHabit},
      {"mark ' '", 1, "", noSuchHabit},
      {"mark '\x01'", 1, "", noSuchHabit},
      {"timer-stop '\x7f'", 1, "", noSuchHabit},
      {"mark " + guitar.toString(), 1, "", archived},
      {"mark гитару", 1, "", archived},
      {"mark йогу", 1, "", notToday},
      {"mark сладкое", 1, "", "«Сладкое»: день чистый. Срыв записывает команда «Записать количество».\n"},
      {"mark шаги", 1, "", healthFed("Шаги")},
      {"mark бассейн", 1, "", "«Бассейн»: за этот период уже отмечено.\n"},
      {"mark медитацию", 0, "«Медитация»: норма закрыта — 20 из 20\u00A0мин.\n", ""},
      {"mark медитацию", 1, "", "«Медитация»: норма уже набрана — 20 из 20\u00A0мин.\n"},
      {"log пробежку 2", 1, "", "У привычки «Пробежка» нет количества: её можно просто отметить.\n"},
      {"log вода 1 000", 0, "«Вода»: записано +1\u00A0000. 1\u00A0000 из 8\u00A0стаканов. Норма набрана.\n", ""},
      {"log вода １", 0, "«Вода»: записано +1. 1\u00A0001 из 8\u00A0стаканов. Норма набрана.\n", ""},
      {"log вода ٢", 0, "«Вода»: записано +2. 1\u00A0003 из 8\u00A0стаканов. Норма набрана.\n", ""},
      {"log медитацию 0,5", 0, "«Медитация»: записано +0:30. 20:30 из 20\u00A0мин. Норма набрана.\n", ""},
      {"log вода abc", 1, "", notNumber},
      {"log вода 0", 1, "", notPositive},
      {"log вода 0,0004", 1, "", "«0,0004» — не число. Назовите количество цифрами, например 2,5.\n"},
      {"log вода 1 5", 1, "", "«1 5» — не число. Назовите количество цифрами, например 2,5.\n"},
      {"log вода 2.000.000", 1, "", "«2.000.000» — не число. Назовите количество цифрами, например 2,5.\n"},
      {"log вода 99999999999999", 1, "", "Слишком большое число. Назовите количество поменьше.\n"},
      {"log вода 100000,5", 1, "", "Слишком большое число. Назовите количество поменьше.\n"},
      {"log " + guitar.toString() + " 2", 1, "", archived},
      {"log шаги 5", 1, "", healthFed("Шаги")},
      {"log вода", 1, "", "Отменено: Сколько записать?\n"},
      {"timer-start воду", 1, "", noTimer("Вода")},
      {"timer-start пробежку", 1, "", noTimer("Пробежка")},
      {"timer-start шаги", 1, "", noTimer("Шаги")},
      {"timer-start сон", 1, "", healthFed("Сон")},
      {"timer-start гитару", 1, "", archived},
      {"timer-start йогу", 1, "", notToday},
      {"timer-start чтение", 0, "Таймер «Чтение» запущен. Норма: 30\u00A0мин.\n", ""},
      {"timer-start чтение", 1, "", "Таймер «Чтение» уже идёт.\n"},
      {"timer-stop медитацию", 1, "", notRunning("Медитация")},
      {"timer-stop воду", 1, "", notRunning("Вода")},
      {"timer-stop гитару", 1, "", archived},
      {"timer-stop растяжку", 0, "«Растяжка»: записано +24:59. 24:59 из 20\u00A0мин. Норма набрана.\n", ""},
      {"timer-stop", 1, "", "Отменено: Какой таймер остановить?\n"},
      // Words longer than any name get the same answer whatever their
      // length, from the store itself or through a running window.
      {"mark " + repeated("ш", 265), 1, "", noSuchHabit},
      {"mark " + repeated("ш", 5'000), 1, "", noSuchHabit},
      {"log " + repeated("ш", 20'000) + " 2", 1, "", noSuchHabit},
  };
}

TEST_F(CommandFrontEndTest, RepliesAndStatusesOnTheStoreItself) {
  const Uuid guitar = seedCommandStore(home.path());
  expectAnswers(commandTable(guitar));
}

// The same lines answered by a running application that holds the store.
TEST_F(CommandFrontEndTest, RepliesAndStatusesThroughTheRunningApplication) {
  const Uuid guitar = seedCommandStore(home.path());
  const test::ScopedVariable homeVariable("QUELTO_HOME", home.path().string());
  const test::ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", runtime.string());
  // The application speaks Russian, as the front end does above.
  const test::ScopedVariable locale("LC_ALL", "ru_RU.UTF-8");
  const test::ScopedVariable languages("LANGUAGE", "ru");
  // As the program starts: it holds the stores' lock and notes where it
  // listens, which is where the front end finds it.
  const auto claim = StoreLock::acquire(FileLocations(home.path()).stores());
  ASSERT_TRUE(claim.lock);
  QueltoApp application{FileLocations(home.path())};
  SingleInstance instance(SingleInstance::serverNameFor(home.path()), home.path());
  ASSERT_TRUE(instance.listen());
  ASSERT_TRUE(claim.lock->setAddress(instance.serverName().toStdString()));
  instance.setCommandHandler([&application](const QByteArray& line) {
    return QByteArray::fromStdString(application.runCommandLine(line.toStdString()));
  });
  expectAnswers(commandTable(guitar));
}

}  // namespace
}  // namespace quelto
