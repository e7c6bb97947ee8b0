/*
 * Puts the Today tab together: a toolbar and a scrolled day, pages pushed over them, and a bar at
 * the bottom edge. Inputs arrive through setInputs and are drawn by refresh, which fetches the
 * habits again and fills the header and the day content. Actions on habits and goals in the day go
 * the other way: they ask model_, whose presenter leads to present, and that opens a dialog or
 * pushes a page. Router requests are applied at once while the screen is visible, otherwise in
 * showEvent.
 */
#include "ui/today/today_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "ui/components/accessible_events.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_router.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/demo_notice.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/keyed_rows.h"
#include "ui/components/menu_button.h"
#include "ui/components/page_header.h"
#include "ui/components/readable_content_width.h"
#include "ui/components/refresh_when_shown.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/undo_bar.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_ideas_dialog.h"
#include "ui/habits/habits_list_view.h"
#include "ui/habits/habit_history_view.h"
#include "ui/components/navigation_stack.h"
#include "ui/today/day_content.h"
#include "ui/settings/news_banner.h"
#include "ui/today/day_header.h"
#include "ui/today/day_note_field.h"
#include "ui/goals/logs/goal_log_sheet.h"
#include "ui/goals/logs/tracker_log_sheet.h"
#include "ui/today/habit_amount_sheet.h"
#include "ui/today/habit_timer_sheet.h"
#include "ui/today/pinned_goals_row.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/today/week_strip.h"
#include "ui/today/week_strip_model.h"

namespace quelto {
namespace {

// A Russian source text in the interface language.
QString text(const char* source) { return QString::fromStdString(localized(source)); }

// Passed to ReadableContentWidth for the scrolled column only; the toolbar and the bottom bar are
// laid out outside it.
constexpr int kReadableWidth = 760;

}  // namespace

// Builds the widgets from the outside in, then connects the model and the router. The order
// matters at the end: the presenter and the day-change callback use navigation_, title_ and
// dayContent_, so they are set once these exist.
TodayScreen::TodayScreen(ModelContext& context, DataServices& services, UndoCenter& undo, AppRouter& router,
                         Settings& settings, QWidget* parent)
    : QWidget(parent), context_(context), services_(services), undo_(undo), router_(router), settings_(settings),
      model_(router, settings) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* root = new QWidget;
  auto* rootLayout = new QVBoxLayout(root);
  rootLayout->setContentsMargins(0, 0, 0, 0);
  rootLayout->setSpacing(0);

  // The toolbar.
  auto* toolbar = new PageHeader(router_, {}, root);
  title_ = toolbar->titleLabel();
  auto* more = new MenuButton("ellipsis.circle", text("Ещё"), toolbar);
  more->setIconSize(QSize(22, 22));
  setNameTip(*more, text("Ещё"));
  QMenu* menu = more->menu();
  menu->addAction(symbolIcon("lightbulb", primaryTextColor), text("Идеи привычек"), this,
                  [this] { model_.openIdeas(); });
  menu->addAction(symbolIcon("list.bullet", primaryTextColor), text("Все привычки и архив"), this,
                  [this] { model_.openAllHabits(); });
  toolbar->addTrailing(more);
  auto* add = new QToolButton(toolbar);
  add->setAutoRaise(true);
  add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  add->setIcon(symbolIcon("plus", Color::accent, SymbolWeight::semibold));
  add->setText(text("Добавить"));
  add->setFont(textFont(TextStyle::body, QFont::DemiBold));
  connect(add, &QToolButton::clicked, this, [this] { model_.openNewHabit(); });
  toolbar->addTrailing(add);
  rootLayout->addWidget(toolbar);

  // The list.
  auto* column = new QWidget;
  auto* columnLayout = new QVBoxLayout(column);
  columnLayout->setContentsMargins(16, 8, 16, 24);
  columnLayout->setSpacing(20);
  // Empty until the first buildHeader, which adds the header card here and, when wanted, the
  // welcome card below it. The slot keeps both above the news banner however late they are made.
  headerSlot_ = new QVBoxLayout;
  headerSlot_->setSpacing(20);
  columnLayout->addLayout(headerSlot_);
  columnLayout->addWidget(new NewsBanner(settings_));
  DayContent::Callbacks callbacks;
  callbacks.onEdit = [this](const std::shared_ptr<Habit>& habit) { model_.openEditor(habit); };
  callbacks.onHistory = [this](const std::shared_ptr<Habit>& habit) { model_.openHistory(habit); };
  callbacks.onAdd = [this] { model_.openNewHabit(); };
  callbacks.onIdeas = [this] { model_.openIdeas(); };
  callbacks.onEnterAmount = [this](const std::shared_ptr<Habit>& habit, LocalDate day) {
    model_.openAmountEntry(habit, day);
  };
  callbacks.onTimer = [this](const std::shared_ptr<Habit>& habit) { model_.openTimer(habit); };
  // A factory, not a widget: each call makes a new note field for the caller to place.
  callbacks.dayNoteField = [this] { return new DayNoteField(context_, services_); };
  dayContent_ = new DayContent(context_, services_, undo_, hooks_, std::move(callbacks));
  // Only the address of the member is handed over here; scroller_ learns its scroll area from
  // setProxy below, once scroll_ has been made.
  dayContent_->setRowScroller(&scroller_);
  columnLayout->addWidget(dayContent_);
  columnLayout->addStretch(1);

