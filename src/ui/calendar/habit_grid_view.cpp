#include "ui/calendar/habit_grid_view.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "domain/schedule_texts.h"
#include "operations/held_record.h"
#include "store/habit.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_background.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/grid_keys.h"
#include "ui/components/habit_color.h"
#include "ui/components/ink_label.h"
#include "ui/components/segmented_picker.h"
#include "ui/components/status_checkbox.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/word_breaking_label.h"
#include "ui/stats/stats_cards.h"

namespace quelto {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
QString looked(const char* source) { return QString::fromStdString(localized(source)); }

QColor separatorColor() { return withOpacity(Color::negative(), 0.6); }

// The line that opens a week, over the leading edge of `cell`: its left
// edge, its right one in a window that reads right to left, where the
// week's first day stands rightmost.
void paintWeekStart(QPainter& painter, const QWidget& cell) {
  const double x = cell.isRightToLeft() ? cell.width() - 1 : 0;
  painter.fillRect(QRectF(x, 0, 1, cell.height()), separatorColor());
}

// The table of a weekly or monthly section: shown whole where it fits,
// otherwise scrolled sideways inside its card, so that the page never grows
// wider than the window. As tall as the table, and the bar's height more
// while the bar shows.
class SidewaysTable : public QScrollArea {
 public:
  explicit SidewaysTable(QWidget* table) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(table);
    // The card shows through, as under a table laid in it directly.
    table->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fitHeight(); });
  }

  // Takes the height the table now needs, and tells the page when the
  // table asks for another width (the sections are arranged by it).
  void fitHeight() {
    QWidget* table = widget();
    const int width = std::max(table->width(), table->minimumSizeHint().width());
    const int needed = table->hasHeightForWidth() ? table->heightForWidth(width) : table->sizeHint().height();
    const QScrollBar* bar = horizontalScrollBar();
    setFixedHeight(needed + (bar->maximum() > 0 ? bar->sizeHint().height() : 0));
    if (table->sizeHint().width() != wanted_) {
      wanted_ = table->sizeHint().width();
      updateGeometry();
    }
  }

  // The whole table: the room it asks for when the page has it.
  QSize sizeHint() const override { return {wanted_, height()}; }
  QSize minimumSizeHint() const override { return {0, height()}; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    fitHeight();
  }

 private:
  int wanted_ = 0;
};

// A day column's header: the weekday over the day's number; today on the
// accent; the week separator on its leading edge.
class DayHeaderCell : public QWidget {
 public:
  void showHeader(const HabitGridModel::DayHeader& header) {
    header_ = header;
    setSpokenName(*this, q(header.accessibilityLabel));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (header_.isToday) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(Color::accent());
      painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 8, 8);
    }
    const QColor ink = header_.isToday    ? Color::onAccent()
                       : header_.isFuture ? secondaryTextColor()
                                          : primaryTextColor();
    painter.setPen(ink);
    const QFont small = textFont(TextStyle::caption2);
    const QFont number = textFont(TextStyle::caption, QFont::DemiBold);
    const int h1 = QFontMetrics(small).height();
    const int h2 = QFontMetrics(number).height();
    const double top = (height() - h1 - 2 - h2) / 2.0;
    painter.setFont(small);
    painter.drawText(QRectF(0, top, width(), h1), Qt::AlignCenter, q(header_.weekday));
    painter.setFont(number);
    painter.drawText(QRectF(0, top + h1 + 2, width(), h2), Qt::AlignCenter, q(header_.number));
    if (header_.startsWeek) paintWeekStart(painter, *this);
  }

 private:
  HabitGridModel::DayHeader header_;
};

// A day's total in percent, in the highlight colour.
class DayTotalCell : public QLabel {
 public:
  DayTotalCell() {
    setAlignment(Qt::AlignCenter);
    setFont(textFont(TextStyle::caption2, QFont::DemiBold));
  }
  // The separator is painted here, not by the label: a new week start with
  // the same percent asks for its own repaint.
  void showTotal(const QString& total, bool weekStart) {
    setText(total);
    if (startsWeek_ == weekStart) return;
    startsWeek_ = weekStart;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(Color::highlight());
    painter.setFont(font());
    painter.drawText(QRectF(rect()).adjusted(2, 0, -2, 0), Qt::AlignCenter, text());
    if (startsWeek_) paintWeekStart(painter, *this);
  }

