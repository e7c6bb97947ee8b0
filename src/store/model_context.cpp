#include "store/model_context.h"

#include <malloc.h>

#include <algorithm>
#include <optional>

#include "store/sql_error.h"
#include "store/sql_transaction.h"

namespace quelto {

namespace {
std::uint64_t nextContextSerial = 0;

// From about this many rows on, a save's pages no longer fit SQLite's usual
// cache (some 2 MB).
constexpr std::size_t kManyChanges = 20000;

// One of the store's refusals with the file's name in place of "%@".
std::string withFileName(std::string_view format, const std::string& name) {
  std::string text(format);
  text.replace(text.find("%@"), 2, name);
  return text;
}
}  // namespace

ModelContext::ModelContext() : revision_(std::make_shared<std::uint64_t>(0)), serial_(++nextContextSerial) {}

ModelContext::~ModelContext() = default;

ModelContext::SchemaHistory ModelContext::currentSchema() { return SchemaHistory{1, {}}; }

void ModelContext::addTables(const std::vector<const ModelType*>& models, SqlDatabase* database,
                             const std::string& schemaName) {
  for (const ModelType* model : models) {
    if (find(model->type) != nullptr) throw std::logic_error("record type listed twice: " + std::string(model->name));
    std::shared_ptr<TableBase> table = model->makeTable();
    table->bind(database, schemaName);
    table->revision = revision_;
    tables_.emplace_back(model->type, std::move(table));
    if (model->linkAfterLoad != nullptr) linkers_.push_back(model->linkAfterLoad);
  }
}

std::unique_ptr<ModelContext> ModelContext::open(const std::vector<StoreFile>& files, const SchemaHistory& history) {
  if (files.empty()) throw std::logic_error("a store needs at least one file");
  std::unique_ptr<ModelContext> context(new ModelContext());
  context->database_ = std::make_unique<SqlDatabase>(files.front().path);
  SqlDatabase& database = *context->database_;
  // One file saves through the write-ahead log; several must commit as one,
  // which only the rollback journal does across attached files.
  if (files.size() == 1) database.useWriteAheadLog();
  std::vector<std::string> schemaNames;
  for (std::size_t i = 0; i < files.size(); ++i) {
    schemaNames.push_back(i == 0 ? "main" : "store" + std::to_string(i));
    if (i > 0) database.attach(files[i].path, schemaNames.back());
    context->addTables(files[i].models, &database, schemaNames.back());
  }

  // Every file is brought to the current schema in one transaction: a failed
  // migration leaves all files as they were.
  SqlTransaction transaction(database);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& schema = schemaNames[i];
    // SQLite opens a file it may not write read-only without a word; the
    // first change would fail. Such a store counts as one that did not open.
    if (database.isReadOnly(schema)) {
      throw SqlError(withFileName(kReadOnlyStoreFile, files[i].path.filename().string()));
    }
    const std::int64_t version = database.userVersion(schema);
    if (version > history.version) {
      throw SqlError(withFileName(kNewerStoreFile, files[i].path.filename().string()));
    }
    // Version 0 is a new file: its tables are simply created.
    for (std::int64_t from = version == 0 ? history.version : version; from < history.version; ++from) {
      const std::size_t step = static_cast<std::size_t>(from - 1);
      if (step < history.migrations.size() && history.migrations[step]) history.migrations[step](database, schema);
    }
    for (const ModelType* model : files[i].models) context->find(model->type)->createIfMissing();
    if (version != history.version) database.setUserVersion(schema, history.version);
  }
  transaction.commit();

  // A long table's rows are read on helper threads while this one reads the
  // rest.
  for (const auto& [type, table] : context->tables_) table->startLoad();
  for (const auto& [type, table] : context->tables_) table->finishLoad();
  // Every row is in memory now; the pages read for them are not needed.
  database.releaseCachedPages();
  // The helper threads' reading left free memory in heaps of their own (and
  // the pages read here in the store's): it goes back to the system now
  // rather than stay resident for the life of the process.
  ::malloc_trim(0);
  for (const auto link : context->linkers_) link(*context);
  return context;
}

std::unique_ptr<ModelContext> ModelContext::inMemory(const std::vector<const ModelType*>& models) {
  std::unique_ptr<ModelContext> context(new ModelContext());
  context->addTables(models, nullptr, "main");
  return context;
}

TableBase* ModelContext::find(std::type_index type) const {
  for (const auto& [tableType, table] : tables_) {
    if (tableType == type) return table.get();
  }
  return nullptr;
}

std::size_t ModelContext::changeCount() const {
  std::size_t count = 0;
  for (const auto& [type, table] : tables_) count += table->changeCount();
  return count;
}

std::vector<std::string> ModelContext::schemaNames() const {
  std::vector<std::string> names;
  for (const auto& [type, table] : tables_) {
    if (std::find(names.begin(), names.end(), table->schemaName()) == names.end()) names.push_back(table->schemaName());
  }
  return names;
}

bool ModelContext::hasChanges() const {
  for (const auto& [type, table] : tables_) {
    if (table->hasChanges()) return true;
  }
  return false;
}

void ModelContext::save() { save(nullptr); }

bool ModelContext::save(const std::function<bool()>& mayCommit) {
  for (const auto& [type, table] : tables_) {
    if (table->hasEditOfGoneRecord()) {
      throw SqlError("a record no longer in the store was changed: " + std::string(table->name()));
    }
  }
  if (!hasChanges()) return !mayCommit || mayCommit();
  if (database_ != nullptr) {
    // A save of many rows (a restore) keeps its pages in memory until the
    // commit writes them once.
    std::optional<SqlDatabase::WideCache> wideCache;
    if (changeCount() >= kManyChanges) wideCache.emplace(*database_, schemaNames());
    SqlTransaction transaction(*database_);
    for (const auto& [type, table] : tables_) table->write();
    // Refused: the transaction rolls back as it goes out of scope.
    if (mayCommit && !mayCommit()) return false;
    transaction.commit();
  } else {
    for (const auto& [type, table] : tables_) table->write();
    if (mayCommit && !mayCommit()) return false;
  }
  // Only now, with everything on disk, do the records take their saved state.
  for (const auto& [type, table] : tables_) table->commitWritten();
  ++*revision_;
  return true;
}

void ModelContext::rollback() {
  for (const auto& [type, table] : tables_) table->rollback();
}

void ModelContext::checkpoint() {
  if (database_ != nullptr) database_->checkpoint();
}

bool ModelContext::makeSavesDurable() { return database_ == nullptr || database_->makeCommitsDurable(); }

void ModelContext::setStatementHook(SqlDatabase::StatementHook hook) {
  if (database_ != nullptr) database_->setStatementHook(std::move(hook));
}

}  // namespace quelto
