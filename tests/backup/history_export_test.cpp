/*
 * Checks the CSV history export by reading its bytes back into cells and comparing them with
 * literal rows. Habits are built in memory, their plans and the marks go into a StatsEngine, and
 * makeHistoryCSV gets the habits together with that engine; parseCsv then turns the text into a
 * table. The fixture holds a Russian interface and a fixed today, so the expected words,
 * separators and decimal commas can be constants. The last two tests leave that path and call the
 * number, file name and sorting helpers directly.
 */
#include "backup/history_export.h"

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "domain/stats_engine.h"
#include "store/habit.h"
#include "support/language_test_environment.h"

namespace quelto::test {
namespace {

using Table = std::vector<std::vector<std::string>>;

// Reads the export the way a spreadsheet does: quoted cells, "" for a quote,
// line breaks inside quotes kept.
Table parseCsv(const std::string& bytes, char separator) {
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  // Starts with one empty row, so rows.back() is valid from the first cell on.
  Table rows(1);
  std::string cell;
  bool quoted = false;
  for (std::size_t i = 3; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (quoted) {
      // The doubled quote has to be tried before the closing one: "a""b" reads as a"b, while the
      // other order would end the cell after a. The extra ++i skips the second half of the pair.
      if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      rows.back().push_back(std::move(cell));
      // A moved-from string has no specified content, so it is emptied before the next cell.
      cell.clear();
    } else if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      // Outside quotes only the pair CR LF ends a row; a lone CR or LF falls to the failure below.
      rows.back().push_back(std::move(cell));
      cell.clear();
      rows.emplace_back();
      ++i;
    } else {
      // Each cell must be quoted, numbers too: a bare byte fails the test and is dropped from the
      // cell.
      ADD_FAILURE() << "unquoted byte " << int(c) << " at " << i;
    }
  }
  // The last cell has no separator after it and is still pending. An export that ended in CR LF
  // would gain a row of one empty cell here, and the row counts below would fail.
  rows.back().push_back(std::move(cell));
  return rows;
}

// The two targets come in the opposite order to the members they fill: the day target first here,
// the weekly target first in ScheduleRule. Two a week is therefore rule(Cadence::weekly, from,
// std::nullopt, 2).
ScheduleRule rule(Cadence cadence, LocalDate from, std::optional<std::int64_t> dayTarget = std::nullopt,
                  std::optional<std::int64_t> weeklyTarget = std::nullopt) {
  return ScheduleRule{cadence, {}, from, weeklyTarget, dayTarget};
}

// Each habit gets a new id, so marks must take theirs from id() of the returned row.
std::shared_ptr<Habit> habit(std::string title, const char* measure, LocalDate start, std::vector<ScheduleRule> rules,
                             std::int64_t sortOrder = 0) {
  HabitFields fields;
  fields.id = Uuid::generate();
  fields.title = std::move(title);
  fields.category = "Спорт";
  fields.startKey = start.dayKey();
  fields.measureRaw = measure;
  fields.sortOrder = sortOrder;
  auto row = std::make_shared<Habit>(fields);
  row->setRules(rules);
  return row;
}

class HistoryExportTest : public ::testing::Test {
 protected:
  // Plans are read from the habits here, so rules, pauses and archive days must be set before this
  // call.
  std::string exportOf(const std::vector<std::shared_ptr<Habit>>& habits, const std::vector<CompletionMark>& marks,
                       LocalDate today) {
    std::vector<HabitPlan> plans;
    for (const auto& h : habits) plans.push_back(h->plan());
    return makeHistoryCSV(habits, StatsEngine(plans, marks, PeriodCalendar(1), today));
  }
  Table tableOf(const std::vector<std::shared_ptr<Habit>>& habits, const std::vector<CompletionMark>& marks,
                LocalDate today) {
    return parseCsv(exportOf(habits, marks, today), ';');
  }

  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  const LocalDate today{2025, 3, 12};  // a Wednesday
};

TEST_F(HistoryExportTest, NoRowsGiveTheHeaderAlone) {
  const std::string bytes = exportOf({habit("later", "check", LocalDate(2025, 3, 13), {rule(Cadence::daily, today)})},
                                     {}, today);
  // Line breaks stand between rows and not after the last one, so a lone header has none.
  EXPECT_EQ(bytes.find('\n'), std::string::npos);
  const Table table = parseCsv(bytes, ';');
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0], (std::vector<std::string>{"Начало периода", "Конец периода", "Тип", "Привычка", "Категория",
                                                "Статус", "Дата выполнения", "Выполнено", "План", "Количество",
                                                "Норма", "Единица"}));
}

