#include "ui/components/file_dialogs.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

#include "domain/date_texts.h"
#include "domain/instant.h"

namespace quelto {

namespace {

// The file list's column of dates.
constexpr int kDateColumn = 3;

// Hands the file list through unchanged but for its dates, which the file
// system model writes in the system's locale.
class AppLocaleDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    if (index.column() == kDateColumn && role == Qt::DisplayRole) {
      if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
        const QDateTime changed = files->lastModified(mapToSource(index));
        if (changed.isValid()) {
          const Instant instant = Instant::fromUnixSeconds(static_cast<double>(changed.toSecsSinceEpoch()));
          return QString::fromStdString(dateTimeText(instant, ""));
        }
      }
    }
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

void setUpFileDialog(QFileDialog& dialog) {
  // Only the dialog Qt draws has these parts; a desktop's has none.
  if (auto* folder = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
    folder->setLayoutDirection(Qt::LeftToRight);
    dialog.setProxyModel(new AppLocaleDates(&dialog));
  }
}

QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter) {
  QFileDialog dialog(parent, caption, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  setUpFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString chooseFileToSave(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter) {
  QFileDialog dialog(parent, caption, suggested, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  setUpFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace quelto
