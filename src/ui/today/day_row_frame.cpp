#include "ui/today/day_row_frame.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/memo_box_layout.h"
#include "ui/components/row_moves.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

constexpr int kHandleWidth = 24;

// A Russian source text in the interface language.
QString text(const char* source) { return QString::fromStdString(localized(source)); }

// Three short lines: the row can be dragged by it.
class DragHandle : public QWidget {
 public:
  DragHandle(const int& index, QWidget* parent) : QWidget(parent), index_(index) {
    setFixedSize(kHandleWidth, 44);
    setCursor(Qt::OpenHandCursor);
    setToolTip(text("Перетащите, чтобы изменить порядок"));
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Color::mutedInk(), 1.6, Qt::SolidLine, Qt::RoundCap));
    const double cx = width() / 2.0;
    const double cy = height() / 2.0;
    for (int i = -1; i <= 1; ++i) painter.drawLine(QPointF(cx - 6, cy + i * 4.5), QPointF(cx + 6, cy + i * 4.5));
  }
  void mousePressEvent(QMouseEvent* event) override { pressAt_ = event->position().toPoint(); }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton)) return;
    if ((event->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(DayRowFrame::kMimeType), QByteArray::number(index_));
    drag->setMimeData(data);
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
      if (auto* frame = qobject_cast<DayRowFrame*>(up)) {
        drag->setPixmap(frame->grab());
        break;
      }
    }
    drag->exec(Qt::MoveAction);
  }

 private:
  const int& index_;  // the frame's current place, which moves with reorders
  QPoint pressAt_;
};

// The strip of quick buttons: the card's fill under them, fading in over
// a short run at its leading edge so that a title it covers is not cut
// off sharply.
class QuickBar : public QWidget {
 public:
  static constexpr int kFade = 16;

  explicit QuickBar(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(2);
    keepFadeLeading();
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LayoutDirectionChange) keepFadeLeading();
    QWidget::changeEvent(event);
  }
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    const QColor fill = Color::cardFill();
    QColor clear = fill;
    clear.setAlpha(0);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QRectF fade = rightToLeft ? QRectF(width() - kFade, 0, kFade, height()) : QRectF(0, 0, kFade, height());
    const QRectF solid(rightToLeft ? 0 : kFade, 0, width() - kFade, height());
    QLinearGradient gradient(rightToLeft ? fade.topRight() : fade.topLeft(),
                             rightToLeft ? fade.topLeft() : fade.topRight());
    gradient.setColorAt(0, clear);
    gradient.setColorAt(1, fill);
    painter.fillRect(fade, gradient);
    painter.fillRect(solid, fill);
  }

 private:
  // The buttons stand clear of the fade, on the leading side in either direction.
  void keepFadeLeading() {
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    layout()->setContentsMargins(rightToLeft ? 0 : kFade, 0, rightToLeft ? kFade : 0, 0);
  }
};

}  // namespace