// The day target 2500 is in thousandths and shows as 2,5 in the atMost row alone; tick rows end
// after the plan cell. With no mark the atMost amount is 0, which is within 2,5, so the day
// already counts as done.
TEST_F(HistoryExportTest, DayRowsOfAHabitStartedToday) {
  const struct {
    const char* name;
    const char* measure;
    std::optional<bool> markDone;  // none: no mark
    std::vector<std::string> row;
  } kCases[] = {
      {"tick, done", "check", true,
       {"2025-03-12", "2025-03-12", "День", "h", "Спорт", "Выполнено", "2025-03-12", "1", "1"}},
      {"tick, not marked", "check", std::nullopt,
       {"2025-03-12", "2025-03-12", "День", "h", "Спорт", "Пока не отмечено", "", "0", "1"}},
      {"tick, refused", "check", false,
       {"2025-03-12", "2025-03-12", "День", "h", "Спорт", "Не выполнено", "", "0", "1"}},
      {"at most without a lapse counts done", "atMost", std::nullopt,
       {"2025-03-12", "2025-03-12", "День", "h", "Спорт", "Выполнено", "2025-03-12", "1", "1", "0", "2,5", "раз"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto h = habit("h", c.measure, today, {rule(Cadence::daily, today, 2500)});
    std::vector<CompletionMark> marks;
    // An unmarked day must be left out of the list: a mark with false is a refusal and gives
    // another status.
    if (c.markDone) marks.push_back({h->id(), today, *c.markDone, 0});
    const Table table = tableOf({h}, marks, today);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1], c.row);
  }
}

TEST_F(HistoryExportTest, ScheduleChangesArchivesAndPausesShapeTheRows) {
  // Daily from Monday 3 March, weekly (2 a week) from Monday 10 March.
  const auto changed = habit("changed", "check", LocalDate(2025, 3, 3),
                             {rule(Cadence::daily, LocalDate(2025, 3, 3)),
                              rule(Cadence::weekly, LocalDate(2025, 3, 10), std::nullopt, 2)},
                             1);
  const auto archived = habit("archived", "atLeast", LocalDate(2025, 3, 8), {rule(Cadence::daily, LocalDate(2025, 3, 8))}, 2);
  // The archive day itself gets no row: the habit shows 8 and 9 March.
  archived->setArchivedFrom(LocalDate(2025, 3, 10));
  const auto paused = habit("paused", "check", LocalDate(2025, 3, 9), {rule(Cadence::daily, LocalDate(2025, 3, 9))}, 3);
  // Both ends of the range are paused, which leaves rows on 9 and 12 March.
  paused->setPauses({DayRange(LocalDate(2025, 3, 10), LocalDate(2025, 3, 11))});
  // Passed in reverse, the habits still come out by their sort orders 1, 2, 3, so the export sorts
  // them itself.
  const Table table = tableOf({paused, archived, changed},
                              {{changed->id(), LocalDate(2025, 3, 10), true, 0},
                               {changed->id(), LocalDate(2025, 3, 11), true, 0},
                               {archived->id(), LocalDate(2025, 3, 8), true, 1500}},
                              today);
  std::vector<std::string> seen;
  for (std::size_t i = 1; i < table.size(); ++i) seen.push_back(table[i][3] + " " + table[i][2] + " " + table[i][0]);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "changed День 2025-03-03", "changed День 2025-03-04", "changed День 2025-03-05",
                      "changed День 2025-03-06", "changed День 2025-03-07", "changed День 2025-03-08",
                      "changed День 2025-03-09", "changed Неделя 2025-03-10",
                      "archived День 2025-03-08", "archived День 2025-03-09",
                      "paused День 2025-03-09", "paused День 2025-03-12"}));
  // The week row: done twice of two, with its done days.
  const auto& week = table[8];
  // Rows 1 to 7 are the daily ones, so the week is row 8. Its end is 16 March although today is
  // the 12th, and two marks already meet the target of 2.
  EXPECT_EQ(week, (std::vector<std::string>{"2025-03-10", "2025-03-16", "Неделя", "changed", "Спорт", "Выполнено",
                                            "2025-03-10; 2025-03-11", "2", "2"}));
  // An amount habit's row has 12 cells; a tick habit's 9.
  EXPECT_EQ(table[9], (std::vector<std::string>{"2025-03-08", "2025-03-08", "День", "archived", "Спорт",
                                                "Выполнено", "2025-03-08", "1", "1", "1,5", "1", "раз"}));
  EXPECT_EQ(table[1].size(), 9u);
}