  scroll_ = new QScrollArea(root);
  scroll_->setFrameShape(QFrame::NoFrame);
  // The content follows the viewport's width. As the horizontal bar is off, anything that cannot
  // shrink to that width would be cut off with no way to scroll to it.
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidget(new ReadableContentWidth(column, kReadableWidth));
  scroller_.setProxy(scroll_);
  rootLayout->addWidget(scroll_, 1);
  // The pushed pages stand in the tab, over the day: the day keeps its
  // scroll position and shown day beneath them.
  navigation_ = new NavigationStack(root);
  layout->addWidget(navigation_, 1);

  // The window's pending undo stays at the bottom edge under every page.
  bottomSlot_ = new QVBoxLayout;
  layout->addLayout(bottomSlot_);
  setBottomBar(new UndoBar(undo_, context_));

  // The pages stand in the tab, so they wait with it while another tab shows.
  redraw_ = new RefreshWhenShown(this, [this] {
    refresh();
    refreshPages();
  });
  model_.setPresenter([this](const TodayPresentation& presentation) { present(presentation); });
  model_.setOnShownDayChange([this] { refresh(); });

  // Requests raised while the screen is on view; the rest are consumed when it shows.
  screenWatch_ = router_.observe(AppRouter::Field::screenRequest, [this] {
    if (isVisible()) applyScreenRequest();
  });
  newHabitWatch_ = router_.observe(AppRouter::Field::pendingNewHabit, [this] {
    if (isVisible()) applyPendingRequests();
  });
  shiftWatch_ = router_.observe(AppRouter::Field::pendingDayShift, [this] {
    if (isVisible()) applyPendingRequests();
  });
}

TodayScreen::~TodayScreen() = default;

// Stores the inputs and asks for a redraw instead of drawing here, so the caller may set them
// while the tab is hidden. The calendar is kept in the screen itself, as the header, the day
// content and the goal page take it from there.
void TodayScreen::setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar) {
  model_.setToday(today);
  model_.setEngine(std::move(engine));
  calendar_ = calendar;
  redraw_->request();
}

// The timer sheet and the habit editor read hooks_.timers at the moment they open, so for them it
// is enough that the hooks are installed before the first use.
void TodayScreen::setHooks(TodayHooks hooks) { hooks_ = std::move(hooks); }

// Replaces whatever is in the bottom slot and destroys it, so a caller must not keep a pointer to
// an earlier bar. Null leaves the slot empty.
void TodayScreen::setBottomBar(QWidget* bar) {
  while (QLayoutItem* item = bottomSlot_->takeAt(0)) {
    // takeAt hands over the layout item alone: deleting the item would leave its widget alive and
    // still on screen, so the widget is deleted first.
    delete item->widget();
    delete item;
  }
  if (bar != nullptr) bottomSlot_->addWidget(bar);
}

// Catches up on requests raised while the tab was hidden, which the router watches skip. The
// screen request goes first, and a waiting day shift or new habit is applied after it.
void TodayScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  applyScreenRequest();
  applyPendingRequests();
}

void TodayScreen::applyScreenRequest() {
  // Whatever is asked for, the screen returns to today: the pages go first.
  if (router_.screenRequest()) navigation_->popToRoot();
  model_.applyScreenRequest();
}

void TodayScreen::applyPendingRequests() {
  // A day shift moves the day beneath the pages: they go, so it is seen.
  const bool shifting = router_.pendingDayShift().has_value();
  if (shifting) navigation_->popToRoot();
  model_.applyPendingRequests();
  // The keys that move the day leave the focus where it was: the day now
  // shown is said.
  if (shifting) {
    // Once the tab the keys may have shown has placed its focus.
    QTimer::singleShot(0, this, [this] {
      announce(*this, QString::fromStdString(weekdayDayMonthText(model_.shownDay())));
    });
  }
}

