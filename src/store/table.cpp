#include "store/table.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "store/sql_error.h"
#include "store/sql_statement.h"

namespace quelto {

namespace {

// Every table ever made, by number; a destroyed table leaves an empty place
// (numbers are never given twice, so a record that outlived its table never
// finds another). A context may live on a thread of its own.
std::mutex& registryMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<TableBase*>& registry() {
  static auto* tables = new std::vector<TableBase*>{nullptr};
  return *tables;
}

}  // namespace

TableBase::TableBase() {
  const std::lock_guard lock(registryMutex());
  id_ = static_cast<std::uint32_t>(registry().size());
  registry().push_back(this);
}

TableBase::~TableBase() {
  const std::lock_guard lock(registryMutex());
  registry()[id_] = nullptr;
}

TableBase* TableBase::withId(std::uint32_t id) {
  const std::lock_guard lock(registryMutex());
  return id < registry().size() ? registry()[id] : nullptr;
}

void TableBase::bind(SqlDatabase* database, std::string schemaName) {
  database_ = database;
  schema_ = std::move(schemaName);
}

std::string TableBase::qualifiedName() const { return schema_ + "." + std::string(name()); }

std::string TableBase::columnList(std::string_view suffix) const {
  std::string list;
  for (std::size_t i = 0; i < columnCount(); ++i) {
    if (i > 0) list += ", ";
    list += columnName(i);
    list += suffix;
  }
  return list;
}

void TableBase::createIfMissing() {
  if (database_ == nullptr) return;
  // Table and column names come from the code's own schema, never from data.
  database_->execute("CREATE TABLE IF NOT EXISTS " + qualifiedName() + " (" + columnDefinitions() + ")");
}

void TableBase::adopt(Record& record, Record::State state, std::int64_t rowId) {
  record.state_ = state;
  record.rowId_ = rowId;
  record.dirty_ = false;
  record.deletePending_ = false;
  record.tableId_ = id_;
}

void TableBase::noteInsert(const std::shared_ptr<Record>& record) {
  if (record->state_ != Record::State::detached || record->rowId_ != 0) {
    throw std::logic_error("only a new record can be inserted");
  }
  adopt(*record, Record::State::inserted, 0);
  inserted_.push_back(record);
  indexAdd(record);
  bumpRevision();
}

void TableBase::noteRemove(const std::shared_ptr<Record>& record) {
  if (record->tableId_ != id_) throw std::logic_error("the record belongs to another context");
  if (record->state_ == Record::State::inserted || record->state_ == Record::State::saved) indexDrop(*record);
  switch (record->state_) {
    case Record::State::inserted:
      // Never saved: it simply leaves; a rollback would bring it back as an
      // unsaved insert only to forget it again, so it is just forgotten then.
      std::erase(inserted_, record);
      record->rowId_ = 0;  // an identity a failed save gave it is void
      break;
    case Record::State::saved:
      if (!record->dirty_) {
        keepSaved(*record);
        record->dirty_ = true;
      }
      break;
    case Record::State::deleted:
    case Record::State::detached:
      return;
  }
  record->state_ = Record::State::deleted;
  record->deletePending_ = true;
  deleted_.push_back(record);
  needsCompaction_ = true;
  bumpRevision();
}

void TableBase::recordWillChange(Record& record) {
  // Whoever still holds a record whose deletion was saved (a restore or a
  // deletion of everything replaced it) writes into an object no save
  // reaches: the next save fails rather than say done.
  if (record.state_ == Record::State::deleted && !record.deletePending_) {
    editOfGoneRecord_ = true;
    return;
  }
  bumpRevision();
  if (record.state_ == Record::State::inserted || record.state_ == Record::State::saved) indexWillEdit(record);
  if (record.dirty_ || record.rowId_ == 0) return;
  if (record.state_ != Record::State::saved && !record.deletePending_) return;
  keepSaved(record);
  record.dirty_ = true;
  changed_.push_back(record.shared_from_this());
}

void TableBase::write() {
  writtenRowIds_.clear();
  // Identities handed out by an earlier save that failed are void.
  for (const std::shared_ptr<Record>& record : inserted_) record->rowId_ = 0;
  if (database_ == nullptr) {
    // A store kept in memory still gives each saved record an identity.
    memoryRowId_ = memoryRowIdSaved_;
    for (const std::shared_ptr<Record>& record : inserted_) {
      writtenRowIds_.push_back(++memoryRowId_);
      record->rowId_ = memoryRowId_;
    }
    return;
  }
  if (!hasChanges()) return;
  const std::string table = qualifiedName();
  // Deletions go first: rows emptied out leave their pages free for the
  // inserts that follow, and a table losing every row is cleared whole.
  if (!deleted_.empty()) writeDeletions(table);
  if (!changed_.empty()) {
    SqlStatement update = database_->prepare("UPDATE " + table + " SET " + columnList(" = ?") + " WHERE rowid = ?");
    const int rowIdIndex = static_cast<int>(columnCount()) + 1;
    for (const std::shared_ptr<Record>& record : changed_) {
      if (record->deletePending_) continue;
      update.reset();
      bindFields(update, *record);
      update.bindInteger(rowIdIndex, record->rowId_);
      update.step();
    }
  }
  if (!inserted_.empty()) writeInserts(table);
}

void TableBase::writeInserts(const std::string& table) {
  writtenRowIds_.reserve(inserted_.size());
  std::size_t next = 0;
  std::string row = "(?";
  for (std::size_t i = 1; i < columnCount(); ++i) row += ", ?";
  row += ")";

  // Many rows go a batch to a statement, which spares SQLite most of its
  // work per statement. SQLite gives each new row the rowid one above the
  // table's highest, so a batch takes the next ones in order; but only while
  // that leaves room below the largest rowid, where it would pick at random.
  constexpr std::size_t kBatchRows = 32;
  if (inserted_.size() >= kBatchRows) {
    SqlStatement highest = database_->prepare("SELECT max(rowid) FROM " + table);
    std::int64_t rowId = highest.step() ? highest.columnInteger(0) : 0;
    const bool roomAbove =
        rowId <= 0 || static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - rowId) >= inserted_.size();
    if (roomAbove) {
      std::string rows;
      for (std::size_t i = 0; i < kBatchRows; ++i) rows += (i == 0 ? "" : ", ") + row;
      SqlStatement batch = database_->prepare("INSERT INTO " + table + " (" + columnList() + ") VALUES " + rows);
      const int parametersPerRow = static_cast<int>(columnCount());
      for (; inserted_.size() - next >= kBatchRows; next += kBatchRows) {
        batch.reset();
        for (std::size_t i = 0; i < kBatchRows; ++i) {
          bindFields(batch, *inserted_[next + i], static_cast<int>(i) * parametersPerRow + 1);
        }
        batch.step();
        if (database_->lastInsertRowId() != rowId + static_cast<std::int64_t>(kBatchRows)) {
          throw SqlError("rows of " + table + " did not take the rowids that follow the highest");
        }
        for (std::size_t i = 0; i < kBatchRows; ++i) {
          writtenRowIds_.push_back(++rowId);
          inserted_[next + i]->rowId_ = rowId;
        }
      }
    }
  }

