/*
 * Carries out the data actions of the settings: export, restore, deletion and new demo data. It
 * shows nothing itself but sets fields for the view, such as `message`, `showExporter` and the
 * confirmation flags. An export prepares a document and ends in `saveExport` or `cancelExport`. A
 * restore runs from `offerRestore` through `readBackup` and `takeReading` to `restorePending`,
 * with `pendingRestore` holding the parsed copy between the steps. Deletion passes two
 * confirmations before `deleteEverything`.
 */
#include "ui/settings/settings_data_model.h"

#include <exception>
#include <variant>

#include "backup/backup_maker.h"
#include "backup/backup_restore.h"
#include "backup/history_export.h"
#include "backup/safety_copies.h"
#include "catalogs/demo_store.h"
#include "domain/list_text.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "domain/text_length.h"
#include "operations/data_services.h"
#include "operations/store_cleanup.h"
#include "platform/file_io.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "ui/components/app_router.h"

namespace quelto {

SettingsDataModel::SettingsDataModel(Environment environment) : env_(std::move(environment)) {}

bool SettingsDataModel::demoMode() const { return env_.services.settings().get(kDemoMode); }

ModelContext& SettingsDataModel::mainContext() const { return env_.stores.container(false).mainContext(); }

// Takes the front of the list as the newest, which relies on the order `listSafetyCopies` returns.
// Without copies the field is emptied, and `rows` leaves out its last entry.
void SettingsDataModel::newestSafetyCopy() {
  const auto copies = listSafetyCopies(env_.backupsFolder);
  safetyCopy = copies.empty() ? std::nullopt : std::optional(copies.front());
}

void SettingsDataModel::start() { newestSafetyCopy(); }

std::vector<SettingsDataModel::Row> SettingsDataModel::rows() const {
  std::vector<Row> rows{{"Экспорт истории в CSV", "tablecells"},
                        {"Создать резервную копию", "externaldrive"},
                        {"Восстановить из копии", "arrow.clockwise"}};
  if (safetyCopy) rows.push_back({"Вернуть данные до восстановления", "arrow.uturn.backward"});
  return rows;
}

// Exports the habits of the window's context, unlike `exportBackup`, which reads `mainContext`.
void SettingsDataModel::exportHistory() {
  exportDocument = makeHistoryCSV(env_.windowContext.fetchAll<Habit>(), env_.engine());
  exportType = FileType::csv;
  exportName = exportFileName(exportFileBaseName("history"), "csv", env_.today());
  showExporter = true;
}

// Either fills the export fields and asks for the save dialog, or sets an error message and leaves
// the fields of an earlier export untouched.
void SettingsDataModel::exportBackup() {
  ModelContext& main = mainContext();
  std::string data;
  // A context whose store did not open is not read at all, so no backup is offered that does not
  // come from the real store.
  bool made = !env_.stores.didFailToOpen(main);
  if (made) {
    try {
      data = makeBackupData(main, env_.services.now());
    } catch (const std::exception&) {
      made = false;
    }
  }
  if (!made) {
    messageIsError = true;
    message = localized("Не удалось подготовить резервную копию.");
    return;
  }
  exportDocument = std::move(data);
  exportType = FileType::json;
  exportName = exportFileName(exportFileBaseName("backup"), "json", env_.today());
  showExporter = true;
}

void SettingsDataModel::saveExport(const std::filesystem::path& file) {
  showExporter = false;
  if (!ExportFile{exportDocument}.write(file, env_.backupsFolder).ok()) {
    messageIsError = true;
    message = localized("Не удалось сохранить файл.");
  } else if (exportType == FileType::json) {
    // A save dialog closes the same way whether or not a file came of it: a
    // backup says it is there.
    messageIsError = false;
    message = localized("Резервная копия сохранена.");
  }
}

void SettingsDataModel::cancelExport() { showExporter = false; }

void SettingsDataModel::importBackup(const std::optional<std::filesystem::path>& file) {
  if (!file) {
    messageIsError = true;
    message = localized("Файл не выбран.");
    return;
  }
  offerRestore(*file);
}

void SettingsDataModel::offerRestore(const std::filesystem::path& file) {
  // One reading at a time: a file offered while another is being read is ignored.
  if (readingBackup) return;
  std::error_code error;
  // The error code overloads keep a missing file from throwing. Together with the checks below, a
  // folder or a file over the limit is refused before it is opened.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || !std::filesystem::is_regular_file(file, error) || size > ExportFile::kMaxReadBytes) {
    messageIsError = true;
    message = backupFileErrorText(std::nullopt);
    return;
  }
  // Without a background runner the file is read and its result taken before this method returns.
  if (!env_.readInBackground) {
    takeReading(readBackup(file));
    return;
  }
  // Raised before the work is handed over: a runner that finished at once would lower the flag in
  // `takeReading` first, and raising it afterwards would block later readings.
  readingBackup = true;
  // The reading gets its own copy of the path and uses nothing of this object; only the second
  // function touches the fields.
  env_.readInBackground([file] { return readBackup(file); },
                        [this](BackupReading reading) { takeReading(std::move(reading)); });
}

