#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace quelto {

class SqlDatabase;

enum class SqlColumnType { integer, real, text, blob, null };

// One column of the row a statement has just stepped to. Reading it asks
// SQLite for the value once and then looks at it directly, where asking the
// statement goes back to the row for every question. Valid until the next
// step or reset, on the connection's own thread (connections here are never
// shared between threads).
class SqlColumnValue {
 public:
  SqlColumnType type() const;
  std::int64_t integer() const;
  double real() const;
  // The value's bytes (empty for NULL or an empty blob or text).
  std::string_view bytes() const;

 private:
  friend class SqlStatement;
  explicit SqlColumnValue(sqlite3_value* value) : value_(value) {}

  sqlite3_value* value_;
};

// One prepared SQL statement. Values are always bound, never pasted into the
// text. Every call that reaches SQLite throws SqlError on failure.
class SqlStatement {
 public:
  using ColumnType = SqlColumnType;

  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;
  SqlStatement(SqlStatement&& other) noexcept;
  SqlStatement& operator=(SqlStatement&& other) noexcept;
  ~SqlStatement();

  // Parameters are numbered from 1, as SQLite numbers them.
  void bindNull(int index);
  void bindInteger(int index, std::int64_t value);
  void bindReal(int index, double value);
  void bindText(int index, std::string_view value);
  void bindBlob(int index, const void* data, std::size_t size);
  // bindBlob without a copy: the bytes must stay as they are until the
  // statement has run its step or is reset.
  void bindBlobInPlace(int index, const void* data, std::size_t size);

  // Runs one step: true when a row is ready to be read, false when done.
  // Throws SqlError when SQLite fails or the database's statement hook
  // refuses the statement.
  bool step();
  // Makes the statement ready to run again, with its bindings cleared.
  void reset();

  // Columns are numbered from 0.
  ColumnType columnType(int column) const;
  std::int64_t columnInteger(int column) const;
  std::string columnText(int column) const;
  SqlColumnValue columnValue(int column) const;

 private:
  friend class SqlDatabase;
  SqlStatement(SqlDatabase& database, sqlite3_stmt* statement);

  SqlDatabase* database_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace quelto
