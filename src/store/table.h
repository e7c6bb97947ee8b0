#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/column_values.h"
#include "store/record.h"
#include "store/sql_database.h"

namespace quelto {

// The in-memory side of one record type in one context: every live record of
// the type, and the inserts, edits and deletions not yet saved. Owned by its
// ModelContext; records reach it only through a weak reference.
class TableBase : public std::enable_shared_from_this<TableBase> {
 public:
  virtual ~TableBase() = default;

  // The SQL table name (the record type's name).
  virtual std::string_view name() const = 0;

  // Binds the table to the database schema it lives in ("main" or an
  // attached name); without a database the table lives in memory only.
  void bind(SqlDatabase* database, std::string schemaName);
  // CREATE TABLE IF NOT EXISTS in the bound schema.
  void createIfMissing();
  // Reads every row into memory. Throws SqlError.
  virtual void load() = 0;

  bool hasChanges() const { return !inserted_.empty() || !changed_.empty() || !deleted_.empty(); }
  // Writes the unsaved inserts, edits and deletions to the database inside the
  // caller's transaction, without changing anything in memory. Throws SqlError.
  void write();
  // After the transaction committed: the records take their saved state.
  void commitWritten();
  // Restores every record to its last saved state and forgets unsaved inserts
  // and deletions.
  void rollback();

  void recordWillChange(Record& record);

  std::shared_ptr<std::uint64_t> revision;

 protected:
  std::string qualifiedName() const;
  // The column names joined by ", ", each followed by `suffix`:
  // "a, b, c" or, with " = ?", "a = ?, b = ?, c = ?".
  std::string columnList(std::string_view suffix = {}) const;
  virtual std::string columnDefinitions() const = 0;  // "a INTEGER, b TEXT"
  virtual std::size_t columnCount() const = 0;
  virtual std::string_view columnName(std::size_t index) const = 0;
  virtual void bindFields(SqlStatement& statement, const Record& record) const = 0;
  // Drops deleted and rolled-back records from the live list.
  virtual void compact() = 0;

  void adopt(Record& record, Record::State state, std::int64_t rowId);
  void noteInsert(const std::shared_ptr<Record>& record);
  void noteRemove(const std::shared_ptr<Record>& record);
  void bumpRevision() { ++*revision; }

  SqlDatabase* database_ = nullptr;
  std::string schema_;

 private:
  std::vector<std::shared_ptr<Record>> inserted_;
  std::vector<std::shared_ptr<Record>> changed_;
  std::vector<std::shared_ptr<Record>> deleted_;
  std::vector<std::int64_t> writtenRowIds_;  // rowids of inserted_, known after write()
  bool needsCompaction_ = false;
  std::int64_t memoryRowId_ = 0;       // last identity given without a database
  std::int64_t memoryRowIdSaved_ = 0;  // ... as of the last save

  template <class T>
  friend class Table;
};

// The table of record type T. T provides:
//   `T::Fields` (its stored fields with their defaults), `T::kTableName`,
//   `T::kColumns` (a range of Column<T::Fields>), `fields()` and a
//   constructor from stored `Fields`.
template <class T>
class Table final : public TableBase {
 public:
  using Fields = typename T::Fields;

  std::string_view name() const override { return T::kTableName; }

  void load() override {
    if (database_ == nullptr) return;
    SqlStatement select = database_->prepare("SELECT rowid, " + columnList() + " FROM " + qualifiedName());
    while (select.step()) {
      Fields fields;
      const std::int64_t rowId = select.columnInteger(0);
      int index = 1;
      for (const Column<Fields>& column : T::kColumns) {
        std::visit(
            [&](auto member) {
              if (!column_values::read(select, index, fields.*member)) {
                column_values::keepUnreadable(fields.*member, T::kTableName, rowId, index);
              }
            },
            column.member);
        ++index;
      }
      auto record = std::make_shared<T>(std::move(fields));
      adopt(*record, Record::State::saved, rowId);
      records_.push_back(std::move(record));
    }
  }

  void insert(const std::shared_ptr<T>& record) {
    records_.push_back(record);
    noteInsert(record);
  }

  void remove(const std::shared_ptr<T>& record) { noteRemove(record); }

  template <class Predicate>
  std::vector<std::shared_ptr<T>> fetch(Predicate&& predicate) const {
    std::vector<std::shared_ptr<T>> result;
    for (const std::shared_ptr<T>& record : records_) {
      if (record->state() != Record::State::deleted && predicate(*record)) result.push_back(record);
    }
    return result;
  }

  std::size_t count() const {
    std::size_t n = 0;
    for (const std::shared_ptr<T>& record : records_) n += record->state() != Record::State::deleted ? 1 : 0;
    return n;
  }

 protected:
  std::string columnDefinitions() const override {
    std::string list;
    for (const Column<Fields>& column : T::kColumns) {
      if (!list.empty()) list += ", ";
      list += column.name;
      list += ' ';
      list += std::visit([](auto member) { return column_values::sqlType(memberPointee(member)); }, column.member);
    }
    return list;
  }

  std::size_t columnCount() const override { return std::size(T::kColumns); }
  std::string_view columnName(std::size_t index) const override { return T::kColumns[index].name; }

  void bindFields(SqlStatement& statement, const Record& record) const override {
    const T& typed = static_cast<const T&>(record);
    // A record with links resolves them only now, when the records it links
    // to have their identities.
    if constexpr (requires { typed.fieldsToWrite(); }) {
      bindValues(statement, typed.fieldsToWrite());
    } else {
      bindValues(statement, typed.fields());
    }
  }

  void bindValues(SqlStatement& statement, const Fields& fields) const {
    int index = 1;
    for (const Column<Fields>& column : T::kColumns) {
      std::visit([&](auto member) { column_values::bind(statement, index, fields.*member); }, column.member);
      ++index;
    }
  }

  void compact() override {
    std::erase_if(records_, [](const std::shared_ptr<T>& record) {
      return record->state() == Record::State::deleted || record->state() == Record::State::detached;
    });
  }

 private:
  template <class V>
  static V* memberPointee(V Fields::*) {
    return nullptr;
  }

  std::vector<std::shared_ptr<T>> records_;
};

}  // namespace quelto