// Goes from the cheapest check to the dearest: the first 4096 bytes, a scan in pieces, then the
// whole file in memory. An empty optional means the file could not be read, a `BackupError` that
// its contents were refused.
SettingsDataModel::BackupReading SettingsDataModel::readBackup(const std::filesystem::path& file) {
  // Random bytes or another kind of file are told from their first bytes,
  // not after reading and parsing hundreds of megabytes.
  constexpr std::size_t kStartBytes = 4096;
  const FileContents start = readFileStart(file, kStartBytes);
  if (!start.ok()) return std::nullopt;
  if (!mayStartBackup(start.text)) return BackupError::unreadable;
  // Nor is a file read whole that can be no backup further on (all blanks,
  // a string that never closes): one pass in small pieces tells.
  BackupShape shape;
  const FileContents scanned =
      scanFile(file, ExportFile::kMaxReadBytes, [&shape](std::string_view piece) { return shape.feed(piece); });
  if (!scanned.ok()) return std::nullopt;
  if (!shape.whole()) return BackupError::unreadable;
  // The limit applies here again, as the file may have grown since its size was asked for.
  FileContents contents = readFile(file, ExportFile::kMaxReadBytes);
  if (!contents.ok()) return std::nullopt;
  auto result = loadBackup(contents.text);
  if (auto* backup = std::get_if<BackupFile>(&result)) return std::move(*backup);
  return std::get<BackupError>(result);
}

// Both ways of reading, direct and in the background, end here. A good copy is not restored yet:
// it waits in `pendingRestore` for the confirmation.
void SettingsDataModel::takeReading(BackupReading reading) {
  readingBackup = false;
  if (auto* backup = std::get_if<BackupFile>(&reading)) {
    // Cut before the copy is moved away, so that what is confirmed is what gets restored; the two
    // lists are kept for `restoreMessage`.
    namesCut = cutLongNames(*backup);
    unitsCut = cutLongUnits(*backup);
    pendingRestore = std::move(*backup);
    confirmRestore = true;
  } else {
    messageIsError = true;
    message = backupFileErrorText(std::get<std::optional<BackupError>>(reading));
  }
}

// Only a newer version has an explanation of its own; a file that could not be read (no error
// value) and the other errors share one text.
std::string SettingsDataModel::backupFileErrorText(std::optional<BackupError> error) {
  if (error == BackupError::newerVersion) return backupErrorDescription(*error);
  return localized("Это не резервная копия Квелто или файл повреждён.");
}

std::string SettingsDataModel::restoreCountsText(const BackupFile& file) {
  return formatList({localizedFormat("%lld привычек", {static_cast<std::int64_t>(file.habits.size())}),
                     localizedFormat("%lld отметок", {static_cast<std::int64_t>(file.completions.size())}),
                     localizedFormat("%lld целей", {static_cast<std::int64_t>(file.goals.size())})});
}

