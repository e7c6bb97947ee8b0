/*
 * Fills a modal dialog with the supported languages and reports the one picked. Each row shows the
 * language's own name but carries its code, which selection, select and confirm work with.
 * Confirming only emits `chosen`; the dialog stays open until its owner closes it.
 */
#include "ui/root/first_language_chooser.h"

#include <string>

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/interface_language.h"
#include "domain/language_direction.h"
#include "domain/localization.h"

namespace quelto {

// CustomizeWindowHint with only the title hint leaves out the close button, and the empty reject()
// makes Escape do nothing.
FirstLanguageChooser::FirstLanguageChooser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("firstLanguageChooser"));
  setModal(true);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(16);

  for (std::string_view code : supportedLanguageCodes()) {
    auto* row = new QListWidgetItem(QString::fromStdString(languageDisplayName(code)), list_);
    // The size is passed because a string_view need not end in a null character.
    row->setData(Qt::UserRole, QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    if (isRightToLeftLanguage(code)) row->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  column->addWidget(list_, 1);

  auto* next = new QPushButton(QString::fromStdString(localized("Продолжить")), this);
  next->setDefault(true);
  next->setMinimumHeight(48);
  connect(next, &QPushButton::clicked, this, &FirstLanguageChooser::confirm);
  column->addWidget(next);

  // For example, with no language chosen and no supported preference the list starts on "en". The
  // rows must exist by now, as select searches them.
  const std::string initial = chosenLanguage().value_or(preferredSupportedLanguage().value_or("en"));
  select(QString::fromStdString(initial));
}

QString FirstLanguageChooser::selection() const {
  const QListWidgetItem* row = list_->currentItem();
  return row ? row->data(Qt::UserRole).toString() : QString();
}

void FirstLanguageChooser::select(const QString& code) {
  for (int i = 0; i < list_->count(); ++i) {
    if (list_->item(i)->data(Qt::UserRole).toString() == code) {
      list_->setCurrentRow(i);
      list_->scrollToItem(list_->item(i), QAbstractItemView::PositionAtCenter);
      return;
    }
  }
}

// With no current row the code is empty and nothing is emitted.
void FirstLanguageChooser::confirm() {
  const QString code = selection();
  if (!code.isEmpty()) emit chosen(code);
}

}  // namespace quelto
