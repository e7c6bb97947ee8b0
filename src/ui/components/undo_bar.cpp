#include "ui/components/undo_bar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QAction>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include "domain/localization.h"
#include "operations/undo_center.h"
#include "platform/reduced_motion.h"
#include "ui/components/accessible_events.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/symbol_label.h"

namespace quelto {

namespace {

// When a mouse button last went down or up anywhere in the application,
// and the control a person last acted on (pressed or typed a key on): the
// one whose change an entry recorded just then takes back.
class PointerClock : public QObject {
 public:
  PointerClock() : QObject(QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
    // Long ago: a bar may come at once before the first click.
    sinceStart_.start();
    lastClick_ = -std::numeric_limits<qint64>::max() / 2;
  }

  qint64 sinceLastClick() const { return sinceStart_.elapsed() - lastClick_; }
  QWidget* lastControl() const { return lastControl_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick) {
      lastClick_ = sinceStart_.elapsed();
    }
    if (type == QEvent::MouseButtonPress && watched->isWidgetType()) {
      // The control under the pointer: the first that the keyboard can reach.
      for (auto* up = static_cast<QWidget*>(watched); up != nullptr && !up->isWindow(); up = up->parentWidget()) {
        if ((up->focusPolicy() & Qt::TabFocus) != 0) {
          lastControl_ = up;
          break;
        }
      }
    } else if (type == QEvent::KeyPress && watched == QApplication::focusWidget()) {
      lastControl_ = static_cast<QWidget*>(watched);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QElapsedTimer sinceStart_;
  qint64 lastClick_;
  QPointer<QWidget> lastControl_;
};

PointerClock& pointerClock() {
  static auto* clock = new PointerClock;
  return *clock;
}

// The capsule with the row on it; the bar moves it as a whole.
class Capsule : public QWidget {
 public:
  using QWidget::QWidget;

  QRectF shape() const {
    return QRectF(rect()).adjusted(UndoBar::kOuterInset + 0.5, 0.5, -UndoBar::kOuterInset - 0.5,
                                   -UndoBar::kBottomInset - 0.5);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(shape(), 18, 18);
    painter.fillPath(path, Color::cardFill());
    painter.setPen(Color::cardStroke());
    painter.drawPath(path);
  }
};

}  // namespace

UndoBar::UndoBar(UndoCenter& undo, ModelContext& context, QWidget* parent)
    : QWidget(parent),
      undo_(undo),
      context_(context),
      content_(new Capsule(this)),
      icon_(new SymbolLabel("checkmark.circle", Color::positive, 18, SymbolWeight::regular, content_)),
      message_(new QLabel(content_)),
      button_(new QPushButton(content_)) {
  auto* row = new QHBoxLayout(content_);
  // The row's own insets inside the capsule, plus the capsule's distance
  // from the window's sides and bottom.
  row->setContentsMargins(kOuterInset + 16, 6, kOuterInset + 16, kBottomInset + 6);
  row->setSpacing(12);
  row->addWidget(icon_);
  message_->setWordWrap(true);
  message_->setFont(textFont(TextStyle::subheadline));
  // At most two lines; a longer message is cut there.
  message_->setMaximumHeight(2 * message_->fontMetrics().lineSpacing());
  row->addWidget(message_, 1);
  exposeAsNotice(*message_);
  row->addSpacing(8);
  button_->setFlat(true);
  button_->setMinimumHeight(44);
  button_->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
  row->addWidget(button_);
  connect(button_, &QPushButton::clicked, this, &UndoBar::performUndo);
  button_->installEventFilter(this);
  // Clicks are timed from the first bar on.
  (void)pointerClock();
  arrival_ = new QTimer(this);
  arrival_->setSingleShot(true);
  connect(arrival_, &QTimer::timeout, this, [this] {
    arrivalDue_ = true;
    refresh();
    arrivalDue_ = false;
  });
  opacity_ = new QGraphicsOpacityEffect(this);
  opacity_->setOpacity(1.0);
  setGraphicsEffect(opacity_);
  // One height for every message; no room at all while hidden.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  const QMargins insets = row->contentsMargins();
  setFixedHeight(insets.top() + insets.bottom() + std::max(button_->minimumHeight(), message_->maximumHeight()));
  changes_ = undo_.observe([this] { entryChanged(); });
  // Without an entry the bar starts hidden on purpose: a screen made while
  // its window is already showing would otherwise show an empty bar.
  if (undo_.entry()) {
    refresh();
  } else {
    hide();
  }
}

QRectF UndoBar::capsule() const {
  return static_cast<const Capsule*>(content_)->shape().translated(content_->pos());
}

UndoBar::~UndoBar() { keep(false); }

QString UndoBar::message() const { return isHidden() || !undo_.entry() ? QString() : message_->text(); }

void UndoBar::performUndo() { undo_.perform(context_); }

void UndoBar::entryChanged() {
  const auto& entry = undo_.entry();
  if (entry && entry->id != originOf_) {
    originOf_ = entry->id;
    QWidget* control = pointerClock().lastControl();
    origin_ = control != nullptr && control->window() == window() && !isAncestorOf(control) ? control : nullptr;
  }
  // Shown, this bar offered what was just taken back: the keyboard goes back
  // to where the change was made, and its state as it is now is spoken.
  if (!entry && undo_.undoing() && isVisible() && origin_) {
    QTimer::singleShot(0, origin_, [control = origin_] {
      if (!control || !control->isVisible() || !control->isEnabled()) return;
      control->setFocus(Qt::OtherFocusReason);
      announce(*control, control->accessibleName());
    });
  }
  refresh();
}

void UndoBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  setReveal(reveal_);
}

void UndoBar::setReveal(double reveal) {
  reveal_ = std::clamp(reveal, 0.0, 1.0);
  // Below its place, the capsule is out of sight: the bar clips its child.
  const int below = static_cast<int>(std::lround((1.0 - reveal_) * height()));
  content_->setGeometry(0, below, width(), height());
}

bool UndoBar::coveredBySheet() {
  QWidget* sheet = QApplication::activeModalWidget();
  if (sheet == nullptr || sheet->window() == window()) return false;
  if (sheet != sheet_) {
    // The bar offers the entry again once the sheet has gone.
    if (sheet_) sheet_->removeEventFilter(this);
    sheet_ = sheet;
    sheet->installEventFilter(this);
  }
  return true;
}

bool UndoBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == button_) {
    if (event->type() == QEvent::FocusIn) keep(true);
    if (event->type() == QEvent::FocusOut) keep(false);
  }
  if (watched == sheet_ && (event->type() == QEvent::Hide || event->type() == QEvent::DeferredDelete)) {
    sheet_->removeEventFilter(this);
    sheet_ = nullptr;
    QTimer::singleShot(0, this, [this] { refresh(); });
  }
  return QWidget::eventFilter(watched, event);
}

