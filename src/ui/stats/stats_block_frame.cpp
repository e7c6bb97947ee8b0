/*
 * Wraps one statistics block's view and turns mouse and drag events on it into calls on the shared
 * StatsScreenModel. A left press followed by enough movement starts a drag carrying the encoded
 * block; the frame under the pointer checks the format, reports the hover and hands the dropped
 * text to the model. The frame keeps no order of its own: after a hover or an order change it runs
 * changed_, and the border follows only when setHighlighted is called from outside.
 */
#include "ui/stats/stats_block_frame.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/symbol_icon.h"
#include "ui/stats/stats_block_drag.h"
#include "ui/stats/stats_screen_model.h"

namespace quelto {

namespace {

QString mimeType() { return QString::fromUtf8(StatsBlockDrag::kMimeType.data(), StatsBlockDrag::kMimeType.size()); }

// Null data gives an empty list, the same as a drag that offers no format.
std::vector<std::string> formatsOf(const QMimeData* data) {
  std::vector<std::string> formats;
  if (data == nullptr) return formats;
  for (const QString& format : data->formats()) formats.push_back(format.toStdString());
  return formats;
}

}  // namespace

// The accent border over the block; lets every mouse event through.
class StatsBlockFrame::Border : public QWidget {
 public:
  explicit Border(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Color::accent(), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so half its width is taken off each side: in a frame 100
    // points wide the path runs from 1 to 99 and the stroke covers 0 to 2 and 98 to 100, without
    // being clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 18, 18);
  }
};

StatsBlockFrame::StatsBlockFrame(StatsBlock block, StatsScreenModel& model, std::function<void()> changed,
                                 std::function<void()> editOrder, QWidget* parent)
    : QWidget(parent),
      block_(block),
      model_(model),
      changed_(std::move(changed)),
      editOrder_(std::move(editOrder)),
      border_(new Border(this)) {
  setObjectName(QStringLiteral("statsBlock-") + QString::fromUtf8(rawValue(block).data()));
  setAcceptDrops(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

// A null content leaves the frame empty. It must not be the view already held, because that one is
// deleted first. The border is raised again since a newly added child is stacked above its older
// siblings.
void StatsBlockFrame::setContent(QWidget* content) {
  delete content_;
  content_ = content;
  if (content_) layout()->addWidget(content_);
  border_->raise();
}

void StatsBlockFrame::setHighlighted(bool on) {
  highlighted_ = on;
  border_->setVisible(on);
  border_->raise();
}

// The border is not in the layout, so it is sized by hand to keep covering the frame.
void StatsBlockFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  border_->setGeometry(rect());
}

QMenu* StatsBlockFrame::makeMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  for (const BlockMenuItem& item : model_.blockMenu(block_)) {
    QAction* action = menu->addAction(symbolIcon(item.icon, primaryTextColor), QString::fromStdString(item.title));
    // Copied for the handler, which runs long after the loop's item is gone.
    const BlockMenuAction what = item.action;
    connect(action, &QAction::triggered, this, [this, what] {
      switch (what) {
        case BlockMenuAction::moveUp:
          model_.moveBlock(block_, -1);
          break;
        case BlockMenuAction::moveDown:
          model_.moveBlock(block_, +1);
          break;
        case BlockMenuAction::moveToTop:
          model_.moveBlockToTop(block_);
          break;
        case BlockMenuAction::editOrder:
          if (editOrder_) editOrder_();
          // Leaves before changed_, as opening the sheet has not moved anything yet.
          return;
      }
      if (changed_) changed_();
    });
  }
  return menu;
}

void StatsBlockFrame::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = makeMenu(this);
  // popup() returns at once, so the menu lives on the heap and deletes itself on closing.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void StatsBlockFrame::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  pressAt_ = event->position().toPoint();
  QWidget::mousePressEvent(event);
}

void StatsBlockFrame::mouseMoveEvent(QMouseEvent* event) {
  // No release handler clears pressed_, so the held button is tested as well. With a drag distance
  // of 10, a move by (4, 5) sums to 9 and stays a click, while (6, 5) sums to 11 and starts the
  // drag.
  if (!pressed_ || !(event->buttons() & Qt::LeftButton) ||
      (event->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  // Cleared before exec(), which runs its own event loop until the drag ends, so that one press
  // starts one drag.
  pressed_ = false;
  auto* data = new QMimeData;
  data->setData(mimeType(), QByteArray::fromStdString(StatsBlockDrag{block_}.encode()));
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  const QPixmap preview = dragPreview();
  drag->setPixmap(preview);
  // The pixmap's size is in device pixels but the hot spot is in logical ones: a 308 by 80 pixmap
  // at ratio 2 gives (154, 40) / 2 = (77, 20), the middle of the capsule.
  drag->setHotSpot(QPoint(preview.width() / 2, preview.height() / 2) / preview.devicePixelRatio());
  drag->exec(Qt::MoveAction);
}

QPixmap StatsBlockFrame::dragPreview() const {
  // The block's title and symbol on a capsule of the card colour.
  const QFont font = textFont(TextStyle::headline);
  const QFontMetrics metrics(font);
  const QString title = QString::fromStdString(quelto::title(block_));
  const int iconSize = metrics.height();
  const QSize size(14 + iconSize + 6 + metrics.horizontalAdvance(title) + 14, 10 + metrics.height() + 10);
  const qreal ratio = devicePixelRatioF();
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath capsule;
  capsule.addRoundedRect(QRectF(QPointF(0, 0), size), size.height() / 2.0, size.height() / 2.0);
  painter.fillPath(capsule, Color::cardFill());
  paintSymbol(painter, QRectF(14, 10, iconSize, iconSize), icon(block_), primaryTextColor(), iconSize);
  painter.setFont(font);
  painter.setPen(primaryTextColor());
  painter.drawText(QRectF(14 + iconSize + 6, 10, size.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   title);
  return pixmap;
}

void StatsBlockFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (!StatsScreenModel::acceptsDrag(formatsOf(event->mimeData()))) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::MoveAction);
  event->accept();
  model_.dropEntered(block_);
  if (changed_) changed_();
}

void StatsBlockFrame::dragMoveEvent(QDragMoveEvent* event) {
  if (!StatsScreenModel::acceptsDrag(formatsOf(event->mimeData()))) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void StatsBlockFrame::dragLeaveEvent(QDragLeaveEvent* event) {
  QWidget::dragLeaveEvent(event);
  model_.dropExited(block_);
  if (changed_) changed_();
}

void StatsBlockFrame::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (!StatsScreenModel::acceptsDrag(formatsOf(data))) {
    event->ignore();
    return;
  }
  const QByteArray payload = data->data(mimeType());
  // The view points into payload, which therefore has to stay alive through the call.
  model_.performDrop(block_, std::string_view(payload.constData(), static_cast<std::size_t>(payload.size())));
  event->setDropAction(Qt::MoveAction);
  event->accept();
  // A drop arrives instead of a leave event, so the owner is told here too.
  if (changed_) changed_();
}

}  // namespace quelto
