#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace quelto {

class TableBase;
template <class T>
class Table;

// The base of every stored record. Records are shared objects
// (std::shared_ptr) with a stable identity: whoever holds one may keep it
// across saves, and two handles are the same record exactly when they point
// to the same object. Records compare and hash by that identity (the
// shared_ptr's own comparison and hash), never by their fields.
class Record : public std::enable_shared_from_this<Record> {
 public:
  enum class State : std::uint8_t {
    detached,  // in no context: new, or an insert that was rolled back
    inserted,  // inserted into a context, not yet saved
    saved,     // has a row in its store (possibly with unsaved edits)
    deleted,   // deleted from its context (saved or not); stays readable
  };

  virtual ~Record() = default;
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  State state() const { return state_; }
  bool isDeleted() const { return state_ == State::deleted; }
  bool isDetached() const { return state_ == State::detached; }
  // The store's identity of the record (SQLite's rowid); 0 until first saved.
  std::int64_t rowId() const { return state_ == State::inserted ? 0 : rowId_; }
  // Whether the record has edits its context has not saved yet.
  bool hasUnsavedChanges() const { return dirty_; }

 protected:
  Record() = default;
  // Every setter of a stored field calls this before changing it, so the
  // context can save the record and restore it on rollback.
  void willChange();
  // The identity another record's link to `record` stores: its rowid, or
  // while the save that first writes it runs, the rowid it is being given;
  // 0 for a record that has none yet.
  static std::int64_t identityForLinks(const Record& record) { return record.rowId_; }
  // Called once a save that wrote this record has committed.
  virtual void didSave() {}
  // Called when a rollback forgets the record's unsaved insert.
  virtual void didDetach() {}
  // Called when a rollback has restored the record's stored fields as last
  // saved, so that links kept only in memory can follow.
  virtual void didRestore() {}

 private:
  friend class TableBase;
  template <class T>
  friend class Table;

  // A store holds hundreds of thousands of records: the members are ordered
  // so that the small ones share the last word.
  // The rowid; while the record is an unsaved insert, the one the running
  // save is giving it (0 outside a save).
  std::int64_t rowId_ = 0;
  State state_ = State::detached;
  bool dirty_ = false;
  bool deletePending_ = false;
  // The table the record is in, by its number (see TableBase::withId): a
  // record may outlive its context, and then finds none; 0 for none.
  std::uint32_t tableId_ = 0;
};

}  // namespace quelto
