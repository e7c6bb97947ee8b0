/*
 * Builds both forms of the goals tab once, list beside page and cards under pages, then keeps
 * whichever is shown in step with model_. A click, a shortcut, a router request or a save
 * notification changes the model, and the model's change callback runs the update functions, which
 * read its state back and adjust the widgets already there. The two sheets follow the same path:
 * syncSheets() opens them from the model's flags and their closing reports back to the model. The
 * callback touches widgets throughout the screen, so it is set after they are built and cleared
 * before they go.
 */
#include "ui/goals/goals_screen.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "store/goal.h"
#include "ui/components/accessible_events.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_router.h"
#include "ui/components/block_title.h"
#include "ui/components/button_ink.h"
#include "ui/components/card_background.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/demo_notice.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/navigation_stack.h"
#include "ui/components/page_header.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/components/undo_bar.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/editor/goal_template_picker.h"
#include "ui/goals/goal_card.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/goal_list_model.h"
#include "ui/goals/goal_photo.h"
#include "ui/goals/goals_summary_card.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The scroll area takes ownership of the content. Being resizable, it fits the content to its
// viewport's width, so the page only scrolls downwards when it can shrink that far.
QScrollArea* scrollOf(QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  return scroll;
}

// The equal stretches above and below hold the symbol and both texts in the middle at any height.
QWidget* placeholderPane() {
  auto* pane = new QWidget;
  auto* column = new QVBoxLayout(pane);
  column->addStretch(1);
  column->addWidget(new SymbolLabel("target", secondaryTextColor, 40), 0, Qt::AlignHCenter);
  auto* title = new InkLabel(qs(localized("Выберите цель")));
  title->setFont(textFont(TextStyle::title3, QFont::DemiBold));
  column->addWidget(title, 0, Qt::AlignHCenter);
  auto* text = new InkLabel(qs(localized("Карточка цели откроется здесь.")), secondaryTextColor);
  text->setFont(textFont(TextStyle::subheadline));
  column->addWidget(text, 0, Qt::AlignHCenter);
  column->addStretch(1);
  return pane;
}

// The hairline between the list column and the goal's page.
class Divider : public QWidget {
 public:
  Divider() { setFixedWidth(1); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).fillRect(rect(), Color::cardStroke()); }
};

// The button is returned without a parent; the layout it is added to gives it one.
QPushButton* addGoalButton(std::function<void()> action) {
  auto* button = new QPushButton(symbolIcon("plus", Color::accent), qs(localized("Добавить цель")));
  button->setCursor(Qt::PointingHandCursor);
  onClick(button, std::move(action));
  return button;
}

}  // namespace

