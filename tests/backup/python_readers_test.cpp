// Programs no one here wrote read what the program writes: Python's json
// and csv modules. Skipped where python3 is missing.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backup/backup_fixture.h"
#include "backup/backup_maker.h"
#include "backup/history_export.h"
#include "domain/stats_engine.h"
#include "store/completion.h"
#include "store/habit.h"
#include "support/files.h"
#include "support/language_test_environment.h"

namespace quelto::test {
namespace {

// std::system returns 0 when the shell finds python3; the redirections keep the path it prints out
// of the test log.
bool hasPython() { return std::system("command -v python3 >/dev/null 2>&1") == 0; }

// Runs `script` with the arguments, each passed in single quotes.
int runPython(const TempFolder& folder, const std::string& script, const std::vector<std::string>& arguments) {
  writeText(folder.path() / "check.py", script);
  std::string command = "python3";
  // The script's path goes first, so Python sees it as sys.argv[0] and the caller's arguments from
  // sys.argv[1] on.
  for (const auto& argument : std::vector<std::string>{(folder.path() / "check.py").string()}) {
    command += " '";
    command += argument;
    command += "'";
  }
  for (const auto& argument : arguments) {
    // Single quotes keep the shell from acting on a separator such as ; or splitting words at
    // spaces. An argument must not contain a single quote, which would end the quoting early.
    command += " '";
    command += argument;
    command += "'";
  }
  // A failed Python assert ends the interpreter with a non-zero status, so the tests expect
  // exactly 0.
  return std::system(command.c_str());
}

TEST(PythonReadersTest, JsonReadsEveryBackupWritten) {
  if (!hasPython()) GTEST_SKIP() << "python3 is not installed";
  TempFolder folder;
  auto store = ModelContext::inMemory(StoreProvider::allModels());
  fillFullStore(*store);
  writeText(folder.path() / "full.json", makeBackupData(*store, Instant(790'000'000)));
  auto empty = ModelContext::inMemory(StoreProvider::allModels());
  writeText(folder.path() / "empty.json", makeBackupData(*empty, Instant(790'000'000)));
  // The raw literal ends at the first closing parenthesis followed by a double quote, so the
  // Python text must not contain that pair. Both files must have the same twelve top-level keys:
  // an empty store leaves no section out.
  const std::string script = R"(
import json, sys
for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    assert data["app"] == "Квелто" and data["version"] == 6, path
    assert len(data) == 12, path
for habit in json.load(open(sys.argv[1], encoding="utf-8"))["habits"]:
    assert habit["title"].startswith('Привычка "') and habit["title"].endswith('"/;'), habit["title"]
)";
  // The full backup must be the first argument, because the script opens sys.argv[1] again to
  // check that quotes and slashes in habit titles survive the decoding.
  EXPECT_EQ(runPython(folder, script, {(folder.path() / "full.json").string(), (folder.path() / "empty.json").string()}),
            0);
}

TEST(PythonReadersTest, CsvReadsTheExportInBothSeparators) {
  if (!hasPython()) GTEST_SKIP() << "python3 is not installed";
  const struct {
    const char* name;
    const char* locale;
    const char* language;
    // The separator expected for this locale. Python splits by it, so a different one in the file
    // breaks the header check.
    const char* separator;
    // The first header and two status words in the interface language.
    const char* periodStart;
    const char* done;
    const char* pending;
  } kCases[] = {{"ru", "ru_RU", "ru", ";", "Начало периода", "Выполнено", "Пока не отмечено"},
                {"en", "en_US", "en", ",", "Period start", "Done", "Not checked off yet"},
                {"it", "it_IT", "it", ";", "Inizio periodo", "Fatto", "Non ancora spuntato"},
                {"ca", "ca_ES", "ca", ";", "Inici del període", "Fet", "Encara sense marcar"},
                {"fr", "fr_FR", "fr", ";", "Début de période", "Fait", "Pas encore coché"},
                {"es", "es_ES", "es", ";", "Inicio del periodo", "Hecho", "Aún sin marcar"},
                {"ar", "ar_SA", "ar", ",", "بداية الفترة", "مُنجز", "بلا علامة بعد"},
                {"he", "he_IL", "he", ",", "תחילת התקופה", "בוצע", "עוד לא סומן"},
                {"pt-BR", "pt_BR", "pt-BR", ";", "Início do período", "Concluído", "Ainda não marcado"},
                {"pt-PT", "pt_PT", "pt-PT", ";", "Início do período", "Concluído", "Ainda por marcar"},
                {"nl", "nl_NL", "nl", ";", "Begin periode", "Gedaan", "Nog niet afgevinkt"},
                {"sv", "sv_SE", "sv", ";", "Periodstart", "Klart", "Inte avbockat än"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScopedLanguageEnvironment environment{c.locale, {c.language}};
    TempFolder folder;
    const LocalDate today(2025, 3, 12);
    HabitFields tick;
    tick.id = Uuid::generate();
    // The title holds both separators, quotes and a bare line feed, so it tests quoting whichever
    // separator the case uses; the category holds both separators too.
    tick.title = "say \"hi\";, then\nnext line";
    tick.category = "a,b;c";
    tick.startKey = 20250310;
    // The copy shares the start day and category but needs its own id, since marks are matched to
    // habits by id.
    HabitFields amount = tick;
    amount.id = Uuid::generate();
    amount.measureRaw = "atLeast";
    amount.title = "вода";
    std::vector<std::shared_ptr<Habit>> habits{std::make_shared<Habit>(tick), std::make_shared<Habit>(amount)};
    std::vector<HabitPlan> plans;
    for (const auto& h : habits) {
      // Daily from 10 to 12 March makes three rows for each habit; with the header that is the 7
      // the script expects.
      h->setRules({ScheduleRule{Cadence::daily, {}, LocalDate(2025, 3, 10), std::nullopt, 2500}});
      plans.push_back(h->plan());
    }
    // The one mark meets the target of 2500 on 11 March, so rows[5], the second amount row, is
    // done. rows[6] is today without a mark and stays pending.
    const StatsEngine engine(plans, {{amount.id, LocalDate(2025, 3, 11), true, 2500}}, PeriodCalendar(1), today);
    writeText(folder.path() / "history.csv", makeHistoryCSV(habits, engine));
    // utf-8-sig drops the byte order mark, which would otherwise stick to the first header cell,
    // and newline="" leaves line breaks inside cells to the csv module. The \n in the title check
    // reaches Python as two characters and becomes a line feed there.
    const std::string script = R"(
import csv, sys
path, separator, period_start, done, pending = sys.argv[1:6]
with open(path, encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f, delimiter=separator))
assert rows[0][0] == period_start and len(rows[0]) == 12, rows[0]
assert len(rows) == 7, len(rows)
for row in rows[1:4]:
    assert len(row) == 9 and row[3] == 'say "hi";, then\nnext line' and row[4] == "a,b;c", row
for row in rows[4:]:
    assert len(row) == 12 and row[3] == "вода", row
assert rows[5][5] == done and rows[5][9] == ("2,5" if separator == ";" else "2.5"), rows[5]
assert rows[6][5] == pending, rows[6]
)";
    EXPECT_EQ(runPython(folder, script,
                        {(folder.path() / "history.csv").string(), c.separator, c.periodStart, c.done, c.pending}),
              0);
  }
}

}  // namespace
}  // namespace quelto::test
