/*
 * Shows the current interface language, opens the picker to change it and offers to restart the
 * application. A press on the language row emits pickerRequested, which the section connects to
 * its own openPicker(). The picker stores the choice, and refresh() reads it back into the row's
 * text, so the section holds no copy that could go stale.
 */
#include "ui/settings/language_settings_section.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "ui/components/block_title.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/symbol_icon.h"
#include "ui/settings/language_picker_view.h"

namespace quelto {
namespace {

QString text(const char* source) { return QString::fromStdString(localized(source)); }

// Gives both rows the same flat, left-aligned look; the caller adds the object name and the text.
QPushButton* flatRow(std::string_view symbol, QWidget* parent) {
  auto* row = new QPushButton(parent);
  row->setFlat(true);
  row->setIcon(symbolIcon(symbol, Color::accent));
  row->setCursor(Qt::PointingHandCursor);
  row->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 0; }"));
  return row;
}

}  // namespace

LanguageSettingsSection::LanguageSettingsSection(ApplicationRelauncher relauncher, QWidget* parent)
    : CardSection(parent), relauncher_(std::move(relauncher)) {
  setObjectName(QStringLiteral("languageSettingsSection"));
  setHeader(new BlockTitle(text("Язык")));
  auto* footer = new QLabel(text("Язык меняется сразу, вместе с меню окна. Данные не затрагиваются, демо-данные "
                                 "пересоздаются на новом языке."));
  footer->setWordWrap(true);
  setFooter(footer);

  languageRow_ = flatRow("globe", this);
  languageRow_->setObjectName(QStringLiteral("interfaceLanguageRow"));
  // Passes the press on as a signal, so emitting pickerRequested from elsewhere opens the picker
  // in the same way.
  connect(languageRow_, &QPushButton::clicked, this, &LanguageSettingsSection::pickerRequested);
  connect(this, &LanguageSettingsSection::pickerRequested, this, &LanguageSettingsSection::openPicker);
  addRow(languageRow_);

  relaunchButton_ = flatRow("arrow.clockwise", this);
  relaunchButton_->setObjectName(QStringLiteral("relaunchButton"));
  relaunchButton_->setText(text("Перезапустить приложение"));
  connect(relaunchButton_, &QPushButton::clicked, this, &LanguageSettingsSection::relaunch);
  addRow(relaunchButton_);
  // The language row has no text until this call, which needs languageRow_ to be set.
  refresh();
}

std::string LanguageSettingsSection::currentLanguageName() {
  const auto chosen = chosenLanguage();
  // No stored choice means the interface follows the system, so that label stands in for a
  // language name.
  return chosen ? languageDisplayName(*chosen) : localized("Как в системе");
}

void LanguageSettingsSection::relaunch() {
  // The rest runs only when the relaunch fails, and the application stays open.
  if (relauncher_.relaunchApplication()) return;
  QMessageBox* alert = alertBox(this, QMessageBox::Warning, text("Не удалось перезапустить"),
                                text("Приложение не удалось запустить заново. Оно остаётся открытым; "
                                     "перезапустите его вручную."));
  alert->setStandardButtons(QMessageBox::Ok);
  alert->setObjectName(QStringLiteral("relaunchFailedAlert"));
  // open() returns at once, while the alert is still on screen, so the alert deletes itself when
  // closed.
  alert->setAttribute(Qt::WA_DeleteOnClose);
  alert->open();
}

void LanguageSettingsSection::openPicker() {
  auto* picker = new LanguagePickerView(this);
  picker->setAttribute(Qt::WA_DeleteOnClose);
  // The section stays shown under the picker, so it is refreshed here rather
  // than when it is shown again.
  connect(picker, &QDialog::finished, this, &LanguageSettingsSection::refresh);
  // Does not block: the result arrives through the finished signal, which is sent on a cancel too,
  // where refresh() just sets the same text again.
  picker->open();
}

void LanguageSettingsSection::showEvent(QShowEvent* event) {
  CardSection::showEvent(event);
  // The picker may have changed the choice while this section was hidden.
  refresh();
}

void LanguageSettingsSection::refresh() {
  // With Deutsch chosen and Russian texts, the row reads "Язык интерфейса — Deutsch".
  languageRow_->setText(text("Язык интерфейса") + QStringLiteral(" — ") +
                        QString::fromStdString(currentLanguageName()));
}

}  // namespace quelto