// The model loads the goals while it is being constructed, before a change callback exists, so
// nothing reaches for widgets that are not built yet. The day stands at the key 19700101 until
// setToday() brings the real one, and pages made before that start with it.
GoalsScreen::GoalsScreen(ModelContext& context, DataServices& services, UndoCenter& undo, AppRouter& router,
                         QWidget* parent)
    : QWidget(parent),
      context_(context),
      services_(services),
      undo_(undo),
      router_(router),
      model_(context, router, services.scheduler()),
      today_(*LocalDate::fromDayKey(19700101)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(buildToolbar());

  // The block has no parent at this point. applyLayout() takes that as the sign that it still has
  // to be placed in one of the two header slots.
  headerBlock_ = buildHeaderBlock();

  splitView_ = new QWidget;
  auto* splitRow = new QHBoxLayout(splitView_);
  splitRow->setContentsMargins(0, 0, 0, 0);
  splitRow->setSpacing(0);
  auto* listContent = new QWidget;
  auto* listLayout = new QVBoxLayout(listContent);
  listLayout->setContentsMargins(12, 8, 12, 24);
  listLayout->setSpacing(12);
  listHeaderSlot_ = new QVBoxLayout;
  listLayout->addLayout(listHeaderSlot_);
  goalsHeading_ = new BlockTitle(qs(localized("Цели")));
  listLayout->addWidget(goalsHeading_);
  listModel_ = new GoalListModel(this);
  listView_ = new QListView;
  listView_->setModel(listModel_);
  listView_->setItemDelegate(new GoalRowDelegate(listView_));
  listView_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The list never scrolls by itself: updateList() makes it as tall as its rows, and the
  // surrounding scroll area moves the header block and the rows together.
  listView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listView_->setFrameShape(QFrame::NoFrame);
  listView_->setMouseTracking(true);
  setSpokenName(*listView_, qs(localized("Цели")));
  listView_->viewport()->setAutoFillBackground(false);
  // This has to follow setModel(), which gives the view a new selection model; a connection made
  // earlier would listen to the old one.
  connect(listView_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    // While rows come and go the selection model moves its current row to a
    // neighbour on its own; only a person's choice selects a goal.
    if (!index.isValid() || updatingList_) return;
    // The change callback runs inside this call and reaches updateList() again. That ends at once,
    // because the current row already matches the selection.
    model_.setSelectedGoalID(Uuid::parse(index.data(GoalListModel::GoalIdRole).toString().toStdString()));
  });
  listLayout->addWidget(listView_);
  listLayout->addStretch(1);
  listColumn_ = scrollOf(listContent);
  splitRow->addWidget(listColumn_);
  splitRow->addWidget(new Divider);
  detailStack_ = new NavigationStack(placeholderPane());
  // The list column has a fixed width, so the stretch gives the goal's page all the width that is
  // left.
  splitRow->addWidget(detailStack_, 1);
  column->addWidget(splitView_, 1);

  auto* cardContent = new QWidget;
  auto* cardColumn = new QVBoxLayout(cardContent);
  cardColumn->setContentsMargins(16, 8, 16, 24);
  cardColumn->setSpacing(16);
  cardHeaderSlot_ = new QVBoxLayout;
  cardColumn->addLayout(cardHeaderSlot_);
  cardsLayout_ = new QVBoxLayout;
  cardsLayout_->setSpacing(16);
  cardColumn->addLayout(cardsLayout_);
  cardColumn->addStretch(1);
  cardStack_ = new NavigationStack(scrollOf(cardContent));
  column->addWidget(cardStack_, 1);
  // The window's pending undo stands at the bottom edge, under the list and
  // the goal's page alike, so both columns end on one line.
  column->addWidget(new UndoBar(undo_, context_, this));

  // Bound to the window, like the toolbar button it stands for: it works
  // whenever the tab shows, wherever the focus is.
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), this);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, [this] { model_.startAdding(); });

  // Each function reads its part of the model afresh, so the callback need not say what changed.
  // The summary card is missing here because it depends on the goals alone, which change in
  // reload(); refresh() feeds it.
  model_.setOnChange([this] {
    updateHeader();
    updateList();
    updateCards();
    updateDetailPane();
    syncSheets();
  });
  // A failed save re-reads the store just as a successful one does.
  const auto reload = [this](const Notification&) { refresh(); };
  savedWatch_ = services_.notifications().subscribe(std::string(kProgressDataSaved), reload);
  failedWatch_ = services_.notifications().subscribe(std::string(kProgressSaveFailed), reload);
  requestWatch_ = router_.observe(AppRouter::Field::openGoalRequest, [this] { model_.handleOpenGoalRequest(); });
  // The layout comes first, since it gives the header block its parent and fixes the list column's
  // width before the content is filled in.
  applyLayout();
  refresh();
}

// Deleting the editor emits destroyed(), which calls model_.editorClosed(). The callback is
// cleared first so that this cannot update a screen being torn down, and the dialog is deleted
// here, while model_ still exists, instead of later with the other child widgets.
GoalsScreen::~GoalsScreen() {
  model_.setOnChange({});
  delete dialog_.data();
}

