/*
 * Wraps one prepared SQLite statement through its cycle of binding values, stepping through rows,
 * reading columns and resetting for another run. Failed binds and steps become SqlError, worded by
 * sqlFailureMessage from the connection's last error. One object at a time owns the statement
 * handle and finalizes it; the database is only pointed to, so it has to outlive the statement.
 */
#include "store/sql_statement.h"

#include <sqlite3.h>

#include <utility>

#include "store/sql_database.h"
#include "store/sql_error.h"

namespace quelto {
namespace {

// SQLite keeps the last error per connection, so the message is fetched straight after the failed
// call, before another call can replace it.
void check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK) throw SqlError(sqlFailureMessage(db, sqlite3_errmsg(db)));
}

}  // namespace

SqlStatement::SqlStatement(SqlDatabase& database, sqlite3_stmt* statement)
    : database_(&database), statement_(statement) {}

// The source keeps null pointers, so its destructor finalizes null, which SQLite defines as a
// no-op.
SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)), statement_(std::exchange(other.statement_, nullptr)) {}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    database_ = std::exchange(other.database_, nullptr);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

SqlStatement::~SqlStatement() { sqlite3_finalize(statement_); }

void SqlStatement::bindNull(int index) { check(database_->handle(), sqlite3_bind_null(statement_, index)); }

void SqlStatement::bindInteger(int index, std::int64_t value) {
  check(database_->handle(), sqlite3_bind_int64(statement_, index, value));
}

void SqlStatement::bindReal(int index, double value) {
  check(database_->handle(), sqlite3_bind_double(statement_, index, value));
}

// SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns, so `value` may view a
// temporary.
void SqlStatement::bindText(int index, std::string_view value) {
  check(database_->handle(),
        sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

namespace {
// A zero-length blob must stay a blob, not NULL: SQLite is given a valid pointer.
const char kEmptyBlob = 0;
}  // namespace

void SqlStatement::bindBlob(int index, const void* data, std::size_t size) {
  check(database_->handle(),
        sqlite3_bind_blob64(statement_, index, size == 0 ? &kEmptyBlob : data, size, SQLITE_TRANSIENT));
}

void SqlStatement::bindBlobInPlace(int index, const void* data, std::size_t size) {
  check(database_->handle(), sqlite3_bind_blob64(statement_, index, size == 0 ? &kEmptyBlob : data, size, SQLITE_STATIC));
}

bool SqlStatement::step() {
  // The hook sees each run of a statement once, not each row it returns.
  if (!sqlite3_stmt_busy(statement_)) database_->checkHook(sqlite3_sql(statement_));
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Copied before the reset, since that is another call on the same connection. The reset ends the
  // failed run, so a retry counts as a new one and consults the hook again.
  const std::string message = sqlFailureMessage(database_->handle(), sqlite3_errmsg(database_->handle()));
  sqlite3_reset(statement_);
  throw SqlError(message);
}

// Cleared parameters read as NULL, so the next run has to bind its values again. The result of
// sqlite3_reset is ignored because it repeats a step failure that step() already threw.
void SqlStatement::reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

namespace {

SqlColumnType typeOf(int sqliteType) {
  switch (sqliteType) {
    case SQLITE_INTEGER: return SqlColumnType::integer;
    case SQLITE_FLOAT: return SqlColumnType::real;
    case SQLITE_TEXT: return SqlColumnType::text;
    case SQLITE_BLOB: return SqlColumnType::blob;
    default: return SqlColumnType::null;
  }
}

}  // namespace

SqlStatement::ColumnType SqlStatement::columnType(int column) const {
  return typeOf(sqlite3_column_type(statement_, column));
}

std::int64_t SqlStatement::columnInteger(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqlStatement::columnText(int column) const { return std::string(columnValue(column).bytes()); }

SqlColumnValue SqlStatement::columnValue(int column) const {
  return SqlColumnValue(sqlite3_column_value(statement_, column));
}

SqlColumnType SqlColumnValue::type() const { return typeOf(sqlite3_value_type(value_)); }

std::int64_t SqlColumnValue::integer() const { return sqlite3_value_int64(value_); }

double SqlColumnValue::real() const { return sqlite3_value_double(value_); }

std::string_view SqlColumnValue::bytes() const {
  // The pointer comes before the size because fetching it may convert the value: the integer 12
  // becomes the text "12", and the size is then 2.
  const void* data = sqlite3_value_blob(value_);
  const int size = sqlite3_value_bytes(value_);
  if (data == nullptr || size <= 0) return {};
  return std::string_view(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace quelto
