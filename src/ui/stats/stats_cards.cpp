/*
 * Builds the cards of the statistics screen and fills them from ready-made models. Each view lays
 * out its fixed widgets once in the constructor and later only changes texts, visibility and the
 * varying rows, so repeated updates keep existing widgets where they can. PeriodComparison is
 * turned into GroupComparisonModel or HabitsBreakdownModel values here, and RowsByKey matches
 * these to row widgets by string keys. Keys and models are built in the same order, because the
 * fill callbacks find their model by the key's index.
 */
#include "ui/stats/stats_cards.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "domain/list_text.h"
#include "domain/localization.h"
#include "store/habit.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_background.h"
#include "ui/components/colors.h"
#include "ui/components/delta_badge.h"
#include "ui/components/fonts.h"
#include "ui/components/habit_badge.h"
#include "ui/components/habit_color.h"
#include "ui/components/ink_label.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/stat_line.h"
#include "ui/components/symbol_label.h"
#include "ui/components/word_breaking_label.h"
#include "ui/stats/group_comparison_model.h"
#include "ui/stats/habits_breakdown_model.h"
#include "ui/stats/now_card_model.h"
#include "ui/stats/stats_screen_model.h"

namespace quelto {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
QString text(const char* source) { return QString::fromStdString(localized(source)); }

// The text starts empty and is set on each update. With a null parent the label has no owner until
// a layout that belongs to a widget takes it.
InkLabel* label(TextStyle style, InkProvider ink, QWidget* parent, QFont::Weight weight = QFont::Normal) {
  auto* l = new InkLabel(QString(), std::move(ink), parent);
  l->setFont(textFont(style, weight));
  l->setWordWrap(true);
  return l;
}

// A habit's name: broken inside a word too long for the card.
InkLabel* nameLabel(TextStyle style) {
  auto* l = new WordBreakingLabel(QString(), primaryTextColor);
  l->setFont(textFont(style));
  return l;
}

// The panel of the note on differing habits: the subtle fill, radius 12.
class SubtlePanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    fillRoundedRect(painter, rect(), 12, Color::subtleFill());
  }
};

std::string unitKey(PeriodKind unit) { return std::string(rawValue(unit)); }

// A block title styles its text when made, so a new text takes a new title
// in the same place of `layout`.
void retitle(BlockTitle*& title, QBoxLayout* layout, const QString& text) {
  if (title != nullptr && title->sourceText() == text) return;
  auto* fresh = new BlockTitle(text);
  if (title != nullptr) {
    // replaceWidget() hands back the old layout item, which the caller must delete; the old title
    // widget is not deleted with it and needs its own delete.
    delete layout->replaceWidget(title, fresh);
    delete title;
  } else {
    layout->insertWidget(0, fresh);
  }
  title = fresh;
}

}  // namespace

// The caller adds its widgets to the returned column, not to the card itself. The column's margins
// are zero, so the inset from the card's edge is left to CardBackground.
CardBackground* makeCard(QVBoxLayout*& column, int spacing, QWidget* parent) {
  auto* body = new QWidget;
  column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(spacing);
  return new CardBackground(body, parent);
}

// ----- Now card -----

NowCardView::NowCardView(QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  QVBoxLayout* column = nullptr;
  outer->addWidget(makeCard(column, 10, this));
  column->addWidget(new BlockTitle(text("Сейчас")));
  today_ = new StatLine(QString(), QString());
  weekly_ = new StatLine(QString(), QString());
  monthly_ = new StatLine(QString(), QString());
  period_ = new StatLine(QString(), QString());
  note_ = label(TextStyle::caption, secondaryTextColor, nullptr);
  // The list's type is spelled out because the pointers have different classes and no common type
  // would be deduced. Its order is the order on the card.
  for (QWidget* w : std::initializer_list<QWidget*>{today_, weekly_, monthly_, period_, note_}) column->addWidget(w);
}

// Today and the period are set on every update, while the weekly and monthly lines are optional in
// the model and go through showOptionalLine.
void NowCardView::showModel(const NowCardModel& model) {
  today_->setTitle(q(model.today.title));
  today_->setValue(q(model.today.value));
  showOptionalLine(weekly_, model.weekly);
  showOptionalLine(monthly_, model.monthly);
  period_->setTitle(q(model.period.title));
  period_->setValue(q(model.period.value));
  note_->setText(q(model.note));
}