std::string SettingsDataModel::restoreMessage() const {
  std::string message = localizedFormat("Текущие данные будут заменены. В копии: %@.",
                                        {pendingRestore ? restoreCountsText(*pendingRestore) : std::string()});
  if (namesCut.empty() && unitsCut.empty()) return message;
  // Titles come before units and share one limit: 2 titles and 4 units show both titles and the
  // first unit, then "и ещё 3".
  std::vector<std::string> cut = namesCut;
  cut.insert(cut.end(), unitsCut.begin(), unitsCut.end());
  // Enough of each name to tell it, and enough names to find the rest.
  constexpr std::size_t kNamesShown = 3;
  constexpr std::size_t kNameShown = 40;
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < cut.size() && i < kNamesShown; ++i) {
    shown.push_back(localizedFormat("«%@»", {elidedText(cut[i], kNameShown)}));
  }
  std::string which;
  // Exactly three cut names are still listed in full; a fourth makes the text "и ещё 1".
  if (cut.size() <= kNamesShown) {
    which = localizedFormat("Сократятся: %@.", {formatList(shown)});
  } else {
    std::string names;
    // Joined by the bare separator instead of `formatList`, because the count of the remaining
    // names closes this list.
    for (const std::string& name : shown) names += (names.empty() ? "" : listSeparator()) + name;
    which = localizedFormat("Сократятся: %@ и ещё %lld.",
                            {names, static_cast<std::int64_t>(cut.size() - kNamesShown)});
  }
  // An empty string stands for a sentence that does not apply, so the order of the sentences is
  // the same in each case.
  return joinedSentences(
      {message,
       namesCut.empty() ? std::string()
                        : localizedFormat("Названия длиннее %lld знаков будут сокращены до этой длины.",
                                          {static_cast<std::int64_t>(kMaxTitleLength)}),
       unitsCut.empty() ? std::string()
                        : localizedFormat("Единицы измерения длиннее %lld знаков будут сокращены до этой длины.",
                                          {static_cast<std::int64_t>(kMaxUnitLength)}),
       which});
}

void SettingsDataModel::restorePending() {
  confirmRestore = false;
  if (!pendingRestore) return;
  ModelContext& main = mainContext();
  // After a failure the method stops here: demo mode is not left, no reminder refresh is
  // requested, and `pendingRestore` keeps the copy.
  if (!restoreBackup(*pendingRestore, main, env_.stores, env_.services, env_.backupsFolder)) {
    messageIsError = true;
    message = localized("Не удалось восстановить копию. Исходные данные сохранены.");
    return;
  }
  // Leaving demo mode is only noted in the router here, so the message below can still be read;
  // `closeNotice` then dismisses the window.
  if (demoMode()) env_.router.setPendingDemoMode(false);
  env_.services.requestReminderRefresh();
  // Looked up again so that `rows` reflects the safety copies present after the restore.
  newestSafetyCopy();
  messageIsError = false;
  message = localized("Данные восстановлены.");
}

void SettingsDataModel::backupBeforeDelete() {
  exportBackup();
  confirmDelete = true;
}

// Moves from the first question to the second; nothing is deleted until `deleteEverything`.
void SettingsDataModel::continueDelete() {
  confirmDelete = false;
  confirmDeleteFinal = true;
}

void SettingsDataModel::deleteEverything() {
  confirmDeleteFinal = false;
  const bool demo = demoMode();
  // In demo mode the deletion is given the demo container, otherwise the window's own context.
  ModelContext& context = demo ? demoModelContainer(env_.stores) : env_.windowContext;
  // A failed deletion returns before the safety copies are touched, so they remain available.
  if (!deleteAllData(context, env_.services)) {
    messageIsError = true;
    message = localized("Не удалось удалить данные. Попробуйте ещё раз.");
    return;
  }
  if (!demoMode()) {
    // The safety copies hold earlier data of the person, so they go too, and clearing the field
    // takes their row out of `rows`.
    deleteSafetyCopies(env_.backupsFolder);
    safetyCopy.reset();
  }
  messageIsError = false;
  message = localized("Данные удалены.");
}

void SettingsDataModel::reseedDemo() {
  confirmReseed = false;
  ModelContext& demo = demoModelContainer(env_.stores);
  // Sample data written over what a failed wipe kept would mix two data sets.
  if (deleteAllData(demo, env_.services)) seedDemoData(demo, env_.today(), env_.services);
}

void SettingsDataModel::closeNotice() {
  message.reset();
  // This is the state a restore made in demo mode leaves: the setting still on and false waiting
  // in the router. An environment without `dismiss` only loses the message.
  if (demoMode() && env_.router.pendingDemoMode() == false && env_.dismiss) env_.dismiss();
}

}  // namespace quelto
