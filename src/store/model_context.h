#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "store/model_type.h"
#include "store/sql_database.h"
#include "store/table.h"

namespace quelto {

// The in-memory view of one store: every record of the store is read when it
// opens; fetches run on the records in memory (so they see unsaved inserts
// and edits); `save()` writes exactly the inserted, edited and deleted
// records in one transaction; `rollback()` returns to the last saved state.
//
// Example:
//   auto mark = std::make_shared<Completion>(Uuid::generate(), habitId, day, now);
//   context.insert(mark);
//   try { context.save(); } catch (const SqlError&) { context.rollback(); }
//
// Used on the main thread only.
class ModelContext {
 public:
  // One database file and the record types it holds. The first file of a
  // store is its main file; further files are attached to it, so one save
  // still commits all of them together.
  struct StoreFile {
    std::filesystem::path path;
    std::vector<const ModelType*> models;
  };
  // Upgrades a file's schema by one version; runs inside the opening
  // transaction. Throws SqlError to fail the open.
  using Migration = std::function<void(SqlDatabase& database, std::string_view schemaName)>;
  // The schema version written into each file (`PRAGMA user_version`) and the
  // migrations that lead to it: `migrations[i]` takes a file from version
  // i + 1 to i + 2.
  struct SchemaHistory {
    std::int64_t version = 1;
    std::vector<Migration> migrations;
  };
  static SchemaHistory currentSchema();

  // Opens the store's files, creating missing files and tables, migrating
  // older files (all in one transaction), and loads every record.
  // Throws SqlError when a file cannot be opened, is no database, was written
  // by a newer schema version or cannot be read; nothing is changed then.
  static std::unique_ptr<ModelContext> open(const std::vector<StoreFile>& files,
                                            const SchemaHistory& history = currentSchema());
  // A store in memory only: it starts empty, accepts changes and saves that
  // never fail, and forgets everything when destroyed.
  static std::unique_ptr<ModelContext> inMemory(const std::vector<const ModelType*>& models);

  ModelContext(const ModelContext&) = delete;
  ModelContext& operator=(const ModelContext&) = delete;
  ~ModelContext();

  // Adds a new record; it is written by the next save.
  // Throws std::logic_error unless the record is new (detached and never saved)
  // or when T is not part of this store's schema.
  template <class T>
  void insert(const std::shared_ptr<T>& record) {
    table<T>().insert(record);
  }
  // `insert` of each record in turn, for many at once: faster than one by
  // one. Throws as `insert` does; the records before the one that failed
  // stay inserted.
  template <class T>
  void insertAll(const std::vector<std::shared_ptr<T>>& records) {
    table<T>().insertAll(records);
  }
  // Deletes a record: it leaves every fetch at once and its row goes with the
  // next save; the object stays valid, marked deleted. Deleting a deleted or
  // detached record does nothing. Throws std::logic_error for a record of
  // another context.
  // A record that owns others (a goal its steps) takes them along in the
  // same save.
  template <class T>
  void remove(const std::shared_ptr<T>& record) {
    table<T>().remove(record);
    if constexpr (requires { record->removeOwned(*this); }) record->removeOwned(*this);
  }
  // Deletes every record of type T for which `goes(const T&)` holds, as
  // `remove` of each would, in one pass over the records (for deleting most
  // or all of a type at once). `goes` must not change the context.
  template <class T, class Goes>
  void removeWhere(Goes&& goes) {
    if constexpr (requires(const std::shared_ptr<T>& record) { record->removeOwned(*this); }) {
      for (const auto& record : fetch<T>(goes)) remove(record);
    } else {
      table<T>().removeWhere(std::forward<Goes>(goes));
    }
  }
  // The records of type T (not deleted) for which `predicate` holds, in the
  // order they were loaded and inserted.
  template <class T, class Predicate>
  std::vector<std::shared_ptr<T>> fetch(Predicate&& predicate) const {
    return table<T>().fetch(std::forward<Predicate>(predicate));
  }
  template <class T>
  std::vector<std::shared_ptr<T>> fetchAll() const {
    return table<T>().fetch([](const T&) { return true; });
  }
  // Calls `visit(const T&)` for each record of type T (not deleted), in the
  // order of `fetch`, without making a list: for reading every record at
  // once. `visit` must not change the context.
  template <class T, class Visit>
  void forEach(Visit&& visit) const {
    table<T>().forEach(std::forward<Visit>(visit));
  }
  // Calls `visit(records)` for each index key of T that several records
  // share, with those records in the order of `fetch`; in no order of keys.
  // A hash pass over the index, no scan of the records.
  template <class T, class Visit>
  void forEachSharedKey(Visit&& visit) const {
    table<T>().forEachSharedKey(std::forward<Visit>(visit));
  }
  // The records of type T whose index key is `key` (T names an index: see
  // Table), in the order of `fetch`; a hash look-up, no scan.
  template <class T>
  std::vector<std::shared_ptr<T>> fetchByKey(const typename T::IndexKey& key) const {
    return table<T>().fetchByKey(key);
  }
  // Calls `visit(const T&)` for each record of `fetchByKey(key)`, in that
  // order, without making a list. `visit` must not change the context.
  template <class T, class Visit>
  void forEachByKey(const typename T::IndexKey& key, Visit&& visit) const {
    table<T>().forEachByKey(key, std::forward<Visit>(visit));
  }
  // The position of T's change journal now.
  template <class T>
  std::uint64_t journalPosition() const {
    return table<T>().journalEnd();
  }
  // The index keys of T whose records changed (inserted, edited, deleted,
  // rolled back) since journal position `position`; none when the journal no
  // longer reaches back that far (the reader then starts over).
  template <class T>
  std::optional<std::vector<typename T::IndexKey>> keysChangedSince(std::uint64_t position) const {
    return table<T>().keysChangedSince(position);
  }
  template <class T>
  std::size_t count() const {
    return table<T>().count();
  }
  // Whether record type T is part of this store's schema.
  template <class T>
  bool holds() const {
    return find(std::type_index(typeid(T))) != nullptr;
  }

