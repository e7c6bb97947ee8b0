#include "backup/safety_copies.h"

#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include "backup/backup_file.h"
#include "backup/backup_maker.h"
#include "domain/backup_names.h"
#include "platform/file_io.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_context.h"

namespace quelto {
namespace {

constexpr std::string_view kPrefix = "Tovi-before-restore-";

bool isCopyName(std::string_view name) { return name.starts_with(kPrefix) && name.ends_with(".json"); }

// Each copy has a name of its own, so a write of it that was cut short
// leaves a hidden temporary that no later write of the same name finds:
// the temporaries of every copy go. Only the program that holds the store
// writes copies, one at a time, so none of them is a write in progress.
void removeCopyTemporaries(const std::filesystem::path& folder) { removeTemporaryFiles(folder, isCopyName); }

std::size_t countOrZero(const ModelContext& context, std::size_t (ModelContext::*count)() const) {
  try {
    return (context.*count)();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::string safetyCopyName(Instant moment) { return std::string(kPrefix) + backupTimeStamp(moment) + ".json"; }

namespace {

SafetyCopyResult writeAndPrune(const std::string& bytes, const std::filesystem::path& folder, Instant moment) {
  using Outcome = SafetyCopyResult::Outcome;
  if (!ensureFolder(folder).ok()) return {Outcome::failed, {}};
  removeCopyTemporaries(folder);
  const std::filesystem::path file = folder / safetyCopyName(moment);
  if (!writeFileAtomically(file, bytes).ok()) return {Outcome::failed, {}};

  const auto copies = listSafetyCopies(folder);
  int keptCopies = 1;  // the new copy, wherever it sorts
  for (const auto& copy : copies) {
    if (copy == file) continue;
    if (keptCopies < 3) {
      ++keptCopies;
      continue;
    }
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
  }
  return {Outcome::written, file};
}

}  // namespace

PendingSafetyCopy::PendingSafetyCopy(SafetyCopyResult known) : known_(std::move(known)) {}

PendingSafetyCopy::PendingSafetyCopy(std::future<SafetyCopyResult> writing) : writing_(std::move(writing)) {}

PendingSafetyCopy::~PendingSafetyCopy() {
  if (writing_.valid()) writing_.wait();
}

SafetyCopyResult PendingSafetyCopy::result() {
  if (writing_.valid()) {
    try {
      known_ = writing_.get();
    } catch (const std::exception&) {
      known_ = {SafetyCopyResult::Outcome::failed, {}};
    }
  }
  return known_;
}

PendingSafetyCopy startSafetyCopy(const ModelContext& context, const std::filesystem::path& folder, Instant moment) {
  using Outcome = SafetyCopyResult::Outcome;
  const std::size_t kept =
      countOrZero(context, &ModelContext::count<Habit>) + countOrZero(context, &ModelContext::count<Goal>);
  if (kept == 0) return PendingSafetyCopy({Outcome::notDue, {}});

  std::function<std::string()> makeText;
  try {
    makeText = prepareBackupData(context, moment);
  } catch (const std::exception&) {
    return PendingSafetyCopy({Outcome::failed, {}});
  }
  // A long-used store's copy is some hundred megabytes: its text is made
  // and written beside the restore laying out its records.
  const auto makeAndWrite = [makeText = std::move(makeText), folder, moment]() -> SafetyCopyResult {
    std::string text;
    try {
      text = makeText();
    } catch (const std::exception&) {
      return {Outcome::failed, {}};
    }
    return writeAndPrune(text, folder, moment);
  };
  try {
    return PendingSafetyCopy(std::async(std::launch::async, makeAndWrite));
  } catch (const std::system_error&) {
    // No thread to be had: made and written here and now.
    return PendingSafetyCopy(makeAndWrite());
  }
}

SafetyCopyResult writeSafetyCopy(const ModelContext& context, const std::filesystem::path& folder, Instant moment) {
  return startSafetyCopy(context, folder, moment).result();
}

std::vector<std::filesystem::path> listSafetyCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> copies;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return {};
  for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(error)) {
    if (error) break;
    if (isCopyName(it->path().filename().string())) copies.push_back(it->path());
  }
  sortBackupsNewestFirst(copies);
  return copies;
}

void deleteSafetyCopies(const std::filesystem::path& folder) {
  removeCopyTemporaries(folder);
  for (const auto& copy : listSafetyCopies(folder)) {
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
  }
}

}  // namespace quelto
