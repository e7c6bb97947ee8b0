#include "ui/components/word_breaking_label.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace quelto {

WordBreakingLabel::WordBreakingLabel(const QString& text, InkProvider ink, QWidget* parent)
    : InkLabel(text, std::move(ink), parent) {
  setWordWrap(true);
}

int WordBreakingLabel::layOut(QTextLayout& layout, int width) const {
  QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(layoutDirection());
  layout.setFont(font());
  layout.setTextOption(option);
  double height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(1, width));
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(height));
}

int WordBreakingLabel::heightForWidth(int width) const {
  const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
  QTextLayout layout(text());
  return layOut(layout, width - margins.left() - margins.right()) + margins.top() + margins.bottom();
}

QSize WordBreakingLabel::minimumSizeHint() const {
  // Any width will do: a word that does not fit is broken.
  return {0, InkLabel::minimumSizeHint().height()};
}

void WordBreakingLabel::paintEvent(QPaintEvent* /*event*/) {
  const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
  QTextLayout layout(text());
  const int height = layOut(layout, area.width());
  int top = area.top();
  if (height < area.height() && (alignment() & Qt::AlignVCenter)) top += (area.height() - height) / 2;
  if (height < area.height() && (alignment() & Qt::AlignBottom)) top += area.height() - height;
  QPainter painter(this);
  painter.setPen(currentInk());
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const bool lastShown = i + 1 < layout.lineCount() && top + layout.lineAt(i + 1).rect().bottom() > area.bottom();
    if (!lastShown) {
      line.draw(&painter, QPointF(area.left(), top));
      continue;
    }
    // Where the room ends before the text does, the last line that fits
    // ends with an ellipsis.
    const QString rest = text().mid(line.textStart());
    const QString elided = fontMetrics().elidedText(rest.simplified(), Qt::ElideRight, area.width());
    const QRectF where = line.rect().translated(area.left(), top);
    const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), alignment() & Qt::AlignHorizontal_Mask);
    painter.drawText(QRectF(area.left(), where.top(), area.width(), where.height()),
                     static_cast<int>(side | Qt::AlignVCenter), elided);
    break;
  }
}

}  // namespace quelto