 private:
  bool startsWeek_ = false;
};

// One habit-day: the state glyph; today tinted; taps toggle the day.
class DayCellButton : public QAbstractButton {
 public:
  DayCellButton() : box_(new StatusCheckbox(DayCellState::pending, 24, std::nullopt, false, this)) {
    box_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void showCell(LocalDate day, const HabitGridModel::DayCell& cell) {
    day_ = day;
    cell_ = cell;
    box_->setState(cell.state, cell.fraction);
    setEnabled(cell.enabled);
    setSpokenName(*this, q(cell.accessibilityLabel));
    setSpokenDescription(*this, q(cell.accessibilityValue));
    setToolTip(accessibleName() + QStringLiteral("\n") + accessibleDescription());
    update();
  }
  LocalDate day() const { return day_; }
  DayCellState state() const { return cell_.state; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const QSize hint = box_->sizeHint();
    box_->setGeometry((width() - hint.width()) / 2, (height() - hint.height()) / 2, hint.width(), hint.height());
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (cell_.isToday) painter.fillRect(rect(), withOpacity(Color::accent(), 0.08));
    if (cell_.startsWeek) paintWeekStart(painter, *this);
  }

 private:
  StatusCheckbox* box_;
  LocalDate day_;
  HabitGridModel::DayCell cell_;
};

}  // namespace

QToolButton* stepArrow(std::string_view symbol, const char* name) {
  auto* button = new QToolButton;
  button->setIcon(symbolIcon(symbol, primaryTextColor));
  button->setIconSize(QSize(22, 22));
  button->setFixedSize(44, 44);
  button->setAutoRaise(true);
  setSpokenName(*button, looked(name));
  setNameTip(*button, looked(name));
  return button;
}

// A habit's name in the frozen column; opens its history.
class HabitGridView::NameRow : public QPushButton {
 public:
  NameRow() {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    dot_ = new QWidget;
    dot_->setFixedSize(8, 8);
    name_ = new WordBreakingLabel;
    name_->setFont(textFont(TextStyle::subheadline));
    name_->keepWordsWhole();
    row->addWidget(dot_);
    row->addWidget(name_, 1);
    for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void showHabit(const std::shared_ptr<Habit>& habit) {
    habit_ = habit;
    color_ = habitColorOrGold(habit->colorName());
    name_->setText(q(displayedName(habit->title())));
    // The whole name, also where its column cuts it short.
    setSpokenName(*this, q(habit->title()));
    setToolTip(name_->text() + u'\n' + looked("Открыть историю привычки"));
    // Qt reads a tool tip as the description: the name it repeats, with its
    // marks, is left out.
    setSpokenDescription(*this, looked("Открыть историю привычки"));
    update();
  }
  const std::shared_ptr<Habit>& habit() const { return habit_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(habitColor(color_));
    painter.drawEllipse(dot_->geometry());
  }

 private:
  std::shared_ptr<Habit> habit_;
  HabitColor color_ = HabitColor::gold;
  QWidget* dot_;
  WordBreakingLabel* name_;
};

// One habit's cells for the shown days; cells are reused by place.
class HabitGridView::DailyRow : public QWidget {
 public:
  explicit DailyRow(HabitGridView& grid) : grid_(grid), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
  }
  void showRow(const std::shared_ptr<Habit>& habit, const std::vector<LocalDate>& days, double width,
               double height) {
    habit_ = habit;
    const HabitPlan plan = habit->plan();
    while (cells_.size() > days.size()) {
      cells_.back()->hide();
      cells_.back()->deleteLater();
      layout_->removeWidget(cells_.back());
      cells_.pop_back();
    }
    while (cells_.size() < days.size()) {
      auto* cell = new DayCellButton;
      connect(cell, &QAbstractButton::clicked, this, [this, cell] {
        if (habit_) {
          grid_.model_.toggleDay(*habit_, cell->day(), cell->state(), grid_.context_, grid_.services_, grid_.undo_);
        }
      });
      layout_->addWidget(cell);
      cells_.push_back(cell);
    }
    for (std::size_t i = 0; i < days.size(); ++i) {
      cells_[i]->setFixedSize(static_cast<int>(width), static_cast<int>(height));
      cells_[i]->showCell(days[i], grid_.model_.dayCell(*habit, plan, days[i]));
    }
  }
  QAbstractButton* cell(LocalDate day) const {
    for (DayCellButton* cell : cells_) {
      if (cell->day() == day) return cell;
    }
    return nullptr;
  }
  std::vector<QWidget*> cells() const { return {cells_.begin(), cells_.end()}; }