DayRowFrame::DayRowFrame(QWidget* row, std::vector<HabitMenuItem> menuItems,
                         std::function<void(HabitMenuItem::Action)> onAction, int dragIndex, QWidget* trailing,
                         QWidget* parent)
    : QWidget(parent), menuItems_(std::move(menuItems)), onAction_(std::move(onAction)), row_(row),
      trailing_(trailing), dragIndex_(dragIndex) {
  // Keeps its heights, so a relayout of the list does not measure the row's
  // labels again while the row is unchanged.
  auto* layout = new MemoBoxLayout(QBoxLayout::LeftToRight, this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(row, 1);
  // The buttons lie over the row instead of beside it: a row's title has
  // the whole width while the pointer is elsewhere, and every row's content
  // ends at the same place, so the badges of every list on the day line up.
  quickBar_ = new QuickBar(this);
  quickBar_->setObjectName(QStringLiteral("quickButtons"));
  auto* bar = static_cast<QHBoxLayout*>(quickBar_->layout());
  for (const auto& item : HabitDayActions::swipeButtons()) {
    auto* button = new QToolButton(quickBar_);
    button->setAutoRaise(true);
    const bool archive = item.action == HabitMenuItem::Action::archive;
    button->setIcon(archive ? symbolIcon(item.symbol, [] { return Color::mutedInk(); })
                            : symbolIcon(item.symbol, [] { return Color::accent(); }));
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(30, 44);
    setSpokenName(*button, spokenText(item.title));
    setNameTip(*button, button->accessibleName());
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QToolButton::clicked, this, [this, action = item.action] {
      if (onAction_) onAction_(action);
    });
    bar->addWidget(button);
    quickButtons_.push_back(button);
  }
  if (dragIndex >= 0) {
    auto* handle = new DragHandle(dragIndex_, quickBar_);
    bar->addWidget(handle);
    quickButtons_.push_back(handle);
  }
  // The pointer's shortcuts only: the keyboard reaches the same actions
  // through the row's menu (and moves the row with Alt+Up and Alt+Down), so
  // every row has the same Tab stops wherever the pointer rests.
  for (QWidget* button : quickButtons_) button->setFocusPolicy(Qt::NoFocus);
  quickBar_->resize(quickBar_->sizeHint());
  // The strip keeps its place while the pointer is elsewhere and only fades:
  // showing or hiding a widget would lay the whole list out again.
  quickBar_->setGraphicsEffect(new QGraphicsOpacityEffect(quickBar_));
  if (trailing_ != nullptr) trailing_->installEventFilter(this);
  setQuickButtonsShown(false);
  for (const int step : {-1, 1}) {
    auto* key = new QAction(this);
    key->setShortcut(QKeySequence(Qt::ALT | (step < 0 ? Qt::Key_Up : Qt::Key_Down)));
    key->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QAction::triggered, this, [this, step] { moveBy(step); });
    addAction(key);
  }
}

void DayRowFrame::setMoves(std::function<int()> count, std::function<void(int index, int step)> move) {
  moveCount_ = std::move(count);
  move_ = std::move(move);
}

void DayRowFrame::moveBy(int step) {
  if (dragIndex_ < 0 || !move_) return;
  move_(dragIndex_, step);
}

void DayRowFrame::update(std::vector<HabitMenuItem> menuItems, std::function<void(HabitMenuItem::Action)> onAction,
                         int dragIndex) {
  menuItems_ = std::move(menuItems);
  onAction_ = std::move(onAction);
  dragIndex_ = dragIndex;
}

void DayRowFrame::enterEvent(QEnterEvent* event) {
  setQuickButtonsShown(true);
  QWidget::enterEvent(event);
}

void DayRowFrame::leaveEvent(QEvent* event) {
  setQuickButtonsShown(false);
  QWidget::leaveEvent(event);
}

void DayRowFrame::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  for (const auto& item : menuItems_) {
    if (item.action == HabitMenuItem::Action::divider) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(symbolIcon(item.symbol, primaryTextColor), QString::fromStdString(item.title));
    connect(action, &QAction::triggered, this, [this, kind = item.action] {
      if (onAction_) onAction_(kind);
    });
  }
  if (dragIndex_ >= 0 && moveCount_) {
    menu.addSeparator();
    addMoveItems(menu, dragIndex_, moveCount_(), [this](int step) { moveBy(step); });
  }
  menu.exec(event->globalPos());
}

void DayRowFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeQuickButtons();
}

bool DayRowFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == trailing_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    placeQuickButtons();
  }
  return QWidget::eventFilter(watched, event);
}

void DayRowFrame::placeQuickButtons() {
  const QSize size(quickBar_->sizeHint().width(), height());
  const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
  int x = rightToLeft ? 0 : width() - size.width();
  if (trailing_ != nullptr && !trailing_->isHidden()) {
    // The row's own spacing apart from the trailing control.
    const QRect control(trailing_->mapTo(this, QPoint(0, 0)), trailing_->size());
    x = rightToLeft ? control.right() + 1 + 4 : control.left() - 4 - size.width();
  }
  // As tall as the row, so no line of a title shows above or below it.
  quickBar_->setGeometry(QRect(QPoint(x, 0), size));
  quickBar_->raise();
}

void DayRowFrame::setQuickButtonsShown(bool shown) {
  if (shown == quickButtonsShown_) return;
  quickButtonsShown_ = shown;
  if (shown) placeQuickButtons();
  static_cast<QGraphicsOpacityEffect*>(quickBar_->graphicsEffect())->setOpacity(shown ? 1.0 : 0.0);
  quickBar_->setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
}

}  // namespace quelto