  if (next == inserted_.size()) return;
  SqlStatement insert = database_->prepare("INSERT INTO " + table + " (" + columnList() + ") VALUES " + row);
  for (; next < inserted_.size(); ++next) {
    insert.reset();
    bindFields(insert, *inserted_[next]);
    insert.step();
    writtenRowIds_.push_back(database_->lastInsertRowId());
    inserted_[next]->rowId_ = writtenRowIds_.back();
  }
}

void TableBase::writeDeletions(const std::string& table) {
  // Rows go by runs of consecutive rowids, one statement a run: a run names
  // exactly the rows of its records.
  std::vector<std::int64_t> rowIds;
  rowIds.reserve(deleted_.size());
  for (const std::shared_ptr<Record>& record : deleted_) {
    if (record->rowId_ != 0) rowIds.push_back(record->rowId_);
  }
  if (rowIds.empty()) return;
  std::sort(rowIds.begin(), rowIds.end());
  rowIds.erase(std::unique(rowIds.begin(), rowIds.end()), rowIds.end());
  std::vector<std::pair<std::int64_t, std::int64_t>> runs;
  for (std::size_t first = 0; first < rowIds.size();) {
    std::size_t last = first;
    while (last + 1 < rowIds.size() && rowIds[last + 1] == rowIds[last] + 1) ++last;
    runs.emplace_back(rowIds[first], rowIds[last]);
    first = last + 1;
  }

  // When the file holds no row outside the runs (also none this context
  // never read), every row goes: SQLite then frees the table's pages at
  // once instead of taking its rows out one by one, as a restore needs. One
  // look-up per gap between runs, so never more statements than the runs.
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  SqlStatement rowBetween = database_->prepare("SELECT 1 FROM " + table + " WHERE rowid BETWEEN ? AND ? LIMIT 1");
  const auto anyRowBetween = [&](std::int64_t low, std::int64_t high) {
    rowBetween.reset();
    rowBetween.bindInteger(1, low);
    rowBetween.bindInteger(2, high);
    return rowBetween.step();
  };
  bool others = runs.front().first != kLowest && anyRowBetween(kLowest, runs.front().first - 1);
  for (std::size_t i = 1; !others && i < runs.size(); ++i) {
    others = anyRowBetween(runs[i - 1].second + 1, runs[i].first - 1);
  }
  if (!others && runs.back().second != kHighest) others = anyRowBetween(runs.back().second + 1, kHighest);
  if (!others) {
    SqlStatement clear = database_->prepare("DELETE FROM " + table);
    clear.step();
    return;
  }

  std::optional<SqlStatement> one;
  std::optional<SqlStatement> run;
  for (const auto& [first, last] : runs) {
    if (first == last) {
      if (!one) one.emplace(database_->prepare("DELETE FROM " + table + " WHERE rowid = ?"));
      one->reset();
      one->bindInteger(1, first);
      one->step();
    } else {
      if (!run) run.emplace(database_->prepare("DELETE FROM " + table + " WHERE rowid BETWEEN ? AND ?"));
      run->reset();
      run->bindInteger(1, first);
      run->bindInteger(2, last);
      run->step();
    }
  }
}