 private:
  HabitGridView& grid_;
  QHBoxLayout* layout_;
  std::shared_ptr<Habit> habit_;
  std::vector<DayCellButton*> cells_;
};

// The weekly or monthly table: a header row and one row per habit that owes
// something; every cell is rebuilt in place from the model.
class HabitGridView::PeriodSectionView : public QWidget {
 public:
  explicit PeriodSectionView(HabitGridView& grid) : grid_(grid) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* column = nullptr;
    outer->addWidget(makeCard(column, 10, this));
    column_ = column;
    auto* table = new QWidget;
    table_ = new QGridLayout(table);
    table_->setContentsMargins(0, 0, 0, 0);
    table_->setHorizontalSpacing(16);
    table_->setVerticalSpacing(6);
    scroller_ = new SidewaysTable(table);
    column->addWidget(scroller_);
  }
  // Gives the names column `width`, the daily table's.
  void setNameWidth(int width) {
    for (QWidget* name : names_) name->setFixedWidth(width);
    scroller_->fitHeight();
  }
  void showSection(const HabitGridModel::PeriodSection& section) {
    if (title_ == nullptr || title_->sourceText() != q(section.title)) {
      delete title_;
      title_ = new BlockTitle(q(section.title));
      column_->insertWidget(0, title_);
    }
    // The cells hold no focus or text input, so the table is laid anew. A
    // redraw may come from a save started by one of these cells' clicks, so
    // the old cells go once that click has returned.
    while (QLayoutItem* item = table_->takeAt(0)) {
      if (QWidget* widget = item->widget()) {
        widget->hide();
        widget->deleteLater();
      }
      delete item;
    }
    auto* corner = new QWidget;
    corner->setFixedWidth(grid_.nameWidth_);
    table_->addWidget(corner, 0, 0);
    names_ = {corner};
    for (std::size_t c = 0; c < section.columns.size(); ++c) {
      auto* label = new InkLabel(q(section.labels[c]), section.current[c] ? InkProvider(Color::accent)
                                                                          : InkProvider(secondaryTextColor));
      label->setFont(textFont(TextStyle::caption2, QFont::DemiBold));
      label->setAlignment(Qt::AlignCenter);
      // Never narrower than its text: the table scrolls sideways instead.
      label->setMinimumWidth(std::max(52, label->sizeHint().width()));
      table_->addWidget(label, 0, static_cast<int>(c) + 1);
    }
    int r = 1;
    for (const auto& row : section.rows) {
      auto* name = new WordBreakingLabel(q(row.habit->title()));
      name->setFont(textFont(TextStyle::subheadline));
      name->keepWordsWhole();
      // The whole name, also where its column cuts it short.
      name->setToolTip(name->text());
      setSpokenName(*name, name->text());
      name->setFixedWidth(grid_.nameWidth_);
      name->setMinimumHeight(static_cast<int>(grid_.metrics_.rowHeight));
      table_->addWidget(name, r, 0);
      names_.push_back(name);
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        table_->addWidget(makeCell(row.habit, row.cells[c]), r, static_cast<int>(c) + 1, Qt::AlignCenter);
      }
      ++r;
    }
    // A widget added to a shown table shows only once the events run, and
    // until then its layout counts no rows: shown now, the table takes the
    // height of its rows here, at every arrangement of the sections, not
    // only where a later resize happens to fit it again.
    for (int i = 0; i < table_->count(); ++i) {
      if (QWidget* widget = table_->itemAt(i)->widget()) widget->show();
    }
    scroller_->fitHeight();
  }

 private:
  QWidget* makeCell(const std::shared_ptr<Habit>& habit, const HabitGridModel::PeriodCell& cell) {
    using Kind = HabitGridModel::PeriodCell::Kind;
    if (cell.kind == Kind::count) {
      auto* button = new QPushButton(q(cell.countText));
      button->setFlat(true);
      button->setFont(textFont(TextStyle::subheadline));
      button->setMinimumSize(52, 44);
      setSpokenName(*button, q(cell.accessibilityLabel));
      QObject::connect(button, &QPushButton::clicked, &grid_, [this, habit] {
        if (grid_.openHistory_) grid_.openHistory_(habit);
      });
      return button;
    }
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setMinimumSize(52, 40);
    auto* box = new StatusCheckbox(cell.glyph, 26, std::nullopt, false, button);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 0, Qt::AlignCenter);
    setSpokenName(*button, q(cell.accessibilityLabel));
    setSpokenDescription(*button, q(cell.accessibilityValue));
    button->setToolTip(button->accessibleName() + QStringLiteral("\n") + button->accessibleDescription());
    button->setEnabled(cell.kind == Kind::toggle && cell.enabled);
    if (cell.kind == Kind::toggle && cell.obligation) {
      const Obligation obligation = *cell.obligation;
      QObject::connect(button, &QPushButton::clicked, &grid_, [this, id = habit->id(), obligation] {
        // The cell may outlive a reload of the store: it marks the habit
        // the store holds now.
        if (const auto current = recordToChange<Habit>(id, grid_.context_, grid_.services_)) {
          grid_.model_.toggleObligation(*current, obligation, grid_.context_, grid_.services_, grid_.undo_);
        }
      });
    }
    return button;
  }

  HabitGridView& grid_;
  QVBoxLayout* column_;
  BlockTitle* title_ = nullptr;
  QGridLayout* table_;
  SidewaysTable* scroller_;
  // The corner over the names and the names: the names column.
  std::vector<QWidget*> names_;
};

