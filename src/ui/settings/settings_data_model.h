#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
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
  // a failed write gives "Не удалось сохранить файл.". Closes the dialog state.
  void saveExport(const std::filesystem::path& file);
  // The save dialog was cancelled: nothing changes.
  void cancelExport();

  // The open dialog's choice: none means it failed ("Файл не выбран.");
  // a cancelled choice changes nothing (call nothing).
  void importBackup(const std::optional<std::filesystem::path>& file);
  // Offers the safety copy (or any readable backup) for restore.
  void offerRestore(const std::filesystem::path& file);

  // The notice for a file that cannot be offered: the newer-version text for
  // newerVersion, else "Это не резервная копия Квелто или файл повреждён.".
  static std::string backupFileErrorText(std::optional<BackupError> error);
  // "2 привычки, 5 отметок и 1 цель" in the interface language.
  static std::string restoreCountsText(const BackupFile& file);
  // The restore confirmation's message.
  std::string restoreMessage() const;

  // "Восстановить": restores the pending backup into the main store.
  void restorePending();
  // The first confirmation's "Продолжить".
  void continueDelete();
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
  bool confirmRestore = false;
  bool confirmDelete = false;
  bool confirmDeleteFinal = false;
  bool confirmReseed = false;
  std::optional<std::string> message;
  // Whether `message` reports a failure.
  bool messageIsError = false;
  std::optional<std::filesystem::path> safetyCopy;

 private:
  bool demoMode() const;
  ModelContext& mainContext() const;
  void newestSafetyCopy();

  Environment env_;
};

}  // namespace quelto
