/*
 * Draws the pace slot of a goal's page: a header, a card with stat lines and milestone rows, and a
 * footnote. The constructor lays out only the empty frame, so refresh() has to run before there is
 * anything to see and again after the records change. Each refresh takes the texts from
 * paceContent(), hides the block if they are not to be shown, and otherwise refills the card from
 * scratch while the header and footer labels are reused.
 */
#include "ui/goals/pace_block.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "domain/list_text.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/stat_line.h"
#include "ui/components/symbol_label.h"
#include "ui/goals/card_box.h"
#include "ui/goals/pace_block_model.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QWidget* milestoneRow(const MilestoneRowContent& content) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 2, 0, 2);
  layout->addWidget(new SymbolLabel(content.reached ? "checkmark.circle.fill" : "circle",
                                    content.reached ? InkProvider(Color::positive) : InkProvider(Color::mutedInk), 16));
  auto* text = new InkLabel(qs(content.text));
  text->setFont(textFont(TextStyle::subheadline));
  layout->addWidget(text, 1);
  auto* when = new InkLabel(qs(content.when), secondaryTextColor);
  when->setFont(textFont(TextStyle::caption));
  layout->addWidget(when);
  // The row is spoken as one phrase, the text and then the date, in place of separate labels.
  setSpokenName(*row, qs(content.text + listSeparator() + content.when));
  return row;
}

}  // namespace

PaceBlock::PaceBlock(const GoalDetailModel& page, QWidget* parent) : QWidget(parent), page_(page) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  header_ = new BlockTitle({});
  alignWithCardText(header_);
  column->addWidget(header_);
  auto* card = new CardBox;
  body_ = new QVBoxLayout(card);
  body_->setContentsMargins(CardBox::contentMargins(8, 8));
  body_->setSpacing(4);
  column->addWidget(card);
  footer_ = new InkLabel({}, secondaryTextColor);
  footer_->setFont(textFont(TextStyle::footnote));
  footer_->setWordWrap(true);
  alignWithCardText(footer_);
  column->addWidget(footer_);
}

void PaceBlock::refresh() {
  const PaceContent content = paceContent(page_);
  setVisible(content.shown);
  // A hidden block keeps its old rows; they are replaced by the next refresh that shows it.
  if (!content.shown) return;
  header_->setText(qs(content.header));
  // takeAt() hands the item over to the caller, and the item does not own its widget, so both are
  // deleted here. The widget goes first because it is reached through the item.
  while (QLayoutItem* item = body_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const auto& [title, value] : content.linesBefore) body_->addWidget(new StatLine(qs(title), qs(value)));
  if (content.emptyText) {
    auto* empty = new InkLabel(qs(*content.emptyText), secondaryTextColor);
    empty->setWordWrap(true);
    body_->addWidget(empty);
  }
  for (const auto& milestone : content.milestones) body_->addWidget(milestoneRow(milestone));
  for (const auto& [title, value] : content.linesAfter) body_->addWidget(new StatLine(qs(title), qs(value)));
  footer_->setVisible(content.footer.has_value());
  footer_->setText(qs(content.footer.value_or("")));
}

}  // namespace quelto
