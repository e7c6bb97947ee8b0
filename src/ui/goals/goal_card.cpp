/*
 * Draws one goal as a clickable card and keeps it current without rebuilding it. The constructor
 * lays the parts out once in a fixed column; setContent then fills them from prepared content and
 * hides the optional ones that are unset. The widgets persist between calls, so setContent sets
 * the visibility of those parts each time, or a value from the previous content would stay on
 * screen. Mouse and keyboard both end in the same onOpen callback.
 */
#include "ui/goals/goal_card.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "domain/list_text.h"
#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/card_background.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/symbol_label.h"
#include "ui/components/word_breaking_label.h"
#include "ui/goals/chip.h"
#include "ui/goals/goal_photo.h"
#include "ui/goals/linear_bar.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The parts are created without a parent; adding them to a layout installed on the card gives them
// one, so Qt deletes them with the card. Strong focus lets Tab as well as a click reach the card,
// which keyPressEvent depends on.
GoalCard::GoalCard(std::function<void()> onOpen, QWidget* parent) : QWidget(parent), onOpen_(std::move(onOpen)) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSpokenDescription(*this, qs(localized("Открыть цель")));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(CardBackground::kPadding, CardBackground::kPadding, CardBackground::kPadding,
                             CardBackground::kPadding);
  column->setSpacing(10);

  photo_ = new GoalPhotoView(120, 12, 0.6);
  column->addWidget(photo_);
  title_ = new WordBreakingLabel;
  title_->setWordWrap(true);
  column->addWidget(title_);

  auto* chipRow = new QWidget;
  chips_ = new QHBoxLayout(chipRow);
  chips_->setContentsMargins(0, 0, 0, 0);
  chips_->setSpacing(6);
  pin_ = new SymbolLabel("pin.fill", Color::positive, textPixelSize(TextStyle::caption2));
  setSpokenName(*pin_, qs(localized("Закреплена на «Сегодня»")));
  chips_->addWidget(pin_);
  chips_->addStretch(1);
  column->addWidget(chipRow);

  // The person's own caption: a word of any length breaks.
  caption_ = new WordBreakingLabel({}, Color::highlight);
  QFont italic = textFont(TextStyle::footnote);
  italic.setItalic(true);
  caption_->setFont(italic);
  column->addWidget(caption_);

  bar_ = new LinearBar(Color::positive);
  column->addWidget(bar_);
  progress_ = new InkLabel({}, secondaryTextColor);
  progress_->setFont(textFont(TextStyle::caption));
  column->addWidget(progress_);
  emptySteps_ = new InkLabel(qs(localized("Шагов нет — цель можно завершить вручную")), secondaryTextColor);
  emptySteps_->setFont(textFont(TextStyle::caption));
  emptySteps_->setWordWrap(true);
  column->addWidget(emptySteps_);

  bottom_ = new QWidget;
  auto* bottomRow = new QHBoxLayout(bottom_);
  bottomRow->setContentsMargins(0, 0, 0, 0);
  // setContent finds the calendar and gift symbols by their positions in this row, 0 and 3 (the
  // stretch is item 2). Adding or moving an item here means changing those indexes too.
  bottomRow->addWidget(new SymbolLabel("calendar", secondaryTextColor, textPixelSize(TextStyle::caption)));
  deadline_ = new InkLabel({}, secondaryTextColor);
  deadline_->setFont(textFont(TextStyle::caption));
  bottomRow->addWidget(deadline_);
  bottomRow->addStretch(1);
  bottomRow->addWidget(new SymbolLabel("gift", secondaryTextColor, textPixelSize(TextStyle::caption)));
  reward_ = new InkLabel({}, secondaryTextColor);
  reward_->setFont(textFont(TextStyle::caption));
  bottomRow->addWidget(reward_);
  column->addWidget(bottom_);
}

void GoalCard::setContent(const GoalCardContent& content, const QImage& photo) {
  photo_->setImage(photo);
  // Starting from a fresh font drops the spacing left by earlier content when the new title is not
  // tracked.
  QFont titleFont = textFont(TextStyle::subheadline, QFont::DemiBold);
  if (content.tracked) titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  title_->setFont(titleFont);
  title_->setText(qs(displayedName(content.title)));

  // Chips stay as widgets while their count stays; only their data changes.
  std::vector<Chip*> chips;
  // The row also holds the pin and the stretch. The cast passes over both: the pin is no Chip, and
  // the stretch has no widget.
  for (int i = 0; i < chips_->count(); ++i) {
    if (auto* chip = qobject_cast<Chip*>(chips_->itemAt(i)->widget())) chips.push_back(chip);
  }
  for (std::size_t i = 0; i < content.chips.size(); ++i) {
    if (i < chips.size()) {
      chips[i]->setData(content.chips[i]);
    } else {
      // With two chips in place and three wanted, the third goes in at index 2, which was the
      // pin's place, and pushes the pin and the stretch along.
      chips_->insertWidget(static_cast<int>(i), new Chip(content.chips[i]));
    }
  }
  for (std::size_t i = content.chips.size(); i < chips.size(); ++i) chips[i]->deleteLater();
  pin_->setVisible(content.pinned);

  caption_->setVisible(content.caption.has_value());
  caption_->setText(qs(content.caption.value_or("")));
  bar_->setVisible(content.fraction.has_value());
  bar_->setValue(content.fraction);
  progress_->setText(qs(content.progressLine));
  emptySteps_->setVisible(content.emptyStepsNote);

  const bool hasDeadline = content.deadlineText.has_value();
  const bool hasReward = content.reward.has_value();
  auto* bottomLayout = bottom_->layout();
  bottomLayout->itemAt(0)->widget()->setVisible(hasDeadline);
  deadline_->setVisible(hasDeadline);
  deadline_->setText(qs(content.deadlineText.value_or("")));
  bottomLayout->itemAt(3)->widget()->setVisible(hasReward);
  reward_->setVisible(hasReward);
  reward_->setText(qs(content.reward.value_or("")));
  // Hiding the row itself when neither is set keeps the column from giving it height or spacing.
  bottom_->setVisible(hasDeadline || hasReward);

  setSpokenName(*this, spokenText(content.title + listSeparator() + content.progressLine));
  content_ = content;
}

void GoalCard::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  fillRoundedRect(painter, rect(), CardBackground::kCornerRadius, Color::cardFill());
  if (hasFocus()) {
    painter.setPen(QPen(Color::accent(), 2));
    // The pen is 2 wide and centred on the path, so pulling the path in by 1 keeps the whole ring
    // inside the card instead of clipping its outer half.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), CardBackground::kCornerRadius,
                            CardBackground::kCornerRadius);
  }
}

void GoalCard::mouseReleaseEvent(QMouseEvent* event) {
  // Opens on release, so pressing the card and letting go outside it cancels the click. The
  // release still arrives here then, which is why the position is tested.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onOpen_) onOpen_();
  QWidget::mouseReleaseEvent(event);
}

void GoalCard::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) && onOpen_) {
    // Returning here leaves the event accepted, so no parent widget handles the key as well.
    onOpen_();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace quelto
