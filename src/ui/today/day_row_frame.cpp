#include "ui/today/day_row_frame.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/memo_box_layout.h"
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
    if (QWidget* frame = parentWidget()) drag->setPixmap(frame->grab());
    drag->exec(Qt::MoveAction);
  }

 private:
  const int& index_;  // the frame's current place, which moves with reorders
  QPoint pressAt_;
};

}  // namespace

DayRowFrame::DayRowFrame(QWidget* row, std::vector<HabitMenuItem> menuItems,
                         std::function<void(HabitMenuItem::Action)> onAction, int dragIndex, QWidget* parent)
    : QWidget(parent), menuItems_(std::move(menuItems)), onAction_(std::move(onAction)), row_(row),
      dragIndex_(dragIndex) {
  // Keeps its heights, so a relayout of the list does not measure the row's
  // labels again while the row is unchanged.
  auto* layout = new MemoBoxLayout(QBoxLayout::LeftToRight, this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(row, 1);
  for (const auto& item : HabitDayActions::swipeButtons()) {
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    const bool archive = item.action == HabitMenuItem::Action::archive;
    button->setIcon(archive ? symbolIcon(item.symbol, [] { return Color::mutedInk(); })
                            : symbolIcon(item.symbol, [] { return Color::accent(); }));
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(30, 44);
    button->setAccessibleName(QString::fromStdString(item.title));
    setNameTip(*button, button->accessibleName());
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QToolButton::clicked, this, [this, action = item.action] {
      if (onAction_) onAction_(action);
    });
    layout->addWidget(button);
    quickButtons_.push_back(button);
  }
  if (dragIndex >= 0) {
    auto* handle = new DragHandle(dragIndex_, this);
    layout->addWidget(handle);
    quickButtons_.push_back(handle);
  } else {
    // A row that cannot be dragged keeps the handle's place, so the badges
    // of every list on the day line up in one column.
    layout->addSpacing(kHandleWidth + layout->spacing());
  }
  // The buttons keep their place while the pointer is elsewhere and only
  // fade: showing or hiding a widget would lay the whole list out again.
  for (QWidget* button : quickButtons_) button->setGraphicsEffect(new QGraphicsOpacityEffect(button));
  setQuickButtonsShown(false);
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
  menu.exec(event->globalPos());
}

void DayRowFrame::setQuickButtonsShown(bool shown) {
  if (shown == quickButtonsShown_) return;
  quickButtonsShown_ = shown;
  for (QWidget* button : quickButtons_) {
    static_cast<QGraphicsOpacityEffect*>(button->graphicsEffect())->setOpacity(shown ? 1.0 : 0.0);
    button->setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    button->setFocusPolicy(shown ? Qt::TabFocus : Qt::NoFocus);
  }
}

}  // namespace quelto