// Redraws the day from the store. The model gets the fresh habits before its title, shown day and
// welcome state are read, so that the parts drawn below agree with one another. Pushed pages are
// left to refreshPages.
void TodayScreen::refresh() {
  auto habits = context_.fetchAll<Habit>();
  model_.setHabits(std::move(habits));
  title_->setText(QString::fromStdString(model_.title()));
  buildHeader();
  dayContent_->show(model_.shownDay(), model_.today(), model_.engine(), calendar_);
}

// Passes today and the engine to pages that may be standing over the day. The list and the goal
// page are tested first, as either may not be open; the list needs only today.
void TodayScreen::refreshPages() {
  historyPages_.publish(model_.today(), model_.engine());
  if (allHabits_) allHabits_->setToday(model_.today());
  if (goalPage_) {
    goalPage_->setToday(model_.today());
    goalPage_->setCalendar(calendar_);
    goalPage_->setEngine(model_.engine());
  }
}

void TodayScreen::buildHeader() {
  const LocalDate shown = model_.shownDay();
  const LocalDate today = model_.today();
  const auto select = [this](LocalDate day) { model_.selectDay(day); };

  // The header card and the pinned strip are made once; the day header and
  // the week strip are remade only when what they show changes, and the
  // focus stays on the same button.
  if (header_ == nullptr) {
    auto* card = new CardSection;
    headerRows_ = new KeyedRows;
    headerRows_->setObjectName(QStringLiteral("day-header"));
    headerRows_->setContentsMargins(0, 4, 0, 4);
    headerRows_->boxLayout()->setSpacing(12);
    card->addRow(headerRows_);
    headerSlot_->addWidget(card);
    header_ = card;
    PinnedGoalsRow::Callbacks pinnedCallbacks;
    pinnedCallbacks.onOpen = [this](const std::shared_ptr<Goal>& goal) { model_.openGoal(goal); };
    pinnedCallbacks.onResultEntry = [this](const std::shared_ptr<Goal>& goal) { model_.openResultEntry(goal); };
    pinnedCallbacks.onTrackerEntry = [this](const std::shared_ptr<GoalTracker>& tracker) {
      model_.openTrackerEntry(tracker);
    };
    // Made once and kept in a member, since the "pinned" row below returns this same strip and
    // does not build one. The constant 0 as that row's value means its content never counts as
    // changed; show fills it on each refresh.
    pinnedGoals_ = new PinnedGoalsRow(context_, services_, undo_, std::move(pinnedCallbacks));
  }
  std::vector<KeyedRows::Row> rows;
  rows.push_back(keyedRow<int>("notice", 0, [this](const int&) { return new DemoNotice(settings_, false); }));
  rows.push_back(keyedRow<DayHeaderModel>("dayHeader", dayHeaderModel(shown, today),
                                          [shown, today, select](const DayHeaderModel&) {
                                            return new DayHeader(shown, today, select);
                                          }));
  rows.push_back(keyedRow<std::vector<WeekStripCell>>(
      "weekStrip", weekStripCells(shown, today, calendar_, model_.engine()),
      [select](const std::vector<WeekStripCell>& cells) { return new WeekStrip(cells, select); },
      [select](QWidget* strip, const std::vector<WeekStripCell>& cells) {
        return static_cast<WeekStrip*>(strip)->setCells(cells, select);
      }));
  rows.push_back(keyedRow<int>("pinned", 0, [this](const int&) { return pinnedGoals_; }));
  headerRows_->reconcile(std::move(rows));
  // Marks from the cards go on today, whatever day is shown.
  pinnedGoals_->show(today, model_.engine(), calendar_);

  // Equal means the card already matches the model. Wanted but absent gives true == false and goes
  // on to build it; present but unwanted gives false == true and removes it.
  if (model_.showsWelcomeBack() == (welcomeBack_ != nullptr)) return;
  if (welcomeBack_ != nullptr) {
    // The card's own button may be the caller: its click runs refresh, which ends here. Deleting
    // at once would destroy the button inside its signal, so the card is hidden now and deleted
    // from the event loop.
    welcomeBack_->hide();
    welcomeBack_->deleteLater();
    welcomeBack_ = nullptr;
    return;
  }
  {
    auto* welcome = new CardSection;
    auto* box = new QWidget;
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 4, 0, 4);
    boxLayout->setSpacing(8);
    auto* title = new InkLabel(QString::fromStdString(localized("С возвращением")));
    title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    boxLayout->addWidget(title);
    auto* text = new InkLabel(QString::fromStdString(localized(
                                  "Продолжим с сегодняшнего дня. Дни без отметок не считаются провалами — "
                                  "их можно заполнить в календаре, если хочется.")),
                              secondaryTextColor);
    text->setFont(textFont(TextStyle::subheadline));
    text->setWordWrap(true);
    boxLayout->addWidget(text);
    auto* ok = new QPushButton(QString::fromStdString(localized("Понятно")));
    ok->setFlat(true);
    ok->setFont(textFont(TextStyle::body, QFont::DemiBold));
    ok->setCursor(Qt::PointingHandCursor);
    // Button text takes the accent from the application's palette.
    ok->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"));
    connect(ok, &QPushButton::clicked, this, [this] {
      model_.dismissWelcomeBack();
      refresh();
    });
    boxLayout->addWidget(ok, 0, Qt::AlignLeft);
    welcome->addRow(box);
    headerSlot_->addWidget(welcome);
    welcomeBack_ = welcome;
  }
}

