/*
 * Builds the widgets of a linked habit's row once and refreshes them in place afterwards. The
 * constructor only lays out empty or default widgets and then calls setContent, the same path
 * later updates take, so a new row and an updated one cannot differ. setContent matches the number
 * of day cells to the content before setting their states, and keeps a copy for content().
 */
#include "ui/goals/linked_habit_row.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/habit_badge.h"
#include "ui/components/habit_color.h"
#include "ui/components/ink_label.h"
#include "ui/components/status_checkbox.h"
#include "ui/components/word_breaking_label.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The name is resolved once and the resulting colour is captured by value, so the returned
// function does not depend on the string staying alive.
InkProvider habitInk(const std::string& colorName) {
  const HabitColor color = habitColorOrGold(colorName);
  return [color] { return habitColor(color); };
}

}  // namespace

LinkedHabitRow::LinkedHabitRow(const LinkedHabitRowContent& content, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 4, 0, 4);
  column->setSpacing(8);
  auto* header = new QHBoxLayout;
  badge_ = new HabitBadge(content.iconName, habitInk(content.colorName), 26);
  header->addWidget(badge_, 0, Qt::AlignVCenter);
  title_ = new WordBreakingLabel;
  title_->setFont(textFont(TextStyle::subheadline, QFont::Medium));
  title_->setWordWrap(true);
  header->addWidget(title_, 1, Qt::AlignVCenter);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  today_ = new InkLabel;
  today_->setFont(textFont(TextStyle::caption, QFont::Medium));
  today_->setAlignment(Qt::AlignRight);
  texts->addWidget(today_, 0, Qt::AlignRight);
  month_ = new InkLabel({}, secondaryTextColor);
  month_->setFont(textFont(TextStyle::caption2));
  month_->setAlignment(Qt::AlignRight);
  texts->addWidget(month_, 0, Qt::AlignRight);
  header->addLayout(texts);
  column->addLayout(header);

  strip_ = new QWidget;
  stripLayout_ = new QHBoxLayout(strip_);
  stripLayout_->setContentsMargins(0, 0, 0, 0);
  stripLayout_->setSpacing(3);
  // This stretch stays the last item of the strip: cells go in before it, which keeps them packed
  // together at the leading edge.
  stripLayout_->addStretch(1);
  column->addWidget(strip_);
  // Has to come last, because setContent uses the badge, labels and strip created above.
  setContent(content);
}

void LinkedHabitRow::setContent(const LinkedHabitRowContent& content) {
  badge_->setIcon(content.iconName);
  badge_->setColor(habitInk(content.colorName));
  title_->setText(qs(displayedName(content.title)));
  today_->setText(qs(content.todayText));
  month_->setText(qs(content.monthText));
  // The strip's cells stay; only their states change (fourteen or none).
  while (cells_.size() < content.strip.size()) {
    auto* cell = new StatusCheckbox(DayCellState::pending, 16);
    // The index equals the number of cells so far, so a new cell lands after its elders and before
    // the stretch.
    stripLayout_->insertWidget(static_cast<int>(cells_.size()), cell);
    cells_.push_back(cell);
  }
  while (cells_.size() > content.strip.size()) {
    // Deleting the widget also takes it out of the layout; the pointer must then leave cells_ so
    // that nothing uses it again.
    delete cells_.back();
    cells_.pop_back();
  }
  for (std::size_t i = 0; i < content.strip.size(); ++i) {
    cells_[i]->setState(content.strip[i].state, content.strip[i].fraction, false);
  }
  // A hidden strip takes no room in the column, so a habit without one gets a shorter row.
  strip_->setVisible(!content.strip.empty());
  setSpokenName(*strip_, qs(content.stripLabel));
  setSpokenName(*this, qs(content.title + " · " + content.todayText));
  content_ = content;
}

}  // namespace quelto