QWidget* GoalsScreen::buildToolbar() {
  auto* bar = new PageHeader(router_, qs(localized("Цели")));
  auto* add = addGoalButton([this] { model_.startAdding(); });
  add->setObjectName(QStringLiteral("goals-add"));
  // The tip only describes the keys; the shortcut itself is made in the constructor. A change to
  // one needs the same change in the other.
  const QString keys = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N).toString(QKeySequence::NativeText);
  add->setToolTip(keys);
  // Qt reads a tool tip as the description; in a right-to-left language the
  // keys' text holds direction marks.
  setSpokenDescription(*add, keys);
  bar->addTrailing(add);
  return bar;
}

// Creates the single block that both layouts share. The filter bar and the empty state are always
// built, and updateHeader() decides which of them shows.
QWidget* GoalsScreen::buildHeaderBlock() {
  auto* block = new QWidget;
  auto* column = new QVBoxLayout(block);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addWidget(new DemoNotice(services_.settings(), false));
  // Choosing a category in the card sets the model's filter, and the change callback then shows
  // the filter bar and narrows the rows and cards.
  summary_ = new GoalsSummaryCard(services_.settings(), router_, [this](const std::string& title) {
    model_.openCategory(title);
  });
  column->addWidget(summary_);

  filterBar_ = new QWidget;
  auto* filterRow = new QHBoxLayout(filterBar_);
  filterRow->setContentsMargins(4, 0, 4, 0);
  filterRow->setSpacing(8);
  filterRow->addWidget(new SymbolLabel("line.3.horizontal.decrease.circle", primaryTextColor,
                                       textPixelSize(TextStyle::subheadline)));
  filterLabel_ = new InkLabel;
  filterLabel_->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
  // The stretch lets the label take the free width and pushes the button to the trailing edge.
  filterRow->addWidget(filterLabel_, 1);
  auto* showAll = new QPushButton(qs(localized("Показать все")));
  showAll->setFlat(true);
  showAll->setCursor(Qt::PointingHandCursor);
  showAll->setFont(textFont(TextStyle::subheadline));
  onClick(showAll, [this] { model_.clearFilter(); });
  filterRow->addWidget(showAll);
  column->addWidget(filterBar_);

  auto* empty = new QWidget;
  auto* emptyColumn = new QVBoxLayout(empty);
  emptyColumn->setContentsMargins(0, 0, 0, 0);
  emptyColumn->setSpacing(10);
  auto* emptyTitle = new InkLabel(qs(localized("Целей пока нет")));
  emptyTitle->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  emptyColumn->addWidget(emptyTitle);
  auto* emptyText = new InkLabel(qs(localized("Добавьте цель, разбейте её на шаги и отмечайте их по мере продвижения.")),
                                 secondaryTextColor);
  emptyText->setFont(textFont(TextStyle::subheadline));
  emptyText->setWordWrap(true);
  emptyColumn->addWidget(emptyText);
  auto* emptyAdd = addGoalButton([this] { model_.startAdding(); });
  setAccentFill(emptyAdd, QStringLiteral("border-radius: 8px; padding: 6px 12px; font-weight: 600;"));
  // addGoalButton() drew the plus in the accent colour, which would vanish on the accent fill just
  // set.
  emptyAdd->setIcon(symbolIcon("plus", Color::onAccent));
  emptyColumn->addWidget(emptyAdd, 0, Qt::AlignLeft);
  // The member points to the surrounding card, so hiding it hides the background along with the
  // texts.
  emptyState_ = new CardBackground(empty);
  column->addWidget(emptyState_);
  return block;
}

// The day is kept for pages made later and passed to those already open. Both stacks may hold a
// page at the same time, because the layout out of sight keeps its own.
void GoalsScreen::setToday(LocalDate today) {
  today_ = today;
  if (GoalDetailView* page = detailPage()) page->setToday(today);
  if (GoalDetailView* page = pushedPage()) page->setToday(today);
}