// Opens what the model asks for; a request that lacks the habit, goal or tracker it needs is
// dropped. The sheets are opened with open(), which returns at once, so they live on the heap and
// delete themselves when closed.
void TodayScreen::present(const TodayPresentation& presentation) {
  using Kind = TodayPresentation::Kind;
  switch (presentation.kind) {
    case Kind::newHabit:
    case Kind::editHabit: {
      if (presentation.kind == Kind::editHabit && !presentation.habit) return;
      HabitEditorInputs inputs;
      inputs.habit = presentation.habit;
      // Only a new habit gets a starting day; an edited one keeps its own.
      if (!presentation.habit) inputs.initialStart = presentation.day;
      openHabitEditor(std::move(inputs));
      return;
    }
    case Kind::ideas: {
      auto* ideas = new HabitIdeasDialog({}, this);
      ideas->setAttribute(Qt::WA_DeleteOnClose);
      // After a pick the browser closes, then the editor opens filled from the idea.
      ideas->setOnPick([this, ideas](const HabitPreset& idea) {
        // Delete-on-close defers the deletion to the event loop, so the browser and this callback
        // outlive the lines below.
        ideas->close();
        HabitEditorInputs inputs;
        inputs.initialStart = model_.newHabitStartDay();
        inputs.preset = idea;
        openHabitEditor(std::move(inputs));
      });
      ideas->open();
      return;
    }
    case Kind::amount: {
      if (!presentation.habit) return;
      auto* sheet = new HabitAmountSheet(presentation.habit, presentation.day, model_.today(), context_, services_,
                                         undo_, this);
      sheet->setAttribute(Qt::WA_DeleteOnClose);
      sheet->open();
      return;
    }
    case Kind::timer: {
      if (!presentation.habit || hooks_.timers == nullptr) return;
      // The sheet gets a function instead of fixed values, so each call gives the model's current
      // today and engine, even when the day changes while the sheet is open.
      auto* sheet = new HabitTimerSheet(presentation.habit, *hooks_.timers, context_, services_, undo_, [this] {
        return HabitTimerSheet::Inputs{model_.today(), model_.engine()};
      }, this);
      sheet->setAttribute(Qt::WA_DeleteOnClose);
      sheet->open();
      return;
    }
    case Kind::resultEntry: {
      if (!presentation.goal) return;
      auto* sheet = new GoalLogSheet(presentation.goal, nullptr, model_.today(), context_, services_, undo_, this);
      sheet->setAttribute(Qt::WA_DeleteOnClose);
      sheet->open();
      return;
    }
    case Kind::trackerEntry: {
      if (!presentation.tracker) return;
      auto* sheet =
          new TrackerLogSheet(presentation.tracker, nullptr, model_.today(), context_, services_, undo_, this);
      sheet->setAttribute(Qt::WA_DeleteOnClose);
      sheet->open();
      return;
    }
    // The three pages are pushed over the day, one at a time.
    case Kind::history:
      if (!presentation.habit) return;
      navigation_->popToRoot();
      pushHistory(presentation.habit);
      return;
    case Kind::allHabits:
      navigation_->popToRoot();
      pushAllHabits();
      return;
    case Kind::goal:
      if (!presentation.goal) return;
      navigation_->popToRoot();
      pushGoal(presentation.goal);
      return;
  }
}

// Pushes without clearing the stack: present pops to the root first, while the list of all habits
// calls this directly so that the history lands on top of it.
void TodayScreen::pushHistory(const std::shared_ptr<Habit>& habit) {
  historyPages_.push(*navigation_, habit, context_, services_, undo_, [this](const std::shared_ptr<Habit>& edited) {
    HabitEditorInputs inputs;
    inputs.habit = edited;
    openHabitEditor(std::move(inputs));
  }, model_.today(), model_.engine());
}

