#include "ui/components/interaction_rules.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "ui/components/dialog_buttons.h"
#include "ui/components/focus_ring.h"
#include "ui/components/inside_window.h"
#include "ui/components/pointer_hover.h"
#include "ui/components/reading_order.h"
#include "ui/components/sheet_opener.h"

namespace quelto {

namespace {

InteractionRules* installed = nullptr;

// The picker `widget` belongs to (a combo box, a date, time or number field,
// a calendar), or null.
QWidget* pickerOf(QWidget* widget) {
  for (QWidget* up = widget; up != nullptr && !up->isWindow(); up = up->parentWidget()) {
    if (qobject_cast<QComboBox*>(up) != nullptr || qobject_cast<QAbstractSpinBox*>(up) != nullptr ||
        qobject_cast<QCalendarWidget*>(up) != nullptr) {
      return up;
    }
  }
  return nullptr;
}

bool isField(const QWidget* widget) {
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
  return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QCalendarWidget*>(widget) != nullptr || qobject_cast<const QCheckBox*>(widget) != nullptr;
}

// Whether `widget` is a control of `dialog`'s frame rather than of its
// content: a button of its heading or of its row of buttons.
bool inFrameOf(const QWidget* widget, const QDialog* dialog) {
  for (const QWidget* up = widget; up != nullptr && up != dialog; up = up->parentWidget()) {
    if (qobject_cast<const SheetHeading*>(up) != nullptr || qobject_cast<const DialogButtons*>(up) != nullptr) {
      return true;
    }
  }
  return false;
}

// Where the keyboard starts in `dialog`: its first field in the order of
// the Tab key, else its first check box, else its first list, else the
// first control of its content (a choice among rows); null when it has
// none. A field takes a first Space without changing anything (a picker
// opens its list, a text field types), while a check box would flip, and in
// a sheet that keeps its changes at once that stores a setting. A button of
// the frame ("Отмена") is never where a choice starts.
QWidget* firstFocusOf(QDialog* dialog) {
  QWidget* box = nullptr;
  QWidget* list = nullptr;
  QWidget* control = nullptr;
  for (QWidget* w = dialog->nextInFocusChain(); w != nullptr && w != dialog; w = w->nextInFocusChain()) {
    if (!w->isVisible() || !w->isEnabled() || (w->focusPolicy() & Qt::TabFocus) == 0 || w->window() != dialog) {
      continue;
    }
    if (control == nullptr && !inFrameOf(w, dialog)) control = w;
    // A spin box's or a calendar's inner part stands for the whole.
    for (QWidget* up = w; up != nullptr && up != dialog; up = up->parentWidget()) {
      if (!isField(up)) continue;
      if (qobject_cast<QCheckBox*>(up) == nullptr) return w;
      if (box == nullptr) box = w;
      break;
    }
    if (list == nullptr && qobject_cast<QAbstractItemView*>(w) != nullptr) list = w;
  }
  if (box != nullptr) return box;
  return list != nullptr ? list : control;
}

// The widget a ring goes around: the outermost control whose focus proxy
// leads to `focus` (a spin box rather than its inner text field). A row of
// buttons that hands its focus on to its default button takes none itself,
// and a ring around the row would not say which button a key presses.
QWidget* ringedWidget(QWidget* focus) {
  QWidget* ringed = focus;
  while (ringed->parentWidget() != nullptr && !ringed->isWindow() && ringed->parentWidget()->focusProxy() == ringed &&
         ringed->parentWidget()->focusPolicy() != Qt::NoFocus) {
    ringed = ringed->parentWidget();
  }
  return ringed;
}

// Whether the Tab order of `window` is left as Qt has it: menus, lists and
// tips that pop up, and Qt's own dialogs (files, colours, messages), whose
// order Qt sets itself.
bool keepsQtOrder(const QWidget* window) {
  const Qt::WindowType type = window->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) return true;
  const QMetaObject* kind = window->metaObject();
  if (kind == &QWidget::staticMetaObject || kind == &QDialog::staticMetaObject) return false;
  // Classes of this program live in its namespace.
  return !QByteArray(kind->className()).contains("::");
}

// A button that Return presses outside dialogs: push and tool buttons and
// buttons of their own kind, not check boxes or radio buttons, which Space
// switches.
bool pressedByReturn(QWidget* widget) {
  auto* button = qobject_cast<QAbstractButton*>(widget);
  return button != nullptr && button->isEnabled() && qobject_cast<QCheckBox*>(widget) == nullptr &&
         qobject_cast<QRadioButton*>(widget) == nullptr;
}

// Whether `widget` holds what has the focus rather than being a control: a
// scrolled page, a list or a carousel marks its own current row or card,
// and a ring around the whole would not say which one a key acts on.
bool isContainer(const QWidget* widget) {
  return qobject_cast<const QAbstractScrollArea*>(widget) != nullptr && !isField(widget);
}

// Whether `press` is Ctrl+Z in a field that has nothing of its own to undo
// (nothing typed since it showed its text), so that the window's undo
// answers it rather than the field, which would do nothing.
bool leavesUndoToWindow(QWidget* field, const QKeyEvent* press) {
  if (!press->matches(QKeySequence::Undo)) return false;
  if (const auto* line = qobject_cast<const QLineEdit*>(field)) return !line->isUndoAvailable();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field)) return !plain->document()->isUndoAvailable();
  if (const auto* rich = qobject_cast<const QTextEdit*>(field)) return !rich->document()->isUndoAvailable();
  return false;
}