void UndoBar::keep(bool kept) {
  if (kept == kept_) return;
  kept_ = kept;
  undo_.setKept(kept);
}

bool UndoBar::undoKeyReaches() const {
  const QKeySequence undoKey(Qt::CTRL | Qt::Key_Z);
  // A key answers through an action on the window itself or in its menu
  // bar's menus; the window's pages, thousands of widgets on a long day,
  // hold none and are not searched on every change offered.
  QWidget* top = window();
  QList<QAction*> commands = top->actions();
  for (const QMenuBar* bar : top->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
    commands += bar->findChildren<QAction*>();
  }
  return std::any_of(commands.begin(), commands.end(),
                     [&](const QAction* command) { return command->shortcuts().contains(undoKey); });
}

void UndoBar::refresh() {
  const auto& entry = undo_.entry();
  button_->setText(QString::fromStdString(localized("Отменить")));
  // While a sheet lies over the window the sheet's own bar offers the entry:
  // one offer, not one per window.
  if (!entry || coveredBySheet()) {
    if (leaving_) return;
    if (!isVisible()) {
      // Off screen (also before its window first shows): hidden at once and
      // on purpose, so it does not show empty with its window.
      hide();
      return;
    }
    transition(false);
    return;
  }
  // A relapse is no success: no green tick for it.
  icon_->setSymbol(entry->setback ? "xmark.circle" : "checkmark.circle");
  icon_->setInk(entry->setback ? InkProvider(secondaryTextColor) : InkProvider(Color::positive));
  QString text = QString::fromStdString(entry->message);
  // A message whose every word is an inserted value ("%@: +1") has no letter
  // of its own to set its reading direction, and a label would lay it out
  // left to right in a right-to-left window: the mark gives it the window's.
  if (layoutDirection() == Qt::RightToLeft && !text.isRightToLeft()) text.prepend(QChar(0x200F));
  const bool hidden = isHidden();
  // A click may be the first of two: the second, meant for what stands where
  // the bar would come, must still find it there. After a key the bar comes
  // once the change has run: a screen reader speaks the changed name of the
  // focused control first, and would cut off a message told before it.
  if (hidden && !arrivalDue_) {
    const qint64 wait = QApplication::doubleClickInterval() - pointerClock().sinceLastClick();
    arrival_->start(static_cast<int>(std::max<qint64>(wait, 0)));
    return;
  }
  const bool arriving = hidden || leaving_;
  const bool changed = message_->text() != text;
  message_->setText(text);
  const QString spoken =
      undoKeyReaches() ? QString::fromStdString(localizedFormat("%@. Ctrl+Z — отменить", {entry->message}))
                       : QString::fromStdString(entry->message);
  setSpokenName(*message_, spoken);
  // Each new entry is spoken: as a hidden bar shows (Qt tells of it), or
  // here when the bar was on screen (also on its way out), even when its
  // words read as before (two ticks of one habit).
  const bool fresh = announced_ != entry->id;
  announced_ = entry->id;
  // A change made in a sheet that has closed since: the control the
  // keyboard came back to (the one that opened the sheet) stands for it.
  if (fresh && !origin_ && window()->focusWidget() != nullptr && !isAncestorOf(window()->focusWidget())) {
    origin_ = window()->focusWidget();
  }
  if (fresh && !hidden) {
    // Told once the change has run, as the arriving bar is.
    QTimer::singleShot(0, message_, [message = message_] { announceAgain(*message); });
  }
  if (arriving) {
    transition(true);
    return;
  }
  if (changed) {
    // A new entry while the bar shows: its message fades in.
    opacity_->setOpacity(0.0);
    animate([this](double t) { opacity_->setOpacity(t); }, {});
  }
}

