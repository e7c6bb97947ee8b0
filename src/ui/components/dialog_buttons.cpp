#include "ui/components/dialog_buttons.h"

#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "domain/localization.h"
#include "ui/components/app_router.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

constexpr const char* kKeepsReturn = "keepsReturn";

QString uiText(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

void onClick(QAbstractButton* button, std::function<void()> action) {
  QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] {
    if (action) action();
  });
}

SettingsButton::SettingsButton(AppRouter& router, QWidget* parent) : QToolButton(parent) {
  connect(this, &QToolButton::clicked, this, [&router] { router.setShowSettings(true); });
  const QString label = uiText("Настройки");
  setIcon(symbolIcon("gearshape", secondaryTextColor));
  setIconSize(QSize(20, 20));
  setAutoRaise(true);
  setAccessibleName(label);
  setToolTip(label);
}

CancelButton::CancelButton(std::function<void()> action, QWidget* parent)
    : QPushButton(symbolIcon("xmark", secondaryTextColor, SymbolWeight::semibold), uiText("Отмена"), parent) {
  setAutoDefault(false);
  onClick(this, std::move(action));
}

ConfirmButton::ConfirmButton(const QString& title, std::function<void()> action, QWidget* parent)
    : QPushButton(symbolIcon("checkmark", Color::accent, SymbolWeight::semibold), title, parent) {
  onClick(this, std::move(action));
}

DialogButtons::DialogButtons(QDialog* dialog) : QDialogButtonBox(Qt::Horizontal, dialog), dialog_(dialog) {
  connect(this, &QDialogButtonBox::rejected, this, [this] { cancel(); });
}

QPushButton* DialogButtons::addCancel(std::function<void()> action) {
  cancel_ = new CancelButton({}, this);
  cancelAction_ = std::move(action);
  addButton(cancel_, QDialogButtonBox::RejectRole);
  return cancel_;
}

QPushButton* DialogButtons::addPrimary(const QString& title, std::function<void()> action) {
  auto* button = new ConfirmButton(title, std::move(action), this);
  addButton(button, QDialogButtonBox::AcceptRole);
  setPrimary(button);
  return button;
}

void DialogButtons::setPrimary(QPushButton* button) {
  primary_ = button;
  // Default even while disabled: Qt then presses nothing on Return instead
  // of making the first other button the default.
  button->setDefault(true);
}

bool DialogButtons::runPrimary() {
  if (!primary_ || !primary_->isEnabled() || !primary_->isVisibleTo(dialog_)) return false;
  primary_->click();
  return true;
}

void DialogButtons::cancel() {
  if (cancelAction_) {
    cancelAction_();
  } else {
    dialog_->reject();
  }
}

DialogButtons* DialogButtons::of(const QWidget* window) {
  if (window == nullptr) return nullptr;
  // A dialog opened over another is its child: its row is not the parent's.
  for (DialogButtons* row : window->findChildren<DialogButtons*>()) {
    if (row->dialog_ == window) return row;
  }
  return nullptr;
}

void keepsReturn(QWidget* field) { field->setProperty(kKeepsReturn, true); }

bool usesReturnItself(const QWidget* focus) {
  if (focus == nullptr) return false;
  if (focus->property(kKeepsReturn).toBool()) return true;
  if (const auto* edit = qobject_cast<const QPlainTextEdit*>(focus)) return !edit->isReadOnly();
  if (const auto* edit = qobject_cast<const QTextEdit*>(focus)) return !edit->isReadOnly();
  return false;
}

QHBoxLayout* sheetToolbar(DialogButtons* buttons, const QString& title) {
  auto* toolbar = new QHBoxLayout;
  auto* heading = new InkLabel(title);
  heading->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  toolbar->addWidget(heading);
  toolbar->addStretch(1);
  toolbar->addWidget(buttons);
  return toolbar;
}

QMessageBox* destructiveQuestion(QWidget* parent, const QString& title, const QString& message,
                                 const QString& answer) {
  // The title also heads the box itself: a desktop without window
  // decorations would otherwise never show it.
  auto* question = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::NoButton, parent);
  if (!message.isEmpty()) question->setInformativeText(message);
  markDestructive(question->addButton(answer, QMessageBox::DestructiveRole));
  QPushButton* keep = question->addButton(uiText("Отмена"), QMessageBox::RejectRole);
  question->setDefaultButton(keep);
  question->setEscapeButton(keep);
  return question;
}

bool answeredDestructively(const QMessageBox& question) {
  QAbstractButton* clicked = question.clickedButton();
  return clicked != nullptr && question.buttonRole(clicked) == QMessageBox::DestructiveRole;
}

QMessageBox* askDestructive(QWidget* parent, const QString& title, const QString& message, const QString& answer,
                            std::function<void()> onAnswer) {
  QMessageBox* question = destructiveQuestion(parent, title, message, answer);
  question->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(question, &QMessageBox::buttonClicked, question,
                   [question, onAnswer = std::move(onAnswer)](QAbstractButton* clicked) {
                     if (onAnswer && question->buttonRole(clicked) == QMessageBox::DestructiveRole) onAnswer();
                   });
  question->open();
  return question;
}

QMessageBox* notice(QWidget* parent, const QString& message, NoticeKind kind) {
  auto* box = new QMessageBox(kind == NoticeKind::error ? QMessageBox::Critical : QMessageBox::Information,
                              uiText("Квелто"), message, QMessageBox::NoButton, parent);
  QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box->setDefaultButton(ok);
  box->setEscapeButton(ok);
  return box;
}

}  // namespace quelto
