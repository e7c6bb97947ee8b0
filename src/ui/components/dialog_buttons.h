#pragma once

#include <functional>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "ui/components/button_ink.h"

class QDialog;

namespace quelto {

class AppRouter;

// Calls `action` (when it is set) each time `button` is clicked.
void onClick(QAbstractButton* button, std::function<void()> action);

// The toolbar button that opens the settings: the symbol "gearshape",
// accessible name "Настройки"; pressing it asks the window's router to show
// the settings sheet. `router` must outlive the button.
class SettingsButton : public QToolButton {
  Q_OBJECT

 public:
  explicit SettingsButton(AppRouter& router, QWidget* parent = nullptr);
};

// "Отмена" with the symbol "xmark"; pressing it calls `action` and nothing
// else. No keyboard shortcut of its own and never a dialog's default.
class CancelButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CancelButton(std::function<void()> action, QWidget* parent = nullptr);
};

// `title` with the symbol "checkmark"; pressing it calls `action` and
// nothing else.
class ConfirmButton : public QPushButton {
  Q_OBJECT

 public:
  ConfirmButton(const QString& title, std::function<void()> action, QWidget* parent = nullptr);
};

// The buttons of one dialog or sheet, each with its role, and with them the
// dialog's keyboard:
// - the primary action is the dialog's default (Return presses it only
//   while it is enabled); "Отмена" and destructive buttons never are;
// - Return runs the primary action when it is enabled and shown, unless the
//   focus is in a field that uses Return itself (multi-line text, a field
//   marked with `keepsReturn`; a list keeps the Return that ends renaming
//   one of its items) or on a row marked so, which it presses; otherwise it
//   does nothing, whichever button has the focus;
// - Escape runs the cancel action, which never saves.
// Return and Escape are carried out by the application's interaction rules
// (interaction_rules.h), which ask `of` for the dialog's row; without them
// Qt's own default-button handling still presses only the primary action.
// Every dialog of the application takes its buttons from one of these, so a
// new dialog inherits the rules. Main thread only.
class DialogButtons : public QDialogButtonBox {
  Q_OBJECT

 public:
  // The row of `dialog`, which owns it; Escape rejects the dialog until
  // `addCancel` says otherwise. One row per dialog.
  explicit DialogButtons(QDialog* dialog);

  // Adds "Отмена" (CancelButton): pressing it, and Escape, run `action`,
  // which by default rejects the dialog.
  QPushButton* addCancel(std::function<void()> action = {});
  // Adds the primary action: a ConfirmButton titled `title` running `action`,
  // filled with the accent. It runs only once every day and time typed into
  // the dialog reads (typedValuesRead).
  QPushButton* addPrimary(const QString& title, std::function<void()> action);
  // Makes `button`, which the dialog places itself, the primary action
  // (its clicks are the dialog's own business).
  void setPrimary(QPushButton* button);

  QPushButton* primaryButton() const { return primary_; }
  QPushButton* cancelButton() const { return cancel_; }

  // Presses the primary action when it is enabled and shown; false when it
  // did nothing.
  bool runPrimary();
  // Runs the cancel action (Escape).
  void cancel();

  // The row of the dialog `window`, or null when it has none.
  static DialogButtons* of(const QWidget* window);

 private:
  QDialog* dialog_;
  QPointer<QPushButton> primary_;
  QPointer<QPushButton> cancel_;
  std::function<void()> cancelAction_;
};

// Marks a one-line field whose Return does its own work (adds a step, picks
// the highlighted result), or a button that Return presses as Space does (a
// row of a list that opens what it names): Return there never runs the
// dialog's primary action.
void keepsReturn(QWidget* field);
// Whether Return typed in `focus` belongs to it rather than to its dialog.
bool usesReturnItself(const QWidget* focus);

// The heading of a sheet: its title centred in headline type, and on the
// leading side an optional control (a page's back button) whose width the
// trailing side matches, so the title stays centred while it shows.
class SheetHeading : public QWidget {
  Q_OBJECT

 public:
  explicit SheetHeading(const QString& title, QWidget* parent = nullptr);

  void setTitle(const QString& title);
  QLabel* titleLabel() const { return title_; }
  // Puts `control` on the leading side; it may be shown and hidden later.
  void setLeading(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void balance();

  QGridLayout* grid_;
  QLabel* title_;
  QPointer<QWidget> leading_;
};

// What `layOutSheet` made.
struct SheetLayout {
  SheetHeading* heading;
  // Where the sheet's content goes: 16 px in from the sides (a sheet whose
  // content scrolls edge to edge sets its margins to 0).
  QVBoxLayout* content;
};

// Lays `sheet` out the one way every sheet is laid out, the desktop's: the
// heading `title` on top, the content, and `buttons` at the bottom, the
// buttons in the order the desktop puts them. Each time the sheet opens, its
// minimum and its size are bounded by the size of the window it belongs to.
// Call it once, before adding the content.
//
//   auto* buttons = new DialogButtons(this);
//   buttons->addCancel();
//   buttons->addPrimary(qs(localized("Сохранить")), [this] { save(); });
//   QVBoxLayout* column = layOutSheet(this, buttons, title).content;
SheetLayout layOutSheet(QDialog* sheet, DialogButtons* buttons, const QString& title);

// An alert over `parent`, the one look of every alert and notice: the flat
// symbol of `icon` (AppStyle draws the program's own), `title` heading it in
// the type of a sheet's title (and naming its window), `message` (when not
// empty) under the title in the body's type. Its symbol follows changes of
// the look. The caller adds its buttons, opens it (`open` or `exec`) and
// owns it. Shown, it is announced to assistive technology as an alert.
// Return and keypad Enter press its default button: the one the caller
// names, else its first answer that neither destroys nor cancels, else,
// when all its buttons only close it ("Понятно"), the first of them.
//
//   QMessageBox* alert = alertBox(this, QMessageBox::Warning, title, message);
//   alert->addButton(qs(localized("Понятно")), QMessageBox::RejectRole);
QMessageBox* alertBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& message);

// A question over `parent` whose answer `answer` destroys something:
// "Отмена" is its default and its Escape answer, `answer` is marked
// destructive; `message` (when not empty) stands under the title. The caller
// opens it (`open` or `exec`) and owns it.
QMessageBox* destructiveQuestion(QWidget* parent, const QString& title, const QString& message,
                                 const QString& answer);
// Whether `question` was closed with its destructive answer.
bool answeredDestructively(const QMessageBox& question);
// Opens `destructiveQuestion` window-modal; it deletes itself once closed,
// and `onAnswer` runs only when the destructive answer was chosen.
QMessageBox* askDestructive(QWidget* parent, const QString& title, const QString& message, const QString& answer,
                            std::function<void()> onAnswer);

// Whether a notice reports a failure.
enum class NoticeKind { information, error };
// A notice over `parent` in the look of every alert: `message` is its text
// in the body's type (the window title is the program's name), with the
// error symbol for an error and the information symbol otherwise, and a
// single "OK" that Return and Escape both press. The caller opens it (`open`
// or `exec`) and owns it.
QMessageBox* notice(QWidget* parent, const QString& message, NoticeKind kind);

}  // namespace quelto
