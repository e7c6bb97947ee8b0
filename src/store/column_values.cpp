/*
 * Translates between C++ field values and stored column values, with one overload for each field
 * type. Writing goes through `bind`, which picks the storage form; reading goes through `read`,
 * which checks the column's storage type first and leaves `out` untouched when it returns false.
 * For a required identifier that could not be read, `keepUnreadable` then supplies a repeatable
 * substitute from `derivedUuid`.
 */
#include "store/column_values.h"

#include <cstring>
#include <string>

#include "store/sql_statement.h"

namespace quelto::column_values {

using Type = SqlStatement::ColumnType;

// The pointer argument only selects the overload and is not dereferenced, so a typed null pointer
// will do.
const char* sqlType(std::int64_t*) { return "INTEGER"; }
const char* sqlType(bool*) { return "INTEGER"; }
const char* sqlType(double*) { return "REAL"; }
const char* sqlType(std::string*) { return "TEXT"; }
const char* sqlType(InternedText*) { return "TEXT"; }
const char* sqlType(Bytes*) { return "BLOB"; }
const char* sqlType(Uuid*) { return "BLOB"; }
const char* sqlType(Instant*) { return "REAL"; }

void bind(SqlStatement& statement, int index, std::int64_t value) { statement.bindInteger(index, value); }
void bind(SqlStatement& statement, int index, bool value) { statement.bindInteger(index, value ? 1 : 0); }
void bind(SqlStatement& statement, int index, double value) { statement.bindReal(index, value); }
void bind(SqlStatement& statement, int index, const std::string& value) { statement.bindText(index, value); }
void bind(SqlStatement& statement, int index, const InternedText& value) { statement.bindText(index, value.str()); }
void bind(SqlStatement& statement, int index, const Bytes& value) {
  statement.bindBlob(index, value.data(), value.size());
}
void bind(SqlStatement& statement, int index, const Uuid& value) {
  statement.bindBlob(index, value.bytes().data(), value.bytes().size());
}
// Passes the address of the identifier's bytes without asking for a copy, so the identifier must
// neither move nor change until the statement has stepped.
void bindInPlace(SqlStatement& statement, int index, const Uuid& value) {
  statement.bindBlobInPlace(index, value.bytes().data(), value.bytes().size());
}
void bind(SqlStatement& statement, int index, Instant value) { statement.bindReal(index, value.seconds); }
void bindNull(SqlStatement& statement, int index) { statement.bindNull(index); }

// Strict on purpose of type: a REAL such as 3.0 is refused, not rounded.
bool read(SqlColumnValue column, std::int64_t& out) {
  if (column.type() != Type::integer) return false;
  out = column.integer();
  return true;
}

// Any nonzero integer reads as true, so 5 gives true although `bind` writes just 0 and 1.
bool read(SqlColumnValue column, bool& out) {
  if (column.type() != Type::integer) return false;
  out = column.integer() != 0;
  return true;
}

// Integers are accepted too, so a whole number stored as INTEGER still reads as a real.
bool read(SqlColumnValue column, double& out) {
  const Type type = column.type();
  if (type != Type::real && type != Type::integer) return false;
  out = column.real();
  return true;
}

bool read(SqlColumnValue column, std::string& out) {
  const Type type = column.type();
  if (type != Type::text && type != Type::blob) return false;
  out = std::string(column.bytes());
  return true;
}

bool read(SqlColumnValue column, InternedText& out) {
  const Type type = column.type();
  if (type != Type::text && type != Type::blob) return false;
  out = InternedText(column.bytes());
  return true;
}

bool read(SqlColumnValue column, Bytes& out) {
  const Type type = column.type();
  if (type != Type::text && type != Type::blob) return false;
  const std::string_view bytes = column.bytes();
  out = Bytes(bytes.begin(), bytes.end());
  return true;
}

// Accepts two forms: a blob of exactly 16 bytes, copied as is, or a text that `Uuid::parse`
// understands. A blob of 15 bytes or an unparsable text gives false.
bool read(SqlColumnValue column, Uuid& out) {
  const Type type = column.type();
  const std::string_view bytes = column.bytes();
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
  return false;
}

Uuid derivedUuid(std::string_view table, std::int64_t rowId, int column) {
  // FNV-1a over the three parts, twice with different starting values for
  // the two halves; stable across runs and builds, unlike std::hash.
  const std::string key = std::string(table) + '\0' + std::to_string(rowId) + '\0' + std::to_string(column);
  // The zero bytes in the key keep its parts apart: row 1, column 23 and row 12, column 3 would
  // otherwise both end in "123" and give the same identifier.
  Uuid::Bytes bytes{};
  for (std::size_t half = 0; half < 2; ++half) {
    std::uint64_t hash = half == 0 ? 14695981039346656037ULL : 0x9E3779B97F4A7C15ULL;
    for (const char c : key) {
      // Without the cast, bytes above 0x7F would be sign-extended where char is signed, and the
      // result would depend on the platform.
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ULL;
    }
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9ULL;
    hash ^= hash >> 32;
    // Takes the lowest byte first by shifting, so the byte order of the machine does not matter.
    for (std::size_t i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<std::uint8_t>(hash >> (8 * i));
  }
  // These two lines overwrite fixed bits after hashing: 0xFF becomes 0x8F in byte 6 and 0xBF in
  // byte 8.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x80);  // version 8: made by this program
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return Uuid(bytes);
}

void keepUnreadable(Uuid& out, std::string_view table, std::int64_t rowId, int column) {
  out = derivedUuid(table, rowId, column);
}

// Reads into a local first, so a failed read leaves `out` as it was.
bool read(SqlColumnValue column, Instant& out) {
  double seconds = 0;
  if (!read(column, seconds)) return false;
  out = Instant(seconds);
  return true;
}

}  // namespace quelto::column_values