  // Whether anything was inserted, edited or deleted since the last save.
  bool hasChanges() const;
  // Writes every unsaved change in one transaction. On failure throws
  // SqlError; then nothing is written and the records keep their unsaved
  // state (call `rollback()` to return to the saved one). An edit of a
  // record whose deletion was saved (held across a restore, say) is such a
  // failure: no row takes it, and saying saved would lose it silently.
  void save();
  // `save()` that asks `mayCommit` once every change is written inside the
  // open transaction (also when nothing is to be written), and commits only
  // when it says yes: for work that must be finished before the commit but
  // may go on while the rows are written. Returns whether it committed; when
  // not, nothing is written and the records keep their unsaved state, as
  // after a failed save. What `mayCommit` throws is thrown on, after the
  // transaction was rolled back.
  bool save(const std::function<bool()>& mayCommit);
  // Restores every record to its last saved state: edits are undone, deleted
  // records return, unsaved inserts are forgotten (and marked detached).
  void rollback();

  // Moves on every change of the context: an insert, a deletion, an edit of a
  // record, a save, a rollback. Observers compare it with the value they saw.
  std::uint64_t revision() const { return *revision_; }
  // A number no other context of this process has had: tells stores apart
  // where an address could be reused by a later context.
  std::uint64_t serial() const { return serial_; }

  // Folds the saves kept in the write-ahead log into the store file; for
  // idle moments (a save never waits for it). Never fails: what cannot be
  // folded now stays in the log.
  void checkpoint();
  // Makes every save so far survive a power loss, for work that must not be
  // recorded elsewhere before its saves are on the disk (a save as such
  // survives a crash of the program, not always a power loss: see
  // SqlDatabase::useWriteAheadLog). True when done, and always for a store
  // in memory, which keeps nothing anyway; false when the disk or a reader
  // prevented it.
  bool makeSavesDurable();

  // Whether the store lives in memory only.
  bool isInMemory() const { return database_ == nullptr; }
  // For tests: a hook consulted before every statement (see SqlDatabase).
  void setStatementHook(SqlDatabase::StatementHook hook);

 private:
  ModelContext();
  void addTables(const std::vector<const ModelType*>& models, SqlDatabase* database, const std::string& schemaName);
  TableBase* find(std::type_index type) const;
  // The records the next save writes, over every table.
  std::size_t changeCount() const;
  // The schemas the tables live in, each once.
  std::vector<std::string> schemaNames() const;

  template <class T>
  Table<T>& table() const {
    TableBase* found = find(std::type_index(typeid(T)));
    if (found == nullptr) throw std::logic_error("record type not in this store: " + std::string(T::kTableName));
    return static_cast<Table<T>&>(*found);
  }

  std::unique_ptr<SqlDatabase> database_;
  std::vector<std::pair<std::type_index, std::shared_ptr<TableBase>>> tables_;
  std::vector<void (*)(ModelContext&)> linkers_;
  std::shared_ptr<std::uint64_t> revision_;
  std::uint64_t serial_;
};

}  // namespace quelto
