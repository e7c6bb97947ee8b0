#include "store/sql_transaction.h"

#include "store/sql_database.h"

namespace quelto {

SqlTransaction::SqlTransaction(SqlDatabase& database) : database_(database) {
  database_.execute("BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction() {
  if (!open_) return;
  try {
    database_.executeUnchecked("ROLLBACK");
  } catch (...) {
    // Nothing more can be done: SQLite rolls back an unfinished transaction
    // itself when the connection closes.
  }
}

void SqlTransaction::commit() {
  database_.execute("COMMIT");
  open_ = false;
}

}  // namespace quelto
