#include "store/sql_database.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/file_io.h"
#include "store/sql_error.h"

namespace quelto {
namespace {

// SQLite makes a missing store file with the mode the umask leaves (0644 as
// a rule) and gives its log files the mode of the store file. A store file
// made here owner-only, and one made earlier tightened, keep them all
// readable by the user alone, whatever the folder's mode is.
void makeStoreFilesPrivate(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd >= 0) ::close(fd);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::path file = path;
    file += suffix;
    keepFilePrivate(file);
  }
}

}  // namespace

std::string sqlFailureMessage(sqlite3* db, std::string message) {
  if (db == nullptr || isDiskFullMessage(message)) return message;
  const int code = sqlite3_errcode(db) & 0xFF;
  const int system = sqlite3_system_errno(db);
  bool full = code == SQLITE_FULL ||
              ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && (system == ENOSPC || system == EDQUOT));
  // SQLite does not always keep the system's reason for an I/O error (one
  // met while it grows its shared-memory file): a disk without room left for
  // a page beside the store is a full disk all the same.
  if (!full && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN)) {
    const char* file = sqlite3_db_filename(db, "main");
    struct statvfs space {};
    if (file != nullptr && *file != '\0' &&
        ::statvfs(std::filesystem::path(file).parent_path().c_str(), &space) == 0) {
      full = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize < 64 * 1024;
    }
  }
  if (!full) return message;
  return std::string(kDiskFullMessage) + " (" + message + ")";
}

SqlDatabase::SqlDatabase(const std::filesystem::path& path, Access access) {
  // SQLite counts every allocation it makes under one lock for the whole
  // process, for figures this program never reads; without it a save of
  // many rows takes about a quarter less time. Set before SQLite first
  // starts: after that SQLite refuses the change, harmlessly.
  static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  (void)uncounted;
  // A connection is only ever used by the thread that opened it: SQLite's
  // per-call locking buys nothing.
  const int flags = access == Access::readWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  if (access == Access::readWrite) makeStoreFilesPrivate(path);
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const std::string message = db_ != nullptr ? sqlFailureMessage(db_, sqlite3_errmsg(db_)) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqlError(message);
  }
  sqlite3_extended_result_codes(db_, 1);
  // Another instance holding the file briefly must not fail an open or save.
  sqlite3_busy_timeout(db_, 2000);
  try {
    // Reading the schema proves the file is a database, not some other file.
    execute("SELECT count(*) FROM sqlite_master");
    // A scan reads each page once; a large cache would only stay behind in
    // the heap after the connection closes.
    if (access == Access::scanOnly) executeUnchecked("PRAGMA cache_size = -128");
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqlDatabase::~SqlDatabase() { sqlite3_close_v2(db_); }

void SqlDatabase::checkHook(std::string_view sql) const {
  if (hook_ && !hook_(sql)) throw SqlError("statement refused: " + std::string(sql));
}

void SqlDatabase::execute(std::string_view sql) {
  checkHook(sql);
  executeUnchecked(sql);
}

void SqlDatabase::executeUnchecked(std::string_view sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    const std::string message = sqlFailureMessage(db_, error != nullptr ? error : sqlite3_errstr(rc));
    sqlite3_free(error);
    throw SqlError(message);
  }
}

SqlStatement SqlDatabase::prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  const int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &statement, nullptr);
  if (rc != SQLITE_OK) throw SqlError(sqlFailureMessage(db_, sqlite3_errmsg(db_)));
  return SqlStatement(*this, statement);
}

void SqlDatabase::attach(const std::filesystem::path& path, std::string_view schemaName) {
  makeStoreFilesPrivate(path);
  SqlStatement statement = prepare("ATTACH DATABASE ? AS " + std::string(schemaName));
  statement.bindText(1, path.string());
  statement.step();
}

std::int64_t SqlDatabase::userVersion(std::string_view schemaName) {
  SqlStatement statement = prepare("PRAGMA " + std::string(schemaName) + ".user_version");
  return statement.step() ? statement.columnInteger(0) : 0;
}

void SqlDatabase::setUserVersion(std::string_view schemaName, std::int64_t version) {
  // PRAGMA takes no bound values; the version is an integer chosen by the code.
  execute("PRAGMA " + std::string(schemaName) + ".user_version = " + std::to_string(version));
}

bool SqlDatabase::isReadOnly(std::string_view schemaName) const {
  return sqlite3_db_readonly(db_, std::string(schemaName).c_str()) == 1;
}

bool SqlDatabase::hasTable(std::string_view schemaName, std::string_view table) {
  SqlStatement statement =
      prepare("SELECT 1 FROM " + std::string(schemaName) + ".sqlite_master WHERE type = 'table' AND name = ?");
  statement.bindText(1, table);
  return statement.step();
}

std::int64_t SqlDatabase::lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

void SqlDatabase::useWriteAheadLog() {
  executeUnchecked("PRAGMA journal_mode = WAL");
  executeUnchecked("PRAGMA synchronous = NORMAL");
  // Checkpoints run off the click path, when the owner asks.
  sqlite3_wal_autocheckpoint(db_, 0);
  writeAheadLog_ = true;
}

std::filesystem::path SqlDatabase::fileOf(std::string_view schemaName) const {
  const char* file = sqlite3_db_filename(db_, std::string(schemaName).c_str());
  return file != nullptr ? std::filesystem::path(file) : std::filesystem::path();
}

void SqlDatabase::releaseCachedPages() { sqlite3_db_release_memory(db_); }

SqlDatabase::WideCache::WideCache(SqlDatabase& database, std::vector<std::string> schemaNames) : database_(database) {
  // A cap, not an allocation: only pages in use take memory.
  constexpr std::string_view kWideKibibytes = "-1048576";
  for (std::string& schema : schemaNames) {
    // Read and set past the statement hook, which judges statements about
    // the data, not the connection's own tuning.
    std::int64_t usual = 0;
    const auto readSize = [](void* out, int columns, char** values, char**) {
      if (columns == 1 && values[0] != nullptr) *static_cast<std::int64_t*>(out) = std::strtoll(values[0], nullptr, 10);
      return 0;
    };
    const std::string query = "PRAGMA " + schema + ".cache_size";
    if (sqlite3_exec(database_.db_, query.c_str(), readSize, &usual, nullptr) != SQLITE_OK || usual == 0) continue;
    try {
      database_.executeUnchecked("PRAGMA " + schema + ".cache_size = " + std::string(kWideKibibytes));
    } catch (const SqlError&) {
      continue;  // the save runs with the usual cache
    }
    usualSizes_.emplace_back(std::move(schema), usual);
  }
}

SqlDatabase::WideCache::~WideCache() {
  for (const auto& [schema, usual] : usualSizes_) {
    try {
      // Shrinking the cache frees the pages above its size.
      database_.executeUnchecked("PRAGMA " + schema + ".cache_size = " + std::to_string(usual));
    } catch (const SqlError&) {
      // The pages are then freed with the connection.
    }
  }
  database_.releaseCachedPages();
}

void SqlDatabase::checkpoint() {
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool SqlDatabase::makeCommitsDurable() {
  if (!writeAheadLog_) return true;
  // With synchronous=NORMAL a commit stays in the log, unflushed, until a
  // checkpoint; one that folds the whole log flushes the log and the file.
  int logFrames = 0;
  int folded = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &folded);
  return rc == SQLITE_OK && folded == logFrames;
}

}  // namespace quelto