TEST_F(HistoryExportTest, TitlesWithQuotesSeparatorsAndLineBreaksStayOneCell) {
  const auto h = habit("say \"hi\"; then\r\ngo", "check", today, {rule(Cadence::daily, today)});
  const std::string bytes = exportOf({h}, {}, today);
  // In the bytes the inner quotes are doubled, while the separator and the line break stay as they
  // are inside the quoted cell.
  EXPECT_NE(bytes.find("\"say \"\"hi\"\"; then\r\ngo\""), std::string::npos);
  const Table table = parseCsv(bytes, ';');
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[1][3], "say \"hi\"; then\r\ngo");
}

TEST_F(HistoryExportTest, SeparatorsAndNumbersFollowTheLocale) {
  const struct {
    const char* name;
    const char* locale;
    const char* language;
    const char* separator;
    // Thousandths and their text: trailing zeros go, so 250 is 0,25 and 1000 is 1, but 1 keeps its
    // leading zeros as 0,001. -500 must keep its minus although its whole part is 0, and the int64
    // minimum has no positive counterpart to be negated into.
    std::vector<std::pair<std::int64_t, std::string>> numbers;
    const char* history;
    const char* backup;
  } kCases[] = {
      {"ru", "ru_RU", "ru", ";",
       {{1500, "1,5"}, {1, "0,001"}, {250, "0,25"}, {-500, "-0,5"}, {1000, "1"}, {0, "0"}, {2500, "2,5"}},
       "tovi-istoriya-2025-03-12.csv", "tovi-kopiya-2025-03-12.json"},
      {"en", "en_US", "en", ",",
       {{1500, "1.5"}, {2500, "2.5"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775.807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775.808"}},
       "tovi-history-2025-03-12.csv", "tovi-backup-2025-03-12.json"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScopedLanguageEnvironment environment{c.locale, {c.language}};
    EXPECT_EQ(csvFieldSeparator(), c.separator);
    for (const auto& [milli, text] : c.numbers) EXPECT_EQ(csvNumberText(milli), text) << milli;
    EXPECT_EQ(exportFileName(exportFileBaseName("history"), "csv", today), c.history);
    EXPECT_EQ(exportFileName(exportFileBaseName("backup"), "json", today), c.backup);
  }
}

TEST_F(HistoryExportTest, EqualSortOrdersKeepTheirOrder) {
  std::vector<std::shared_ptr<Habit>> habits;
  // b and a share sort order 1 and c has 0. After c, b must stay before a, which neither sorting
  // by title nor an unstable sort would ensure.
  for (const char* title : {"b", "a", "c"}) habits.push_back(habit(title, "check", today, {}, title[0] == 'c' ? 0 : 1));
  sortHabitsForExport(habits);
  EXPECT_EQ(habits[0]->title(), "c");
  EXPECT_EQ(habits[1]->title(), "b");
  EXPECT_EQ(habits[2]->title(), "a");
}

}  // namespace
}  // namespace quelto::test