// A key that moves the focus about: Tab, and the arrows, Home, End and the
// page keys that tables and rows of choices move through.
bool movesFocus(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
  }
}

}  // namespace

InteractionRules::InteractionRules() : QObject(QApplication::instance()) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) { followFocus(now); });
}

InteractionRules::~InteractionRules() = default;

void InteractionRules::install() {
  if (installed != nullptr) return;
  installed = new InteractionRules;
  QApplication::instance()->installEventFilter(installed);
  SheetOpener::install();
  InsideWindow::install();
  PointerHover::install();
}

QWidget* InteractionRules::focusRing() {
  if (installed == nullptr || !installed->ring_ || installed->ring_->target() == nullptr) return nullptr;
  return installed->ring_;
}

bool InteractionRules::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Polish:
      if (watched->isWidgetType()) polish(static_cast<QWidget*>(watched));
      return false;
    case QEvent::Show:
      if (!watched->isWidgetType()) return false;
      if (static_cast<QWidget*>(watched)->isWindow()) {
        orderNow(static_cast<QWidget*>(watched));
        placeFirstFocus(static_cast<QWidget*>(watched));
      } else {
        orderLater(static_cast<QWidget*>(watched)->window());
      }
      return false;
    case QEvent::ParentChange:
    case QEvent::LayoutRequest:
      if (watched->isWidgetType()) orderLater(static_cast<QWidget*>(watched)->window());
      return false;
    case QEvent::FocusIn:
      if (watched->isWidgetType()) focusIn(static_cast<QWidget*>(watched), event);
      return false;
    case QEvent::Wheel:
      return watched->isWidgetType() && wheel(static_cast<QWidget*>(watched), event);
    case QEvent::ShortcutOverride:
      // Not taken: the window's own undo (its menu item, a sheet's undo bar)
      // answers the key instead.
      return watched == QApplication::focusWidget() && leavesUndoToWindow(static_cast<QWidget*>(watched),
                                                                         static_cast<const QKeyEvent*>(event));
    case QEvent::KeyPress:
      if (!watched->isWidgetType()) return false;
      noteKeyboard(static_cast<const QKeyEvent*>(event));
      return key(static_cast<QWidget*>(watched), event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The pointer took over: the ring waits for the keyboard again.
      if (keyboardInUse_) {
        keyboardInUse_ = false;
        if (ring_) ring_->follow(nullptr);
      }
      return false;
    default:
      return false;
  }
}