void TodayScreen::pushAllHabits() {
  HabitsListView::Callbacks callbacks;
  // Popping waits for the event loop, so the list is not taken away while its own back handler is
  // still running.
  callbacks.onBack = [this] { QTimer::singleShot(0, navigation_, &NavigationStack::popToRoot); };
  // A habit's history goes over the list, and its back button returns to the list.
  callbacks.onHistory = [this](const std::shared_ptr<Habit>& habit) { pushHistory(habit); };
  callbacks.onEdit = [this](const std::shared_ptr<Habit>& habit) {
    HabitEditorInputs inputs;
    inputs.habit = habit;
    openHabitEditor(std::move(inputs));
  };
  callbacks.onAdd = [this] { openHabitEditor({}); };
  allHabits_ = new HabitsListView(context_, services_, hooks_, model_.today(), std::move(callbacks));
  navigation_->push(allHabits_);
}

// The page receives its store, calendar and engine before it is pushed, so it is complete when
// first shown. Later changes reach it through goalPage_ in refreshPages.
void TodayScreen::pushGoal(const std::shared_ptr<Goal>& goal) {
  auto* page = new GoalDetailView(goal, context_, services_, undo_, router_, model_.today());
  page->setMainStore(mainStore_);
  page->setCalendar(calendar_);
  page->setEngine(model_.engine());
  // The page is held weakly, because the deferred call from setOnGone may come after it has been
  // destroyed; then there is nothing to dismiss. That call is tied to navigation_ and dropped
  // along with it.
  const auto back = [this, shown = QPointer<GoalDetailView>(page)] {
    if (shown) navigation_->dismiss(shown);
  };
  page->setBackAction(back);
  page->setOnGone([this, back] { QTimer::singleShot(0, navigation_, back); });
  goalPage_ = page;
  navigation_->push(page);
}

// The one way to the habit editor, for new, edited and idea-filled habits alike. The created
// callback is attached after present returns, so present has to return while the editor is still
// open.
void TodayScreen::openHabitEditor(HabitEditorInputs inputs) {
  HabitEditorDialog* editor = HabitEditorDialog::present(std::move(inputs), context_, services_, hooks_.timers,
                                                         model_.today(), model_.engine().calendar().firstWeekday(),
                                                         this);
  editor->setOnCreated([this](const std::shared_ptr<Habit>& habit) { showCreated(habit); });
}

// Moves the keyboard focus to the new habit's row and speaks its title. The id and title are
// copied, so the delayed step does not need the habit itself.
void TodayScreen::showCreated(const std::shared_ptr<Habit>& habit) {
  // After the rows have followed the save and the closed sheet has given
  // the window back its keyboard.
  QTimer::singleShot(0, this, [this, id = habit->id(), title = habit->title()] {
    QWidget* row = nullptr;
    if (allHabits_ && navigation_->top() == allHabits_) {
      row = allHabits_->focusHabit(id);
    } else if (navigation_->top() == nullptr || navigation_->top()->isAncestorOf(dayContent_)) {
      // Rows are found by object name, the habit's id as text. Hidden matches are skipped, and of
      // several visible ones the last is taken.
      for (QWidget* each : dayContent_->findChildren<QWidget*>(QString::fromStdString(id.toString()))) {
        if (each->isVisible()) row = each;
      }
    }
    if (row != nullptr && row->isVisible()) {
      // The row's first stop: itself or the first of its controls in the
      // window's Tab order.
      QWidget* stop = (row->focusPolicy() & Qt::TabFocus) != 0 ? row : nullptr;
      QWidget* start = row->window();
      // The focus chain is a ring, so the walk ends when it is back at the window. StrongFocus
      // counts too, as it contains the TabFocus bit: 11 & 1 is 1. If the row itself takes Tab,
      // stop is already set and the loop does not run.
      for (QWidget* each = start->nextInFocusChain(); stop == nullptr && each != start;
           each = each->nextInFocusChain()) {
        if (row->isAncestorOf(each) && each->isVisible() && each->isEnabled() &&
            (each->focusPolicy() & Qt::TabFocus) != 0) {
          stop = each;
        }
      }
      if (stop != nullptr) stop->setFocus(Qt::OtherFocusReason);
    }
    // Spoken even when no row was found, for instance when the shown day does not list the habit.
    // It comes after the focus has moved.
    announce(*this, QString::fromStdString(localizedFormat("Привычка «%@» добавлена.", {title})));
  });
}

}  // namespace quelto
