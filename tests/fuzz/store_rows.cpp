// Store rows with any value in any column: rows written straight into a
// fresh store's table (as another program or a damaged file could leave
// them), then the store opened and its records read the way the program
// reads them. The input picks the table, then per column a kind (null,
// integer, real, text, blob) and the value.
#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "domain/habit_plan.h"
#include "domain/local_date.h"
#include "domain/schedule_rule.h"
#include "fuzz_input.h"
#include "operations/health_links.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/model_type.h"
#include "store/sql_error.h"
#include "store/store_provider.h"

namespace {


// Reads the input from the front; zeros once it is used up.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::string bytes(std::size_t count) {
    count = std::min(count, size_ - at_);
    std::string out(reinterpret_cast<const char*>(data_ + at_), count);
    at_ += count;
    return out;
  }
  std::uint64_t word() {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = (value << 8) | byte();
    return value;
  }
  bool done() const { return at_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// The store lives in SQLite's in-memory file system under one shared name:
// every run clears and refills it, and the program opens it by that name as
// it opens a file. Copying a store file per run cost ~10 ms, far too slow
// for a million inputs; the rows read are the same.
constexpr const char* kStoreName = "file:/quelto-fuzz-store?vfs=memdb";

// The fuzzer's own connection: it keeps the shared database alive between
// runs and writes the input's rows.
sqlite3* harness() {
  static sqlite3* const db = [] {
    sqlite3_config(SQLITE_CONFIG_URI, 1);
    sqlite3* opened = nullptr;
    sqlite3_open_v2(kStoreName, &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // The program's own open creates every table once.
    (void)quelto::ModelContext::open({{kStoreName, quelto::StoreProvider::allModels()}});
    return opened;
  }();
  return db;
}

std::vector<std::string> columnsOf(sqlite3* db, const std::string& table) {
  std::vector<std::string> columns;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + table + "\")").c_str(), -1, &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
  }
  sqlite3_finalize(statement);
  return columns;
}

void bindValue(sqlite3_stmt* statement, int index, Reader& input) {
  switch (input.byte() % 5) {
    case 0: sqlite3_bind_null(statement, index); break;
    case 1: sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(input.word())); break;
    case 2: {
      const std::uint64_t bits = input.word();
      double value = 0;
      std::memcpy(&value, &bits, sizeof value);
      sqlite3_bind_double(statement, index, value);
      break;
    }
    case 3: {
      const std::string text = input.bytes(input.byte());
      sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      const std::string blob = input.bytes(input.byte());
      sqlite3_bind_blob(statement, index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

// Empties every table, then writes up to three rows into tables the input
// picks.
void writeRows(sqlite3* db, Reader& input) {
  const auto& models = quelto::StoreProvider::allModels();
  for (const auto* model : models) {
    sqlite3_exec(db, ("DELETE FROM \"" + std::string(model->name) + "\"").c_str(), nullptr, nullptr, nullptr);
  }
  for (int row = 0; row < 3 && !input.done(); ++row) {
    const std::string table(models[input.byte() % models.size()]->name);
    const std::vector<std::string> columns = columnsOf(db, table);
    if (columns.empty()) continue;
    std::string names;
    std::string marks;
    for (const auto& column : columns) {
      names += (names.empty() ? "\"" : ", \"") + column + "\"";
      marks += marks.empty() ? "?" : ", ?";
    }
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "INSERT OR REPLACE INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      for (std::size_t i = 0; i < columns.size(); ++i) bindValue(statement, static_cast<int>(i + 1), input);
      sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quelto;
  Reader input(data, size);
  writeRows(harness(), input);

  std::unique_ptr<ModelContext> context;
  try {
    context = ModelContext::open({{kStoreName, StoreProvider::allModels()}});
  } catch (const SqlError&) {
    return 0;  // the program shows a store that does not open as failed
  }
  for (const auto& habit : context->fetchAll<Habit>()) {
    (void)habit->plan().isScheduledByRule(LocalDate(2025, 6, 1));
    (void)habit->reminderTimes();
    (void)habit->latestRule();
  }
  for (const auto& goal : context->fetchAll<Goal>()) (void)goal->title();
  for (const auto& step : context->fetchAll<GoalStep>()) (void)step->title();
  deriveHealthLogs(*context);
  try {
    context->save();  // what was read can be written back
  } catch (const SqlError&) {
    context->rollback();
  }
  return 0;
}
