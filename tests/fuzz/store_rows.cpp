// Store rows with any value in any column: rows written straight into a
// fresh store's table (as another program or a damaged file could leave
// them), then the store opened and its records read the way the program
// reads them. The input picks the table, then per column a kind (null,
// integer, real, text, blob) and the value.
#include <stdlib.h>

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "store/model_container.h"
#include "store/model_type.h"
#include "store/sql_error.h"
#include "store/store_provider.h"

namespace {

namespace fs = std::filesystem;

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

struct Fixture {
  fs::path folder;
  std::string emptyStore;  // the bytes of a freshly created store
};

const Fixture& fixture() {
  static const Fixture fixture = [] {
    std::string pattern = (fs::temp_directory_path() / "quelto-fuzz-store-XXXXXX").string();
    Fixture made{fs::path(mkdtemp(pattern.data())), {}};
    {
      quelto::StoreProvider stores(made.folder);
      (void)stores.container(false);
    }
    std::ifstream in(made.folder / "Stores" / "main.store", std::ios::binary);
    made.emptyStore.assign(std::istreambuf_iterator<char>(in), {});
    return made;
  }();
  return fixture;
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

// Writes up to three rows into tables the input picks.
void writeRows(const fs::path& file, Reader& input) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  const auto& models = quelto::StoreProvider::allModels();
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
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quelto;
  const Fixture& made = fixture();
  const fs::path dataFolder = made.folder / "run";
  fs::remove_all(dataFolder);
  fs::create_directories(dataFolder / "Stores");
  const fs::path file = dataFolder / "Stores" / "main.store";
  std::ofstream(file, std::ios::binary)
      .write(made.emptyStore.data(), static_cast<std::streamsize>(made.emptyStore.size()));
  Reader input(data, size);
  writeRows(file, input);

  StoreProvider stores(dataFolder);
  ModelContext& context = stores.container(false).mainContext();
  for (const auto& habit : context.fetchAll<Habit>()) {
    (void)habit->plan().isScheduledByRule(LocalDate(2025, 6, 1));
    (void)habit->reminderTimes();
    (void)habit->latestRule();
  }
  for (const auto& goal : context.fetchAll<Goal>()) (void)goal->title();
  for (const auto& step : context.fetchAll<GoalStep>()) (void)step->title();
  deriveHealthLogs(context);
  try {
    context.save();  // what was read can be written back
  } catch (const SqlError&) {
    context.rollback();
  }
  return 0;
}
