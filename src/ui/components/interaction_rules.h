#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace quelto {

class FocusRing;

// The application's rules for keys, the wheel and focus, kept by one event
// filter on the application so that every screen and dialog, present and
// future, follows them without restating them:
// - the wheel never changes a picker (combo box, date, time or number
//   field, calendar), focused or not: a turn over one scrolls the page under
//   it instead, and a turn no longer hands such a picker the focus; an open
//   list scrolls as usual, and number fields still step with the keys;
// - buttons pressed with the mouse do not take the keyboard focus, so a
//   later Space or Return never presses them again by accident;
// - multi-line fields move the focus on Tab and Shift+Tab;
// - a dialog with DialogButtons opens with the focus in its first field (a
//   text, number or date field, a choice, a calendar, a check box), or on
//   its list when it has no field, or on the first control of its content
//   (the first of its rows to choose from) when it has neither, unless it
//   focused a control itself; never on a button of its top bar or of its
//   row of buttons;
// - in a dialog with DialogButtons, Return runs the primary action or
//   nothing, and Escape runs the cancel action (see dialog_buttons.h);
// - once the keyboard moves about (any key but typed text), the control
//   with the focus wears a visible ring in the accent colour, in light and
//   dark, until the next mouse click; a scrolled page, a list or a carousel
//   wears none, as its current row or card shows where the keys act.
// - Tab follows the reading order of each window, and assistive technology
//   lists its widgets in the same order (see reading_order.h); Qt's own
//   dialogs keep the order Qt gives them;
// - a scroll area never takes the focus itself: a widget in it that the
//   keyboard focuses (Tab, the arrows of a table) is scrolled into view;
// - a sheet that closes gives the keyboard back to what opened it, and the
//   page under it stays where it was (see sheet_opener.h);
// - menus, lists and sheets open inside their window (see inside_window.h);
// - what shows the pointer's hover follows the pointer when a page scrolls
//   under it (see pointer_hover.h);
// - outside dialogs, Return presses the focused button as Space does; in a
//   dialog only a button marked with `keepsReturn` (a row that opens what it
//   names) is pressed so.
// Main thread only; a QApplication must exist.
class InteractionRules : public QObject {
  Q_OBJECT

 public:
  // Installs the rules on the running application; later calls do nothing.
  // Widgets made before the first call keep their focus behaviour.
  static void install();
  ~InteractionRules() override;

  // The ring drawn around the focused control; null while none is shown.
  static QWidget* focusRing();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  InteractionRules();
  void polish(QWidget* widget);
  void placeFirstFocus(QWidget* widget);
  bool wheel(QWidget* widget, QEvent* event);
  bool key(QWidget* widget, QEvent* event);
  void noteKeyboard(const QKeyEvent* press);
  void followFocus(QWidget* focus);
  void focusIn(QWidget* widget, QEvent* event);
  // Puts `window` into reading order once the events now queued are handled.
  void orderLater(QWidget* window);
  void orderNow(QWidget* window);

  QPointer<FocusRing> ring_;
  bool keyboardInUse_ = false;
  // While a key the person pressed to move the focus (Tab, Shift+Tab, an
  // arrow, Home, End) is being handled.
  bool movingKeyPressed_ = false;
  // The widget a key press was first delivered to, while it goes up to its
  // dialog: the focus widget unless the press was sent elsewhere.
  const QEvent* keyEvent_ = nullptr;
  QPointer<QWidget> keyOrigin_;
  // Windows whose widgets changed since they were last put in order.
  QList<QPointer<QWidget>> unordered_;
};

}  // namespace quelto
