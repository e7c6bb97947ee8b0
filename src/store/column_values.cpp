#include "store/column_values.h"

#include <cstring>

#include "store/sql_statement.h"

namespace quelto::column_values {

using Type = SqlStatement::ColumnType;

const char* sqlType(std::int64_t*) { return "INTEGER"; }
const char* sqlType(bool*) { return "INTEGER"; }
const char* sqlType(double*) { return "REAL"; }
const char* sqlType(std::string*) { return "TEXT"; }
const char* sqlType(Bytes*) { return "BLOB"; }
const char* sqlType(Uuid*) { return "BLOB"; }
const char* sqlType(Instant*) { return "REAL"; }

void bind(SqlStatement& statement, int index, std::int64_t value) { statement.bindInteger(index, value); }
void bind(SqlStatement& statement, int index, bool value) { statement.bindInteger(index, value ? 1 : 0); }
void bind(SqlStatement& statement, int index, double value) { statement.bindReal(index, value); }
void bind(SqlStatement& statement, int index, const std::string& value) { statement.bindText(index, value); }
void bind(SqlStatement& statement, int index, const Bytes& value) {
  statement.bindBlob(index, value.data(), value.size());
}
void bind(SqlStatement& statement, int index, const Uuid& value) {
  statement.bindBlob(index, value.bytes().data(), value.bytes().size());
}
void bind(SqlStatement& statement, int index, Instant value) { statement.bindReal(index, value.seconds); }
void bindNull(SqlStatement& statement, int index) { statement.bindNull(index); }

bool read(const SqlStatement& statement, int column, std::int64_t& out) {
  if (statement.columnType(column) != Type::integer) return false;
  out = statement.columnInteger(column);
  return true;
}

bool read(const SqlStatement& statement, int column, bool& out) {
  if (statement.columnType(column) != Type::integer) return false;
  out = statement.columnInteger(column) != 0;
  return true;
}

bool read(const SqlStatement& statement, int column, double& out) {
  const Type type = statement.columnType(column);
  if (type != Type::real && type != Type::integer) return false;
  out = statement.columnReal(column);
  return true;
}

bool read(const SqlStatement& statement, int column, std::string& out) {
  const Type type = statement.columnType(column);
  if (type != Type::text && type != Type::blob) return false;
  out = statement.columnText(column);
  return true;
}

bool read(const SqlStatement& statement, int column, Bytes& out) {
  const Type type = statement.columnType(column);
  if (type != Type::text && type != Type::blob) return false;
  out = statement.columnBlob(column);
  return true;
}

bool read(const SqlStatement& statement, int column, Uuid& out) {
  const Type type = statement.columnType(column);
  const std::string_view bytes = statement.columnBytes(column);
  if (type == Type::blob && bytes.size() == 16) {
    Uuid::Bytes raw;
    std::memcpy(raw.data(), bytes.data(), raw.size());
    out = Uuid(raw);
    return true;
  }
  if (type == Type::text) {
    if (const std::optional<Uuid> parsed = Uuid::parse(bytes)) {
      out = *parsed;
      return true;
    }
  }
  out = Uuid::generate();
  return false;
}

bool read(const SqlStatement& statement, int column, Instant& out) {
  double seconds = 0;
  if (!read(statement, column, seconds)) return false;
  out = Instant(seconds);
  return true;
}

}  // namespace quelto::column_values
