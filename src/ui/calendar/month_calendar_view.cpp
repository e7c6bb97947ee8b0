/*
 * Draws the month's day grid, the summary card and the habit list from the models, and reports
 * clicks through the callbacks given at construction. The constructors build the fixed widgets
 * once; showModel then fills them and may be called again for another month. Day buttons and habit
 * rows outlive a single model, so their click handlers ask the widget what it shows at that moment
 * instead of remembering a date or habit. The grid also filters its buttons' key events to move
 * the focus between days.
 */
#include "ui/calendar/month_calendar_view.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "domain/list_text.h"
#include "domain/localization.h"
#include "store/habit.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_background.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/habit_badge.h"
#include "ui/components/habit_color.h"
#include "ui/components/ink_label.h"
#include "ui/components/readable_ink.h"
#include "ui/components/stat_line.h"
#include "ui/components/symbol_label.h"
#include "ui/components/word_breaking_label.h"
#include "ui/stats/stats_cards.h"

namespace quelto {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
QString looked(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

MonthDayButton::MonthDayButton(QWidget* parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setMinimumHeight(52);
}

// Keeps a copy of the cell, which painting, clicks and markRect read later. The spoken name and
// description are set here too, as a reused button would otherwise still announce its former day.
void MonthDayButton::showCell(const MonthCalendarModel::DayCell& cell) {
  cell_ = cell;
  setText(q(localizedFormat("%lld", {cell.day.day()})));
  setSpokenName(*this, q(cell.accessibilityLabel));
  setSpokenDescription(*this, q(cell.accessibilityValue));
  update();
}

// Centres the number, a gap of 3 and the 16 wide mark as one block. At height 52 with a font
// height of 18 the block starts at 7.5 and the mark at 28.5. The font must be the one paintEvent
// uses, bold for today, and the gap the same, since paintEvent places the number by counting back
// from this rectangle.
QRectF MonthDayButton::markRect() const {
  const QFontMetrics metrics(textFont(TextStyle::callout, cell_.isToday ? QFont::Bold : QFont::Normal));
  const double indicator = 16;
  const double top = (height() - metrics.height() - 3 - indicator) / 2;
  return {(width() - indicator) / 2, top + metrics.height() + 3, indicator, indicator};
}

void MonthDayButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel in on each side keeps today's outline, 1 wide and centred on the path, inside the
  // widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QColor fill = cell_.isToday    ? withOpacity(Color::accent(), 0.15)
                : cell_.isFuture ? withOpacity(Color::subtleFill(), 0.25)
                                 : withOpacity(Color::subtleFill(), 0.6);
  painter.setPen(cell_.isToday ? QPen(Color::accent(), 1) : QPen(Qt::NoPen));
  painter.setBrush(fill);
  painter.drawRoundedRect(box, 10, 10);

  QFont number = textFont(TextStyle::callout, cell_.isToday ? QFont::Bold : QFont::Normal);
  painter.setFont(number);
  painter.setPen(cell_.isFuture ? secondaryTextColor() : primaryTextColor());
  const QFontMetrics metrics(number);
  const QRectF mark = markRect();
  painter.drawText(QRectF(0, mark.top() - 3 - metrics.height(), width(), metrics.height()), Qt::AlignCenter, text());
  switch (cell_.indicator) {
    case MonthCalendarModel::Indicator::none:
      painter.setFont(textFont(TextStyle::caption2));
      painter.setPen(withOpacity(secondaryTextColor(), 0.6));
      painter.drawText(mark, Qt::AlignCenter, looked("—"));
      break;
    case MonthCalendarModel::Indicator::futurePlans: {
      // The muted ink itself, not faded: the thin dashed circle alone says
      // the day has plans, so it stands out from the day's fill as a mark.
      QPen dashed(readableInk(Color::mutedInk(), composited(fill, Color::cardFill()), 3.0), 1);
      dashed.setDashPattern({2, 2});
      painter.setPen(dashed);
      // The brush still holds the box's fill from above and would paint the inside of the circle.
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(mark.adjusted(0.5, 0.5, -0.5, -0.5));
      break;
    }
    case MonthCalendarModel::Indicator::ring: {
      // The pen is 3 wide and centred on the path, so an inset of 1.5 keeps the ring within the
      // mark's 16 by 16 square.
      const QRectF ring = mark.adjusted(1.5, 1.5, -1.5, -1.5);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(Color::palette(PaletteColor::cardStroke), 3));
      painter.drawEllipse(ring);
      // With no ring value or nothing done, only the pale track drawn above remains.
      if (cell_.ring && *cell_.ring > 0) {
        painter.setPen(QPen(Color::positive(), 3, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The
        // arc therefore starts at 90 * 16, the top, and its negative span runs clockwise: 0.75
        // gives -4320, three quarters of a turn. The cap at 1.0 limits it to one full turn.
        painter.drawArc(ring, 90 * 16, -static_cast<int>(std::min(1.0, *cell_.ring) * 360 * 16));
      }
      break;
    }
  }
}

MonthCalendarView::MonthCalendarView(std::function<void(LocalDate)> onOpen, QWidget* parent)
    : QWidget(parent), onOpen_(std::move(onOpen)), grid_(new QGridLayout(this)) {
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setHorizontalSpacing(4);
  grid_->setVerticalSpacing(8);
  // Row 0 holds the headings, so the days start in row 1. Equal stretch shares the spare width
  // evenly among the seven columns.
  for (int column = 0; column < 7; ++column) {
    auto* heading = new InkLabel;
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(textFont(TextStyle::caption2, QFont::DemiBold));
    grid_->addWidget(heading, 0, column);
    grid_->setColumnStretch(column, 1);
    headings_.push_back(heading);
  }
}

// Fits the existing buttons to the given month: adds those that are short, hides those left over
// and moves only those whose cell in the grid changes. Going from a month of 30 days to one of 31
// adds one button if the grid never held 31 before; going back hides it.
void MonthCalendarView::showModel(const MonthCalendarModel& model) {
  for (std::size_t i = 0; i < headings_.size() && i < model.headings.size(); ++i) {
    headings_[i]->setText(q(model.headings[i].label));
    headings_[i]->setInk(model.headings[i].weekend ? InkProvider(Color::highlight) : InkProvider(secondaryTextColor));
  }
  while (days_.size() < model.days.size()) {
    auto* button = new MonthDayButton;
    // Captures the button, not its date, because the same button stands for another date after the
    // next showModel.
    connect(button, &QAbstractButton::clicked, this, [this, button] {
      if (onOpen_) onOpen_(button->cell().day);
    });
    // The arrow keys reach the focused button first, so the grid has to watch each button to
    // handle them.
    button->installEventFilter(this);
    days_.push_back(button);
  }
  shown_ = std::min(days_.size(), model.days.size());
  for (std::size_t i = 0; i < days_.size(); ++i) {
    MonthDayButton* button = days_[i];
    if (i >= model.days.size()) {
      // Taken out of the grid as well as hidden, so indexOf finds nothing next time and the button
      // is placed afresh when a longer month needs it.
      grid_->removeWidget(button);
      button->hide();
      continue;
    }
    // The blanks are not widgets, only an offset. With 5 blanks the first day gets place 5, row 1
    // and column 5; the third gets place 7, row 2 and column 0.
    const auto place = static_cast<int>(model.blanks + static_cast<std::int64_t>(i));
    const int row = 1 + place / 7;
    const int column = place % 7;
    int at = grid_->indexOf(button);
    // A button not in the grid keeps row and column -1, which match no day's place, so it is
    // always added below.
    int r = -1, c = -1, rs = 0, cs = 0;
    if (at >= 0) grid_->getItemPosition(at, &r, &c, &rs, &cs);
    if (r != row || c != column) {
      grid_->removeWidget(button);
      grid_->addWidget(button, row, column);
    }
    button->showCell(model.days[i]);
    // Comes after addWidget, which gives a new button its parent; shown without one, it would open
    // as a window of its own.
    button->show();
  }
}

bool MonthCalendarView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* press = static_cast<QKeyEvent*>(event);
  // Other modifiers leave the key to its usual handling. The keypad flag is ignored because Qt
  // sets it for the arrow keys on macOS.
  if ((press->modifiers() & ~Qt::KeypadModifier) != 0) return false;
  // Searches only the buttons in use, as the hidden ones behind them still hold days of an earlier
  // month.
  const auto at = std::find(days_.begin(), days_.begin() + static_cast<std::ptrdiff_t>(shown_), watched);
  if (at == days_.begin() + static_cast<std::ptrdiff_t>(shown_)) return false;
  const auto index = static_cast<std::ptrdiff_t>(at - days_.begin());
  const auto last = static_cast<std::ptrdiff_t>(shown_) - 1;
  // Left and right follow the reading order of the language: in a right to
  // left one the next day stands to the left.
  const bool mirrored = layoutDirection() == Qt::RightToLeft;
  std::ptrdiff_t target = index;
  switch (press->key()) {
    case Qt::Key_Up: target = index - 7; break;
    case Qt::Key_Down: target = index + 7; break;
    case Qt::Key_Left: target = mirrored ? index + 1 : index - 1; break;
    case Qt::Key_Right: target = mirrored ? index - 1 : index + 1; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = last; break;
    default: return false;
  }
  // At the month's ends the key stays in the grid, as a button's arrow
  // keys would otherwise leave it.
  if (target >= 0 && target <= last && target != index) {
    days_[static_cast<std::size_t>(target)]->setFocus(target < index ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  }
  event->accept();
  return true;
}

MonthSummaryCardView::MonthSummaryCardView(QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  QVBoxLayout* column = nullptr;
  // makeCard sets column to the card's inner layout, so nothing can be added to column before this
  // call.
  outer->addWidget(makeCard(column, 10, this));
  column->addWidget(new BlockTitle(looked("Итоги месяца")));
  daily_ = new StatLine(QString(), QString());
  notStarted_ = new InkLabel(QString(), secondaryTextColor);
  notStarted_->setFont(textFont(TextStyle::subheadline));
  // In many languages the sentence is wider than the smallest window.
  notStarted_->setWordWrap(true);
  weekly_ = new StatLine(QString(), QString());
  monthly_ = new StatLine(QString(), QString());
  plan_ = new StatLine(QString(), QString());
  note_ = new InkLabel(QString(), secondaryTextColor);
  note_->setFont(textFont(TextStyle::caption));
  note_->setWordWrap(true);
  auto* divider = new QFrame;
  divider->setFrameShape(QFrame::HLine);
  // The order of this list is the order on the card from top to bottom. The daily line and the
  // sentence for a month not yet begun are neighbours because showModel shows one or the other in
  // the same spot.
  for (QWidget* w : std::initializer_list<QWidget*>{daily_, notStarted_, weekly_, monthly_, divider, plan_, note_}) {
    column->addWidget(w);
  }
}

void MonthSummaryCardView::showModel(const MonthSummaryModel& model) {
  daily_->setVisible(model.daily.has_value());
  notStarted_->setVisible(!model.daily.has_value());
  if (model.daily) {
    daily_->setTitle(q(model.daily->title));
    daily_->setValue(q(model.daily->value));
  }
  notStarted_->setText(q(model.notStarted));
  showOptionalLine(weekly_, model.weekly);
  showOptionalLine(monthly_, model.monthly);
  plan_->setTitle(q(model.plan.title));
  plan_->setValue(q(model.plan.value));
  note_->setText(q(model.note));
}

class MonthHabitListView::Row : public QAbstractButton {
 public:
  Row() {
    setCursor(Qt::PointingHandCursor);
    // A button is never narrower than its hint, which holds the title on
    // one line: the row takes the page's width and its title breaks.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    badge_ = new HabitBadge("sparkles", HabitColor::gold, 30);
    row->addWidget(badge_);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    title_ = new WordBreakingLabel;
    archived_ = new InkLabel(looked("В архиве"), secondaryTextColor);
    archived_->setFont(textFont(TextStyle::caption));
    names->addWidget(title_);
    names->addWidget(archived_);
    row->addLayout(names, 1);
    count_ = new InkLabel(QString(), secondaryTextColor);
    count_->setFont(textFont(TextStyle::subheadline));
    row->addWidget(count_);
    row->addWidget(new SymbolLabel("chevron.forward", secondaryTextColor, 12));
    // Lets clicks on the badge, texts and arrow fall through to the row, the only part that
    // reacts. It must come last: findChildren sees only widgets already placed in the row's
    // layout.
    for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void showRow(const MonthHabitListModel::Row& row) {
    habit_ = row.habit;
    badge_->setIcon(row.habit->iconName());
    const HabitColor color = habitColorOrGold(row.habit->colorName());
    // Passes a function, not a finished colour. It captures the colour's name by value, since the
    // local is gone once showRow returns.
    badge_->setColor([color] { return habitColor(color); });
    title_->setText(q(displayedName(row.habit->title())));
    archived_->setVisible(row.archived);
    count_->setText(q(row.count));
    // Read as the habit it opens, with what the row says of it.
    setSpokenName(*this, spokenText(title_->text()));
    QString said = count_->text();
    if (row.archived) said = archived_->text() + QString::fromStdString(listSeparator()) + said;
    setSpokenDescription(*this, spokenText(said));
  }
  const std::shared_ptr<Habit>& habit() const { return habit_; }
  QSize sizeHint() const override { return layout()->sizeHint(); }

 protected:
  // QAbstractButton leaves paintEvent pure virtual, so the row has to define it; its child widgets
  // do all the drawing.
  void paintEvent(QPaintEvent*) override {}

 private:
  std::shared_ptr<Habit> habit_;
  HabitBadge* badge_;
  InkLabel* title_;
  InkLabel* archived_;
  InkLabel* count_;
};

MonthHabitListView::MonthHabitListView(std::function<void(const std::shared_ptr<Habit>&)> onOpen, QWidget* parent)
    : QWidget(parent), onOpen_(std::move(onOpen)) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  QVBoxLayout* column = nullptr;
  outer->addWidget(makeCard(column, 10, this));
  column->addWidget(new BlockTitle(looked("История привычек")));
  empty_ = new InkLabel(QString(), secondaryTextColor);
  column->addWidget(empty_);
  rows_.attach(column, 2);
}

void MonthHabitListView::showModel(const MonthHabitListModel& model) {
  empty_->setVisible(model.emptyText.has_value());
  if (model.emptyText) empty_->setText(q(*model.emptyText));
  // The keys are built in the order of model.rows, so the index handed to the filling callback
  // below finds the matching row. Habit ids serve as keys, which ties a row to its habit and not
  // to its position.
  std::vector<std::string> keys;
  for (const auto& row : model.rows) keys.push_back(row.habit->id().toString());
  rows_.sync(
      keys,
      [this](const std::string&) {
        auto* row = new Row;
        connect(row, &QAbstractButton::clicked, this, [this, row] {
          // The habit is read from the row at the click, as showRow may have replaced it since the
          // row was made.
          if (onOpen_ && row->habit()) onOpen_(row->habit());
        });
        return row;
      },
      [&](Row* row, std::size_t i) { row->showRow(model.rows[i]); });
}

}  // namespace quelto
