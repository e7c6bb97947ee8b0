#pragma once

namespace quelto {

class SqlDatabase;

// A write transaction that rolls back when it goes out of scope without
// `commit()`.
//
// Example:
//   SqlTransaction transaction(db);   // BEGIN IMMEDIATE
//   ... statements ...
//   transaction.commit();             // or an exception rolls everything back
class SqlTransaction {
 public:
  // Throws SqlError when the transaction cannot begin.
  explicit SqlTransaction(SqlDatabase& database);
  SqlTransaction(const SqlTransaction&) = delete;
  SqlTransaction& operator=(const SqlTransaction&) = delete;
  ~SqlTransaction();

  // Throws SqlError when the commit fails; the destructor then rolls back.
  void commit();

 private:
  SqlDatabase& database_;
  bool open_ = true;
};

}  // namespace quelto
