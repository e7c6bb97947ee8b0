#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "store/column_values.h"
#include "store/record.h"
#include "store/record_index.h"
#include "store/record_slabs.h"
#include "store/sql_database.h"

namespace quelto {

// The in-memory side of one record type in one context: every live record of
// the type, and the inserts, edits and deletions not yet saved. Owned by its
// ModelContext; records reach it only through a weak reference.
class TableBase : public std::enable_shared_from_this<TableBase> {
 public:
  TableBase();
  virtual ~TableBase();
  TableBase(const TableBase&) = delete;
  TableBase& operator=(const TableBase&) = delete;

  // The live table with number `id`; null when it is gone (or for 0).
  static TableBase* withId(std::uint32_t id);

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

  // Where an index of this table's records stands: each key whose records
  // were inserted, edited, deleted or rolled back is written to a journal;
  // a reader keeps its position and asks what came after it.
  std::uint64_t journalEnd() const { return journalBase_ + journalSize(); }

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
  // Keep a copy of a record's stored fields as last saved, put it back, or
  // drop it.
  virtual void keepSaved(Record& record) = 0;
  virtual void restoreSaved(Record& record) = 0;
  virtual void dropSaved(Record& record) = 0;
  // The length of the live list, deleted records not yet dropped included.
  virtual std::size_t listedCount() const = 0;

  void adopt(Record& record, Record::State state, std::int64_t rowId);
  void noteInsert(const std::shared_ptr<Record>& record);
  void noteRemove(const std::shared_ptr<Record>& record);
  void bumpRevision() { ++*revision; }

  // Index hooks (no-ops for a table without an index): a record joined or
  // left the live records, is about to be edited, or every record of the
  // lists is about to be (and then was) restored by a rollback.
  virtual void indexAdd(const std::shared_ptr<Record>& /*record*/) {}
  virtual void indexDrop(Record& /*record*/) {}
  virtual void indexWillEdit(Record& /*record*/) {}
  virtual std::size_t journalSize() const { return 0; }
  // Builds the index again from the live records; readers start over.
  virtual void reindexAll() {}

  mutable std::uint64_t journalBase_ = 0;

  SqlDatabase* database_ = nullptr;
  std::string schema_;

 private:
  // write()'s deletions, from `table` (the qualified name).
  void writeDeletions(const std::string& table);

  std::vector<std::shared_ptr<Record>> inserted_;
  std::vector<std::shared_ptr<Record>> changed_;
  std::vector<std::shared_ptr<Record>> deleted_;
  std::vector<std::int64_t> writtenRowIds_;  // rowids of inserted_, known after write()
  bool needsCompaction_ = false;
  int savesSinceCompaction_ = 0;
  std::size_t deletedSinceCompaction_ = 0;  // saved deletions still in the live list
  static constexpr int kCompactionEvery = 64;  // saves with deletions
  std::uint32_t id_ = 0;
  std::int64_t memoryRowId_ = 0;       // last identity given without a database
  std::int64_t memoryRowIdSaved_ = 0;  // ... as of the last save

  template <class T>
  friend class Table;
};

// The table of record type T. T provides:
//   `T::Fields` (its stored fields with their defaults), `T::kTableName`,
//   `T::kColumns` (a range of Column<T::Fields>), `fields()` and a
//   constructor from stored `Fields`.
// A record type with an index provides `T::IndexKey` (with std::hash and
// ==) and `static IndexKey indexKey(const Fields&)`.
template <class T>
concept IndexedRecord = requires(const typename T::Fields& fields) {
  { T::indexKey(fields) } -> std::same_as<typename T::IndexKey>;
};

template <class T>
class Table final : public TableBase {
 private:
  struct NoKey {
    friend bool operator==(NoKey, NoKey) = default;
  };
  struct NoKeyHash {
    std::size_t operator()(NoKey) const { return 0; }
  };
  template <class R>
  struct KeyOf {
    using type = NoKey;
  };
  template <IndexedRecord R>
  struct KeyOf<R> {
    using type = typename R::IndexKey;
  };
  using Key = typename KeyOf<T>::type;
  template <class R>
  struct HashOf {
    using type = std::conditional_t<IndexedRecord<R>, std::hash<Key>, NoKeyHash>;
  };
  template <class R>
    requires requires { typename R::IndexHash; }
  struct HashOf<R> {
    using type = typename R::IndexHash;
  };
  // A record type may name a quicker hash of its key (`T::IndexHash`).
  using Hash = typename HashOf<T>::type;
  struct KeyOfRecord {
    Key operator()(const T* record) const { return T::indexKey(record->fields()); }
  };
  using Index = RecordIndex<Key, Hash, const T*, KeyOfRecord>;
 public:
  using Fields = typename T::Fields;

  std::string_view name() const override { return T::kTableName; }