// ----- Group comparison card -----

GroupComparisonCardView::GroupComparisonCardView(QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  QVBoxLayout* column = nullptr;
  outer->addWidget(makeCard(column, 12, this));
  titleRow_ = new QHBoxLayout;
  auto* titleRow = titleRow_;
  badge_ = new DeltaBadge;
  // The title is missing here because retitle() inserts it at index 0 on the first update, which
  // gives title, stretch, badge and keeps the badge at the far edge.
  titleRow->addStretch(1);
  titleRow->addWidget(badge_);
  column->addLayout(titleRow);

  auto* rates = new QHBoxLayout;
  rates->setSpacing(16);
  auto* currentColumn = new QVBoxLayout;
  currentColumn->setSpacing(2);
  current_ = new InkLabel(QString(), Color::positive);
  QFont big = textFont(TextStyle::largeTitle, QFont::DemiBold);
  // Replaces the size that came with the text style; the family and weight stay.
  big.setPixelSize(40);
  current_->setFont(big);
  currentLabel_ = label(TextStyle::caption, secondaryTextColor, nullptr);
  currentColumn->addWidget(current_);
  currentColumn->addWidget(currentLabel_);
  auto* previousColumn = new QVBoxLayout;
  previousColumn->setSpacing(2);
  previous_ = label(TextStyle::title2, secondaryTextColor, nullptr, QFont::Medium);
  previousLabel_ = label(TextStyle::caption, secondaryTextColor, nullptr);
  // Pushes the smaller previous rate down, so that the captions of both columns end at the bottom
  // of the row.
  previousColumn->addStretch(1);
  previousColumn->addWidget(previous_);
  previousColumn->addWidget(previousLabel_);
  rates->addLayout(currentColumn);
  rates->addLayout(previousColumn);
  rates->addStretch(1);
  column->addLayout(rates);

  summary_ = label(TextStyle::subheadline, primaryTextColor, nullptr);
  column->addWidget(summary_);
  lines_ = new QVBoxLayout;
  lines_->setSpacing(12);
  column->addLayout(lines_);
  // A child from the start: shown before it first joins the lines, a
  // parentless label would open as a window of its own.
  missedNote_ = label(TextStyle::footnote, secondaryTextColor, this);
}

// Can be called any number of times with a different number of lines. Surplus line widgets are
// deleted from the back, missing ones are added, and then all remaining ones are filled again by
// index.
void GroupComparisonCardView::showModel(const GroupComparisonModel& model) {
  retitle(title_, titleRow_, q(model.groupTitle));
  badge_->setPoints(model.points);
  current_->setText(q(model.currentPercent));
  currentLabel_->setText(q(model.currentLabel));
  previous_->setText(q(model.previousPercent));
  previousLabel_->setText(q(model.targetLabel));
  summary_->setText(q(model.summary));
  // The lines keep their widgets while their count stays.
  while (lineViews_.size() > model.lines.size()) {
    delete lineViews_.back();
    lineViews_.pop_back();
  }
  while (lineViews_.size() < model.lines.size()) lineViews_.push_back(new StatLine(QString(), QString()));
  // The note is taken out so that layout positions equal line indexes. With five lines and the
  // note at index 3, the fourth line would sit at 4 instead of 3 and be moved on each update.
  lines_->removeWidget(missedNote_);
  for (std::size_t i = 0; i < model.lines.size(); ++i) {
    lineViews_[i]->setTitle(q(model.lines[i].title));
    lineViews_[i]->setValue(q(model.lines[i].value));
    // A new line is not in the layout yet, so indexOf() gives -1 and the line is inserted; one
    // that already stands in its place is left alone.
    if (lines_->indexOf(lineViews_[i]) != static_cast<int>(i)) {
      lines_->removeWidget(lineViews_[i]);
      lines_->insertWidget(static_cast<int>(i), lineViews_[i]);
    }
  }
  // The note stands under "Нет отметки", the third line.
  missedNote_->setVisible(model.missedNote.has_value());
  if (model.missedNote) {
    missedNote_->setText(q(*model.missedNote));
    lines_->insertWidget(3, missedNote_);
  }
  setSpokenName(*this, q(model.groupTitle + ". " + model.summary));
}

