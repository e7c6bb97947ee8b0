#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/columns.h"
#include "store/sql_statement.h"

namespace quelto {

// Binding and reading of one stored value, by the C++ type of its field.
// Reading never fails: a value of another storage type, or NULL in a
// required field, leaves the field's default in place (a required Uuid
// takes an identifier derived from its table, row and column, see
// `keepUnreadable`); an optional field reads such a value as none.
namespace column_values {

const char* sqlType(std::int64_t*);
const char* sqlType(bool*);
const char* sqlType(double*);
const char* sqlType(std::string*);
const char* sqlType(InternedText*);
const char* sqlType(Bytes*);
const char* sqlType(Uuid*);
const char* sqlType(Instant*);
template <class V>
const char* sqlType(std::optional<V>*) {
  return sqlType(static_cast<V*>(nullptr));
}

void bind(SqlStatement& statement, int index, std::int64_t value);
void bind(SqlStatement& statement, int index, bool value);
void bind(SqlStatement& statement, int index, double value);
void bind(SqlStatement& statement, int index, const std::string& value);
void bind(SqlStatement& statement, int index, const InternedText& value);
void bind(SqlStatement& statement, int index, const Bytes& value);
void bind(SqlStatement& statement, int index, const Uuid& value);
void bind(SqlStatement& statement, int index, Instant value);
void bindNull(SqlStatement& statement, int index);
template <class V>
void bind(SqlStatement& statement, int index, const std::optional<V>& value) {
  if (value) {
    bind(statement, index, *value);
  } else {
    bindNull(statement, index);
  }
}
// Binds a field that outlives the statement's next step without copying it;
// any other field is bound as `bind` binds it.
template <class V>
void bindInPlace(SqlStatement& statement, int index, const V& value) {
  bind(statement, index, value);
}
void bindInPlace(SqlStatement& statement, int index, const Uuid& value);

// Each returns whether the column held a readable value (and then sets `out`).
bool read(SqlColumnValue column, std::int64_t& out);
bool read(SqlColumnValue column, bool& out);
bool read(SqlColumnValue column, double& out);
bool read(SqlColumnValue column, std::string& out);
bool read(SqlColumnValue column, InternedText& out);
bool read(SqlColumnValue column, Bytes& out);
bool read(SqlColumnValue column, Uuid& out);
bool read(SqlColumnValue column, Instant& out);
template <class V>
bool read(SqlColumnValue column, std::optional<V>& out) {
  V value{};
  if (read(column, value)) {
    out = std::move(value);
  } else {
    out.reset();
  }
  return true;
}

// What a required field holds when its column could not be read: nothing
// changes for most types. A damaged identifier becomes one derived from the
// table, the row and the column, the same at every open, so that whatever
// refers to the record finds it again (a random one would differ each time).
template <class V>
void keepUnreadable(V&, std::string_view, std::int64_t, int) {}
void keepUnreadable(Uuid& out, std::string_view table, std::int64_t rowId, int column);
Uuid derivedUuid(std::string_view table, std::int64_t rowId, int column);

}  // namespace column_values
}  // namespace quelto
