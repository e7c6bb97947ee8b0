#include "ui/components/dialog_buttons.h"

#include <optional>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_router.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/whole_value_typing.h"
#include "ui/components/word_breaking_label.h"

namespace quelto {
namespace {

constexpr const char* kKeepsReturn = "keepsReturn";

QString uiText(const char* source) { return QString::fromStdString(localized(source)); }

// Keeps a sheet within the window it belongs to: each time it opens, its
// minimum and its size are bounded by that window's size, so a small window
// never gets a sheet that stands past its sides; the sheet's content
// scrolls instead.
class SheetFit : public QObject {
 public:
  explicit SheetFit(QDialog* sheet) : QObject(sheet) { sheet->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The type is checked before the cast: the filter also sees the events a
    // sheet sends while it is being destroyed, when it is no longer a dialog.
    if (event->type() != QEvent::Show || watched != parent()) return false;
    auto* sheet = static_cast<QWidget*>(watched);
    if (sheet->parentWidget() != nullptr) {
      const QSize room = sheet->parentWidget()->window()->size();
      if (!wanted_) wanted_ = sheet->minimumSize();
      sheet->setMinimumSize(wanted_->boundedTo(room));
      sheet->resize(sheet->size().boundedTo(room));
    }
    return false;
  }

 private:
  // The minimum the sheet asked for, which a larger window grants again.
  std::optional<QSize> wanted_;
};

// Watches a sheet a message box stood over: when the sheet closes, the window
// under it takes the keyboard back. Qt leaves that to the desktop, which
// after a notice and its sheet closing one after the other may give it to
// no window at all: the keys and the menus' shortcuts would do nothing
// until a click.
class FocusReturn : public QObject {
 public:
  explicit FocusReturn(QWidget& sheet) : QObject(&sheet), sheet_(sheet) { sheet.installEventFilter(this); }

  // The watcher of `sheet`, made at the first message box over it.
  static void watch(QWidget& sheet) {
    if (sheet.parentWidget() == nullptr) return;
    for (QObject* child : sheet.children()) {
      if (dynamic_cast<FocusReturn*>(child) != nullptr) return;
    }
    new FocusReturn(sheet);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &sheet_ || event->type() != QEvent::Hide) return false;
    QPointer<QWidget> under = sheet_.parentWidget()->window();
    // Once the closing is over, and only if nothing else took the keyboard.
    QTimer::singleShot(0, under, [under] {
      QWidget* active = QApplication::activeWindow();
      if (!under || !under->isVisible() || (active != nullptr && active->isVisible())) return;
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal != under) return;
      under->activateWindow();
    });
    return false;
  }

 private:
  QWidget& sheet_;
};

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
  setSpokenName(*this, label);
  setNameTip(*this, label);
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
  // A day or time typed into the dialog is taken first; one that does not
  // read keeps the dialog open with the field saying why.
  auto* button = new ConfirmButton(
      title,
      [this, action = std::move(action)] {
        if (typedValuesRead(*dialog_) && action) action();
      },
      this);
  button->setIcon(symbolIcon("checkmark", Color::onAccent, SymbolWeight::semibold));
  setAccentFill(button, QStringLiteral("border-radius: 6px; padding: 5px 14px; font-weight: 600;"));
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

SheetHeading::SheetHeading(const QString& title, QWidget* parent)
    : QWidget(parent), grid_(new QGridLayout(this)), title_(new WordBreakingLabel(title)) {
  grid_->setContentsMargins(16, 12, 16, 8);
  grid_->setHorizontalSpacing(8);
  title_->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  title_->setAlignment(Qt::AlignCenter);
  // Both sides hold an item, so the spacing beside the title is the same
  // on each.
  grid_->addItem(new QSpacerItem(0, 0), 0, 0);
  grid_->addWidget(title_, 0, 1);
  grid_->addItem(new QSpacerItem(0, 0), 0, 2);
  grid_->setColumnStretch(1, 1);
}

void SheetHeading::setTitle(const QString& title) { title_->setText(title); }

void SheetHeading::setLeading(QWidget* control) {
  leading_ = control;
  grid_->addWidget(control, 0, 0, Qt::AlignLeading | Qt::AlignVCenter);
  control->installEventFilter(this);
  balance();
}

