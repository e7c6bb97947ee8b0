#include "ui/components/word_breaking_label.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace quelto {

namespace {

// Longer than any word of a language: a run of so many characters with no
// space in it is a pasted or made-up "word".
constexpr qsizetype kLongestWord = 64;

// The text as it is laid out: a zero-width space after every kLongestWord
// characters of a run without white space. The line breaker measures a word
// to its end before breaking inside it, once per line, which over a word of
// n letters costs n² / line width; with these break chances no word it
// measures is longer than kLongestWord. Real words are never touched.
QString breakableText(const QString& text) {
  QString laid;
  qsizetype run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    laid += c;
    run = c.isSpace() ? 0 : run + 1;
    // Never between the halves of a surrogate pair.
    if (run >= kLongestWord && !(c.isHighSurrogate() && i + 1 < text.size())) {
      laid += QChar(0x200B);
      run = 0;
    }
  }
  return laid;
}

}  // namespace

WordBreakingLabel::WordBreakingLabel(const QString& text, InkProvider ink, QWidget* parent)
    : InkLabel(text, std::move(ink), parent) {
  setWordWrap(true);
}

void WordBreakingLabel::keepWordsWhole() {
  wholeWords_ = true;
  updateGeometry();
  update();
}

int WordBreakingLabel::layOut(QTextLayout& layout, int width) const {
  QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
  option.setWrapMode(wholeWords_ ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(layoutDirection());
  layout.setFont(font());
  layout.setTextOption(option);
  double height = 0;
  double shown = 0;
  int lines = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(1, width));
    line.setPosition(QPointF(0, height));
    height += line.height();
    if (maximumLines_ == 0 || ++lines <= maximumLines_) shown = height;
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(shown));
}

void WordBreakingLabel::setMaximumLineCount(int count) {
  maximumLines_ = std::max(0, count);
  updateGeometry();
  update();
}

int WordBreakingLabel::heightForWidth(int width) const {
  const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
  QTextLayout layout(breakableText(text()));
  return layOut(layout, width - margins.left() - margins.right()) + margins.top() + margins.bottom();
}

QSize WordBreakingLabel::sizeHint() const {
  // QLabel's own hint lays the whole text out at several widths, which for
  // one long word is as slow as the line breaker above. Wished for: the
  // text on one line, but no wider than a comfortable line of reading.
  const QFontMetrics metrics = fontMetrics();
  const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
  const int comfortable = 60 * metrics.averageCharWidth();
  const int oneLine = metrics.horizontalAdvance(text().left(2 * 60));
  const int width = std::min(oneLine, comfortable) + margins.left() + margins.right();
  return {width, heightForWidth(width)};
}

QSize WordBreakingLabel::minimumSizeHint() const {
  // Any width will do: a word that does not fit is broken. One line high,
  // measured without QLabel's layout of the whole text.
  const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
  return {0, fontMetrics().height() + margins.top() + margins.bottom()};
}

void WordBreakingLabel::paintEvent(QPaintEvent* /*event*/) {
  const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
  QTextLayout layout(breakableText(text()));
  const int height = layOut(layout, area.width());
  int top = area.top();
  if (height < area.height() && (alignment() & Qt::AlignVCenter)) top += (area.height() - height) / 2;
  if (height < area.height() && (alignment() & Qt::AlignBottom)) top += area.height() - height;
  QPainter painter(this);
  painter.setPen(currentInk());
  // Lines stand at fractional heights; the area ends below its last pixel
  // row (QRect::bottom() is that row itself).
  const double end = area.top() + area.height();
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const bool more = i + 1 < layout.lineCount();
    const bool lastShown = more && ((maximumLines_ > 0 && i + 1 >= maximumLines_) ||
                                    top + layout.lineAt(i + 1).rect().bottom() > end);
    // A word kept whole that is wider than the label takes a line of its
    // own, cut short.
    const bool tooWide = line.naturalTextWidth() > area.width();
    if (!lastShown && !tooWide) {
      line.draw(&painter, QPointF(area.left(), top));
      continue;
    }
    // Where the room ends before the text does, the last line that fits
    // ends with an ellipsis.
    const QString shown = lastShown ? layout.text().mid(line.textStart())
                                    : layout.text().mid(line.textStart(), line.textLength());
    const QString elided = fontMetrics().elidedText(shown.simplified(), Qt::ElideRight, area.width());
    const QRectF where = line.rect().translated(area.left(), top);
    const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), alignment() & Qt::AlignHorizontal_Mask);
    painter.drawText(QRectF(area.left(), where.top(), area.width(), where.height()),
                     static_cast<int>(side | Qt::AlignVCenter), elided);
    if (lastShown) break;
  }
}

}  // namespace quelto
