#include "ui/habits/habit_month_grid.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include "domain/date_texts.h"
#include "domain/list_text.h"
#include "domain/localization.h"
#include "domain/schedule_texts.h"
#include "store/habit.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/readable_ink.h"
#include "ui/components/status_checkbox.h"
#include "ui/components/symbol_icon.h"

namespace quelto {

namespace {

// The secondary ink, a little stronger where it needs to be: the numbers
// are small and thin («11»), so no pixel of them shows the ink in full.
QColor dayNumberInk() { return readableInk(secondaryTextColor(), Color::cardFill(), 6.0); }

}  // namespace

// One day of the grid: its number over the day's state glyph.
class MonthDayCell : public QAbstractButton {
 public:
  explicit MonthDayCell(QWidget* parent) : QAbstractButton(parent) {
    setFixedHeight(40);
    setMinimumWidth(10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    number_ = new InkLabel(QString(), dayNumberInk, this);
    // A day that cannot be marked still reads: its state's mark and the
    // plain pointer say it cannot be marked, not a faded number.
    number_->keepInkWhenDisabled();
    number_->setFont(textFont(TextStyle::caption2));
    number_->setAlignment(Qt::AlignCenter);
    number_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(number_, 0, Qt::AlignHCenter);
    box_ = new StatusCheckbox(DayCellState::inactive, 22, std::nullopt, false, this);
    box_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(box_, 0, Qt::AlignHCenter);
  }

  void setCell(const HabitMonthGridModel::Cell& cell, const Habit& habit) {
    number_->setText(QString::fromStdString(localizedFormat("%lld", {cell.day.day()})));
    number_->setInk(cell.isToday ? InkProvider(Color::accent) : InkProvider(dayNumberInk));
    box_->setState(cell.state, cell.fraction, false);
    setEnabled(cell.tappable);
    if (cell.tappable) {
      setCursor(Qt::PointingHandCursor);
    } else {
      unsetCursor();
    }
    setSpokenName(*this, QString::fromStdString(cachedDateText(cell.day, "dMMMM")));
    std::string value = title(cell.state);
    if (habit.measureRaw() == "atLeast" || habit.measureRaw() == "atMost") {
      value += listSeparator() + habit.quantity(cell.day).limitStatusText(cell.amount);
    }
    setSpokenDescription(*this, QString::fromStdString(value));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Only a day that can be marked answers the pointer.
    if (!hasFocus() && !(underMouse() && isEnabled())) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(Color::accent(), hasFocus() ? 0.14 : 0.07));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
  }
  void enterEvent(QEnterEvent* event) override {
    QAbstractButton::enterEvent(event);
    update();
  }
  void leaveEvent(QEvent* event) override {
    QAbstractButton::leaveEvent(event);
    update();
  }

 private:
  InkLabel* number_ = nullptr;
  StatusCheckbox* box_ = nullptr;
};

HabitMonthGrid::HabitMonthGrid(ModelContext& context, DataServices& services, UndoCenter& undo,
                               std::function<void(LocalDate)> onEnterAmount, QWidget* parent)
    : QWidget(parent), context_(context), services_(services), undo_(undo), onEnterAmount_(std::move(onEnterAmount)) {
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(0, 4, 0, 4);
  grid_->setHorizontalSpacing(4);
  grid_->setVerticalSpacing(6);
  for (int column = 0; column < 7; ++column) {
    auto* label = new InkLabel(QString(), secondaryTextColor, this);
    label->setFont(textFont(TextStyle::caption2));
    label->setAlignment(Qt::AlignCenter);
    grid_->addWidget(label, 0, column);
    grid_->setColumnStretch(column, 1);
    header_.push_back(label);
  }
}

HabitMonthGrid::~HabitMonthGrid() = default;

void HabitMonthGrid::showMonth(const HabitMonthGridModel& model) {
  model_ = std::make_unique<HabitMonthGridModel>(model);
  const std::vector<std::string> labels = model.header();
  for (std::size_t i = 0; i < header_.size() && i < labels.size(); ++i) {
    header_[i]->setText(QString::fromStdString(labels[i]));
  }
  cells_ = model.cells();
  const std::int64_t blanks = model.leadingBlanks();
  // The cells are slots kept in order: the same day keeps its widget (and
  // the focus) across redraws; a new month only re-fills them.
  while (widgets_.size() > cells_.size()) {
    MonthDayCell* gone = widgets_.back();
    widgets_.pop_back();
    grid_->removeWidget(gone);
    gone->hide();
    gone->deleteLater();
  }
  const bool moved = blanks != blanks_;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const bool made = i >= widgets_.size();
    if (made) {
      auto* cell = new MonthDayCell(this);
      connect(cell, &QAbstractButton::clicked, this, [this, i] {
        if (i < cells_.size()) click(cells_[i].day);
      });
      connect(cell, &QWidget::customContextMenuRequested, this,
              [this, i, cell](const QPoint& at) { showMenu(i, cell->mapToGlobal(at)); });
      widgets_.push_back(cell);
    }
    if (made || moved) {
      if (!made) grid_->removeWidget(widgets_[i]);
      const auto slot = static_cast<int>(blanks + static_cast<std::int64_t>(i));
      grid_->addWidget(widgets_[i], slot / 7 + 1, slot % 7);
    }
    widgets_[i]->setCell(cells_[i], *model.habit());
  }
  blanks_ = blanks;
  // Cells placed while the page is hidden must still resize the card.
  updateGeometry();
}

void HabitMonthGrid::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Cells placed while hidden asked for room that hidden parents ignore;
  // ask again now that the card is on screen.
  updateGeometry();
}

QWidget* HabitMonthGrid::cellOf(LocalDate day) const {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].day == day) return widgets_[i];
  }
  return nullptr;
}

void HabitMonthGrid::click(LocalDate day) {
  if (!model_) return;
  for (const HabitMonthGridModel::Cell& cell : cells_) {
    if (cell.day != day) continue;
    // The save publishes a new engine, which redraws this grid through the
    // page and replaces its model and cells: act on copies.
    const HabitMonthGridModel model = *model_;
    const HabitMonthGridModel::Cell chosen = cell;
    model.toggleDay(chosen, context_, services_, undo_);
    return;
  }
}

std::vector<QString> HabitMonthGrid::menuOf(LocalDate day) const {
  for (const HabitMonthGridModel::Cell& cell : cells_) {
    if (cell.day == day && cell.offersAmountEntry) return {QString::fromStdString(localized("Ввести количество…"))};
  }
  return {};
}

void HabitMonthGrid::showMenu(std::size_t index, const QPoint& at) {
  if (index >= cells_.size() || !cells_[index].offersAmountEntry) return;
  const LocalDate day = cells_[index].day;
  QMenu menu(this);
  menu.addAction(symbolIcon("number", primaryTextColor), QString::fromStdString(localized("Ввести количество…")),
                 this, [this, day] {
                   if (onEnterAmount_) onEnterAmount_(day);
                 });
  menu.exec(at);
}

}  // namespace quelto
