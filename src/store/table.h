#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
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
  const std::string& schemaName() const { return schema_; }
  // CREATE TABLE IF NOT EXISTS in the bound schema.
  void createIfMissing();
  // Reads every row into memory, in two steps so that the tables of a store
  // load side by side: `startLoad` may leave a long table's rows being read
  // on helper threads, and `finishLoad` waits for them. Nothing may touch
  // the table in between. Throws SqlError.
  virtual void startLoad() = 0;
  virtual void finishLoad() = 0;

  bool hasChanges() const { return !inserted_.empty() || !changed_.empty() || !deleted_.empty(); }
  // How many records the next save inserts, updates or deletes.
  std::size_t changeCount() const { return inserted_.size() + changed_.size() + deleted_.size(); }
  // Writes the unsaved inserts, edits and deletions to the database inside the
  // caller's transaction, without changing anything in memory. Throws SqlError.
  void write();
  // After the transaction committed: the records take their saved state.
  void commitWritten();
  // Restores every record to its last saved state and forgets unsaved inserts
  // and deletions.
  void rollback();

  void recordWillChange(Record& record);
  // Whether a record whose deletion was saved was edited since the last
  // rollback: an edit no save can write, so every save fails until then.
  bool hasEditOfGoneRecord() const { return editOfGoneRecord_; }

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
  // Binds the record's columns to the parameters from `first` on.
  virtual void bindFields(SqlStatement& statement, const Record& record, int first = 1) const = 0;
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
  // write()'s deletions and inserts, into `table` (the qualified name).
  void writeDeletions(const std::string& table);
  void writeInserts(const std::string& table);

  std::vector<std::shared_ptr<Record>> inserted_;
  std::vector<std::shared_ptr<Record>> changed_;
  std::vector<std::shared_ptr<Record>> deleted_;
  std::vector<std::int64_t> writtenRowIds_;  // rowids of inserted_, known after write()
  bool needsCompaction_ = false;
  bool editOfGoneRecord_ = false;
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
// ==) and `static IndexKey indexKey(const Fields&)`; one whose stored
// values are held to a limit provides `static void fitStored(Fields&)`,
// applied to every row read.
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

  void startLoad() override {
    if (database_ == nullptr) return;
    const std::optional<RowidSpan> span = rowidSpan();
    loadedFrom_ = records_.size();
    records_.reserve(loadedFrom_ + rowsAtMost(span));
    if (!startReadingInParts(span)) readWhole();
  }

  void finishLoad() override {
    if (database_ == nullptr) return;
    if (partsBeingRead_ != nullptr && !closeUpParts()) readWhole();
    if constexpr (IndexedRecord<T>) {
      // Sized by the rows actually read, with some room for the inserts of
      // a long session before it grows.
      const std::size_t rows = records_.size();
      index_.reserve(rows + rows / 16 + 16);
      for (std::size_t i = loadedFrom_; i < rows; ++i) {
        const T* record = records_[i].get();
        index_.add(T::indexKey(record->fields()), record, ++sequence_);
      }
    }
  }

 private:
  // How many records ahead an index add asks for its slot: enough for the
  // memory to answer, few enough that the slot is still cached when used.
  static constexpr std::size_t kPrefetchAhead = 8;

  struct RowidSpan {
    std::int64_t first;
    std::int64_t last;
  };

  // The rows of `table` (in `database`, within `range` when given), in
  // rowid order, each handed to `take`. Runs on whichever thread owns
  // `database`; it changes nothing of the table itself.
  template <class Take>
  void readRows(SqlDatabase& database, const std::string& table, const std::optional<RowidSpan>& range, Take&& take) {
    SqlStatement select = database.prepare("SELECT rowid, " + columnList() + " FROM " + table +
                                           (range ? " WHERE rowid BETWEEN ?1 AND ?2" : ""));
    if (range) {
      select.bindInteger(1, range->first);
      select.bindInteger(2, range->last);
    }
    const record_slabs::Scope slabs;
    while (select.step()) {
      Fields fields;
      const std::int64_t rowId = select.columnInteger(0);
      readColumns(select, rowId, fields, std::make_index_sequence<T::kColumns.size()>());
      if constexpr (requires { T::fitStored(fields); }) T::fitStored(fields);
      auto record = std::allocate_shared<T>(record_slabs::Allocator<T>(), std::move(fields));
      adopt(*record, Record::State::saved, rowId);
      take(std::move(record));
    }
  }

  void readWhole() {
    readRows(*database_, qualifiedName(), std::nullopt,
             [this](std::shared_ptr<T>&& record) { records_.push_back(std::move(record)); });
  }

  // A long table is read in parts side by side, each part a range of
  // rowids read by a connection and a helper thread of its own, while the
  // store's own thread reads the other tables; the parts are joined in
  // rowid order, so the list is the one a single scan gives. Each part
  // fills a stretch of the list of its own, as long as its range is wide
  // (rowids are distinct, so no range holds more rows), and the stretches
  // close up once all are read: nothing is copied but the pointers, and no
  // helper grows a list of its own. False, with nothing started, when the
  // table is short, the store lives in memory or a statement hook watches
  // the connection.
  bool startReadingInParts(const std::optional<RowidSpan>& span) {
    if (!span || rowsAtMost(span) == 0 || database_->hasStatementHook()) return false;
    const std::filesystem::path file = database_->fileOf(schema_);
    if (file.empty()) return false;
    const std::uint64_t width = static_cast<std::uint64_t>(span->last) - static_cast<std::uint64_t>(span->first);
    const std::uint64_t cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t parts = static_cast<std::size_t>(std::min({width / kRowsPerPart, cores, kMostParts}));
    if (parts < 2) return false;
    auto reading = std::make_unique<PartsBeingRead>();
    reading->starts.assign(parts + 1, loadedFrom_);
    reading->counts.assign(parts, 0);
    reading->failures.resize(parts);
    const std::uint64_t step = width / parts;
    std::vector<RowidSpan> ranges;
    for (std::size_t part = 0; part < parts; ++part) {
      const std::uint64_t start = static_cast<std::uint64_t>(span->first) + part * step;
      const std::uint64_t end = part + 1 == parts ? static_cast<std::uint64_t>(span->last) : start + step - 1;
      ranges.push_back(RowidSpan{static_cast<std::int64_t>(start), static_cast<std::int64_t>(end)});
      reading->starts[part + 1] = reading->starts[part] + rowsAtMost(ranges.back());
    }
    records_.resize(reading->starts[parts]);
    PartsBeingRead& being = *reading;
    partsBeingRead_ = std::move(reading);
    const std::string table = "main." + std::string(T::kTableName);
    being.helpers.reserve(parts);
    try {
      for (std::size_t part = 0; part < parts; ++part) {
        being.helpers.emplace_back([this, &being, file, table, range = ranges[part], part] {
          try {
            SqlDatabase reader(file, SqlDatabase::Access::scanOnly);
            readRows(reader, table, range, [&](std::shared_ptr<T>&& record) {
              const std::size_t at = being.starts[part] + being.counts[part];
              if (at == being.starts[part + 1]) throw std::length_error("more rows than rowids");
              records_[at] = std::move(record);
              ++being.counts[part];
            });
          } catch (...) {
            being.failures[part] = std::current_exception();
          }
        });
      }
    } catch (...) {
      // A helper that could not start leaves its part unread: the table is
      // then read whole when the load finishes.
      being.failures[being.helpers.size()] = std::current_exception();
    }
    return true;
  }

  // Waits for the parts and closes up their stretches; false, with the
  // stretches dropped, when any part failed.
  bool closeUpParts() {
    const std::unique_ptr<PartsBeingRead> reading = std::move(partsBeingRead_);
    reading->helpers.clear();  // joins
    const auto failed = [](const std::exception_ptr& failure) { return failure != nullptr; };
    if (std::any_of(reading->failures.begin(), reading->failures.end(), failed)) {
      records_.resize(loadedFrom_);
      return false;
    }
    auto end = records_.begin() + static_cast<std::ptrdiff_t>(loadedFrom_);
    for (std::size_t part = 0; part < reading->counts.size(); ++part) {
      const auto from = records_.begin() + static_cast<std::ptrdiff_t>(reading->starts[part]);
      end = std::move(from, from + static_cast<std::ptrdiff_t>(reading->counts[part]), end);
    }
    records_.erase(end, records_.end());
    return true;
  }

  std::optional<RowidSpan> rowidSpan() const {
    SqlStatement span = database_->prepare("SELECT min(rowid), max(rowid) FROM " + qualifiedName());
    if (!span.step() || span.columnType(0) != SqlStatement::ColumnType::integer ||
        span.columnType(1) != SqlStatement::ColumnType::integer) {
      return std::nullopt;
    }
    return RowidSpan{span.columnInteger(0), span.columnInteger(1)};
  }

  // An upper bound of the rows about to be read, for sizing the list, found
  // without reading the table: rowids are distinct integers, so the rows are
  // at most the span from the smallest to the largest (SQLite finds each at
  // one end of the table's tree). A span far wider than any store's rows
  // only stops the list being sized at once.
  static std::size_t rowsAtMost(const std::optional<RowidSpan>& span) {
    if (!span) return 0;
    const std::uint64_t width = static_cast<std::uint64_t>(span->last) - static_cast<std::uint64_t>(span->first);
    constexpr std::uint64_t kLargest = std::uint64_t{1} << 23;
    return width < kLargest ? static_cast<std::size_t>(width) + 1 : 0;
  }

  // Rows a part must hold at least for its own connection and thread to
  // pay (opening one costs about as much as reading a few thousand rows),
  // and the most parts read at once.
  static constexpr std::uint64_t kRowsPerPart = 8192;
  static constexpr std::uint64_t kMostParts = 4;

  // The columns of the row `select` stands on, after its rowid, each read
  // straight into its field: the field types are known when this compiles,
  // and a store's open reads every column of every row.
  template <std::size_t... Column>
  static void readColumns(const SqlStatement& select, std::int64_t rowId, Fields& fields,
                          std::index_sequence<Column...>) {
    (readColumn<Column>(select, rowId, fields), ...);
  }
  template <std::size_t Column>
  static void readColumn(const SqlStatement& select, std::int64_t rowId, Fields& fields) {
    constexpr auto& member = T::kColumns[Column].member;
    auto& field = fields.*std::get<member.index()>(member);
    constexpr int index = static_cast<int>(Column) + 1;
    if (!column_values::read(select.columnValue(index), field)) {
      column_values::keepUnreadable(field, T::kTableName, rowId, index);
    }
  }

 public:
  void insert(const std::shared_ptr<T>& record) {
    records_.push_back(record);
    noteInsert(record);
  }

  // `insert` of each record in turn, each one's index slot fetched ahead.
  void insertAll(const std::vector<std::shared_ptr<T>>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      if constexpr (IndexedRecord<T>) {
        if (i + kPrefetchAhead < records.size()) index_.prefetch(T::indexKey(records[i + kPrefetchAhead]->fields()));
      }
      insert(records[i]);
    }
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

  void bindFields(SqlStatement& statement, const Record& record, int first = 1) const override {
    const T& typed = static_cast<const T&>(record);
    // A record with links resolves them only now, when the records it links
    // to have their identities.
    if constexpr (requires { typed.fieldsToWrite(); }) {
      bindValues(statement, typed.fieldsToWrite(), first);
    } else {
      // The record's own fields stay as they are until the row is written.
      bindValues<true>(statement, typed.fields(), first);
    }
  }

  template <bool kFieldsOutliveStep = false>
  void bindValues(SqlStatement& statement, const Fields& fields, int first) const {
    int index = first;
    for (const Column<Fields>& column : T::kColumns) {
      std::visit(
          [&](auto member) {
            if constexpr (kFieldsOutliveStep) {
              column_values::bindInPlace(statement, index, fields.*member);
            } else {
              column_values::bind(statement, index, fields.*member);
            }
          },
          column.member);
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

  void dropSaved(Record& record) override {
    if (!saved_.empty()) saved_.erase(static_cast<const T*>(&record));
  }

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

  // A long table's parts while helper threads read them: where each part's
  // stretch of the list begins (and, last, where the stretches end), how
  // many rows each has put there, and what stopped a part.
  struct PartsBeingRead {
    std::vector<std::size_t> starts;
    std::vector<std::size_t> counts;
    std::vector<std::exception_ptr> failures;
    std::vector<std::jthread> helpers;
  };

  std::vector<std::shared_ptr<T>> records_;
  // The stored fields as last saved of the records edited or deleted since.
  std::unordered_map<const T*, Fields> saved_;
  mutable Index index_;
  mutable std::vector<std::pair<std::uint32_t, std::shared_ptr<T>>> pending_;
  mutable std::vector<Key> journal_;
  std::uint32_t sequence_ = 0;
  static constexpr std::uint32_t kLastSequence = std::numeric_limits<std::uint32_t>::max();
  // Where the rows of the load under way begin in `records_`.
  std::size_t loadedFrom_ = 0;
  // Declared last, so that a table dropped mid-load (another table's load
  // failed) waits for its helpers before the list they write goes.
  std::unique_ptr<PartsBeingRead> partsBeingRead_;
};

}  // namespace quelto