void UndoBar::animate(std::function<void(double)> step, std::function<void()> done) {
  if (running_) running_->stop();
  auto* animation = new QVariantAnimation(this);
  animation->setDuration(kTransitionMs);
  animation->setStartValue(0.0);
  animation->setEndValue(1.0);
  animation->setEasingCurve(QEasingCurve::OutCubic);
  connect(animation, &QVariantAnimation::valueChanged, this,
          [step = std::move(step)](const QVariant& value) { step(value.toDouble()); });
  if (done) connect(animation, &QVariantAnimation::finished, this, std::move(done));
  running_ = animation;
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void UndoBar::transition(bool shown) {
  if (running_) running_->stop();
  leaving_ = !shown;
  const bool slides = !ReducedMotion::shared().reduced();
  if (shown && isHidden()) {
    holdRoom(false);
    opacity_->setOpacity(0.0);
    setReveal(slides ? 0.0 : 1.0);
    show();
  }
  // A transition that takes over from another goes on from where it is.
  const double startOpacity = opacity_->opacity();
  const double startReveal = reveal_;
  const double toOpacity = shown ? 1.0 : 0.0;
  const double toReveal = shown || !slides ? 1.0 : 0.0;
  const auto step = [this, startOpacity, toOpacity, startReveal, toReveal, slides](double t) {
    opacity_->setOpacity(startOpacity + (toOpacity - startOpacity) * t);
    if (slides) setReveal(startReveal + (toReveal - startReveal) * t);
  };
  if (shown) {
    animate(step, {});
    return;
  }
  animate(step, [this] {
    leaving_ = false;
    message_->clear();
    holdRoom(roomNeeded());
    hide();
    setReveal(1.0);
  });
}

bool UndoBar::roomNeeded() const {
  QWidget* page = parentWidget();
  if (page == nullptr) return false;
  for (const QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>()) {
    if (!area->isVisible() || isAncestorOf(area)) continue;
    // Only a page that ends where the bar begins would take the room back.
    if (area->mapTo(page, QPoint(0, area->height())).y() != geometry().top()) continue;
    // Taller by the bar's height, the page scrolls this far at most.
    const QScrollBar* scroll = area->verticalScrollBar();
    if (scroll->value() > std::max(0, scroll->maximum() - height())) return true;
  }
  return false;
}

void UndoBar::holdRoom(bool hold) {
  if (hold == roomHeld_) return;
  roomHeld_ = hold;
  QSizePolicy policy = sizePolicy();
  policy.setRetainSizeWhenHidden(hold);
  setSizePolicy(policy);
  // Qt lays out again for a hidden widget's policy only when it starts to
  // keep its room.
  if (QLayout* layout = parentWidget()->layout()) layout->invalidate();
  for (QAbstractScrollArea* area : parentWidget()->findChildren<QAbstractScrollArea*>()) {
    if (isAncestorOf(area)) continue;
    QScrollBar* scroll = area->verticalScrollBar();
    if (hold) {
      connect(scroll, &QScrollBar::valueChanged, this, &UndoBar::releaseRoom, Qt::UniqueConnection);
      connect(scroll, &QScrollBar::rangeChanged, this, &UndoBar::releaseRoom, Qt::UniqueConnection);
    } else {
      disconnect(scroll, nullptr, this, nullptr);
    }
  }
}

void UndoBar::releaseRoom() {
  if (roomHeld_ && isHidden() && !roomNeeded()) holdRoom(false);
}

}  // namespace quelto
