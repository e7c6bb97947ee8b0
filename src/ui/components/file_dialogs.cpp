#include "ui/components/file_dialogs.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QAbstractItemView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "domain/date_texts.h"
#include "domain/instant.h"

namespace quelto {

namespace {

// The file list's columns of sizes and of dates.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Hands the file list through unchanged but for its sizes and dates, which
// the file system model writes in the system's locale whatever the
// application's: sizes as Qt's default locale (the interface language's)
// writes them, dates as the program writes every date.
class AppLocaleSizesAndDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files != nullptr && index.column() == kSizeColumn && role == Qt::DisplayRole) {
      // A folder has no size to show.
      const QModelIndex file = mapToSource(index);
      if (!files->isDir(file)) return QLocale().formattedDataSize(files->size(file));
    }
    if (index.column() == kDateColumn && role == Qt::DisplayRole) {
      if (files != nullptr) {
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

// Qt's own way to fill a combo box's style option, which QComboBox keeps
// for itself and its subclasses.
struct ComboOptions : QComboBox {
  static void fill(const QComboBox& combo, QStyleOptionComboBox& option) {
    (combo.*&ComboOptions::initStyleOption)(&option);
  }
};

// Paints the folder combo box as Qt's file dialog does, but with a painter
// that lays the path out left to right. A painter takes the application's
// direction, not its widget's, so the combo box's own direction alone
// leaves a path drawn right to left ("tmp/h2/" for "/tmp/h2").
class LeftToRightPath : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (combo == nullptr || event->type() != QEvent::Paint) return false;
    QStylePainter painter(combo);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setPen(combo->palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    ComboOptions::fill(*combo, option);
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int room = field.width() - option.iconSize.width() - 4;
    option.currentText = option.fontMetrics.elidedText(option.currentText, Qt::ElideMiddle, room);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    return true;
  }
};

// The folder list that drops down from the path box: its rows lay each
// path out left to right, for the same reason as the box itself. Qt's own
// rows for a combo box take the application's direction whatever the list's.
class LeftToRightRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    painter->setLayoutDirection(Qt::LeftToRight);
    QStyleOptionViewItem row = option;
    row.direction = Qt::LeftToRight;
    QStyledItemDelegate::paint(painter, row, index);
    painter->restore();
  }
};

}  // namespace

void setUpFileDialog(QFileDialog& dialog) {
  // Only the dialog Qt draws has these parts; a desktop's has none.
  if (auto* folder = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
    folder->setLayoutDirection(Qt::LeftToRight);
    folder->installEventFilter(new LeftToRightPath(folder));
    // The list lives in a window of its own, which takes the application's
    // direction rather than the box's.
    folder->view()->setLayoutDirection(Qt::LeftToRight);
    folder->setItemDelegate(new LeftToRightRows(folder));
    dialog.setProxyModel(new AppLocaleSizesAndDates(&dialog));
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