HabitGridView::HabitGridView(ModelContext& context, DataServices& services, UndoCenter& undo,
                             std::function<void(const std::shared_ptr<Habit>&)> openHistory, QWidget* parent)
    : QWidget(parent),
      context_(context),
      services_(services),
      undo_(undo),
      openHistory_(std::move(openHistory)),
      metrics_(GridMetrics::scaled(textPixelSize(TextStyle::body) / 17.0)) {
  setObjectName(QStringLiteral("habitGrid"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);

  spans_ = new SegmentedPicker({looked("Неделя"), looked("Месяц")}, looked("Период"));
  week_ = spans_->segment(0);
  month_ = spans_->segment(1);
  connect(spans_, &SegmentedPicker::picked, this, [this](int index) {
    model_.setSpan(index == 0 ? PeriodKind::week : PeriodKind::month);
    refresh();
  });
  column->addWidget(spans_);

  auto* header = new QHBoxLayout;
  auto* back = stepArrow("chevron.backward", "Назад");
  auto* forward = stepArrow("chevron.forward", "Вперёд");
  connect(back, &QToolButton::clicked, this, [this] {
    model_.stepBack();
    refresh();
  });
  connect(forward, &QToolButton::clicked, this, [this] {
    model_.stepForward();
    refresh();
  });
  auto* titles = new QVBoxLayout;
  titles->setSpacing(2);
  title_ = new QLabel;
  title_->setFont(textFont(TextStyle::headline));
  title_->setAlignment(Qt::AlignCenter);
  auto* today = new QPushButton;
  today->setFlat(true);
  today->setFont(textFont(TextStyle::footnote));
  connect(today, &QPushButton::clicked, this, [this] {
    model_.showToday();
    refresh();
  });
  backToToday_ = today;
  titles->addWidget(title_);
  titles->addWidget(today, 0, Qt::AlignHCenter);
  header->addWidget(back);
  header->addStretch(1);
  header->addLayout(titles);
  header->addStretch(1);
  header->addWidget(forward);
  column->addLayout(header);

  empty_ = new InkLabel(QString(), secondaryTextColor);
  empty_->setWordWrap(true);
  column->addWidget(empty_);

  tables_ = new QWidget;
  auto* tables = new QVBoxLayout(tables_);
  tables->setContentsMargins(0, 0, 0, 0);
  tables->setSpacing(16);
  QVBoxLayout* daily = nullptr;
  tables->addWidget(makeCard(daily, 10));
  daily->addWidget(new BlockTitle(looked("Ежедневные привычки")));
  noDaily_ = new InkLabel(looked("В этом периоде нет ежедневных привычек."), secondaryTextColor);
  noDaily_->setFont(textFont(TextStyle::subheadline));
  daily->addWidget(noDaily_);

  dailyTable_ = new QWidget;
  auto* table = new QHBoxLayout(dailyTable_);
  table->setContentsMargins(0, 0, 0, 0);
  table->setSpacing(static_cast<int>(metrics_.columnGap));
  auto* namesColumn = new QWidget;
  namesColumn->setFixedWidth(nameWidth_);
  namesColumn_ = namesColumn;
  names_ = new QVBoxLayout(namesColumn);
  names_->setContentsMargins(0, 0, 0, 0);
  names_->setSpacing(0);
  auto* nameHeader = new InkLabel(looked("Привычка"), secondaryTextColor);
  nameHeader->setFont(textFont(TextStyle::caption, QFont::DemiBold));
  nameHeader->setFixedHeight(static_cast<int>(metrics_.headerHeight));
  names_->addWidget(nameHeader);
  nameRows_.attach(names_, 1);
  auto* totalName = new InkLabel(looked("Итог дня"), Color::highlight);
  totalName->setFont(textFont(TextStyle::caption, QFont::DemiBold));
  totalName->setWordWrap(true);
  totalName->setFixedHeight(static_cast<int>(metrics_.rowHeight));
  names_->addWidget(totalName);
  names_->addStretch(1);
  table->addWidget(namesColumn, 0, Qt::AlignTop);

  scroller_ = new QScrollArea;
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller_->setWidgetResizable(false);
  days_ = new QWidget;
  auto* daysRow = new QHBoxLayout(days_);
  daysRow->setContentsMargins(0, 0, 0, 0);
  daysRow->setSpacing(0);
  auto* rows = new QWidget;
  dayRowsLayout_ = new QVBoxLayout(rows);
  dayRowsLayout_->setContentsMargins(0, 0, 0, 0);
  dayRowsLayout_->setSpacing(0);
  headerRow_ = new QWidget;
  auto* headerLayout = new QHBoxLayout(headerRow_);
  headerLayout->setContentsMargins(0, 0, 0, 0);
  headerLayout->setSpacing(0);
  dayRowsLayout_->addWidget(headerRow_);
  dailyRows_.attach(dayRowsLayout_, 1);
  totalRow_ = new QWidget;
  auto* totalLayout = new QHBoxLayout(totalRow_);
  totalLayout->setContentsMargins(0, 0, 0, 0);
  totalLayout->setSpacing(0);
  dayRowsLayout_->addWidget(totalRow_);
  daysRow->addWidget(rows);
  trailing_ = new QWidget;
  trailing_->setFixedSize(0, 1);
  daysRow->addWidget(trailing_, 0, Qt::AlignTop);
  scroller_->setWidget(days_);
  // The day columns are laid out after the scroll to today is asked for, and
  // a hidden tab lays them out only when it shows: a scroll the range cannot
  // reach yet is finished once the range grows, unless the person scrolled.
  QScrollBar* bar = scroller_->horizontalScrollBar();
  connect(bar, &QScrollBar::rangeChanged, this, [this] { applyScroll(); });
  connect(bar, &QScrollBar::actionTriggered, this, [this] { scrollTarget_.reset(); });
  table->addWidget(scroller_, 1, Qt::AlignTop);
  daily->addWidget(dailyTable_);
  // Each habit's row of the table is its name, then its days.
  keys_ = new GridKeys(
      *dailyTable_,
      [this] {
        GridKeys::Rows rows;
        for (const auto& habit : model_.dailyHabits()) {
          const std::string key = habit->id().toString();
          NameRow* name = nameRows_.find(key);
          const DailyRow* days = dailyRows_.find(key);
          if (name == nullptr || days == nullptr) continue;
          std::vector<QWidget*> row{name};
          for (QWidget* cell : days->cells()) row.push_back(cell);
          rows.push_back(std::move(row));
        }
        return rows;
      },
      [this]() -> QWidget* {
        // Tab enters the table at today's cell of the first habit.
        const auto habits = model_.dailyHabits();
        const auto today = model_.todayIndex();
        if (habits.empty() || !today || *today < 0 || static_cast<std::size_t>(*today) >= shownDays_.size()) {
          return nullptr;
        }
        return dayCell(habits.front()->id(), shownDays_[static_cast<std::size_t>(*today)]);
      });

  auto* sectionsHost = new QWidget;
  sections_ = new QGridLayout(sectionsHost);
  sections_->setContentsMargins(0, 0, 0, 0);
  sections_->setSpacing(16);
  weekly_ = new PeriodSectionView(*this);
  monthly_ = new PeriodSectionView(*this);
  QVBoxLayout* legend = nullptr;
  legend_ = makeCard(legend, 8);
  legend->addWidget(new BlockTitle(looked("Обозначения")));
  legendGrid_ = new QGridLayout;
  legendGrid_->setHorizontalSpacing(12);
  legendGrid_->setVerticalSpacing(8);
  legend->addLayout(legendGrid_);
  for (DayCellState state : HabitGridModel::legendEntries()) {
    auto* entry = new QWidget;
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new StatusCheckbox(state, 20));
    auto* name = new InkLabel(q(title(state)));
    name->setFont(textFont(TextStyle::footnote));
    // The legend may narrow to its column count; the names do not widen the
    // page, they wrap.
    name->setWordWrap(true);
    name->setMinimumWidth(10);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(name, 1);
    legendEntries_.push_back(entry);
  }
  tables->addWidget(sectionsHost);
  column->addWidget(tables_);
  column->addStretch(1);
}