void GoalsScreen::setCalendar(PeriodCalendar calendar) {
  calendar_ = calendar;
  if (GoalDetailView* page = detailPage()) page->setCalendar(calendar);
  if (GoalDetailView* page = pushedPage()) page->setCalendar(calendar);
}

void GoalsScreen::setEngine(StatsEngine engine) {
  engine_ = std::move(engine);
  // The parameter has been moved from by now, so the pages are given the stored engine.
  if (GoalDetailView* page = detailPage()) page->setEngine(*engine_);
  if (GoalDetailView* page = pushedPage()) page->setEngine(*engine_);
}

int GoalsScreen::listColumnWidth() const { return listColumn_->width(); }

// The result is null while the placeholder is the root, since that is a plain widget.
GoalDetailView* GoalsScreen::detailPage() const { return qobject_cast<GoalDetailView*>(detailStack_->root()); }

GoalDetailView* GoalsScreen::pushedPage() const {
  // The depth counts the root, the card list itself, so a page is pushed only from a depth of 2.
  return cardStack_->depth() > 1 ? qobject_cast<GoalDetailView*>(cardStack_->top()) : nullptr;
}

// reload() may already run the change callback when it drops a stale filter. Running the updates
// again does no harm, as they keep rows, cards and pages that still fit. The summary gets all
// goals, not just those the filter lets through.
void GoalsScreen::refresh() {
  model_.reload();
  summary_->setGoals(model_.goals());
  updateHeader();
  updateList();
  updateCards();
  updateDetailPane();
}

void GoalsScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  applyLayout();
}

// Picks up a request that was waiting in the router before the tab was shown. One already carried
// out has been cleared there, so showing the tab again does not reopen the goal.
void GoalsScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  model_.handleOpenGoalRequest();
}

void GoalsScreen::applyLayout() {
  const auto listWidth = GoalsScreenModel::listColumnWidth(width());
  const bool split = listWidth.has_value();
  if (listWidth) listColumn_->setFixedWidth(*listWidth);
  // This is worked out before split_ is overwritten. The parent check covers the first call, when
  // split_ already starts as true and a split layout would otherwise look unchanged.
  const bool moved = split != split_ || headerBlock_->parentWidget() == nullptr;
  split_ = split;
  // The other layout is hidden, not emptied, so its page is still there when the window is resized
  // back.
  splitView_->setVisible(split);
  cardStack_->setVisible(!split);
  if (moved) {
    // One header block, placed in the layout shown.
    QVBoxLayout* slot = split ? listHeaderSlot_ : cardHeaderSlot_;
    // Adding the block to a slot takes it out of the other one and gives it that column as its
    // parent.
    slot->addWidget(headerBlock_);
  }
}

void GoalsScreen::updateHeader() {
  const auto& filter = model_.categoryFilter();
  filterBar_->setVisible(filter.has_value());
  if (filter) filterLabel_->setText(qs(localized("Категория: ") + *filter));
  // These depend on all goals and not on the filtered ones: the invitation to add a first goal
  // belongs to a store without goals, not to a narrow filter.
  emptyState_->setVisible(model_.goals().empty());
  goalsHeading_->setVisible(!model_.goals().empty());
  listView_->setVisible(!model_.goals().empty());
}

