/*
 * Offers the person a file copy of their earlier data. The section looks for copies once, in its
 * constructor, and either hides itself or adds one row for the first path in the list. A press on
 * that row puts the file on the clipboard, asks for a target and writes the copy's contents there;
 * a message appears only when that writing or the reading before it fails.
 */
#include "ui/settings/cloud_sync_section.h"

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include <utility>

#include "backup/backup_loader.h"
#include "domain/localization.h"
#include "platform/file_io.h"
#include "store/cloud_sync.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/file_dialogs.h"
#include "ui/components/dialog_buttons.h"

namespace quelto {
namespace {

QString localText(std::string_view source) { return QString::fromStdString(localized(source)); }

QString pathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

CloudBackupRow::CloudBackupRow(std::filesystem::path copy, QWidget* parent)
    : QPushButton(parent), copy_(std::move(copy)) {
  setObjectName(QStringLiteral("cloudBackupRow"));
  setIcon(symbolIcon("externaldrive.badge.checkmark", Color::accent));
  setText(localText("Сохранить копию, сделанную перед первой синхронизацией"));
  setToolTip(localText("Резервная копия ваших данных, какими они были до первой синхронизации"));
  setSpokenDescription(*this, toolTip());
  setFlat(true);
  setAutoDefault(false);
  setCursor(Qt::PointingHandCursor);
  setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 0; }"));
  connect(this, &QPushButton::clicked, this, &CloudBackupRow::offer);
}

bool CloudBackupRow::saveTo(const std::filesystem::path& target) const {
  // A failed read ends the && below early, so the target is not written with empty contents.
  FileContents contents = readFile(copy_, ExportFile::kMaxReadBytes);
  return contents.ok() && ExportFile{std::move(contents.text)}.write(target, copy_.parent_path()).ok();
}

void CloudBackupRow::putOnClipboard() const {
  // The clipboard takes ownership of the mime data, so it must not be deleted here.
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(pathText(copy_))});
  QApplication::clipboard()->setMimeData(data);
}

void CloudBackupRow::offer() {
  // Comes before the dialog, so the file is on the clipboard even when the person cancels the
  // save.
  putOnClipboard();
  const QString target = chooseFileToSave(this, QString(), pathText(copy_.filename()), QStringLiteral("JSON (*.json)"));
  if (target.isEmpty()) return;
  if (!saveTo(std::filesystem::path(target.toStdString()))) {
    // exec() returns only once the box is closed, so this scope can own the box and delete it
    // right after.
    const std::unique_ptr<QMessageBox> box(notice(this, localText("Не удалось сохранить файл."), NoticeKind::error));
    box->exec();
  }
}

CloudSyncSection::CloudSyncSection(const std::filesystem::path& backups, QWidget* parent) : CardSection(parent) {
  setObjectName(QStringLiteral("syncSection"));
  const auto copies = backups.empty() ? std::vector<std::filesystem::path>() : listPreSyncCopies(backups);
  if (copies.empty()) {
    setVisible(false);
    // row_ stays null here, so callers of row() must check it.
    return;
  }
  row_ = new CloudBackupRow(copies.front());
  addRow(row_);
  auto* footer = new QLabel(localText("Эту копию приложение сохранило само перед первой синхронизацией."));
  footer->setWordWrap(true);
  setFooter(footer);
}

}  // namespace quelto