void HabitGridView::setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar,
                              std::vector<std::shared_ptr<Habit>> habits) {
  model_.setInputs(today, std::move(engine), calendar, std::move(habits));
  refresh();
}

void HabitGridView::refresh() {
  spans_->setSelected(model_.span() == PeriodKind::week ? 0 : 1);
  title_->setText(q(model_.periodTitle()));
  const auto back = model_.backToTodayTitle();
  backToToday_->setVisible(back.has_value());
  if (back) backToToday_->setText(q(*back));
  const auto empty = model_.emptyText();
  empty_->setVisible(empty.has_value());
  if (empty) empty_->setText(q(*empty));
  // The tables appear on screen (the first habit, or a restore after
  // everything was deleted): they settle and open at today as when the
  // grid itself comes on screen.
  const bool appearing = tables_->isHidden() && !empty.has_value() && isVisible();
  tables_->setVisible(!empty.has_value());
  if (empty) return;
  if (appearing) {
    aligned_ = false;
    settleOnScreen();
  }

  shownDays_ = model_.shownRange().days();
  const auto habits = model_.dailyHabits();
  const std::vector<HabitGridModel::PeriodSection> sections = model_.periodSections();
  measureNames(habits, sections);
  fitNames();
  noDaily_->setVisible(habits.empty());
  dailyTable_->setVisible(!habits.empty());
  std::vector<std::string> keys;
  for (const auto& habit : habits) keys.push_back(habit->id().toString());
  nameRows_.sync(
      keys,
      [this](const std::string&) {
        auto* row = new NameRow;
        row->setFixedHeight(static_cast<int>(metrics_.rowHeight));
        connect(row, &QPushButton::clicked, this, [this, row] {
          if (openHistory_ && row->habit()) openHistory_(row->habit());
        });
        return row;
      },
      [&](NameRow* row, std::size_t i) { row->showHabit(habits[i]); });
  layoutColumns();
  dailyRows_.sync(
      keys, [this](const std::string&) { return new DailyRow(*this); },
      [&](DailyRow* row, std::size_t i) { row->showRow(habits[i], shownDays_, columnWidth_, metrics_.rowHeight); });
  keys_->refresh();
  fitScroller();

  const HabitGridModel::PeriodSection* weekly = nullptr;
  const HabitGridModel::PeriodSection* monthly = nullptr;
  for (const auto& section : sections) (section.unit == PeriodKind::week ? weekly : monthly) = &section;
  weekly_->setVisible(weekly != nullptr);
  monthly_->setVisible(monthly != nullptr);
  if (weekly) weekly_->showSection(*weekly);
  if (monthly) monthly_->showSection(*monthly);
  arrangeSections();
  layoutLegend();
  if (!aligned_ || scrolledSpan_ != model_.span()) {
    scrolledSpan_ = model_.span();
    scrollToToday();
  }
  // The page caches the grid's size: tell it the tables changed.
  updateGeometry();
}

