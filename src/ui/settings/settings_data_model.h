#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backup/backup_file.h"
#include "backup/backup_loader.h"
#include "domain/local_date.h"

namespace quelto {

class AppRouter;
class DataServices;
class ModelContext;
class StatsEngine;
class StoreProvider;

// What the data actions of the settings sheet decide: which store each uses,
// the file offered to the save dialog, the confirmations, the result notice
// and the undo row. Plain C++: the sheet's widgets show its state and call
// its actions. Main thread only.
class SettingsDataModel {
 public:
  enum class FileType { json, csv };

  // One button row of the data card.
  struct Row {
    std::string title;   // source text, looked up when shown
    std::string symbol;  // symbol name
  };

  // What reading a chosen file as a backup found: the backup, or why it is
  // none (no error: not a readable file at all, or one over the size cap).
  using BackupReading = std::variant<BackupFile, std::optional<BackupError>>;
  // Runs `read` away from the main thread and then `done` with its result
  // on the main thread, unless the screen has gone by then.
  using BackgroundReader =
      std::function<void(std::function<BackupReading()> read, std::function<void(BackupReading)> done)>;

  struct Environment {
    DataServices& services;
    StoreProvider& stores;
    // The window's store (the demo store in demo mode).
    ModelContext& windowContext;
    AppRouter& router;
    // The folder of the safety copies, which also keeps the note of a file
    // being written to a folder the person chose (see ExportFile::write).
    std::filesystem::path backupsFolder;
    std::function<StatsEngine()> engine;
    std::function<LocalDate()> today;
    // Closes the sheet.
    std::function<void()> dismiss;
    // Reads a chosen backup; none reads it at once, on the calling thread.
    BackgroundReader readInBackground;
  };

  explicit SettingsDataModel(Environment environment);

  // The start task: the newest safety copy, if any.
  void start();

  // The rows in order; the last only while a safety copy exists.
  std::vector<Row> rows() const;

  // Prepares the save dialog with the window store's history as CSV.
  void exportHistory();
  // Prepares the save dialog with a backup of the main store (in every mode).
  // When the main store failed to open it runs in memory and holds nothing of
  // the person's data: then only the notice "Не удалось подготовить резервную
  // копию." and no file.
  void exportBackup();
  // Writes the prepared file to the path the save dialog gave (atomically);
  // a failed write gives "Не удалось сохранить файл.", a saved backup "Резервная
  // копия сохранена.". Closes the dialog state.
  void saveExport(const std::filesystem::path& file);
  // The save dialog was cancelled: nothing changes.
  void cancelExport();

  // The open dialog's choice: none means it failed ("Файл не выбран.");
  // a cancelled choice changes nothing (call nothing).
  void importBackup(const std::optional<std::filesystem::path>& file);
  // Offers the safety copy (or any readable backup) for restore. A file
  // over ExportFile::kMaxReadBytes is refused at once from its size; any
  // other is read and checked in the background (readingBackup meanwhile),
  // after which the confirmation or the notice is set. A second offer while
  // one is being read is ignored.
  void offerRestore(const std::filesystem::path& file);
  // Reads and checks `file` as a backup. Any thread; touches no store.
  static BackupReading readBackup(const std::filesystem::path& file);

  // The notice for a file that cannot be offered: the newer-version text for
  // newerVersion, else "Это не резервная копия Квелто или файл повреждён.".
  static std::string backupFileErrorText(std::optional<BackupError> error);
  // "2 привычки, 5 отметок и 1 цель" in the interface language.
  static std::string restoreCountsText(const BackupFile& file);
  // The restore confirmation's message; it also says when names of the
  // copy longer than the editors allow will be shortened, and which: the
  // first three, their beginnings, and how many more.
  std::string restoreMessage() const;

  // "Восстановить": restores the pending backup into the main store.
  void restorePending();
  // The first confirmation's "Продолжить".
  void continueDelete();
  // The first confirmation's "Создать резервную копию", which its message
  // offers: prepares the backup as exportBackup does, and the confirmation
  // comes back once the backup is saved or not.
  void backupBeforeDelete();
  // "Удалить всё".
  void deleteEverything();
  // "Пересоздать": wipes the demo store and seeds it anew, only after the
  // wipe succeeded.
  void reseedDemo();
  // The notice's "OK"; in demo mode with a pending switch to normal mode it
  // also closes the sheet.
  void closeNotice();

  // State shown by the sheet.
  std::string exportDocument;
  FileType exportType = FileType::json;
  std::string exportName;
  bool showExporter = false;
  std::optional<BackupFile> pendingRestore;
  // The names of the pending backup cut to the longest allowed, as cut
  // (see cutLongNames).
  std::vector<std::string> namesCut;
  // Its units cut to the longest allowed, as cut (see cutLongUnits).
  std::vector<std::string> unitsCut;
  bool confirmRestore = false;
  bool confirmDelete = false;
  bool confirmDeleteFinal = false;
  bool confirmReseed = false;
  std::optional<std::string> message;
  // Whether `message` reports a failure.
  bool messageIsError = false;
  std::optional<std::filesystem::path> safetyCopy;
  // A chosen backup is being read.
  bool readingBackup = false;

  // The folder of backups and safety copies; empty when the data folder is unknown.
  const std::filesystem::path& backupsFolder() const { return env_.backupsFolder; }

 private:
  bool demoMode() const;
  ModelContext& mainContext() const;
  void newestSafetyCopy();
  void takeReading(BackupReading reading);

  Environment env_;
};

}  // namespace quelto