void InteractionRules::polish(QWidget* widget) {
  if (qobject_cast<QComboBox*>(widget) != nullptr || qobject_cast<QAbstractSpinBox*>(widget) != nullptr) {
    // A wheel turn would otherwise focus the picker first and then change it.
    if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
  } else if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
    // Reached by Tab only: a click presses the button and leaves the focus
    // where it was.
    const Qt::FocusPolicy policy = widget->focusPolicy();
    if ((policy & Qt::ClickFocus) != 0) widget->setFocusPolicy((policy & Qt::TabFocus) != 0 ? Qt::TabFocus : Qt::NoFocus);
    // A dialog's default is only ever the one it names: Qt would otherwise
    // make the first button the default, or a focused one.
    if (auto* push = qobject_cast<QPushButton*>(widget); push != nullptr && !push->isDefault()) {
      push->setAutoDefault(false);
    }
  } else if (auto* area = qobject_cast<QScrollArea*>(widget)) {
    // It says nothing and does nothing with the focus: Tab goes on to what
    // it holds, which is scrolled into view (see focusIn), and the page keys
    // pressed there still come up to it and scroll it.
    area->setFocusPolicy(Qt::NoFocus);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    plain->setTabChangesFocus(true);
  } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
    rich->setTabChangesFocus(true);
  }
}

void InteractionRules::placeFirstFocus(QWidget* widget) {
  auto* dialog = qobject_cast<QDialog*>(widget);
  if (dialog == nullptr || !dialog->isWindow() || DialogButtons::of(dialog) == nullptr) return;
  // A control the dialog focused itself keeps the focus; Qt would otherwise
  // give it to the first control, a button of the top bar or of the row of
  // buttons, which a first Space would press.
  QWidget* chosen = dialog->focusWidget();
  if (chosen != nullptr && chosen != dialog && !inFrameOf(chosen, dialog)) return;
  if (QWidget* first = firstFocusOf(dialog)) first->setFocus(Qt::OtherFocusReason);
}

bool InteractionRules::wheel(QWidget* widget, QEvent* event) {
  // Focused or not: a click that only opened and closed a list hands the
  // picker the focus, and the next turn meant for the page would change it.
  QWidget* picker = pickerOf(widget);
  // A list or calendar opened from a picker scrolls as usual.
  if (picker == nullptr || picker->window()->windowType() == Qt::Popup) return false;
  // The page under the picker scrolls instead: the turn goes up the parents
  // until one takes it, as it would have over empty space.
  const auto* turn = static_cast<QWheelEvent*>(event);
  for (QWidget* up = picker->parentWidget(); up != nullptr; up = up->parentWidget()) {
    QWheelEvent passed(up->mapFromGlobal(turn->globalPosition()), turn->globalPosition(), turn->pixelDelta(),
                       turn->angleDelta(), turn->buttons(), turn->modifiers(), turn->phase(), turn->inverted(),
                       turn->source(), turn->pointingDevice());
    QCoreApplication::sendEvent(up, &passed);
    if (passed.isAccepted() || up->isWindow()) break;
  }
  event->accept();
  return true;
}