  void load() override {
    if (database_ == nullptr) return;
    SqlStatement select = database_->prepare("SELECT rowid, " + columnList() + " FROM " + qualifiedName());
    const std::size_t first = records_.size();
    records_.reserve(first + rowsAtMost());
    {
      const record_slabs::Scope slabs;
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
        auto record = std::allocate_shared<T>(record_slabs::Allocator<T>(), std::move(fields));
        adopt(*record, Record::State::saved, rowId);
        records_.push_back(std::move(record));
      }
    }
    if constexpr (IndexedRecord<T>) {
      // Sized by the rows actually read, with some room for the inserts of
      // a long session before it grows.
      const std::size_t rows = records_.size();
      index_.reserve(rows + rows / 16 + 16);
      for (std::size_t i = first; i < rows; ++i) {
        const T* record = records_[i].get();
        index_.add(T::indexKey(record->fields()), record, ++sequence_);
      }
    }
  }

  void insert(const std::shared_ptr<T>& record) {
    records_.push_back(record);
    noteInsert(record);
  }

  // The live records whose index key is `key`, in the order of `fetch`.
  std::vector<std::shared_ptr<T>> fetchByKey(const Key& key) const
    requires IndexedRecord<T>
  {
    flushPending();
    std::vector<std::shared_ptr<T>> result;
    index_.forEach(key, [&](const T* record) { result.push_back(shared(*record)); });
    return result;
  }

  // Calls `visit(const T&)` for each live record whose index key is `key`,
  // in the order of `fetch`, without making a list.
  template <class Visit>
  void forEachByKey(const Key& key, Visit&& visit) const
    requires IndexedRecord<T>
  {
    flushPending();
    index_.forEach(key, [&](const T* record) { visit(*record); });
  }

  // Calls `visit(records)` for each index key that more than one live
  // record shares, with its records in the order of `fetch`.
  template <class Visit>
  void forEachSharedKey(Visit&& visit) const
    requires IndexedRecord<T>
  {
    flushPending();
    index_.forEachGroup([&](const std::vector<const T*>& group) {
      std::vector<std::shared_ptr<T>> records;
      records.reserve(group.size());
      for (const T* record : group) records.push_back(shared(*record));
      visit(records);
    });
  }

  // The keys touched since journal position `position` (each once, in no
  // order); none when the journal no longer reaches back that far.
  std::optional<std::vector<Key>> keysChangedSince(std::uint64_t position) const
    requires IndexedRecord<T>
  {
    flushPending();
    if (position < journalBase_ || position > journalEnd()) return std::nullopt;
    const std::unordered_set<Key, std::hash<Key>> unique(journal_.begin() + static_cast<std::ptrdiff_t>(position - journalBase_),
                                               journal_.end());
    return std::vector<Key>(unique.begin(), unique.end());
  }

  void remove(const std::shared_ptr<T>& record) { noteRemove(record); }