void TableBase::commitWritten() {
  for (std::size_t i = 0; i < inserted_.size(); ++i) {
    Record& record = *inserted_[i];
    record.state_ = Record::State::saved;
    record.rowId_ = i < writtenRowIds_.size() ? writtenRowIds_[i] : 0;
  }
  for (const std::shared_ptr<Record>& record : changed_) {
    record->dirty_ = false;
    dropSaved(*record);
  }
  for (const std::shared_ptr<Record>& record : deleted_) {
    record->deletePending_ = false;
    record->dirty_ = false;
    // The record keeps its table, which notes an edit of it (see
    // recordWillChange).
    dropSaved(*record);
  }
  for (const std::vector<std::shared_ptr<Record>>* list : {&inserted_, &changed_}) {
    for (const std::shared_ptr<Record>& record : *list) {
      if (!record->deletePending_ && record->state_ != Record::State::deleted) record->didSave();
    }
  }
  const std::size_t deletedCount = deleted_.size();
  inserted_.clear();
  changed_.clear();
  deleted_.clear();
  writtenRowIds_.clear();
  if (database_ == nullptr) memoryRowIdSaved_ = memoryRowId_;
  // Deleted records leave every fetch at once; dropping them from the list
  // walks all records, so it waits for a number of saves, or until they are
  // half of the list (a restore deletes every mark in one save).
  deletedSinceCompaction_ += deletedCount;
  if (needsCompaction_ &&
      (++savesSinceCompaction_ >= kCompactionEvery || deletedSinceCompaction_ * 2 >= listedCount())) {
    compact();
    needsCompaction_ = false;
    savesSinceCompaction_ = 0;
    deletedSinceCompaction_ = 0;
  }
}

void TableBase::rollback() {
  editOfGoneRecord_ = false;
  const bool anything = hasChanges();
  for (const std::shared_ptr<Record>& record : inserted_) {
    record->state_ = Record::State::detached;
    record->rowId_ = 0;
    record->tableId_ = 0;
    record->didDetach();
  }
  for (const std::shared_ptr<Record>& record : deleted_) {
    record->deletePending_ = false;
    if (record->rowId_ == 0) {
      record->state_ = Record::State::detached;  // an unsaved insert, deleted again
      record->tableId_ = 0;
      record->didDetach();
    } else {
      record->state_ = Record::State::saved;
    }
  }
  for (const std::shared_ptr<Record>& record : changed_) record->state_ = Record::State::saved;
  // Deleted saved records were snapshotted at deletion, edited ones at their
  // first edit: restore each exactly once.
  for (const std::vector<std::shared_ptr<Record>>* list : {&changed_, &deleted_}) {
    for (const std::shared_ptr<Record>& record : *list) {
      if (record->dirty_) {
        restoreSaved(*record);
        record->dirty_ = false;
        record->didRestore();
      }
    }
  }
  const bool hadInserts = !inserted_.empty();
  memoryRowId_ = memoryRowIdSaved_;
  inserted_.clear();
  changed_.clear();
  deleted_.clear();
  writtenRowIds_.clear();
  if (hadInserts || needsCompaction_) {
    compact();
    deletedSinceCompaction_ = 0;
  }
  needsCompaction_ = false;
  if (anything) {
    reindexAll();
    bumpRevision();
  }
}

}  // namespace quelto