void HabitGridView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  settleOnScreen();
}

void HabitGridView::settleOnScreen() {
  // Sizes taken while the tables were hidden are stale once they show.
  // Coming on screen, the columns open at today: the scroll made with the
  // first inputs may have been for another day, before the window's own.
  QTimer::singleShot(0, this, [this] {
    layout()->invalidate();
    updateGeometry();
    if (tables_->isHidden()) return;
    fitScroller();
    arrangeSections();
    layoutLegend();
    scrollToToday();
  });
}

void HabitGridView::measureNames(const std::vector<std::shared_ptr<Habit>>& daily,
                                 const std::vector<HabitGridModel::PeriodSection>& sections) {
  const QFontMetricsF metrics(textFont(TextStyle::subheadline));
  // No column is wider than a share of the window: what lies beyond this
  // many characters of a name never decides its width.
  constexpr qsizetype kMeasured = 400;
  const auto oneLine = [&](const Habit& habit) { return metrics.horizontalAdvance(q(habit.title()).left(kMeasured)); };
  double widest = 0;
  // A daily name stands after its colour dot.
  for (const auto& habit : daily) widest = std::max(widest, 8 + 6 + oneLine(*habit));
  for (const auto& section : sections) {
    for (const auto& row : section.rows) widest = std::max(widest, oneLine(*row.habit));
  }
  widestName_ = widest;
}

