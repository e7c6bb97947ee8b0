/*
 * Builds the calendar tab and keeps it in step with the data the window publishes. setInputs
 * stores today, the engine and the week rule, then asks RefreshWhenShown for a redraw; refresh()
 * reads those members and passes them on to whichever view is chosen. User actions change model_
 * and then call refresh() themselves, because the model sends no notice of its own. The day sheet
 * and the history pages are fed separately: the sheet reads the same members through a callback,
 * while the pages get them by publish().
 */
#include "ui/calendar/calendar_screen.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "ui/calendar/day_sheet.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/calendar/month_calendar_model.h"
#include "ui/calendar/month_calendar_view.h"
#include "ui/calendar/month_year_picker.h"
#include "ui/components/accessible_names.h"
#include "ui/components/button_ink.h"
#include "ui/components/card_background.h"
#include "ui/components/colors.h"
#include "ui/components/demo_notice.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/navigation_stack.h"
#include "ui/components/page_header.h"
#include "ui/components/refresh_when_shown.h"
#include "ui/components/segmented_picker.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/undo_bar.h"
#include "ui/habits/habit_editor_dialog.h"

namespace quelto {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
QString looked(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

CalendarScreen::CalendarScreen(ModelContext& context, DataServices& services, UndoCenter& undo, AppRouter& router,
                               TodayHooks hooks, QWidget* parent)
    : QWidget(parent), context_(context), services_(services), undo_(undo), router_(router), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("calendarScreen"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  navigation_ = new NavigationStack;
  auto* root = new QWidget;
  auto* rootColumn = new QVBoxLayout(root);
  rootColumn->setContentsMargins(0, 0, 0, 0);
  rootColumn->addWidget(new PageHeader(router_, looked("Календарь")));

  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QWidget;
  auto* pageColumn = new QVBoxLayout(page);
  pageColumn->setContentsMargins(16, 8, 16, 24);
  pageColumn->setSpacing(16);
  pageColumn->addWidget(new DemoNotice(services_.settings(), false));
  modes_ = new SegmentedPicker({looked("Календарь"), looked("Таблица")}, looked("Вид"));
  calendarButton_ = modes_->segment(0);
  gridButton_ = modes_->segment(1);
  connect(modes_, &SegmentedPicker::picked, this, [this](int index) {
    setMode(index == 0 ? CalendarScreenModel::Mode::calendar : CalendarScreenModel::Mode::grid);
  });
  pageColumn->addWidget(modes_);
  // The views stand in the page's own column: a nested layout would keep
  // a stale size when the grid's tables grow.
  modeSlot_ = pageColumn;
  calendarMode_ = buildCalendarMode();
  modeSlot_->addWidget(calendarMode_);
  pageColumn->addStretch(1);
  scroll->setWidget(page);
  rootColumn->addWidget(scroll, 1);
  navigation_->setRoot(root);
  column->addWidget(navigation_, 1);
  // The window's pending undo stays at the bottom edge in both views.
  column->addWidget(new UndoBar(undo_, context_, this));
  // The history pages stand in the tab's own stack, so they wait with it.
  redraw_ = new RefreshWhenShown(this, [this] {
    refresh();
    historyPages_.publish(model_.today(), engine_);
  });
  // Runs last, since it needs the picker, the column and calendarMode_. The model starts in grid
  // mode, so this first call also builds the grid.
  setMode(model_.mode());
}

// An open sheet is a child of the screen and would otherwise be deleted by the QWidget base, after
// the members its inputs callback reads are gone. With no sheet open the pointer is null and the
// delete does nothing.
CalendarScreen::~CalendarScreen() { delete daySheet_.data(); }

QWidget* CalendarScreen::buildCalendarMode() {
  auto* mode = new QWidget;
  auto* column = new QVBoxLayout(mode);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  auto* header = new QHBoxLayout;
  previousMonth_ = stepArrow("chevron.backward", "Предыдущий месяц");
  nextMonth_ = stepArrow("chevron.forward", "Следующий месяц");
  connect(previousMonth_, &QAbstractButton::clicked, this, [this] {
    model_.shiftMonth(-1);
    refresh();
  });
  connect(nextMonth_, &QAbstractButton::clicked, this, [this] {
    model_.shiftMonth(1);
    refresh();
  });
  auto* titleButton = new QToolButton;
  titleButton->setFont(textFont(TextStyle::title3, QFont::DemiBold));
  titleButton->setIcon(symbolIcon("chevron.down", primaryTextColor));
  titleButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Right-to-left layout puts the chevron after the title; left to right, the icon would stand in
  // front of it.
  titleButton->setLayoutDirection(Qt::RightToLeft);
  titleButton->setAutoRaise(true);
  // The month reads as a title, not as a link in the accent.
  setButtonInk(titleButton, primaryTextColor);
  setSpokenDescription(*titleButton, looked("Выбрать месяц и год"));
  connect(titleButton, &QToolButton::clicked, this, [this] { openMonthPicker(); });
  monthTitle_ = titleButton;
  header->addWidget(previousMonth_);
  header->addStretch(1);
  header->addWidget(titleButton);
  header->addStretch(1);
  header->addWidget(nextMonth_);
  auto* block = new QVBoxLayout;
  block->setSpacing(12);
  block->addLayout(header);
  auto* back = new QPushButton;
  back->setFlat(true);
  back->setFont(textFont(TextStyle::footnote));
  // Clears the chosen month rather than setting today's, so the view follows today again when the
  // date moves into another month.
  connect(back, &QPushButton::clicked, this, [this] {
    model_.showCurrentMonth();
    refresh();
  });
  backToCurrent_ = back;
  block->addWidget(back, 0, Qt::AlignHCenter);
  monthView_ = new MonthCalendarView([this](LocalDate day) { openDay(day); });
  block->addWidget(new CardBackground(monthView_));
  column->addLayout(block);
  summary_ = new MonthSummaryCardView;
  column->addWidget(summary_);
  habitList_ = new MonthHabitListView([this](const std::shared_ptr<Habit>& habit) { openHistory(habit); });
  column->addWidget(habitList_);
  return mode;
}

// Habits with equal `sortOrder` keep the order of the fetch: A, B and C with orders 2, 1 and 1
// come out as B, C, A.
std::vector<std::shared_ptr<Habit>> CalendarScreen::sortedHabits() const {
  auto habits = context_.fetchAll<Habit>();
  std::stable_sort(habits.begin(), habits.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  return habits;
}

// The three values are stored before a redraw is asked for, because refresh() and the sheet's
// callback read the members, not these arguments.
void CalendarScreen::setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar) {
  model_.setToday(today);
  engine_ = std::move(engine);
  calendar_ = calendar;
  // The day sheet, a window of its own, follows at once; the screen and the
  // history pages in its stack only while its tab is shown.
  redraw_->request();
  if (daySheet_) daySheet_->refresh();
}

// Choosing the grid while it is already shown keeps the current widget, because `enteringGrid`
// also needs grid_ to be null; the call then amounts to a refresh.
void CalendarScreen::setMode(CalendarScreenModel::Mode mode) {
  const bool enteringGrid = mode == CalendarScreenModel::Mode::grid && grid_ == nullptr;
  model_.setMode(mode);
  modes_->setSelected(mode == CalendarScreenModel::Mode::calendar ? 0 : 1);
  if (mode == CalendarScreenModel::Mode::calendar && grid_ != nullptr) {
    // The grid starts over on its next visit.
    delete grid_;
    grid_ = nullptr;
  }
  if (enteringGrid) {
    grid_ = new HabitGridView(context_, services_, undo_,
                              [this](const std::shared_ptr<Habit>& habit) { openHistory(habit); });
    // The column holds the notice at 0, the picker at 1 and calendarMode_ at 2, so the grid goes
    // in at 3 and the stretch moves to 4, still below both views.
    modeSlot_->insertWidget(modeSlot_->indexOf(calendarMode_) + 1, grid_);
  }
  calendarMode_->setVisible(mode == CalendarScreenModel::Mode::calendar);
  refresh();
}

// Habits are fetched anew on every call. Grid mode returns before the month widgets, which keep
// their old content until the calendar is chosen and setMode calls this again.
void CalendarScreen::refresh() {
  const auto habits = sortedHabits();
  if (model_.mode() == CalendarScreenModel::Mode::grid) {
    if (grid_) grid_->setInputs(model_.today(), engine_, calendar_, habits);
    return;
  }
  monthTitle_->setText(q(model_.monthTitleText()));
  const auto back = model_.backToCurrentTitle();
  backToCurrent_->setVisible(back.has_value());
  if (back) backToCurrent_->setText(q(*back));
  const Period month = model_.monthPeriod();
  monthView_->showModel(MonthCalendarModel::make(engine_, model_.today(), calendar_, month.range()));
  summary_->showModel(MonthSummaryModel::make(engine_, month));
  habitList_->showModel(MonthHabitListModel::make(engine_, month, habits));
}

// At most one sheet exists at a time: an earlier one is deleted first, which does nothing when the
// pointer is null. The callback reads the members each time it is called, so a sheet left open
// gets the values of the latest setInputs.
void CalendarScreen::openDay(LocalDate day) {
  delete daySheet_.data();
  daySheet_ = new DaySheet(day, context_, services_, undo_, hooks_, [this] {
    return DaySheet::Inputs{model_.today(), engine_, calendar_};
  }, this);
  daySheet_->setAttribute(Qt::WA_DeleteOnClose);
  daySheet_->open();
}

// open() returns at once, so nothing has changed when this method ends; the shown month changes
// only when the picker calls back with a day.
void CalendarScreen::openMonthPicker() {
  auto* picker = new MonthYearPicker(model_.shownMonth(), model_.today(), [this](LocalDate day) {
    model_.pickMonth(day);
    refresh();
  }, this);
  picker->setAttribute(Qt::WA_DeleteOnClose);
  picker->open();
}

void CalendarScreen::openHistory(const std::shared_ptr<Habit>& habit) {
  // The tab's undo bar stands below the stack.
  historyPages_.push(*navigation_, habit, context_, services_, undo_, [this](const std::shared_ptr<Habit>& edited) {
    // Runs when the page asks to edit, so today and the first weekday are those of that moment,
    // whereas the page itself starts from the today and engine passed at the end of push().
    HabitEditorInputs inputs;
    inputs.habit = edited;
    HabitEditorDialog::present(std::move(inputs), context_, services_, hooks_.timers, model_.today(),
                               calendar_.firstWeekday(), this);
  }, model_.today(), engine_);
}

DaySheet* CalendarScreen::daySheet() const { return daySheet_.data(); }

void CalendarScreen::popToRoot() { navigation_->popToRoot(); }

}  // namespace quelto
