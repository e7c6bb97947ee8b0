#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "domain/instant.h"

namespace quelto {

class ModelContext;

// What writeSafetyCopy did.
struct SafetyCopyResult {
  enum class Outcome {
    notDue,   // the store holds no habit and no goal: nothing to keep
    written,  // `file` holds the copy
    failed,   // a copy was due but could not be made or written
  };
  Outcome outcome = Outcome::notDue;
  std::filesystem::path file;
};

// The name of the safety copy taken at `moment`: "Tovi-before-restore-",
// the moment on the system's clocks as "yyyy-MM-dd-HHmmss"
// (`backupTimeStamp`), ".json". A person finds the copy by the time they
// restored; the names follow the order of the times on the clock.
std::string safetyCopyName(Instant moment);

// Before a restore: when `context` holds a habit or a goal, writes its backup
// (makeBackupData at `moment`) atomically as `safetyCopyName(moment)` into
// `folder` (created when missing; a copy of the same name is replaced), then
// removes the copies after the newest three, never the one just written.
// The hidden temporaries of copies whose writing was cut short are removed
// before the copy is written.
// Reports the file, or that no copy was due, or that one was due and failed;
// a failed pruning is not a failure.
SafetyCopyResult writeSafetyCopy(const ModelContext& context, const std::filesystem::path& folder, Instant moment);

// A safety copy being written: what it holds was taken from the store when
// it started, and making its text and writing it (with the pruning) go on
// beside the caller, so that a restore can lay out its records in memory
// meanwhile. The caller must not save anything, nor edit a mark, before
// `result` reports the copy written. Waits for the writing when destroyed.
class PendingSafetyCopy {
 public:
  explicit PendingSafetyCopy(SafetyCopyResult known);
  explicit PendingSafetyCopy(std::future<SafetyCopyResult> writing);
  PendingSafetyCopy(PendingSafetyCopy&&) = default;
  PendingSafetyCopy& operator=(PendingSafetyCopy&&) = default;
  ~PendingSafetyCopy();

  // What writeSafetyCopy would have reported; waits for the writing.
  SafetyCopyResult result();
  // Whether the outcome is known without waiting (no copy due, or the store
  // could not be read).
  bool settled() const { return !writing_.valid(); }

 private:
  SafetyCopyResult known_;
  std::future<SafetyCopyResult> writing_;
};

// writeSafetyCopy with the writing left to go on beside the caller; the
// store is read only before this returns.
PendingSafetyCopy startSafetyCopy(const ModelContext& context, const std::filesystem::path& folder, Instant moment);

// The safety copies in `folder` (names beginning "Tovi-before-restore-" with
// the extension exactly ".json"), newest first; empty when the folder cannot
// be read.
std::vector<std::filesystem::path> listSafetyCopies(const std::filesystem::path& folder);

// Removes every file listSafetyCopies gives and the hidden temporaries of
// copies whose writing was cut short; a file that cannot be removed stays.
// Other files are left alone. Reports nothing.
void deleteSafetyCopies(const std::filesystem::path& folder);

}  // namespace quelto
