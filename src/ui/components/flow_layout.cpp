/*
 * Places items on wrapping lines and reports the height they need. Measuring and placing share
 * `arrange`, so the height promised for a width matches the lines later drawn at it. Empty items,
 * such as hidden widgets, take neither room nor spacing.
 */
#include "ui/components/flow_layout.h"

#include <algorithm>

#include <QStyle>
#include <QWidget>

namespace quelto {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), spacing_(spacing) {
  setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
  // The layout owns its items until `takeAt` hands one over to the caller.
  for (QLayoutItem* item : items_) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.push_back(item); }

int FlowLayout::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* FlowLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  QLayoutItem* item = items_[static_cast<std::size_t>(index)];
  items_.erase(items_.begin() + index);
  return item;
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

// The zero height does no harm: `arrange` reads only the rectangle's position and width.
int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
  // Any width will do: an item wider than the line is given the line's
  // width. At least one item high; the height at a width follows the lines.
  int height = 0;
  for (const QLayoutItem* item : items_) {
    if (!item->isEmpty()) height = std::max(height, item->minimumSize().height());
  }
  const QMargins margins = contentsMargins();
  return {margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QSize FlowLayout::sizeHint() const {
  // Wished for: every item on one line.
  int width = 0;
  int height = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    // Spacing goes between items only: widths 40 and 60 with spacing 8 make 108.
    width += (width > 0 ? spacing_ : 0) + item->sizeHint().width();
    height = std::max(height, item->sizeHint().height());
  }
  const QMargins margins = contentsMargins();
  return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  const QWidget* host = parentWidget();
  const Qt::LayoutDirection direction = host != nullptr ? host->layoutDirection() : Qt::LeftToRight;
  int x = area.left();
  int y = area.top();
  int lineHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    QSize size = item->sizeHint();
    size.setWidth(std::min(size.width(), std::max(1, area.width())));
    // The first test keeps a line's first item from wrapping and leaving an empty line. In a width
    // of 100 with spacing 8, items of 40, 40 and 30 start at 0, 48 and 96; the third would reach
    // 126, so it wraps.
    if (x > area.left() && x + size.width() > area.left() + area.width()) {
      x = area.left();
      y += lineHeight + spacing_;
      lineHeight = 0;
    }
    // Lines are counted from the left and mirrored only here: in an area 100 wide, an item 40 wide
    // at 0 lands at 60.
    if (apply) {
      // Right to left, the lines start at the right side.
      item->setGeometry(QStyle::visualRect(direction, area, QRect(QPoint(x, y), size)));
    }
    x += size.width() + spacing_;
    lineHeight = std::max(lineHeight, size.height());
  }
  const QMargins margins = contentsMargins();
  // `y` started below the top margin, so only the bottom one is added; with no items the result is
  // the two margins.
  return y + lineHeight - rect.top() + margins.bottom();
}

}  // namespace quelto
