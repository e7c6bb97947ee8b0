#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/sql_statement.h"

struct sqlite3;

namespace quelto {

// The message of the failure SQLite reports for `db`, given as `message`:
// named a full disk (kDiskFullMessage, then `message` in brackets) when the
// system said the disk or the quota was full, also where SQLite calls that
// an I/O error; `message` itself otherwise.
std::string sqlFailureMessage(sqlite3* db, std::string message);

// One open SQLite connection.
//
// Example:
//   SqlDatabase db(path);
//   SqlStatement s = db.prepare("INSERT INTO Note (text) VALUES (?)");
//   s.bindText(1, text);
//   s.step();
class SqlDatabase {
 public:
  // Called before every step of a statement with its SQL text; returning
  // false makes the step fail with SqlError. Tests use it to fail a chosen
  // statement on purpose.
  using StatementHook = std::function<bool(std::string_view sql)>;

  enum class Access {
    readWrite,  // creating the file when missing
    // A second connection that only scans, beside the one that writes: it
    // never creates the file and keeps few pages cached.
    scanOnly,
  };

  // Opens the database file at `path`.
  // Throws SqlError when the file cannot be opened or is not a database.
  explicit SqlDatabase(const std::filesystem::path& path, Access access = Access::readWrite);
  SqlDatabase(const SqlDatabase&) = delete;
  SqlDatabase& operator=(const SqlDatabase&) = delete;
  ~SqlDatabase();

  // Runs SQL that carries no values (schema statements, BEGIN/COMMIT).
  // Throws SqlError on failure or when the statement hook refuses it.
  void execute(std::string_view sql);
  // Prepares one statement. Throws SqlError when the SQL is invalid.
  SqlStatement prepare(std::string_view sql);

  // Attaches another database file under `schemaName` (an identifier chosen
  // by the code, never by data); the file's path is bound as a value.
  void attach(const std::filesystem::path& path, std::string_view schemaName);

  // The schema version kept in the file (`PRAGMA user_version`) of the given
  // schema ("main" or an attached name).
  std::int64_t userVersion(std::string_view schemaName);
  void setUserVersion(std::string_view schemaName, std::int64_t version);
  // Whether SQLite opened the file of the schema read-only (the file or its
  // medium refuses writing).
  bool isReadOnly(std::string_view schemaName) const;
  // Whether the schema holds a table of that name.
  bool hasTable(std::string_view schemaName, std::string_view table);
  // The file that holds the schema; empty for a database in memory.
  std::filesystem::path fileOf(std::string_view schemaName) const;

  std::int64_t lastInsertRowId() const;
  // Switches the file to SQLite's write-ahead log with synchronous=NORMAL: a
  // commit no longer waits for the disk; a committed save survives a crash
  // of the program, a power loss may take the last saves back, and the file
  // stays whole. The log is folded into the file only by `checkpoint`, never
  // by a commit. Only for a database without attached files: across
  // attached files the log keeps no transaction whole. Throws SqlError.
  void useWriteAheadLog();
  // Folds what the log holds into the file, as far as no reader prevents it.
  void checkpoint();
  // Makes every committed transaction survive a power loss: with the
  // write-ahead log, folds the whole log into the file and flushes both,
  // waiting (as for a busy file) for readers that hold it. True when done;
  // false when a reader or the disk kept the log from being folded whole.
  // Without the log every commit already reached the disk: true.
  bool makeCommitsDurable();
  // Gives back the memory of pages SQLite keeps cached for this
  // connection; later statements read them again from the file as needed.
  void releaseCachedPages();

  // While it lives, the schemas' caches may hold every page a transaction
  // writes: a transaction writing more pages than the usual small cache
  // holds spills them into the file or log mid-way and reads them back. The
  // usual size returns, and the pages are given back, when it ends.
  class WideCache {
   public:
    WideCache(SqlDatabase& database, std::vector<std::string> schemaNames);
    ~WideCache();
    WideCache(const WideCache&) = delete;
    WideCache& operator=(const WideCache&) = delete;

   private:
    SqlDatabase& database_;
    std::vector<std::pair<std::string, std::int64_t>> usualSizes_;
  };

  void setStatementHook(StatementHook hook) { hook_ = std::move(hook); }
  bool hasStatementHook() const { return static_cast<bool>(hook_); }
  // Throws SqlError when the hook refuses `sql`.
  void checkHook(std::string_view sql) const;

  sqlite3* handle() const { return db_; }

 private:
  friend class SqlTransaction;
  // Runs SQL without consulting the hook (the rollback of a failed
  // transaction must always run).
  void executeUnchecked(std::string_view sql);

  sqlite3* db_ = nullptr;
  StatementHook hook_;
  bool writeAheadLog_ = false;
};

}  // namespace quelto