int HabitGridView::offeredWidth() const {
  // The width the page offers, not the grid's own (which the chosen
  // arrangement may have widened).
  return parentWidget() != nullptr ? parentWidget()->width() - 32 : width();
}

void HabitGridView::fitNames() {
  const double tables = offeredWidth() - 2 * CardBackground::kPadding;
  const auto width = static_cast<int>(HabitGridModel::nameColumnWidth(tables, widestName_));
  if (width == nameWidth_) return;
  nameWidth_ = width;
  namesColumn_->setFixedWidth(width);
  weekly_->setNameWidth(width);
  monthly_->setNameWidth(width);
  // The day columns are laid out from the width left to them.
  dailyTable_->layout()->activate();
}

void HabitGridView::layoutColumns() {
  const double viewport = scroller_->viewport()->width();
  const auto n = static_cast<std::int64_t>(shownDays_.size());
  columnWidth_ = HabitGridModel::dayColumnWidth(viewport > 1 ? viewport : 0, n, metrics_.cellWidth);
  auto* headerLayout = static_cast<QHBoxLayout*>(headerRow_->layout());
  auto* totalLayout = static_cast<QHBoxLayout*>(totalRow_->layout());
  while (headers_.size() > shownDays_.size()) {
    delete headers_.back();
    headers_.pop_back();
    delete totals_.back();
    totals_.pop_back();
  }
  while (headers_.size() < shownDays_.size()) {
    auto* header = new DayHeaderCell;
    headerLayout->addWidget(header);
    headers_.push_back(header);
    auto* total = new DayTotalCell;
    totalLayout->addWidget(total);
    totals_.push_back(total);
  }
  for (std::size_t i = 0; i < shownDays_.size(); ++i) {
    const LocalDate day = shownDays_[i];
    auto* header = static_cast<DayHeaderCell*>(headers_[i]);
    header->setFixedSize(static_cast<int>(columnWidth_), static_cast<int>(metrics_.headerHeight));
    header->showHeader(model_.dayHeader(day));
    auto* total = static_cast<DayTotalCell*>(totals_[i]);
    total->setFixedSize(static_cast<int>(columnWidth_), static_cast<int>(metrics_.rowHeight));
    const auto figure = model_.dayTotal(day);
    total->showTotal(q(figure.text), model_.startsWeek(day));
    setSpokenName(*total, q(figure.accessibilityLabel));
    setSpokenDescription(*total, q(figure.accessibilityValue));
  }
  trailing_->setFixedWidth(
      static_cast<int>(HabitGridModel::trailingSpace(viewport, columnWidth_, n, model_.todayIndex())));
}