// Puts the model's rows into the list, fits the view's height to them and then moves the highlight
// to the model's selection. The highlight comes last because its index refers to the new rows.
void GoalsScreen::updateList() {
  updatingList_ = true;
  listModel_->setRows(model_.rows());
  updatingList_ = false;
  // The height is the sum of the row heights plus 2, so three rows of 50 give 152. Whatever
  // changes a row's height needs another pass through here, or the view would cut its rows off.
  int height = 0;
  for (int row = 0; row < listModel_->rowCount(); ++row) height += listView_->sizeHintForRow(row);
  listView_->setFixedHeight(height + 2);
  // The row is negative when nothing is selected and also when the filter hides the selected goal.
  // In the second case only the highlight goes; the model keeps the selection and the goal's page
  // stays open.
  const int selected = model_.selectedGoalID() ? listModel_->rowOf(*model_.selectedGoalID()) : -1;
  const QModelIndex current = listView_->currentIndex();
  if (selected >= 0 && current.row() != selected) {
    // This emits currentChanged with the flag already lowered. The handler passes on the
    // identifier the model already holds, and setSelectedGoalID() returns without another round.
    listView_->setCurrentIndex(listModel_->index(selected));
  } else if (selected < 0 && current.isValid()) {
    const QSignalBlocker blocker(listView_->selectionModel());
    listView_->selectionModel()->clear();
  }
}

// Matches cards to the filtered goals by identifier. A card still needed moves from cards_ to
// `kept`, a missing one is created, and what is left in cards_ afterwards belongs to goals no
// longer shown.
void GoalsScreen::updateCards() {
  std::map<Uuid, GoalCard*> kept;
  const auto goals = model_.filteredGoals();
  const std::string language = interfaceLanguage();
  const std::string locale = appLocale();
  for (std::size_t i = 0; i < goals.size(); ++i) {
    const auto& goal = goals[i];
    GoalCard* card = nullptr;
    if (const auto found = cards_.find(goal->id()); found != cards_.end()) {
      card = found->second;
      cards_.erase(found);
    } else {
      // The card remembers the identifier and looks the goal up on the click, so it opens the
      // object from the latest reload, or nothing if the goal is gone.
      card = new GoalCard([this, id = goal->id()] {
        if (auto target = model_.goal(id)) pushPage(target, false);
      });
    }
    card->setContent(goalCardContent(*goal, model_.summaryOf(*goal), language, locale),
                     goalPhoto(goal->id(), goal->imageData()));
    // Before step i, positions 0 to i-1 are already right. Going from A, B, C to C, A, B, the
    // first step moves C from 2 to 0 and the other two are then in place. A new card has index -1,
    // so it is always inserted.
    if (cardsLayout_->indexOf(card) != static_cast<int>(i)) {
      cardsLayout_->removeWidget(card);
      cardsLayout_->insertWidget(static_cast<int>(i), card);
    }
    kept[goal->id()] = card;
  }
  for (auto& [id, card] : cards_) {
    cardsLayout_->removeWidget(card);
    // The deletion waits for the event loop, so a card whose own event is still being handled is
    // not destroyed under it.
    card->deleteLater();
  }
  cards_ = std::move(kept);

  // The pushed page of an open-goal request.
  if (model_.openedGoal() && model_.openedGoal() != pushedOpened_) pushPage(model_.openedGoal(), true);
  // pushedOpened_ names the goal whose requested page was already pushed, which stops each later
  // update from pushing it again. Once the model lets that goal go, its page is popped. A page
  // opened from a card leaves pushedOpened_ empty and is not touched here.
  if (!model_.openedGoal() && pushedOpened_) {
    pushedOpened_.reset();
    cardStack_->popToRoot();
  }
}

// Puts one goal page over the cards, replacing any page already there. `opened` marks a page that
// stands for the model's opened goal, so going back must clear that too. A request pushes its page
// here even in the split layout, so narrowing the window finds it ready.
void GoalsScreen::pushPage(const std::shared_ptr<Goal>& goal, bool opened) {
  cardStack_->popToRoot();
  GoalDetailView* page = makePage(goal);
  const auto back = [this, opened] {
    cardStack_->pop();
    if (opened) {
      // The order matters: setOpenedGoal() runs updateCards() before it returns, and with
      // pushedOpened_ still set that would pop the stack a second time.
      pushedOpened_.reset();
      model_.setOpenedGoal(nullptr);
    }
  };
  page->setBackAction(back);
  page->setOnGone([back] { QTimer::singleShot(0, back); });
  if (opened) pushedOpened_ = goal;
  cardStack_->push(page);
}

