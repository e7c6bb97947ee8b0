/*
 * Compares the command lines suggested to a user with exact expected text, then lets a real bash
 * run one such line per awkward title. The habit tests save habits through the inherited fixture
 * and read them back by way of its context and one fixed day. The refresh test needs no habits: it
 * moves a hand-driven clock and counts how often a signature is computed and how often an update
 * follows. The last tests tie the signature to the saved habits and put a command between the
 * quotation marks of the current language.
 */
#include "commands/command_samples.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "operations/operations_fixture.h"
#include "support/language_test_environment.h"
#include "support/files.h"

namespace quelto::test {
namespace {

class CommandSamplesTest : public OperationsTest {
 protected:
  const LocalDate today = day(20250312);
};

TEST_F(CommandSamplesTest, SampleLinesFollowTheHabitsAndDemoMode) {
  const std::vector<std::string> plain = {"quelto cmd mark Чтение", "quelto cmd day", "quelto cmd log",
                                          "quelto cmd open-today"};
  EXPECT_EQ(commandSampleLines(*context, today, false), plain) << "no habits";
  // Position 0 holds a tick habit with a space in its title and position 1 a one-word timed habit,
  // so the mark line and the timer line each have a different habit to name.
  saveHabit("Бег утром", 0, HabitMeasure::check, Cadence::daily, {}, std::nullopt, std::nullopt);
  auto meditation = saveHabit("Медитация", 1, HabitMeasure::atLeast, Cadence::daily, {}, 10000, std::nullopt);
  meditation->setTimed(true);
  context->save();
  EXPECT_EQ(commandSampleLines(*context, today, true), plain) << "demo mode reads no habit";
  // The mark line takes the habit at position 0, and its space brings the single quotes. The timed
  // habit turns the last line from open-today into timer-start, and its one-word title stays bare.
  EXPECT_EQ(commandSampleLines(*context, today, false),
            (std::vector<std::string>{"quelto cmd mark 'Бег утром'", "quelto cmd day", "quelto cmd log",
                                      "quelto cmd timer-start Медитация"}));
}

// bash itself reads the lines: every title reaches the program as one
// argument, unchanged.
TEST_F(CommandSamplesTest, BashPassesTitlesThroughUnchanged) {
  // Left unquoted, these titles would be split into words, run as commands, matched against file
  // names or cut at a semicolon, and the single quote would end a quoted string early.
  const char* kTitles[] = {"Бег", "Бег утром", "Don't stop", "$(touch pwned)", "`id`", "a  b\t\"c\"", "*", "x;y|z&",
                           "~", "!!", "'", "\\n"};
  TempFolder folder;
  const auto recorder = folder.path() / "quelto";
  writeText(recorder, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\" >> \"$RECORD\"; done\n");
  std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
  for (const char* title : kTitles) {
    SCOPED_TRACE(title);
    std::string line = "quelto cmd mark ";
    line.append(shellQuoted(title));
    const auto script = folder.path() / "samples.sh";
    const auto record = folder.path() / "record.txt";
    // The recorder only appends, so the record of the previous title has to go before the next
    // run.
    std::filesystem::remove(record);
    writeText(script, line + "\n");
    // Putting the folder first in PATH makes bash find the recorder under the name quelto. The cd
    // matters too: a file made by an executed title would land where the last check looks for it.
    const std::string call = "cd '" + folder.path().string() + "' && PATH='" + folder.path().string() +
                             "':$PATH RECORD='" + record.string() + "' bash samples.sh";
    ASSERT_EQ(std::system(call.c_str()), 0);
    std::string expected = "cmd\n--\nmark\n--\n";
    expected.append(title).append("\n--\n");
    EXPECT_EQ(readText(record), expected);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "pwned"));
  }
}

TEST(ShortcutRefreshTest, OneUpdatePerChangedSignature) {
  ManualScheduler scheduler;
  std::string signature;
  int computed = 0;
  int updates = 0;
  // The callbacks hold references to the locals above, so a later change of signature is seen at
  // the next computation. Those locals must stay declared before the refresher, which is then
  // destroyed first.
  ShortcutParameterRefresher refresher(
      scheduler, [&] { ++computed; return signature; }, [&] { ++updates; });
  // Ten requests arrive 0.1 apart, and none is computed during that whole second. The half second
  // after the loop then brings a single computation for the ten together.
  for (int i = 0; i < 10; ++i) {
    refresher.refreshShortcutParameters();
    scheduler.advance(0.1);
  }
  EXPECT_EQ(computed, 0);
  scheduler.advance(0.5);
  EXPECT_EQ(computed, 1);
  EXPECT_EQ(updates, 1) << "the first refresh always updates, also with no habits";
  refresher.refreshShortcutParameters();
  scheduler.advance(1);
  EXPECT_EQ(updates, 1);
  // The same empty signature a second time caused no update; a different value brings the second
  // one.
  signature = "A|Бег";
  refresher.refreshShortcutParameters();
  scheduler.advance(1);
  EXPECT_EQ(updates, 2);
}

TEST_F(CommandSamplesTest, SignatureHoldsTheFirst40ActiveHabits) {
  std::vector<std::shared_ptr<Habit>> habits;
  for (int i = 0; i < 42; ++i) {
    habits.push_back(saveHabit(std::string("H").append(std::to_string(i)), i, HabitMeasure::check, Cadence::daily, {}, std::nullopt,
                               std::nullopt));
  }
  const std::string before = shortcutSignature(*context);
  // A signature entry is the identifier in capitals, a bar and the title. The cast to unsigned
  // char is needed because toupper is undefined for negative char values.
  std::string upper = habits[0]->id().toString();
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  upper.append("|H0");
  EXPECT_EQ(before.substr(0, before.find('\n')), upper);
  // Entries are parted by line breaks with none after the last, so 40 habits give 39 breaks.
  EXPECT_EQ(std::count(before.begin(), before.end(), '\n'), 39);
  habits[41]->setTitle("Другое");
  context->save();
  EXPECT_EQ(shortcutSignature(*context), before) << "the 42nd habit is not seen";
  habits[3]->setArchivedFromKey(20250401);
  context->save();
  EXPECT_NE(shortcutSignature(*context), before);
}

// A sample line stands between the language's quotation marks; right to
// left the line reads from the right, opening mark first, and the command
// keeps its own order inside.
TEST(QuotedPhraseTest, QuotesFollowTheLanguageAndItsDirection) {
  const ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  // In the right-to-left rows U+200F comes before the opening mark, and U+2066 with U+2069
  // isolates the command so that it still reads left to right.
  const struct {
    const char* language;
    const char* expected;
  } kCases[] = {
      {"ru", "«quelto cmd day»"},
      {"de", "„quelto cmd day“"},
      {"ar", "\u200F”\u2066quelto cmd day\u2069“"},
      {"he", "\u200F”\u2066quelto cmd day\u2069”"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    // quotedPhrase takes no language argument, so the application language must be set before the
    // call.
    setAppLanguage(c.language);
    EXPECT_EQ(quotedPhrase("quelto cmd day"), c.expected);
  }
}

}  // namespace
}  // namespace quelto::test