void HabitGridView::fitScroller() {
  days_->adjustSize();
  // The day columns scroll sideways only: the scroller is as tall as they are.
  scroller_->setFixedHeight(days_->height() + scroller_->horizontalScrollBar()->sizeHint().height());
}

void HabitGridView::scrollToToday() {
  const auto today = model_.todayIndex();
  if (!today) return;
  const double viewport = scroller_->viewport()->width();
  const auto n = static_cast<std::int64_t>(shownDays_.size());
  const std::int64_t k =
      std::min<std::int64_t>(n - 1, HabitGridModel::scrollStartIndex(viewport, columnWidth_, n, today));
  scrollTarget_ = static_cast<int>(static_cast<double>(k) * columnWidth_);
  applyScroll();
  if (viewport > 1) aligned_ = true;
}

void HabitGridView::applyScroll() {
  if (!scrollTarget_) return;
  QScrollBar* bar = scroller_->horizontalScrollBar();
  bar->setValue(*scrollTarget_);
  if (bar->value() == *scrollTarget_) scrollTarget_.reset();
}

void HabitGridView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (tables_->isHidden()) return;
  const double before = columnWidth_;
  fitNames();
  layoutColumns();
  if (before != columnWidth_) {
    dailyRows_.sync(
        [&] {
          std::vector<std::string> keys;
          for (const auto& habit : model_.dailyHabits()) keys.push_back(habit->id().toString());
          return keys;
        }(),
        [this](const std::string&) { return new DailyRow(*this); },
        [&](DailyRow* row, std::size_t i) {
          row->showRow(model_.dailyHabits()[i], shownDays_, columnWidth_, metrics_.rowHeight);
        });
    keys_->refresh();
  }
  fitScroller();
  if (!aligned_) scrollToToday();
  arrangeSections();
  layoutLegend();
}

void HabitGridView::arrangeSections() {
  // The first arrangement whose size hints fit: all three in a row; the two
  // tables in a row over the legend; everything stacked.
  for (QWidget* w : std::initializer_list<QWidget*>{weekly_, monthly_, legend_}) sections_->removeWidget(w);
  const int available = offeredWidth();
  const int w1 = weekly_->isHidden() ? 0 : weekly_->sizeHint().width();
  const int w2 = monthly_->isHidden() ? 0 : monthly_->sizeHint().width();
  const int gap = 16;
  const int legendMinimum = 2 * 162;
  if (w1 + w2 + legendMinimum + 2 * gap <= available) {
    sections_->addWidget(weekly_, 0, 0, Qt::AlignTop);
    sections_->addWidget(monthly_, 0, 1, Qt::AlignTop);
    sections_->addWidget(legend_, 0, 2, Qt::AlignTop);
  } else if (w1 + w2 + gap <= available) {
    sections_->addWidget(weekly_, 0, 0, Qt::AlignTop);
    sections_->addWidget(monthly_, 0, 1, Qt::AlignTop);
    sections_->addWidget(legend_, 1, 0, 1, 2);
  } else {
    sections_->addWidget(weekly_, 0, 0);
    sections_->addWidget(monthly_, 1, 0);
    sections_->addWidget(legend_, 2, 0);
  }
}

void HabitGridView::layoutLegend() {
  const std::int64_t columns = HabitGridModel::legendColumnCount(legend_->width() > 1 ? legend_->width() - 32 : 0);
  for (QWidget* entry : legendEntries_) legendGrid_->removeWidget(entry);
  for (std::size_t i = 0; i < legendEntries_.size(); ++i) {
    legendGrid_->addWidget(legendEntries_[i], static_cast<int>(i / static_cast<std::size_t>(columns)),
                           static_cast<int>(i % static_cast<std::size_t>(columns)));
  }
}

QAbstractButton* HabitGridView::dayCell(const Uuid& habit, LocalDate day) const {
  const DailyRow* row = dailyRows_.find(habit.toString());
  return row ? row->cell(day) : nullptr;
}

QLabel* HabitGridView::dayTotal(LocalDate day) const {
  for (std::size_t i = 0; i < shownDays_.size() && i < totals_.size(); ++i) {
    if (shownDays_[i] == day) return totals_[i];
  }
  return nullptr;
}

}  // namespace quelto