  // Deletes every live record for which `goes` holds, as `remove` would one
  // by one, but in one pass: a store's marks go at once in a restore. A
  // saved record's fields are kept for a rollback only if it is edited
  // after its deletion (they cannot change before). When most records go,
  // the index is built again from those that stay.
  template <class Goes>
  void removeWhere(Goes&& goes) {
    std::vector<std::size_t> going;
    std::size_t live = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
      const T& record = *records_[i];
      if (record.state_ != Record::State::saved && record.state_ != Record::State::inserted) continue;
      ++live;
      if (goes(record)) going.push_back(i);
    }
    if (going.empty()) return;
    deleted_.reserve(deleted_.size() + going.size());
    const bool most = going.size() * 2 >= live;
    bool unsavedInserts = false;
    for (const std::size_t i : going) {
      const std::shared_ptr<T>& record = records_[i];
      if (!most) indexDrop(*record);
      if (record->state_ == Record::State::inserted) {
        record->rowId_ = 0;
        unsavedInserts = true;
      }
      record->state_ = Record::State::deleted;
      record->deletePending_ = true;
      deleted_.push_back(record);
    }
    if (unsavedInserts) {
      std::erase_if(inserted_,
                    [](const std::shared_ptr<Record>& record) { return record->state_ == Record::State::deleted; });
    }
    if (most) reindexAll();
    needsCompaction_ = true;
    bumpRevision();
  }

  template <class Predicate>
  std::vector<std::shared_ptr<T>> fetch(Predicate&& predicate) const {
    std::vector<std::shared_ptr<T>> result;
    for (const std::shared_ptr<T>& record : records_) {
      if (record->state() != Record::State::deleted && predicate(*record)) result.push_back(record);
    }
    return result;
  }

  template <class Visit>
  void forEach(Visit&& visit) const {
    for (const std::shared_ptr<T>& record : records_) {
      if (record->state() != Record::State::deleted) visit(static_cast<const T&>(*record));
    }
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

  std::size_t listedCount() const override { return records_.size(); }

  void compact() override {
    std::erase_if(records_, [](const std::shared_ptr<T>& record) {
      return record->state() == Record::State::deleted || record->state() == Record::State::detached;
    });
  }

  void keepSaved(Record& record) override {
    const T& typed = static_cast<const T&>(record);
    saved_.insert_or_assign(&typed, typed.fields_);
  }

  void restoreSaved(Record& record) override {
    T& typed = static_cast<T&>(record);
    if (const auto found = saved_.find(&typed); found != saved_.end()) {
      typed.fields_ = std::move(found->second);
      saved_.erase(found);
    }
  }

  void dropSaved(Record& record) override { saved_.erase(static_cast<const T*>(&record)); }

  void indexAdd(const std::shared_ptr<Record>& record) override {
    if constexpr (IndexedRecord<T>) {
      const T* typed = static_cast<const T*>(record.get());
      if (sequence_ == kLastSequence) {
        // Numbers run out only after billions of inserts: number afresh.
        reindexAll();
        return;
      }
      const auto key = T::indexKey(typed->fields());
      index_.add(key, typed, ++sequence_);
      note(key);
    }
  }

  void indexDrop(Record& record) override {
    if constexpr (IndexedRecord<T>) {
      const auto& typed = static_cast<T&>(record);
      if (std::erase_if(pending_, [&](const auto& entry) { return entry.second.get() == &typed; }) > 0) return;
      takeOut(typed);
    }
  }

  void indexWillEdit(Record& record) override {
    if constexpr (IndexedRecord<T>) {
      auto& typed = static_cast<T&>(record);
      for (const auto& entry : pending_) {
        if (entry.second.get() == &typed) return;  // already out, waiting for its new key
      }
      if (const std::uint32_t sequence = takeOut(typed)) {
        pending_.emplace_back(sequence, std::static_pointer_cast<T>(typed.shared_from_this()));
      }
    }
  }

  void reindexAll() override {
    if constexpr (IndexedRecord<T>) {
      index_.clear();
      pending_.clear();
      sequence_ = 0;
      index_.reserve(records_.size());
      for (const std::shared_ptr<T>& record : records_) {
        if (record->state() == Record::State::deleted || record->state() == Record::State::detached) continue;
        index_.add(T::indexKey(record->fields()), record.get(), ++sequence_);
      }
      journalBase_ += journal_.size() + 1;
      journal_.clear();
    }
  }

  std::size_t journalSize() const override {
    if constexpr (IndexedRecord<T>) {
      flushPending();
      return journal_.size();
    }
    return 0;
  }

 private:
  template <class V>
  static V* memberPointee(V Fields::*) {
    return nullptr;
  }


  void note(const Key& key) const {
    // The journal keeps what readers have not caught up with; beyond a bound
    // it is dropped and readers start over.
    if (journal_.size() >= kJournalLimit) {
      journalBase_ += journal_.size();
      journal_.clear();
    }
    journal_.push_back(key);
  }

  // Removes the record from its bucket under its current key; returns its
  // sequence (0 when it was not indexed).
  std::uint32_t takeOut(const T& record) {
    const Key key = T::indexKey(record.fields());
    const std::uint32_t sequence = index_.remove(key, &record);
    if (sequence != 0) note(key);
    return sequence;
  }

  static std::shared_ptr<T> shared(const T& record) {
    return std::static_pointer_cast<T>(const_cast<T&>(record).shared_from_this());
  }

  // An upper bound of the rows about to be read, for sizing the list, found
  // without reading the table: rowids are distinct integers, so the rows are
  // at most the span from the smallest to the largest (SQLite finds each at
  // one end of the table's tree). A span far wider than any store's rows
  // only stops the list being sized at once.
  std::size_t rowsAtMost() const {
    SqlStatement span = database_->prepare("SELECT (SELECT max(rowid) FROM " + qualifiedName() +
                                           ") - (SELECT min(rowid) FROM " + qualifiedName() + ")");
    if (!span.step() || span.columnType(0) != SqlStatement::ColumnType::integer) return 0;
    const std::int64_t width = span.columnInteger(0);
    constexpr std::int64_t kLargest = std::int64_t{1} << 23;
    return width >= 0 && width < kLargest ? static_cast<std::size_t>(width) + 1 : 0;
  }

  // Edited records return under their new keys, in their old place.
  void flushPending() const {
    if (pending_.empty()) return;
    for (auto& [sequence, record] : pending_) {
      const Key key = T::indexKey(record->fields());
      index_.add(key, record.get(), sequence);
      note(key);
    }
    pending_.clear();
  }

  static constexpr std::size_t kJournalLimit = 1 << 16;

  std::vector<std::shared_ptr<T>> records_;
  // The stored fields as last saved of the records edited or deleted since.
  std::unordered_map<const T*, Fields> saved_;
  mutable Index index_;
  mutable std::vector<std::pair<std::uint32_t, std::shared_ptr<T>>> pending_;
  mutable std::vector<Key> journal_;
  std::uint32_t sequence_ = 0;
  static constexpr std::uint32_t kLastSequence = std::numeric_limits<std::uint32_t>::max();
};

}  // namespace quelto