// Pages for both layouts are made here, so they start with the same day, calendar and engine.
// setMainStore() only stores its flag, so it reaches pages made after it and not those already
// open.
GoalDetailView* GoalsScreen::makePage(const std::shared_ptr<Goal>& goal) {
  auto* page = new GoalDetailView(goal, context_, services_, undo_, router_, today_);
  page->setMainStore(mainStore_);
  page->setCalendar(calendar_);
  if (engine_) page->setEngine(*engine_);
  return page;
}

// Runs in either layout, so the pane is ready when the window widens. The goal is looked up among
// all goals; one that was deleted gives null and brings the placeholder back, although the model
// still holds its identifier.
void GoalsScreen::updateDetailPane() {
  const auto& selected = model_.selectedGoalID();
  const std::shared_ptr<Goal> goal = selected ? model_.goal(*selected) : nullptr;
  if (goal) {
    // Another goal gets a new page with fresh state.
    if (detailGoal_ != goal->id()) {
      detailGoal_ = goal->id();
      detailStack_->setRoot(makePage(goal));
    }
    return;
  }
  // A set detailGoal_ means a goal's page is up. Without one the placeholder already stands and is
  // left as it is.
  if (detailGoal_ || detailStack_->root() == nullptr) {
    detailGoal_.reset();
    detailStack_->setRoot(placeholderPane());
  }
}

// Opens the sheet the model's flags ask for. It runs after each model change, so it must do
// nothing while a sheet is up; dialog_ becomes null by itself once that sheet is deleted.
void GoalsScreen::syncSheets() {
  if (dialog_) return;
  if (model_.choosingTemplate()) {
    auto* picker = new GoalTemplatePicker(goalTemplates(), [this](const GoalTemplate& chosen) { model_.pickTemplate(chosen); },
                                          this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // The signal comes after a choice as well as after a cancel. After a choice pickTemplate() has
    // already lowered the flag, and pickerClosed() then does nothing. The zero timer lets the
    // picker finish closing first.
    connect(picker, &QDialog::finished, this, [this] { QTimer::singleShot(0, this, [this] { model_.pickerClosed(); }); });
    dialog_ = picker;
    picker->open();
    return;
  }
  if (model_.creating()) {
    auto* editor = new GoalEditorDialog(
        std::make_unique<GoalEditorModel>(nullptr, *model_.creating(), context_, services_, today_), this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // Waiting for the destruction covers every way the editor can end and holds the model's state
    // until the sheet is really gone.
    connect(editor, &QObject::destroyed, this, [this] { model_.editorClosed(); });
    // The editor still exists at this signal, so its model can be asked for the new goal. Without
    // one, nothing is focused or announced.
    connect(editor, &QDialog::accepted, this, [this, editor] {
      if (const auto& goal = editor->model().created()) showCreated(goal->id(), goal->title());
    });
    dialog_ = editor;
    editor->open();
  }
}

void GoalsScreen::showCreated(const Uuid& id, const std::string& title) {
  // After the list has followed the save and the closed sheet has given the
  // window back its keyboard.
  QTimer::singleShot(0, this, [this, id, title] {
    // In the split layout making the row current also selects the goal and so opens its page; in
    // the card layout the card only takes the focus. If the filter hides the new goal there is no
    // row or card to focus, but the announcement is still made.
    if (split_) {
      if (const int row = listModel_->rowOf(id); row >= 0 && listView_->isVisible()) {
        listView_->setCurrentIndex(listModel_->index(row));
        listView_->setFocus(Qt::OtherFocusReason);
      }
    } else if (const auto found = cards_.find(id); found != cards_.end() && found->second->isVisible()) {
      found->second->setFocus(Qt::OtherFocusReason);
    }
    announce(*this, QString::fromStdString(localizedFormat("Цель «%@» добавлена.", {title})));
  });
}

}  // namespace quelto