bool SheetHeading::eventFilter(QObject* watched, QEvent* event) {
  if (watched == leading_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent ||
                              event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange)) {
    balance();
  }
  return QWidget::eventFilter(watched, event);
}

void SheetHeading::balance() {
  const int side = leading_ && !leading_->isHidden() ? leading_->sizeHint().width() : 0;
  grid_->setColumnMinimumWidth(0, side);
  grid_->setColumnMinimumWidth(2, side);
}

SheetLayout layOutSheet(QDialog* sheet, DialogButtons* buttons, const QString& title) {
  auto* outer = new QVBoxLayout(sheet);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* heading = new SheetHeading(title, sheet);
  outer->addWidget(heading);
  auto* content = new QVBoxLayout;
  content->setContentsMargins(16, 0, 16, 0);
  outer->addLayout(content, 1);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(16, 10, 16, 14);
  bottom->addWidget(buttons);
  outer->addLayout(bottom);
  new SheetFit(sheet);
  return {heading, content};
}

namespace {

// A message box over `parent` whose symbol follows the look: the style
// draws it when the box is made, in the colours of that moment. A box often
// ends the work of the sheet under it, which closes right after it: that
// sheet's window then takes the keyboard back.
// Gives a message box that names no default button its safe answer as it
// shows, so Return and keypad Enter press it: the interaction rules turn
// Qt's automatic default off, and a box without one ignores both keys. A
// question's first answer that neither destroys nor cancels is its default;
// an alert with only a button that closes it ("Понятно") gets that one. A
// destructive answer never is, and neither is "Отмена" beside another answer.
class DefaultAnswer : public QObject {
 public:
  explicit DefaultAnswer(QMessageBox* box) : QObject(box) { box->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The type first: the filter also sees a box's last events as it is
    // destroyed, when it is no longer a message box.
    if (event->type() != QEvent::Show || watched != parent()) return false;
    auto* box = static_cast<QMessageBox*>(watched);
    if (box->defaultButton() != nullptr) return false;
    QPushButton* closing = nullptr;
    int closers = 0;
    for (QAbstractButton* each : box->buttons()) {
      auto* button = qobject_cast<QPushButton*>(each);
      if (button == nullptr || isDestructive(button)) continue;
      switch (box->buttonRole(button)) {
        case QMessageBox::AcceptRole:
        case QMessageBox::YesRole:
        case QMessageBox::ApplyRole:
          box->setDefaultButton(button);
          return false;
        case QMessageBox::RejectRole:
        case QMessageBox::NoRole:
          ++closers;
          if (closing == nullptr) closing = button;
          break;
        default: break;
      }
    }
    if (closing != nullptr && closers == static_cast<int>(box->buttons().size())) box->setDefaultButton(closing);
    return false;
  }
};

QMessageBox* box(QWidget* parent, QMessageBox::Icon icon, const QString& windowTitle, const QString& text) {
  auto* made = new QMessageBox(icon, windowTitle, text, QMessageBox::NoButton, parent);
  new DefaultAnswer(made);
  followLook(made, [made] { made->setIcon(made->icon()); });
  if (parent != nullptr) FocusReturn::watch(*parent->window());
  return made;
}

}  // namespace

QMessageBox* alertBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& message) {
  // The title also heads the box itself: a desktop without window
  // decorations would otherwise never show it.
  QMessageBox* alert = box(parent, icon, title, title);
  if (auto* heading = alert->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    heading->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  }
  if (!message.isEmpty()) alert->setInformativeText(message);
  return alert;
}

QMessageBox* destructiveQuestion(QWidget* parent, const QString& title, const QString& message,
                                 const QString& answer) {
  QMessageBox* question = alertBox(parent, QMessageBox::Warning, title, message);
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
  QMessageBox* shown = box(parent, kind == NoticeKind::error ? QMessageBox::Critical : QMessageBox::Information,
                          uiText("Квелто"), message);
  // Qt's own "OK", which its catalogues word in the interface language.
  QPushButton* ok = shown->addButton(QMessageBox::Ok);
  shown->setDefaultButton(ok);
  shown->setEscapeButton(ok);
  return shown;
}

}  // namespace quelto
