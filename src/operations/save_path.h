#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "domain/instant.h"

namespace quelto {

class ModelContext;
class NotificationCenter;

// Posted after every good save (once per batch while a save batch is open).
inline constexpr std::string_view kProgressDataSaved = "progressDataSaved";
// Posted after every failed save or failed bulk deletion; the changes are gone.
inline constexpr std::string_view kProgressSaveFailed = "progressSaveFailed";
// Posted after every settings change that could not be written to disk
// (see Settings::observeWriteFailure); the value holds until the program
// ends.
inline constexpr std::string_view kSettingsSaveFailed = "settingsSaveFailed";
// Posted by the goal editor after it saved a goal it created.
inline constexpr std::string_view kGoalCreated = "goalCreated";

// The one road by which changes reach the store, with its process state:
// the failure counter, the save batch and the action-time override. One per
// process, created at start; tests make a fresh one. Main thread only.
//
//   if (!savePath.saveOrRollback(context)) return false;  // notice already posted
//
//   savePath.beginSaveBatch();
//   for (const auto& change : queued) apply(change);      // saves post nothing
//   savePath.endSaveBatch();                             // one "progressDataSaved"
class SavePath {
 public:
  explicit SavePath(NotificationCenter& notifications);
  SavePath(const SavePath&) = delete;
  SavePath& operator=(const SavePath&) = delete;

  // Commits `context` (also when nothing is pending). On success posts
  // "progressDataSaved", or only notes it is owed while a batch is open, and
  // returns true. On failure rolls the context back (dropping every unsaved
  // change, also those made earlier by other code), counts the failure,
  // posts "progressSaveFailed" and returns false.
  bool saveOrRollback(ModelContext& context);
  // The same, with `mayCommit` asked before the commit (see
  // ModelContext::save). When it says no, the context is rolled back and
  // false returned without a notice or a counted failure: nothing was
  // saved, and nothing failed to be.
  bool saveOrRollback(ModelContext& context, const std::function<bool()>& mayCommit);
  // For a change that failed before reaching a save (a bulk deletion that
  // threw): rolls `context` back, counts the failure and posts
  // "progressSaveFailed". `why` is the failure's message, when known.
  void failUnsavedChange(ModelContext& context, std::string why = {});
  // Counts a queued change refused without a save that must stay queued (its
  // store failed to open, its day has not begun); posts nothing.
  void countRefusedChange();

  // Opens a save batch; always paired with endSaveBatch around one stretch
  // of main-thread work.
  void beginSaveBatch();
  // Closes the batch opened last; closing the outermost one posts
  // "progressDataSaved" once when a save inside succeeded.
  // Precondition: a batch is open.
  void endSaveBatch();

  // The message of the last failed save (the store's, as SqlError words it;
  // see isDiskFullMessage), empty when it gave none or none failed yet.
  const std::string& lastFailure() const { return lastFailure_; }

  // Failed saves and refused queued changes since start; only grows.
  std::int64_t saveFailureCount() const { return saveFailureCount_; }
  std::int64_t saveBatchDepth() const { return saveBatchDepth_; }
  bool saveBatchPending() const { return saveBatchPending_; }

  // When set, the moment write operations report to the mascot instead of now.
  const std::optional<Instant>& actionDateOverride() const { return actionDateOverride_; }
  void setActionDateOverride(std::optional<Instant> value) { actionDateOverride_ = value; }

 private:
  NotificationCenter& notifications_;
  std::int64_t saveFailureCount_ = 0;
  std::string lastFailure_;
  std::int64_t saveBatchDepth_ = 0;
  bool saveBatchPending_ = false;
  std::optional<Instant> actionDateOverride_;
};

}  // namespace quelto