// ----- Comparison block -----

ComparisonBlockView::ComparisonBlockView(QWidget* parent) : QWidget(parent) {
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(16);
  absent_ = label(TextStyle::subheadline, secondaryTextColor, this);
  column_->addWidget(absent_);

  QVBoxLayout* header = nullptr;
  header_ = makeCard(header, 10, this);
  header->addWidget(new BlockTitle(text("Сравнение")));
  span_ = label(TextStyle::footnote, secondaryTextColor, nullptr);
  header->addWidget(span_);
  composition_ = new SubtlePanel;
  auto* panel = new QVBoxLayout(composition_);
  panel->setContentsMargins(10, 10, 10, 10);
  panel->setSpacing(6);
  auto* noteRow = new QHBoxLayout;
  noteRow->addWidget(new SymbolLabel("info.circle", primaryTextColor, 14), 0, Qt::AlignTop);
  compositionText_ = label(TextStyle::footnote, primaryTextColor, nullptr);
  noteRow->addWidget(compositionText_, 1);
  panel->addLayout(noteRow);
  switch_ = new QCheckBox(text("Только общие привычки"));
  switch_->setObjectName(QStringLiteral("commonOnlySwitch"));
  switch_->setFont(textFont(TextStyle::subheadline));
  // Passes the switch's signal on as the view's own; whoever listens decides what to recompute and
  // calls showComparison again.
  connect(switch_, &QCheckBox::toggled, this, &ComparisonBlockView::commonOnlyToggled);
  panel->addWidget(switch_);
  header->addWidget(composition_);
  column_->addWidget(header_);
  // The 2 counts the widgets already in the column, the absent note and the header, so the group
  // cards follow them. Another fixed widget above the cards would have to raise it.
  groups_.attach(column_, 2);
}

// The absent note and the header exclude each other. Without a comparison the keys stay empty, so
// the sync at the end is still needed to bring the group cards down to none.
void ComparisonBlockView::showComparison(const std::optional<PeriodComparison>& comparison,
                                         const std::vector<PeriodKind>& units, const std::string& currentLabel,
                                         const std::string& targetLabel, bool commonOnly,
                                         const std::string& noComparison) {
  absent_->setVisible(!comparison);
  header_->setVisible(comparison.has_value());
  std::vector<std::string> keys;
  std::vector<GroupComparisonModel> cards;
  if (!comparison) {
    absent_->setText(q(noComparison));
  } else {
    span_->setText(q(StatsScreenModel::spanText(*comparison)));
    const auto note = StatsScreenModel::compositionText(*comparison);
    composition_->setVisible(note.has_value());
    if (note) compositionText_->setText(q(*note));
    // setChecked() would emit toggled and so commonOnlyToggled, as if the user had changed the
    // switch. The blocker lasts to the end of this branch.
    const QSignalBlocker quiet(switch_);
    switch_->setChecked(commonOnly);
    for (PeriodKind unit : units) {
      // A unit without a card model is skipped in both lists. If the second of three units yields
      // none, index 1 stands for the third unit in keys and in cards alike.
      if (auto card = GroupComparisonModel::make(unit, *comparison, currentLabel, targetLabel)) {
        keys.push_back(unitKey(unit));
        cards.push_back(std::move(*card));
      }
    }
  }
  // The fill callback refers to the local cards, so it may run only during this call.
  groups_.sync(
      keys, [](const std::string&) { return new GroupComparisonCardView; },
      [&](GroupComparisonCardView* view, std::size_t i) { view->showModel(cards[i]); });
}

// ----- Habits breakdown -----

