#include "ui/components/stat_line.h"

#include <algorithm>

#include <QEvent>
#include <QStyle>

#include "domain/list_text.h"
#include "ui/components/accessible_names.h"
#include "ui/components/fonts.h"
#include "ui/components/word_breaking_label.h"

namespace quelto {

namespace {

// The room between the title and the value side by side, and between the
// title and the value under it.
constexpr int kGap = 12;
constexpr int kLineGap = 2;

}  // namespace

StatLine::StatLine(const QString& title, const QString& value, QWidget* parent)
    : QWidget(parent),
      title_(new WordBreakingLabel(title, secondaryTextColor, this)),
      value_(new WordBreakingLabel(value, primaryTextColor, this)) {
  setFont(textFont(TextStyle::subheadline));
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  title_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  // Noto Sans digits share one width, so changing values do not jitter.
  value_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
  updateAccessibleName();
}

void StatLine::setValue(const QString& value) {
  if (value_->text() == value) return;
  value_->setText(value);
  updateAccessibleName();
  updateGeometry();
  placeTexts();
}

void StatLine::setTitle(const QString& title) {
  if (title_->text() == title) return;
  title_->setText(title);
  updateAccessibleName();
  updateGeometry();
  placeTexts();
}

int StatLine::oneLine(const QString& text) const {
  if (text.isEmpty()) return 0;
  // Past this many characters a text is wider than any window. The pixel
  // more holds the fraction the line breaker may find beyond the rounded
  // width.
  constexpr qsizetype kMeasured = 400;
  return fontMetrics().horizontalAdvance(text.left(kMeasured)) + 1;
}

bool StatLine::sideBySide(int width) const {
  return oneLine(title_->text()) + kGap + oneLine(value_->text()) <= width;
}

int StatLine::heightForWidth(int width) const {
  if (sideBySide(width)) return std::max(title_->heightForWidth(width), value_->heightForWidth(width));
  return title_->heightForWidth(width) + kLineGap + value_->heightForWidth(width);
}

QSize StatLine::sizeHint() const {
  // Both on one line, as far as a comfortable line of reading goes.
  const int width = std::min(oneLine(title_->text()) + kGap + oneLine(value_->text()),
                             title_->sizeHint().width() + kGap + value_->sizeHint().width());
  return {width, heightForWidth(width)};
}

QSize StatLine::minimumSizeHint() const {
  // Any width will do: the texts break.
  return {0, fontMetrics().height()};
}

void StatLine::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeTexts();
}

void StatLine::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
    updateGeometry();
    placeTexts();
  }
}

void StatLine::placeTexts() {
  const int width = this->width();
  if (sideBySide(width)) {
    const int value = oneLine(value_->text());
    const int height = this->height();
    // The title at the leading side, the value at the trailing one.
    title_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(0, 0, width - value - kGap, height)));
    value_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(width - value, 0, value, height)));
    value_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    return;
  }
  const int titleHeight = title_->heightForWidth(width);
  title_->setGeometry(0, 0, width, titleHeight);
  value_->setGeometry(0, titleHeight + kLineGap, width, value_->heightForWidth(width));
  // Under the title, the value starts where the title does.
  value_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
}

void StatLine::updateAccessibleName() {
  setSpokenName(*this, title_->text() + QString::fromStdString(listSeparator()) + value_->text());
}

}  // namespace quelto
