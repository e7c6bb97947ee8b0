#include "store/model_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "domain/local_date.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal_step.h"
#include "store/mark_clock.h"
#include "store/sql_database.h"
#include "store/sql_error.h"
#include "store/sql_statement.h"
#include "store/store_provider.h"
#include "store/trophy_record.h"
#include "support/files.h"

namespace quelto {
namespace {

using test::TempFolder;

std::vector<ModelContext::StoreFile> fileOf(const TempFolder& folder) {
  return {{folder.path() / "test.store", StoreProvider::allModels()}};
}

std::shared_ptr<Completion> mark(std::int64_t dayKey, std::int64_t amount = 0) {
  auto completion =
      std::make_shared<Completion>(Uuid::generate(), Uuid::generate(), *LocalDate::fromDayKey(dayKey), Instant(1000));
  completion->setAmountMilli(amount);
  return completion;
}

// `count` marks on the days from 2025-01-01, the i-th with an amount of i,
// inserted into `context` and not yet saved.
std::vector<std::shared_ptr<Completion>> insertMarks(ModelContext& context, int count) {
  std::vector<std::shared_ptr<Completion>> marks;
  for (int i = 0; i < count; ++i) {
    marks.push_back(mark(20250101 + i, i));
    context.insert(marks.back());
  }
  return marks;
}

// Counts the write statements a save runs, by their first word.
struct StatementCounter {
  int inserts = 0;
  int updates = 0;
  int deletes = 0;
  SqlDatabase::StatementHook hook() {
    return [this](std::string_view sql) {
      inserts += sql.starts_with("INSERT") ? 1 : 0;
      updates += sql.starts_with("UPDATE") ? 1 : 0;
      deletes += sql.starts_with("DELETE") ? 1 : 0;
      return true;
    };
  }
};

TEST(ModelContextTest, EveryRecordTypeSurvivesReopeningWithItsFieldsAndDefaults) {
  TempFolder folder;
  // Texts that would break SQL pasted into a statement must come back intact.
  const std::string hostile = "it's \"quoted\"; DROP TABLE Completion; --\n\xD0\x9A";
  auto done = mark(20250310, 1500);
  done->setIsDone(false);
  done->setSourceRaw(hostile);
  auto plain = mark(20250311);
  auto clock = std::make_shared<MarkClock>("log|" + Uuid::generate().toString(), MarkVersion{Instant(42.5), "mac-1"});
  auto unstamped = std::make_shared<MarkClock>(MarkClockFields{});
  auto note = std::make_shared<DayNote>(LocalDate(2025, 12, 31), hostile, Instant(77));
  auto step = std::make_shared<GoalStep>(Uuid::generate(), "Шаг", true, 3);
  step->setPlannedDay(LocalDate(2025, 3, 7));
  step->setDoneDayKey(20250308);
  step->setIsRequired(false);
  step->setGoalRowId(9);
  auto bareStep = std::make_shared<GoalStep>(Uuid::generate(), "", false, 0);
  auto trophy = std::make_shared<TrophyRecord>(Instant(-5));
  trophy->setKey("streak|x");
  trophy->setKindRaw("planDone");
  trophy->setOwnerID(Uuid::generate());
  trophy->setNumber(-9223372036854775807LL - 1);
  trophy->setUnitRaw("week");
  trophy->setRunStartKey(20250101);
  auto bareTrophy = std::make_shared<TrophyRecord>(Instant(0));
  {
    auto context = ModelContext::open(fileOf(folder));
    for (const auto& c : {done, plain}) context->insert(c);
    for (const auto& c : {clock, unstamped}) context->insert(c);
    context->insert(note);
    for (const auto& s : {step, bareStep}) context->insert(s);
    for (const auto& t : {trophy, bareTrophy}) context->insert(t);
    context->save();
  }
  EXPECT_EQ(unstamped->updatedAt(), kDistantPast);
  EXPECT_EQ(bareStep->plannedDayKey(), std::nullopt);
  EXPECT_TRUE(bareStep->isRequired());
  EXPECT_EQ(bareTrophy->kindRaw(), "regularMark");

  auto reopened = ModelContext::open(fileOf(folder));
  auto expectSame = [](const auto& saved, const auto& loaded) {
    ASSERT_EQ(saved.size(), loaded.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(saved[i]->fields() == loaded[i]->fields());
      EXPECT_EQ(saved[i]->rowId(), loaded[i]->rowId());
      EXPECT_EQ(loaded[i]->state(), Record::State::saved);
    }
  };
  expectSame(std::vector{done, plain}, reopened->fetchAll<Completion>());
  expectSame(std::vector{clock, unstamped}, reopened->fetchAll<MarkClock>());
  expectSame(std::vector{note}, reopened->fetchAll<DayNote>());
  expectSame(std::vector{step, bareStep}, reopened->fetchAll<GoalStep>());
  expectSame(std::vector{trophy, bareTrophy}, reopened->fetchAll<TrophyRecord>());
}

TEST(ModelContextTest, DuplicateIdentifiersAreKeptAsSeparateRows) {
  TempFolder folder;
  auto first = mark(20250101);
  auto twin = std::make_shared<Completion>(first->id(), first->habitID(), *first->date(), first->createdAt());
  {
    auto context = ModelContext::open(fileOf(folder));
    context->insert(first);
    context->insert(twin);
    context->save();
  }
  auto reopened = ModelContext::open(fileOf(folder));
  const auto rows = reopened->fetchAll<Completion>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->id(), rows[1]->id());
  EXPECT_NE(rows[0]->rowId(), rows[1]->rowId());
}

TEST(ModelContextTest, FetchesSeeUnsavedInsertsEditsAndDeletions) {
  TempFolder folder;
  auto context = ModelContext::open(fileOf(folder));
  auto kept = mark(20250101, 1);
  auto gone = mark(20250102, 2);
  context->insert(kept);
  context->insert(gone);
  EXPECT_EQ(context->count<Completion>(), 2u);
  kept->setAmountMilli(500);
  context->remove(gone);
  const auto big = context->fetch<Completion>([](const Completion& c) { return c.amountMilli() >= 500; });
  ASSERT_EQ(big.size(), 1u);
  EXPECT_EQ(big[0], kept);
  EXPECT_EQ(context->count<Completion>(), 1u);
}

TEST(ModelContextTest, SaveWritesOnlyTheRecordsThatChanged) {
  TempFolder folder;
  auto context = ModelContext::open(fileOf(folder));
  for (int i = 0; i < 200; ++i) context->insert(mark(20250101 + i % 28));
  context->save();

  StatementCounter counter;
  context->setStatementHook(counter.hook());
  const auto all = context->fetchAll<Completion>();
  all[10]->setAmountMilli(7);
  all[10]->setAmountMilli(8);  // a second edit of the same record is still one row
  all[11]->setIsDone(all[11]->isDone());  // storing the same value is no change
  context->remove(all[20]);
  context->insert(mark(20250301));
  context->save();
  EXPECT_EQ(counter.updates, 1);
  EXPECT_EQ(counter.deletes, 1);
  EXPECT_EQ(counter.inserts, 1);

  counter = {};
  context->save();  // nothing left to write
  EXPECT_EQ(counter.inserts + counter.updates + counter.deletes, 0);
  EXPECT_FALSE(context->hasChanges());
}

// A save whose Nth write statement (or its commit) fails must leave the file
// exactly as it was, and rollback must bring back the saved records.
TEST(ModelContextTest, FailedSaveChangesNothingOnDiskAndRollbackRestoresTheRecords) {
  const struct {
    const char* name;
    const char* failingWord;  // the statement that fails
    int occurrence;           // … on its Nth run
  } kCases[] = {
      {"first insert", "INSERT", 1}, {"second insert", "INSERT", 2}, {"update", "UPDATE", 1},
      {"delete", "DELETE", 1},       {"commit", "COMMIT", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    auto context = ModelContext::open(fileOf(folder));
    auto edited = mark(20250101, 100);
    auto deleted = mark(20250102, 200);
    context->insert(edited);
    context->insert(deleted);
    context->save();
    const std::int64_t deletedRow = deleted->rowId();

    edited->setAmountMilli(999);
    edited->setSourceRaw("health");
    context->remove(deleted);
    auto added = mark(20250103);
    auto addedToo = mark(20250104);
    context->insert(added);
    context->insert(addedToo);

    int seen = 0;
    context->setStatementHook([&](std::string_view sql) {
      return !(sql.starts_with(c.failingWord) && ++seen == c.occurrence);
    });
    EXPECT_THROW(context->save(), SqlError);
    context->setStatementHook({});
    EXPECT_TRUE(context->hasChanges());
    EXPECT_EQ(added->rowId(), 0);

    {
      auto onDisk = ModelContext::open(fileOf(folder));
      const auto rows = onDisk->fetchAll<Completion>();
      ASSERT_EQ(rows.size(), 2u);
      EXPECT_EQ(rows[0]->amountMilli(), 100);
      EXPECT_EQ(rows[0]->sourceRaw(), "");
      EXPECT_EQ(rows[1]->amountMilli(), 200);
    }

    const std::uint64_t before = context->revision();
    context->rollback();
    EXPECT_GT(context->revision(), before);
    EXPECT_EQ(edited->amountMilli(), 100);
    EXPECT_EQ(edited->sourceRaw(), "");
    EXPECT_EQ(deleted->state(), Record::State::saved);
    EXPECT_EQ(deleted->rowId(), deletedRow);
    EXPECT_TRUE(added->isDetached());
    EXPECT_TRUE(addedToo->isDetached());
    EXPECT_EQ(context->fetchAll<Completion>(), (std::vector{edited, deleted}));
    EXPECT_FALSE(context->hasChanges());

    // The restored state is the saved one: a later edit saves cleanly.
    deleted->setAmountMilli(201);
    context->save();
    auto reopened = ModelContext::open(fileOf(folder));
    EXPECT_EQ(reopened->fetchAll<Completion>().at(1)->amountMilli(), 201);
  }
}

// A save may be held at its commit by work that must end first: every row
// is written by then, and a refusal leaves the file as it was and the
// changes unsaved, as a failed save does.
TEST(ModelContextTest, ASaveAsksBeforeItCommitsAndARefusalWritesNothing) {
  for (const bool inMemory : {false, true}) {
    for (const bool allowed : {false, true}) {
      SCOPED_TRACE(std::string(inMemory ? "in memory" : "file") + (allowed ? ", allowed" : ", refused"));
      TempFolder folder;
      auto context = inMemory ? ModelContext::inMemory(StoreProvider::allModels()) : ModelContext::open(fileOf(folder));
      auto kept = mark(20250101, 1);
      auto gone = mark(20250102, 2);
      context->insert(kept);
      context->insert(gone);
      context->save();

      kept->setAmountMilli(10);
      context->remove(gone);
      auto added = mark(20250103, 3);
      context->insert(added);
      std::vector<std::string> statements;
      context->setStatementHook([&](std::string_view sql) {
        statements.push_back(std::string(sql.substr(0, sql.find(' '))));
        return true;
      });
      std::vector<std::string> writtenWhenAsked;
      EXPECT_EQ(context->save([&] {
        writtenWhenAsked = statements;
        return allowed;
      }),
                allowed);
      context->setStatementHook({});
      if (!inMemory) {
        EXPECT_EQ(writtenWhenAsked, (std::vector<std::string>{"BEGIN", "SELECT", "DELETE", "UPDATE", "INSERT"}));
        EXPECT_EQ(statements.back(), allowed ? "COMMIT" : "INSERT");
      }
      EXPECT_EQ(context->hasChanges(), !allowed);
      if (!allowed) context->rollback();
      EXPECT_EQ(kept->amountMilli(), allowed ? 10 : 1);
      EXPECT_EQ(gone->isDeleted(), allowed);
      EXPECT_EQ(added->isDetached(), !allowed);
      if (!inMemory) {
        std::vector<std::int64_t> onDisk;
        for (const auto& row : ModelContext::open(fileOf(folder))->fetchAll<Completion>()) {
          onDisk.push_back(row->amountMilli());
        }
        EXPECT_EQ(onDisk, allowed ? (std::vector<std::int64_t>{10, 3}) : (std::vector<std::int64_t>{1, 2}));
      }
    }
  }
  // With nothing to write the question is still asked.
  auto empty = ModelContext::inMemory(StoreProvider::allModels());
  int asked = 0;
  EXPECT_FALSE(empty->save([&] { return ++asked < 0; }));
  EXPECT_EQ(asked, 1);
}

TEST(ModelContextTest, DeletedRecordStaysReadableAndInertAfterSave) {
  TempFolder folder;
  auto context = ModelContext::open(fileOf(folder));
  auto held = mark(20250101, 5);
  context->insert(held);
  context->save();
  const std::int64_t row = held->rowId();
  context->remove(held);
  context->save();
  EXPECT_TRUE(held->isDeleted());
  EXPECT_EQ(held->rowId(), row);
  EXPECT_EQ(held->amountMilli(), 5);
  held->setAmountMilli(6);  // an edit of a deleted record reaches no store
  EXPECT_FALSE(context->hasChanges());
  // Whoever made it must not hear that it was saved: every save fails until
  // the rollback, and an unrelated change made meanwhile goes with it.
  context->insert(mark(20250102));
  EXPECT_THROW(context->save(), SqlError);
  EXPECT_THROW(context->save(), SqlError);
  context->rollback();
  EXPECT_TRUE(held->isDeleted());
  EXPECT_NO_THROW(context->save());
  EXPECT_NO_THROW(context->remove(held));  // deleting it again does nothing
  EXPECT_EQ(ModelContext::open(fileOf(folder))->count<Completion>(), 0u);
}

// Records read at open share large blocks of memory; each must stay whole
// for as long as anyone holds it, whatever happens to its neighbours and to
// the store, and its edits must reach the store only while it is in it.
TEST(ModelContextTest, RecordsReadAtOpenLiveOnPastTheirNeighboursAndTheirStore) {
  TempFolder folder;
  constexpr int kMarks = 3000;  // several blocks' worth
  {
    auto context = ModelContext::open(fileOf(folder));
    const std::int64_t first = LocalDate::fromDayKey(20200101)->dayNumber();
    for (int i = 0; i < kMarks; ++i) context->insert(mark(LocalDate::fromDayNumber(first + i).dayKey(), i));
    context->save();
  }
  std::vector<std::shared_ptr<Completion>> held;
  {
    auto context = ModelContext::open(fileOf(folder));
    for (const auto& completion : context->fetch<Completion>([](const Completion&) { return true; })) {
      if (completion->amountMilli() % 7 == 3) held.push_back(completion);
    }
    // Deleting and saving frees the other records one by one.
    for (const auto& completion : context->fetch<Completion>([](const Completion&) { return true; })) {
      if (completion->amountMilli() % 7 != 3 && completion->amountMilli() % 2 == 0) context->remove(completion);
    }
    context->save();
    held.front()->setAmountMilli(-1);
    EXPECT_TRUE(context->hasChanges());
    context->rollback();
    EXPECT_EQ(held.front()->amountMilli(), 3);
  }
  // The store is closed: the held records stay readable and an edit reaches
  // nothing.
  ASSERT_EQ(held.size(), static_cast<std::size_t>((kMarks + 3) / 7));
  for (std::size_t i = 0; i < held.size(); ++i) {
    EXPECT_EQ(held[i]->amountMilli(), static_cast<std::int64_t>(7 * i + 3));
    held[i]->setAmountMilli(held[i]->amountMilli() + 1);
  }
  while (!held.empty()) held.pop_back();
  EXPECT_EQ(ModelContext::open(fileOf(folder))->count<Completion>(), static_cast<std::size_t>(kMarks - 1286));
}

// A long table is read in parts side by side; what the context holds must be
// exactly one plain scan of the table: every row once, in rowid order, across
// a gap at a part's edge and a far rowid that widens the parts, with a
// damaged row read as it always is, and every record found by its key.
// Many inserts go in batches that name each row's rowid: it must be the one
// SQLite gives a row inserted alone (one above the highest, after the same
// save's deletions), and each record must carry the rowid of its own row.
// With the highest rowid at the top SQLite picks rowids itself.
TEST(ModelContextTest, ManyInsertsTakeTheRowidsSQLiteWouldGive) {
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  const struct {
    const char* name;
    std::int64_t presetRowid;  // a row put into the file beforehand; 0 for none
    int saved;                 // marks saved before, and how many of the last go in the same save
    int deleted;
    int inserted;
    std::optional<std::int64_t> firstRowid;  // none: SQLite picks
  } kCases[] = {
      {"an empty table, two batches and a rest", 0, 0, 0, 70, 1},
      {"after the highest rows went in the same save", 0, 5, 2, 40, 4},
      {"a negative highest rowid", -10, 0, 0, 33, -9},
      {"the highest rowid at the top", kTop - 3, 0, 0, 40, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ModelContext::open(fileOf(folder));  // creates the tables
    if (c.presetRowid != 0) {
      SqlDatabase database(folder.path() / "test.store");
      SqlStatement preset = database.prepare(
          "INSERT INTO Completion (rowid, id, habitID, dateKey, isDone, createdAt, amountMilli, sourceRaw) "
          "VALUES (?, randomblob(16), randomblob(16), 20240101, 1, 0.0, 0, '')");
      preset.bindInteger(1, c.presetRowid);
      preset.step();
    }
    auto context = ModelContext::open(fileOf(folder));
    const auto saved = insertMarks(*context, c.saved);
    context->save();
    for (int i = c.saved - c.deleted; i < c.saved; ++i) context->remove(saved[static_cast<std::size_t>(i)]);
    std::vector<std::shared_ptr<Completion>> inserted;
    for (int i = 0; i < c.inserted; ++i) {
      inserted.push_back(mark(20240301 + i % 28, i));
      context->insert(inserted.back());
    }
    context->save();

    std::map<std::string, std::int64_t> rowidOfId;
    {
      SqlDatabase database(folder.path() / "test.store");
      SqlStatement select = database.prepare("SELECT rowid, id FROM Completion");
      while (select.step()) rowidOfId.emplace(std::string(select.columnValue(1).bytes()), select.columnInteger(0));
    }
    ASSERT_EQ(rowidOfId.size(), (c.presetRowid != 0 ? 1u : 0u) + static_cast<std::size_t>(c.saved - c.deleted + c.inserted));
    for (std::size_t i = 0; i < inserted.size(); ++i) {
      const auto& id = inserted[i]->id().bytes();
      EXPECT_EQ(inserted[i]->rowId(), rowidOfId.at(std::string(id.begin(), id.end()))) << "record " << i;
      if (c.firstRowid) {
        EXPECT_EQ(inserted[i]->rowId(), *c.firstRowid + static_cast<std::int64_t>(i)) << "record " << i;
      }
    }
  }
}

// A save of many rows widens the caches for its transaction only: each
// schema gets back the size it had, or the pages would stay held.
TEST(ModelContextTest, AWideCacheGivesEachSchemaItsOwnSizeBack) {
  TempFolder folder;
  SqlDatabase database(folder.path() / "a.store");
  database.attach(folder.path() / "b.store", "other");
  database.execute("PRAGMA other.cache_size = 500");
  const auto cacheSize = [&](const std::string& schema) {
    SqlStatement size = database.prepare("PRAGMA " + schema + ".cache_size");
    size.step();
    return size.columnInteger(0);
  };
  const std::int64_t usual = cacheSize("main");
  {
    const SqlDatabase::WideCache wide(database, {"main", "other"});
    EXPECT_LT(cacheSize("main"), -100000);
    EXPECT_LT(cacheSize("other"), -100000);
  }
  EXPECT_EQ(cacheSize("main"), usual);
  EXPECT_EQ(cacheSize("other"), 500);
}

TEST(ModelContextTest, ALongTableReadsAsOneScanWouldReadIt) {
  TempFolder folder;
  constexpr int kMarks = 40000;
  {
    auto context = ModelContext::open(fileOf(folder));
    const std::int64_t first = LocalDate::fromDayKey(20000101)->dayNumber();
    for (int i = 0; i < kMarks; ++i) context->insert(mark(LocalDate::fromDayNumber(first + i % 9000).dayKey(), i));
    context->save();
  }
  using Row = std::tuple<std::int64_t, std::int64_t, std::int64_t>;  // rowid, amount, day key
  std::vector<Row> scanned;
  {
    SqlDatabase database(folder.path() / "test.store");
    database.execute("DELETE FROM Completion WHERE rowid BETWEEN 15000 AND 21000");
    database.execute(
        "INSERT INTO Completion (rowid, id, habitID, dateKey, isDone, createdAt, amountMilli, sourceRaw) "
        "VALUES (90000, 'not a uuid', NULL, 'abc', NULL, 'never', 7, 'health')");
    SqlStatement select = database.prepare("SELECT rowid, amountMilli, dateKey FROM Completion");
    while (select.step()) {
      const bool day = select.columnType(2) == SqlStatement::ColumnType::integer;
      scanned.emplace_back(select.columnInteger(0), select.columnInteger(1), day ? select.columnInteger(2) : 0);
    }
  }
  ASSERT_EQ(scanned.size(), static_cast<std::size_t>(kMarks - 6001 + 1));

  auto context = ModelContext::open(fileOf(folder));
  const auto records = context->fetchAll<Completion>();
  std::vector<Row> read;
  for (const auto& record : records) read.emplace_back(record->rowId(), record->amountMilli(), record->dateKey());
  EXPECT_EQ(read, scanned);
  EXPECT_EQ(records.back()->sourceRaw(), "health");
  EXPECT_FALSE(records.back()->id().isNil());
  for (std::size_t i = 0; i < records.size(); i += 997) {
    const auto& record = records[i];
    EXPECT_EQ(context->fetchByKey<Completion>(HabitDayKey{record->habitID(), record->dateKey()}),
              std::vector<std::shared_ptr<Completion>>{record});
  }
}

TEST(ModelContextTest, InsertThenDeleteBeforeSavingWritesNothing) {
  TempFolder folder;
  auto context = ModelContext::open(fileOf(folder));
  auto brief = mark(20250101);
  context->insert(brief);
  context->remove(brief);
  StatementCounter counter;
  context->setStatementHook(counter.hook());
  context->save();
  EXPECT_EQ(counter.inserts + counter.deletes, 0);
  EXPECT_TRUE(brief->isDeleted());
  EXPECT_THROW(context->insert(brief), std::logic_error);
}

// Deleted rows are written by runs of neighbouring rows: a run must take
// exactly its own rows, never a kept row between or beside two runs, also
// when the deletions come in another order than the rows.
TEST(ModelContextTest, DeletionsByRunsTakeExactlyTheDeletedRows) {
  const struct {
    const char* name;
    std::vector<int> deleted;  // positions among ten saved rows, in deletion order
    int statements;            // one per run of neighbours
  } kCases[] = {
      {"every row", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
      {"runs around kept rows", {8, 1, 2, 3, 5, 6, 0}, 3},
      {"single rows", {9, 0, 4}, 3},
      {"all but the ends", {1, 2, 3, 4, 5, 6, 7, 8}, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    auto context = ModelContext::open(fileOf(folder));
    const auto rows = insertMarks(*context, 10);
    context->save();
    for (const int i : c.deleted) context->remove(rows[static_cast<std::size_t>(i)]);
    StatementCounter counter;
    context->setStatementHook(counter.hook());
    context->save();
    EXPECT_EQ(counter.deletes, c.statements);

    std::vector<std::int64_t> expected;
    for (int i = 0; i < 10; ++i) {
      if (std::find(c.deleted.begin(), c.deleted.end(), i) == c.deleted.end()) expected.push_back(i);
    }
    std::vector<std::int64_t> live;
    for (const auto& row : context->fetchAll<Completion>()) live.push_back(row->amountMilli());
    EXPECT_EQ(live, expected);
    std::vector<std::int64_t> onDisk;
    for (const auto& row : ModelContext::open(fileOf(folder))->fetchAll<Completion>()) {
      onDisk.push_back(row->amountMilli());
    }
    EXPECT_EQ(onDisk, expected);
  }
}

// A table losing every row it holds is cleared whole; that must never take
// a row of another table, nor a row of the same table that this context
// does not know (written by another connection after it opened).
TEST(ModelContextTest, ClearingATableWholeTakesOnlyItsOwnDeletedRows) {
  const struct {
    const char* name;
    std::vector<int> deletedFirst;  // saved on their own before the rest go, leaving gaps in the rowids
    bool foreignRow;                // another connection adds a mark the context never read
    int deletes;                    // statements the last save runs
    std::size_t marksLeft;
  } kCases[] = {
      {"every row at once", {}, false, 1, 0},
      {"the rest after gaps", {0, 4, 5, 9}, false, 1, 0},
      {"a row the context never read", {}, true, 1, 1},
      {"gaps and a row never read", {2, 3}, true, 2, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    auto context = ModelContext::open(fileOf(folder));
    const auto rows = insertMarks(*context, 10);
    context->insert(std::make_shared<DayNote>(LocalDate(2025, 1, 1), "заметка", Instant(5)));
    context->save();
    for (const int i : c.deletedFirst) context->remove(rows[static_cast<std::size_t>(i)]);
    context->save();
    if (c.foreignRow) {
      auto other = ModelContext::open(fileOf(folder));
      other->insert(mark(20250301, 77));
      other->save();
    }

    for (const auto& row : context->fetchAll<Completion>()) context->remove(row);
    StatementCounter counter;
    context->setStatementHook(counter.hook());
    context->save();
    EXPECT_EQ(counter.deletes, c.deletes);

    auto reopened = ModelContext::open(fileOf(folder));
    const auto left = reopened->fetchAll<Completion>();
    ASSERT_EQ(left.size(), c.marksLeft);
    if (!left.empty()) {
      EXPECT_EQ(left[0]->amountMilli(), 77);
    }
    EXPECT_EQ(reopened->count<DayNote>(), 1u);
    // The table takes new rows after being cleared.
    context->insert(mark(20250401, 5));
    context->save();
    EXPECT_EQ(ModelContext::open(fileOf(folder))->count<Completion>(), c.marksLeft + 1);
  }
}

TEST(ModelContextTest, RecordsKeepTheirIdentityAcrossSaveAndRollback) {
  TempFolder folder;
  auto context = ModelContext::open(fileOf(folder));
  auto held = mark(20250101, 1);
  context->insert(held);
  context->save();
  held->setAmountMilli(2);
  context->save();
  held->setAmountMilli(3);
  context->rollback();
  EXPECT_EQ(held->amountMilli(), 2);
  EXPECT_EQ(context->fetchAll<Completion>().front(), held);
}

TEST(ModelContextTest, RevisionMovesWithEveryChange) {
  auto context = ModelContext::inMemory(StoreProvider::allModels());
  std::uint64_t last = context->revision();
  auto moved = [&] {
    const bool result = context->revision() != last;
    last = context->revision();
    return result;
  };
  auto held = mark(20250101);
  context->insert(held);
  EXPECT_TRUE(moved());
  context->save();
  EXPECT_TRUE(moved());
  held->setAmountMilli(4);
  EXPECT_TRUE(moved());
  context->save();
  EXPECT_TRUE(moved());
  context->save();
  EXPECT_FALSE(moved());
  context->remove(held);
  EXPECT_TRUE(moved());
  context->rollback();
  EXPECT_TRUE(moved());
}

TEST(ModelContextTest, InMemoryStoreSavesAndRollsBackLikeAFile) {
  auto context = ModelContext::inMemory(StoreProvider::allModels());
  auto first = mark(20250101, 1);
  context->insert(first);
  context->save();
  EXPECT_NE(first->rowId(), 0);
  first->setAmountMilli(2);
  context->remove(first);
  context->insert(mark(20250102));
  context->rollback();
  EXPECT_EQ(first->amountMilli(), 1);
  EXPECT_EQ(context->fetchAll<Completion>(), std::vector{first});
}

TEST(ModelContextTest, DamagedColumnValuesReadAsTheFieldDefaults) {
  TempFolder folder;
  ModelContext::open(fileOf(folder));
  {
    SqlDatabase database(folder.path() / "test.store");
    database.execute(
        "INSERT INTO Completion (id, habitID, dateKey, isDone, createdAt, amountMilli, sourceRaw) "
        "VALUES ('not a uuid', NULL, 'abc', NULL, 'never', NULL, NULL)");
    database.execute("INSERT INTO GoalStep (id, plannedDayKey, isRequired) VALUES (X'00', 'x', 'yes')");
    database.execute("INSERT INTO TrophyRecord (ownerID, kindRaw) VALUES ('ffffffff-0000-4000-8000-00000000000a', NULL)");
  }
  auto context = ModelContext::open(fileOf(folder));
  const auto completion = context->fetchAll<Completion>().at(0);
  EXPECT_FALSE(completion->id().isNil());
  EXPECT_NE(completion->id(), completion->habitID());
  EXPECT_EQ(completion->dateKey(), 0);
  EXPECT_EQ(completion->date(), std::nullopt);
  EXPECT_TRUE(completion->isDone());
  EXPECT_EQ(completion->amountMilli(), 0);
  EXPECT_EQ(completion->sourceRaw(), "");
  const auto step = context->fetchAll<GoalStep>().at(0);
  EXPECT_EQ(step->plannedDayKey(), std::nullopt);
  EXPECT_TRUE(step->isRequired());
  const auto trophy = context->fetchAll<TrophyRecord>().at(0);
  EXPECT_EQ(trophy->ownerID(), Uuid::parse("FFFFFFFF-0000-4000-8000-00000000000A"));
  EXPECT_EQ(trophy->kindRaw(), "regularMark");
}

TEST(ModelContextTest, DamagedIdentifiersReadTheSameAtEveryOpen) {
  const char* kDamaged[] = {"'not a uuid'", "NULL", "X'00'", "5", "1.5", "X'" "00112233445566778899AABBCCDDEEFF00" "'"};
  TempFolder folder;
  ModelContext::open(fileOf(folder));
  {
    SqlDatabase database(folder.path() / "test.store");
    for (const char* value : kDamaged) {
      database.execute(std::string("INSERT INTO Completion (id, habitID) VALUES (") + value + ", " + value + ")");
    }
    database.execute("INSERT INTO GoalStep (id) VALUES (NULL)");
  }
  const auto identifiers = [&] {
    std::vector<Uuid> ids;
    auto context = ModelContext::open(fileOf(folder));
    for (const auto& completion : context->fetchAll<Completion>()) {
      ids.push_back(completion->id());
      ids.push_back(completion->habitID());
    }
    ids.push_back(context->fetchAll<GoalStep>().at(0)->id());
    return ids;
  };
  const std::vector<Uuid> first = identifiers();
  EXPECT_EQ(identifiers(), first);
  // Apart by table, row and column, and never nil.
  EXPECT_EQ(std::set<Uuid>(first.begin(), first.end()).size(), first.size());
  EXPECT_EQ(std::count(first.begin(), first.end(), Uuid()), 0);
}

TEST(ModelContextTest, MigrationsRunInOrderOnceInsideOneTransaction) {
  TempFolder folder;
  ModelContext::open(fileOf(folder));  // a version 1 file
  std::vector<int> ran;
  ModelContext::SchemaHistory failing{3,
                                      {[&](SqlDatabase& db, std::string_view schema) {
                                         ran.push_back(2);
                                         db.execute("CREATE TABLE " + std::string(schema) + ".Extra (x INTEGER)");
                                       },
                                       [&](SqlDatabase&, std::string_view) {
                                         ran.push_back(3);
                                         throw SqlError("migration failed");
                                       }}};
  EXPECT_THROW(ModelContext::open(fileOf(folder), failing), SqlError);
  {
    SqlDatabase database(folder.path() / "test.store");
    EXPECT_EQ(database.userVersion("main"), 1);
    EXPECT_FALSE(database.hasTable("main", "Extra"));
  }

  ran.clear();
  ModelContext::SchemaHistory history = failing;
  history.migrations[1] = [&](SqlDatabase&, std::string_view) { ran.push_back(3); };
  ModelContext::open(fileOf(folder), history);
  ModelContext::open(fileOf(folder), history);
  EXPECT_EQ(ran, (std::vector{2, 3}));
  SqlDatabase database(folder.path() / "test.store");
  EXPECT_EQ(database.userVersion("main"), 3);
  EXPECT_TRUE(database.hasTable("main", "Extra"));
}

TEST(ModelContextTest, FileFromANewerSchemaIsNotOpened) {
  TempFolder folder;
  ModelContext::open(fileOf(folder), {5, {}});
  EXPECT_THROW(ModelContext::open(fileOf(folder)), SqlError);
}

TEST(ModelContextTest, AOneFileStoreSavesThroughTheLogAndEveryReaderSeesTheSave) {
  TempFolder folder;
  const Uuid habit = Uuid::generate();
  auto context = ModelContext::open(fileOf(folder));
  context->insert(std::make_shared<Completion>(Uuid::generate(), habit, LocalDate(2025, 3, 12), Instant(1)));
  context->save();
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "test.store-wal"));
  // Before and after the log is folded into the file, a new reader sees it.
  EXPECT_EQ(ModelContext::open(fileOf(folder))->count<Completion>(), 1u);
  context->checkpoint();
  context.reset();
  EXPECT_EQ(ModelContext::open(fileOf(folder))->count<Completion>(), 1u);
}

TEST(ModelContextTest, CompletionsAreFoundByHabitAndDayThroughEditsDeletionsAndRollback) {
  TempFolder folder;
  auto context = ModelContext::open(fileOf(folder));
  const Uuid habit = Uuid::generate();
  const auto at = [&](std::int64_t key) { return context->fetchByKey<Completion>(HabitDayKey{habit, key}); };
  auto first = std::make_shared<Completion>(Uuid::generate(), habit, LocalDate(2025, 3, 12), Instant(1));
  auto second = std::make_shared<Completion>(Uuid::generate(), habit, LocalDate(2025, 3, 12), Instant(2));
  context->insert(first);
  context->insert(second);
  context->save();
  const std::uint64_t saved = context->journalPosition<Completion>();
  EXPECT_EQ(at(20250312), (std::vector<std::shared_ptr<Completion>>{first, second}));

  first->setDateKey(20250313);
  context->remove(second);
  EXPECT_TRUE(at(20250312).empty());
  EXPECT_EQ(at(20250313), std::vector<std::shared_ptr<Completion>>{first});
  const auto changed = context->keysChangedSince<Completion>(saved);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->size(), 2u);

  // A rollback brings both back under their saved key, in store order; a
  // reader of the journal starts over.
  context->rollback();
  EXPECT_EQ(at(20250312), (std::vector<std::shared_ptr<Completion>>{first, second}));
  EXPECT_TRUE(at(20250313).empty());
  EXPECT_FALSE(context->keysChangedSince<Completion>(saved));
}

// Removing many records in one pass must leave the context, its index and
// its store exactly as removing each would, through an edit of a removed
// record and a save or a rollback after it.
TEST(ModelContextTest, RemovingWhereMatchesRemovingOneByOne) {
  using Goes = bool (*)(const Completion&);
  const struct {
    const char* name;
    Goes goes;
  } kCases[] = {
      {"every mark", [](const Completion&) { return true; }},
      {"most, unsaved inserts among them", [](const Completion& c) { return c.amountMilli() != 3; }},
      {"a few, one of them edited",
       [](const Completion& c) { return c.amountMilli() % 7 == 0 || c.amountMilli() == 55; }},
      {"none", [](const Completion&) { return false; }},
  };
  const Uuid habits[] = {Uuid::generate(), Uuid::generate()};
  struct Side {
    TempFolder folder;
    std::unique_ptr<ModelContext> context = ModelContext::open(fileOf(folder));
    std::vector<std::shared_ptr<Completion>> records;
  };
  // What can be seen of a side: each record's state, row and amount, and
  // what the index finds under each key.
  const auto seen = [&](const Side& side) {
    std::vector<std::int64_t> view;
    for (const auto& record : side.records) {
      view.insert(view.end(), {static_cast<std::int64_t>(record->state()), record->rowId(), record->amountMilli()});
    }
    for (const Uuid& habit : habits) {
      for (std::int64_t day = 20250101; day < 20250106; ++day) {
        view.push_back(-1);
        for (const auto& found : side.context->fetchByKey<Completion>(HabitDayKey{habit, day})) {
          view.push_back(found->amountMilli());
        }
      }
    }
    return view;
  };
  for (const auto& c : kCases) {
    for (const bool save : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (save ? ", saved" : ", rolled back"));
      Side bulk;
      Side single;
      for (Side* side : {&bulk, &single}) {
        for (int i = 0; i < 22; ++i) {
          side->records.push_back(std::make_shared<Completion>(Uuid::generate(), habits[i % 2],
                                                               *LocalDate::fromDayKey(20250101 + i % 5), Instant(i)));
          side->records.back()->setAmountMilli(i);
          side->context->insert(side->records.back());
          if (i == 19) side->context->save();  // the last two stay unsaved inserts
        }
        side->records[5]->setAmountMilli(55);
      }
      bulk.context->removeWhere<Completion>(c.goes);
      for (const auto& record : single.context->fetchAll<Completion>()) {
        if (c.goes(*record)) single.context->remove(record);
      }
      ASSERT_EQ(seen(bulk), seen(single));
      for (Side* side : {&bulk, &single}) {
        side->records[0]->setAmountMilli(-7);  // removed in all but "none"
        if (save) {
          side->context->save();
        } else {
          side->context->rollback();
        }
      }
      ASSERT_EQ(seen(bulk), seen(single));
      const auto stored = [](const Side& side) {
        std::vector<std::int64_t> amounts;
        for (const auto& row : ModelContext::open(fileOf(side.folder))->fetchAll<Completion>()) {
          amounts.push_back(row->amountMilli());
        }
        return amounts;
      };
      EXPECT_EQ(stored(bulk), stored(single));
    }
  }
}

// The habit-day index against a scan of every record, through a few thousand
// random inserts, moves to other days and habits, deletions, saves and
// rollbacks: every key finds exactly its records in store order, and the
// keys that several records share are exactly those of the scan.
TEST(ModelContextTest, TheHabitDayIndexAgreesWithAScanThroughRandomChanges) {
  auto context = ModelContext::inMemory(StoreProvider::allModels());
  const std::vector<Uuid> habits = {Uuid::generate(), Uuid::generate(), Uuid::generate()};
  std::mt19937 random(11);
  const auto someKey = [&] {
    return HabitDayKey{habits[random() % habits.size()], 20250101 + static_cast<std::int64_t>(random() % 40)};
  };
  const auto someRecord = [&]() -> std::shared_ptr<Completion> {
    const auto all = context->fetchAll<Completion>();
    return all.empty() ? nullptr : all[random() % all.size()];
  };
  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE(step);
    switch (random() % 8) {
      case 0:
      case 1:
      case 2: {
        const HabitDayKey key = someKey();
        context->insert(std::make_shared<Completion>(Uuid::generate(), key.habitID,
                                                     *LocalDate::fromDayKey(key.dateKey), Instant(step)));
        break;
      }
      case 3:
        if (auto row = someRecord()) row->setDateKey(someKey().dateKey);
        break;
      case 4:
        if (auto row = someRecord()) row->setHabitID(someKey().habitID);
        break;
      case 5:
        if (auto row = someRecord()) context->remove(row);
        break;
      case 6:
        context->save();
        break;
      default:
        if (random() % 4 == 0) context->rollback();
        break;
    }
    std::map<std::pair<Uuid, std::int64_t>, std::vector<std::shared_ptr<Completion>>> scanned;
    for (const auto& row : context->fetchAll<Completion>()) scanned[{row->habitID(), row->dateKey()}].push_back(row);
    for (const Uuid& habit : habits) {
      for (std::int64_t key = 20250101; key < 20250141; ++key) {
        const auto found = scanned.find({habit, key});
        const auto expected = found == scanned.end() ? std::vector<std::shared_ptr<Completion>>{} : found->second;
        ASSERT_EQ(context->fetchByKey<Completion>(HabitDayKey{habit, key}), expected);
      }
    }
    std::set<std::vector<std::shared_ptr<Completion>>> shared;
    context->forEachSharedKey<Completion>([&](const std::vector<std::shared_ptr<Completion>>& rows) {
      EXPECT_TRUE(shared.insert(rows).second);
    });
    std::set<std::vector<std::shared_ptr<Completion>>> expectedShared;
    for (const auto& [key, rows] : scanned) {
      if (rows.size() > 1) expectedShared.insert(rows);
    }
    ASSERT_EQ(shared, expectedShared);
  }
}

}  // namespace
}  // namespace quelto