class HabitsBreakdownView::HabitRow : public QWidget {
 public:
  HabitRow() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // A placeholder icon and colour, replaced by the first showRow().
    badge_ = new HabitBadge("sparkles", HabitColor::gold, 28);
    row->addWidget(badge_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = nameLabel(TextStyle::subheadline);
    caption_ = label(TextStyle::caption, secondaryTextColor, nullptr);
    texts->addWidget(title_);
    texts->addWidget(caption_);
    row->addLayout(texts, 1);
    delta_ = new DeltaBadge;
    row->addWidget(delta_);
  }
  // The model's habit must not be null. A row widget may be handed another model later, so
  // everything that depends on the habit is set again here.
  void showRow(const HabitsBreakdownModel::HabitRow& model) {
    badge_->setIcon(model.habit->iconName());
    const HabitColor color = habitColorOrGold(model.habit->colorName());
    // The badge takes a function rather than a fixed colour. It captures the enum by value, so it
    // stays valid after the model is gone and looks the colour up whenever it is called.
    badge_->setColor([color] { return habitColor(color); });
    title_->setText(q(displayedName(model.habit->title())));
    caption_->setText(q(model.caption));
    delta_->setPoints(model.points);
    // Read back from the labels, so the title and caption have to be set before this line.
    setSpokenName(*this, title_->text() + QString::fromStdString(listSeparator()) + caption_->text());
  }

 private:
  HabitBadge* badge_;
  InkLabel* title_;
  InkLabel* caption_;
  DeltaBadge* delta_;
};

class HabitsBreakdownView::UnitCard : public QWidget {
 public:
  UnitCard() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* column = nullptr;
    outer->addWidget(makeCard(column, 10, this));
    column_ = column;
    // Rows start at index 1 because index 0 belongs to the title, although that is not made until
    // the first showCard().
    rows_.attach(column, 1);
  }
  void showCard(const HabitsBreakdownModel::UnitCard& card) {
    // Has to come before the rows are synced: without the title at index 0 the rows' starting
    // position would be off by one.
    retitle(title_, column_, q(card.title));
    std::vector<std::string> keys;
    for (const auto& row : card.rows) keys.push_back(row.habit->id().toString());
    rows_.sync(
        keys, [](const std::string&) { return new HabitRow; },
        [&](HabitRow* row, std::size_t i) { row->showRow(card.rows[i]); });
  }

 private:
  BlockTitle* title_ = nullptr;
  QVBoxLayout* column_;
  RowsByKey<HabitRow> rows_;
};

class HabitsBreakdownView::StableRow : public QWidget {
 public:
  StableRow() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    number_ = label(TextStyle::caption, Color::highlight, nullptr, QFont::Bold);
    // A fixed width keeps the names of all rows starting at the same place, whatever the number.
    number_->setFixedWidth(18);
    number_->setAlignment(Qt::AlignCenter);
    title_ = nameLabel(TextStyle::subheadline);
    percent_ = label(TextStyle::subheadline, primaryTextColor, nullptr, QFont::DemiBold);
    // The percentage stays on one line, and the name, which has the stretch, takes the remaining
    // width and wraps instead.
    percent_->setWordWrap(false);
    row->addWidget(number_);
    row->addWidget(title_, 1);
    row->addWidget(percent_);
  }
  void showRow(const HabitsBreakdownModel::StableRow& model) {
    number_->setText(q(localizedFormat("%lld", {model.number})));
    title_->setText(q(displayedName(model.habit->title())));
    percent_->setText(q(model.percent));
  }

 private:
  InkLabel* number_;
  InkLabel* title_;
  InkLabel* percent_;
};

class HabitsBreakdownView::ChangeRow : public QWidget {
 public:
  ChangeRow() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    title_ = nameLabel(TextStyle::subheadline);
    rates_ = label(TextStyle::caption, secondaryTextColor, nullptr);
    // The rates stay on one line for the same reason as the percentage of a stable row: the name
    // gives way.
    rates_->setWordWrap(false);
    delta_ = new DeltaBadge;
    row->addWidget(title_, 1);
    row->addWidget(rates_);
    row->addWidget(delta_);
  }
  void showRow(const HabitsBreakdownModel::ChangeRow& model) {
    title_->setText(q(displayedName(model.habit->title())));
    rates_->setText(q(model.rates));
    delta_->setPoints(model.points);
  }

 private:
  InkLabel* title_;
  InkLabel* rates_;
  DeltaBadge* delta_;
};

