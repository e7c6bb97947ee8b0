#include "ui/components/interaction_rules.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWheelEvent>

#include "ui/components/dialog_buttons.h"
#include "ui/components/focus_ring.h"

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

bool holdsFocus(const QWidget* widget) {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

// The widget a ring goes around: the outermost one whose focus proxy leads
// to `focus` (a spin box rather than its inner text field).
QWidget* ringedWidget(QWidget* focus) {
  QWidget* ringed = focus;
  while (ringed->parentWidget() != nullptr && !ringed->isWindow() && ringed->parentWidget()->focusProxy() == ringed) {
    ringed = ringed->parentWidget();
  }
  return ringed;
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
    case QEvent::Wheel:
      return watched->isWidgetType() && wheel(static_cast<QWidget*>(watched), event);
    case QEvent::KeyPress:
      return watched->isWidgetType() && key(static_cast<QWidget*>(watched), event);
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
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    plain->setTabChangesFocus(true);
  } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
    rich->setTabChangesFocus(true);
  }
}

bool InteractionRules::wheel(QWidget* widget, QEvent* event) {
  QWidget* picker = pickerOf(widget);
  if (picker == nullptr || holdsFocus(picker)) return false;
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
  const bool isReturn = press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter;
  if ((!isReturn && press->key() != Qt::Key_Escape) || (press->modifiers() & ~Qt::KeypadModifier) != 0) return false;
  auto* dialog = qobject_cast<QDialog*>(widget->window());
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

void InteractionRules::followFocus(QWidget* focus) {
  const bool ringed = focus != nullptr && !focus->isWindow() && (focus->focusPolicy() & Qt::TabFocus) != 0 &&
                      focus->window()->windowType() != Qt::Popup;
  // The ring lives among its control's ancestors, so it goes with them; a
  // new one is made when it went.
  if (!ring_) {
    if (!ringed) return;
    ring_ = new FocusRing;
  }
  ring_->follow(ringed ? ringedWidget(focus) : nullptr);
}

}  // namespace quelto