bool InteractionRules::key(QWidget* widget, QEvent* event) {
  auto* press = static_cast<QKeyEvent*>(event);
  if (movesFocus(press->key()) && widget == QApplication::focusWidget()) {
    // A change still waiting to be put in order is, before Qt follows the
    // order; every change of layout, parent or visibility queues its window.
    if ((press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab) && unordered_.contains(widget->window())) {
      orderNow(widget->window());
    }
    if (!movingKeyPressed_) {
      movingKeyPressed_ = true;
      QTimer::singleShot(0, this, [this] { movingKeyPressed_ = false; });
    }
    return false;
  }
  const bool isReturn = press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter;
  if ((!isReturn && press->key() != Qt::Key_Escape) || (press->modifiers() & ~Qt::KeypadModifier) != 0) return false;
  auto* dialog = qobject_cast<QDialog*>(widget->window());
  if ((dialog == nullptr || usesReturnItself(widget)) && isReturn && widget == QApplication::focusWidget() &&
      pressedByReturn(widget) && !press->isAutoRepeat()) {
    // On Linux a focused button answers Return as it answers Space: the
    // press and release of Space, so it looks pressed and opens its menu
    // as it would. In a dialog only a row marked to keep Return does (a
    // row of a list that opens it): there Return is the primary action's.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    if (widget == QApplication::focusWidget()) QApplication::sendEvent(widget, &up);
    event->accept();
    return true;
  }
  DialogButtons* row = DialogButtons::of(dialog);
  if (row == nullptr) return false;
  if (widget != dialog) {
    // The same press goes on to the parents of the widget it was sent to.
    const bool first = event != keyEvent_ || !keyOrigin_ || !widget->isAncestorOf(keyOrigin_);
    if (!first) return false;
    keyEvent_ = event;
    keyOrigin_ = widget;
    // A push button would press itself on Return; only the primary action
    // may answer it.
    if (!isReturn || qobject_cast<QPushButton*>(widget) == nullptr || widget == row->primaryButton()) return false;
    row->runPrimary();
    event->accept();
    return true;
  }
  // The key came up to the dialog: the widget it was sent to did not take it.
  QWidget* origin = event == keyEvent_ && keyOrigin_ && dialog->isAncestorOf(keyOrigin_)
                        ? keyOrigin_.data()
                        : QApplication::focusWidget();
  keyEvent_ = nullptr;
  if (!isReturn) {
    row->cancel();
  } else if (!usesReturnItself(origin)) {
    row->runPrimary();
  }
  event->accept();
  return true;
}

void InteractionRules::focusIn(QWidget* widget, QEvent* event) {
  switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::ShortcutFocusReason: break;
    // A click, a window coming back or a sheet placing its first focus
    // leaves the page where it is; a dialog showing focuses its first child
    // "by Tab" too. Only a key the person pressed to move (Tab, an arrow in
    // a table or a row of choices) moves the page.
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      return;
    default:
      if (!movingKeyPressed_) return;
      break;
  }
  QWidget* shown = ringedWidget(widget);
  for (QWidget* up = shown->parentWidget(); up != nullptr && !up->isWindow(); up = up->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(up);
    if (area == nullptr || area->widget() == nullptr || !area->widget()->isAncestorOf(shown)) continue;
    // The margins are the focus ring's room; a widget larger than the view
    // shows its start.
    area->ensureWidgetVisible(shown, 8, 8);
  }
}

void InteractionRules::orderLater(QWidget* window) {
  if (window == nullptr || unordered_.contains(window) || keepsQtOrder(window)) return;
  unordered_.append(window);
  if (unordered_.size() > 1) return;
  QTimer::singleShot(0, this, [this] {
    while (!unordered_.isEmpty()) {
      const QPointer<QWidget> window = unordered_.takeFirst();
      if (window) followReadingOrder(*window);
    }
  });
}

void InteractionRules::orderNow(QWidget* window) {
  unordered_.removeAll(window);
  if (window == nullptr || keepsQtOrder(window)) return;
  followReadingOrder(*window);
}

void InteractionRules::noteKeyboard(const QKeyEvent* press) {
  // Typed text is not moving about; any other key (Tab, an arrow, a
  // shortcut) is, and from then on the focus wears its ring.
  const bool typing = !press->text().isEmpty() && press->text().at(0).isPrint();
  if (keyboardInUse_ || typing) return;
  keyboardInUse_ = true;
  followFocus(QApplication::focusWidget());
}

void InteractionRules::followFocus(QWidget* focus) {
  const bool ringed = keyboardInUse_ && focus != nullptr && !focus->isWindow() &&
                      (focus->focusPolicy() & Qt::TabFocus) != 0 && focus->window()->windowType() != Qt::Popup &&
                      !isContainer(ringedWidget(focus));
  // The ring lives among its control's ancestors, so it goes with them; a
  // new one is made when it went.
  if (!ring_) {
    if (!ringed) return;
    ring_ = new FocusRing;
  }
  ring_->follow(ringed ? ringedWidget(focus) : nullptr);
}

}  // namespace quelto