// The part is fixed for the view's life and decides which members are set up. Habits has no outer
// card, as each unit brings its own; stable uses stableRows_; any other value builds the changes
// card. The headings stay null except in that last case.
HabitsBreakdownView::HabitsBreakdownView(StatsBlock part, QWidget* parent) : QWidget(parent), part_(part) {
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(16);
  if (part_ == StatsBlock::habits) {
    units_.attach(column_, 0);
    return;
  }
  QVBoxLayout* card = nullptr;
  card_ = makeCard(card, 10, this);
  column_->addWidget(card_);
  if (part_ == StatsBlock::stable) {
    card->addWidget(new BlockTitle(text("Самые стабильные")));
    stableRows_.attach(card, 1);
    return;
  }
  card->addWidget(new BlockTitle(text("Изменения по привычкам")));
  auto* improved = new QVBoxLayout;
  improved->setSpacing(10);
  improvedHeading_ = label(TextStyle::subheadline, primaryTextColor, nullptr, QFont::DemiBold);
  improvedHeading_->setText(text("Улучшились"));
  improved->addWidget(improvedHeading_);
  // Each list has a column of its own with the heading at index 0, so the improved rows can grow
  // without shifting the declined ones.
  improvedRows_.attach(improved, 1);
  auto* declined = new QVBoxLayout;
  declined->setSpacing(10);
  declinedHeading_ = label(TextStyle::subheadline, primaryTextColor, nullptr, QFont::DemiBold);
  declinedHeading_->setText(text("Снизились"));
  // Adds 4 points to the card's spacing of 10, so the second list stands 14 points below the
  // first.
  declinedHeading_->setContentsMargins(0, 4, 0, 0);
  declined->addWidget(declinedHeading_);
  declinedRows_.attach(declined, 1);
  card->addLayout(improved);
  card->addLayout(declined);
}

// Follows the same three branches as the constructor, so only the row sets attached there are
// synced. The view also shows or hides itself, which means a caller that sets its visibility is
// overruled by the next update.
void HabitsBreakdownView::showComparison(const PeriodComparison& comparison, const std::vector<PeriodKind>& units,
                                         const std::vector<std::shared_ptr<Habit>>& habits,
                                         const StatsEngine* engine) {
  // The model and the lists made from it are locals that the fill callbacks refer to, so they must
  // outlive each sync() call below.
  const HabitsBreakdownModel model(comparison, units, habits, engine);
  if (part_ == StatsBlock::habits) {
    const auto cards = model.unitCards();
    std::vector<std::string> keys;
    for (const auto& card : cards) keys.push_back(unitKey(card.unit));
    units_.sync(
        keys, [](const std::string&) { return new UnitCard; },
        [&](UnitCard* view, std::size_t i) { view->showCard(cards[i]); });
    setVisible(!cards.empty());
    return;
  }
  if (part_ == StatsBlock::stable) {
    const auto rows = model.stableRows();
    std::vector<std::string> keys;
    // Keyed by place, not by habit: when another habit takes place 1, the first row widget stays
    // and gets the new name and percentage.
    for (const auto& row : rows) keys.push_back(std::to_string(row.number));
    stableRows_.sync(
        keys, [](const std::string&) { return new StableRow; },
        [&](StableRow* view, std::size_t i) { view->showRow(rows[i]); });
    setVisible(!model.stableEntries().empty());
    return;
  }
  const auto improved = model.improved();
  const auto declined = model.declined();
  // A habit may change under two units: the unit is part of the key.
  const auto keysOf = [](const std::vector<HabitsBreakdownModel::ChangeRow>& rows) {
    std::vector<std::string> keys;
    // For example, one habit that improved under two units gives two keys with the same id and
    // different endings, and so two rows.
    for (const auto& row : rows) keys.push_back(row.habit->id().toString() + "|" + unitKey(row.unit));
    return keys;
  };
  improvedRows_.sync(
      keysOf(improved), [](const std::string&) { return new ChangeRow; },
      [&](ChangeRow* view, std::size_t i) { view->showRow(improved[i]); });
  declinedRows_.sync(
      keysOf(declined), [](const std::string&) { return new ChangeRow; },
      [&](ChangeRow* view, std::size_t i) { view->showRow(declined[i]); });
  // An empty list loses its heading too; with both lists empty the whole block is hidden.
  improvedHeading_->setVisible(!improved.empty());
  declinedHeading_->setVisible(!declined.empty());
  setVisible(!improved.empty() || !declined.empty());
}

}  // namespace quelto
