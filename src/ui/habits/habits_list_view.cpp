/*
 * Builds the page of all habits: a toolbar, the active list that can be reordered, and the archive
 * section. refresh fetches the habits and feeds both models; reordering, archiving, restoring and
 * the two notifications subscribed to here each end in it, so the rows follow the store. Opening,
 * editing and adding a habit go out through callbacks_, archiving and reordering go through
 * hooks_, and restoring calls unarchiveHabit directly. eventFilter makes the painted action button
 * behave like a real one by taking its mouse events before the list sees them.
 */
#include "ui/habits/habits_list_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/habit_lifecycle.h"
#include "operations/held_record.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/navigation_stack.h"
#include "ui/components/row_moves.h"
#include "ui/components/symbol_icon.h"
#include "ui/habits/habits_list_model.h"

namespace quelto {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The 16 pixel side margins equal the inset of the row delegate, so headings line up with the
// rows. The label has no parent until a layout takes it.
QLabel* sectionText(const char* text, TextStyle style) {
  auto* label = new InkLabel(qs(localized(text)), secondaryTextColor);
  label->setFont(textFont(style));
  label->setWordWrap(true);
  label->setContentsMargins(16, 0, 16, 0);
  return label;
}

}  // namespace

HabitsListView::HabitsListView(ModelContext& context, DataServices& services, TodayHooks hooks, LocalDate today,
                               Callbacks callbacks, QWidget* parent)
    : QWidget(parent), context_(context), services_(services), hooks_(std::move(hooks)), today_(today),
      callbacks_(std::move(callbacks)) {
  setWindowTitle(qs(localized("Все привычки")));
  active_ = new HabitsListModel(HabitsListSection::active, this);
  archived_ = new HabitsListModel(HabitsListSection::archived, this);
  // The model has already moved its rows when this runs. The refresh puts them in the order the
  // store reports, which also takes the move back on screen if the reordering had no effect there.
  active_->setOnMove([this](const std::vector<std::shared_ptr<Habit>>& shown, const std::vector<std::int64_t>& offsets,
                            std::int64_t destination) {
    if (hooks_.reorderHabits) hooks_.reorderHabits(shown, offsets, destination, context_);
    refresh();
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* toolbar = new QWidget(this);
  auto* bar = new QHBoxLayout(toolbar);
  bar->setContentsMargins(16, 10, 16, 6);
  // Without a back callback the button is not built, so its click handler can call the callback
  // untested.
  if (callbacks_.onBack) {
    auto* back = new QToolButton(toolbar);
    back->setObjectName(QStringLiteral("habitsListBack"));
    back->setIcon(symbolIcon("chevron.backward", Color::accent));
    back->setAutoRaise(true);
    setSpokenName(*back, qs(localized("Назад")));
    back->setToolTip(back->accessibleName());
    connect(back, &QToolButton::clicked, this, [this] { callbacks_.onBack(); });
    markBackButton(*back);
    bar->addWidget(back);
  }
  auto* title = new InkLabel(qs(localized("Все привычки")));
  title->setFont(textFont(TextStyle::title2, QFont::Bold));
  bar->addWidget(title);
  bar->addStretch(1);
  auto* add = new QToolButton(toolbar);
  add->setAutoRaise(true);
  add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  add->setIcon(symbolIcon("plus", Color::accent, SymbolWeight::semibold));
  add->setText(qs(localized("Добавить")));
  connect(add, &QToolButton::clicked, this, [this] {
    if (callbacks_.onAdd) callbacks_.onAdd();
  });
  bar->addWidget(add);
  layout->addWidget(toolbar);

  auto* column = new QWidget;
  auto* columnLayout = new QVBoxLayout(column);
  columnLayout->setContentsMargins(16, 8, 16, 24);
  columnLayout->setSpacing(6);
  QLabel* activeTitle = sectionText("Активные", TextStyle::footnote);
  columnLayout->addWidget(activeTitle);
  noActive_ = sectionText("Активных привычек нет.", TextStyle::body);
  columnLayout->addWidget(noActive_);
  activeList_ = makeList(active_);
  nameByLabel(*activeList_, *activeTitle);
  activeList_->setDragDropMode(QAbstractItemView::InternalMove);
  activeList_->setDefaultDropAction(Qt::MoveAction);
  activeList_->setDragEnabled(true);
  activeList_->setAcceptDrops(true);
  activeList_->setDropIndicatorShown(true);
  columnLayout->addWidget(activeList_);
  columnLayout->addWidget(
      // No edit-mode button here: rows are dragged directly.
      sectionText("Порядок можно менять перетаскиванием.", TextStyle::footnote));
  columnLayout->addSpacing(20);
  archiveSection_ = new QWidget;
  auto* archiveLayout = new QVBoxLayout(archiveSection_);
  archiveLayout->setContentsMargins(0, 0, 0, 0);
  archiveLayout->setSpacing(6);
  QLabel* archiveTitle = sectionText("Архив", TextStyle::footnote);
  archiveLayout->addWidget(archiveTitle);
  archivedList_ = makeList(archived_);
  nameByLabel(*archivedList_, *archiveTitle);
  archiveLayout->addWidget(archivedList_);
  archiveLayout->addWidget(sectionText(
      "Статистика архивных привычек сохраняется. Дни в архиве не считаются пропусками.", TextStyle::footnote));
  columnLayout->addWidget(archiveSection_);
  columnLayout->addStretch(1);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(column);
  layout->addWidget(scroll, 1);

  const auto reload = [this](const Notification&) { refresh(); };
  savedWatch_ = services_.notifications().subscribe(std::string(kProgressDataSaved), reload);
  failedWatch_ = services_.notifications().subscribe(std::string(kProgressSaveFailed), reload);
  // Comes last, when the label, the lists and the archive section have parents: setVisible(true)
  // on a widget without one would open it as a window of its own.
  refresh();
}

HabitsListView::~HabitsListView() = default;

// Refreshes first, so a habit stored a moment ago has its row. Only the active section is
// searched; for an archived or unknown id the result is null and no focus is set.
QWidget* HabitsListView::focusHabit(const Uuid& id) {
  refresh();
  const auto& rows = active_->rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].id != id) continue;
    activeList_->setCurrentIndex(active_->index(static_cast<int>(i)));
    activeList_->setFocus(Qt::OtherFocusReason);
    return activeList_;
  }
  return nullptr;
}

// Serves both sections; where they behave differently, later code tells them apart by comparing
// with activeList_.
QListView* HabitsListView::makeList(HabitsListModel* model) {
  auto* list = new QListView;
  list->setModel(model);
  // A view does not own its delegate, so the list is made its parent and deletes it.
  list->setItemDelegate(new HabitsListDelegate(list));
  list->setFrameShape(QFrame::NoFrame);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // The row under the pointer shows its action button.
  list->setMouseTracking(true);
  list->viewport()->setAttribute(Qt::WA_Hover);
  // Mouse events reach the viewport and key events the list itself, so the filter sits on both,
  // and eventFilter tells them apart by the watched object.
  list->viewport()->installEventFilter(this);
  list->installEventFilter(this);
  // A click on the action button does not get here, as eventFilter takes its press and release.
  connect(list, &QListView::clicked, this, [this, model](const QModelIndex& index) {
    if (auto habit = model->habitAt(index.row()); habit && callbacks_.onHistory) callbacks_.onHistory(habit);
  });
  connect(list, &QListView::customContextMenuRequested, this,
          [this, list](const QPoint& position) { showMenu(list, position); });
  // The list shows every row; the page scrolls.
  const auto fit = [list, model] {
    // The delegate gives rows one height, so the first stands for all: 5 rows of 50 make 250
    // without a frame. With no rows the product is 0, whatever sizeHintForRow returns.
    list->setFixedHeight(model->rowCount() * list->sizeHintForRow(0) + 2 * list->frameWidth());
  };
  // Moves leave the row count, and so the height, unchanged and need no connection.
  connect(model, &QAbstractItemModel::rowsInserted, list, fit);
  connect(model, &QAbstractItemModel::rowsRemoved, list, fit);
  connect(model, &QAbstractItemModel::modelReset, list, fit);
  fit();
  return list;
}

// The position is in viewport coordinates. Off the rows the index is invalid, its row is -1 and
// habitAt gives null, so no menu opens.
void HabitsListView::showMenu(QListView* list, const QPoint& position) {
  const QModelIndex index = list->indexAt(position);
  auto* model = static_cast<HabitsListModel*>(list->model());
  const std::shared_ptr<Habit> habit = model->habitAt(index.row());
  if (!habit) return;
  QMenu menu(this);
  // The actions hold the shared pointer, so the habit stays alive while the menu is open even if a
  // refresh drops its row.
  menu.addAction(symbolIcon("pencil", primaryTextColor), qs(localized("Изменить")), this, [this, habit] {
    if (callbacks_.onEdit) callbacks_.onEdit(habit);
  });
  if (list == activeList_) {
    menu.addAction(symbolIcon("archivebox", Color::mutedInk), qs(localized("В архив")), this,
                   [this, habit] { archive(habit); });
    menu.addSeparator();
    addMoveItems(menu, index.row(), active_->rowCount(), [this, list, index, habit](int step) {
      list->setCurrentIndex(index);
      moveCurrentRow(*list, step, habit->title());
    });
  } else {
    menu.addAction(symbolIcon("arrow.uturn.backward", Color::positive), qs(localized("Восстановить")), this,
                   [this, habit] { restore(habit); });
  }
  menu.exec(list->viewport()->mapToGlobal(position));
}

bool HabitsListView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == activeList_ || watched == archivedList_)) {
    // Return on the focused row opens its history, as a click does.
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    auto* list = static_cast<QListView*>(watched);
    // In the active list a move key is consumed even when no row is current; in the archive it is
    // not treated as a move.
    if (const int step = moveStepOf(*key); step != 0 && list == activeList_) {
      if (auto habit = active_->habitAt(list->currentIndex().row())) moveCurrentRow(*list, step, habit->title());
      return true;
    }
    // Enter on the number pad carries KeypadModifier, so that bit is masked out; with another
    // modifier held the event goes on to the base class.
    if (isReturn && (key->modifiers() & ~Qt::KeypadModifier) == 0 && list->currentIndex().isValid()) {
      auto* model = static_cast<HabitsListModel*>(list->model());
      if (auto habit = model->habitAt(list->currentIndex().row()); habit && callbacks_.onHistory) {
        callbacks_.onHistory(habit);
      }
      return true;
    }
    return QWidget::eventFilter(watched, event);
  }
  // The second press of a fast double click arrives as a DblClick event and has to count as a
  // press, or the button would miss it.
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (!press && event->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(watched, event);
  QListView* list = watched == activeList_->viewport()     ? activeList_
                    : watched == archivedList_->viewport() ? archivedList_
                                                           : nullptr;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (list == nullptr || mouse->button() != Qt::LeftButton) return QWidget::eventFilter(watched, event);
  const QPoint at = mouse->position().toPoint();
  const QModelIndex index = list->indexAt(at);
  const bool onButton =
      index.isValid() && HabitsListDelegate::actionRect(list->visualRect(index), list->layoutDirection()).contains(at);
  auto* model = static_cast<HabitsListModel*>(list->model());
  const std::shared_ptr<Habit> habit = onButton ? model->habitAt(index.row()) : nullptr;
  if (press) {
    // A press beside the button clears an earlier one, so a later release cannot act on old state.
    pressedList_ = onButton ? list : nullptr;
    pressedHabit_ = habit;
    // The button takes the whole click: no selection, no drag, no opening.
    return onButton || QWidget::eventFilter(watched, event);
  }
  // As a button: it acts on a release over it only after a press on it.
  const bool pressedHere = pressedList_ == list && pressedHabit_ && pressedHabit_ == habit;
  const bool pressedAButton = pressedList_ != nullptr;
  // Cleared before acting, because archive and restore run a refresh and code outside this class;
  // habit is a local copy and stays valid.
  pressedList_ = nullptr;
  pressedHabit_.reset();
  // Pressing one row's button and releasing on another's finds the same list but a different
  // habit, so nothing is changed and the release is swallowed below.
  if (pressedHere) {
    if (list == activeList_) {
      archive(habit);
    } else {
      restore(habit);
    }
    return true;
  }
  // A press on a button that moved off it ends there; the list saw no press.
  if (pressedAButton || onButton) return true;
  return QWidget::eventFilter(watched, event);
}

void HabitsListView::archive(const std::shared_ptr<Habit>& shown) {
  // The row may show a habit a reload of the store replaced: the change
  // goes to the one the store holds now.
  const auto habit = recordToChange<Habit>(shown->id(), context_, services_);
  // When the lookup finds no habit nothing is changed, but the refresh still runs and brings the
  // rows up to date.
  if (habit && hooks_.archiveHabit) hooks_.archiveHabit(*habit, today_, context_);
  refresh();
}

void HabitsListView::restore(const std::shared_ptr<Habit>& shown) {
  if (const auto habit = recordToChange<Habit>(shown->id(), context_, services_)) {
    unarchiveHabit(*habit, today_, context_, services_);
  }
  refresh();
}

// Subtitles are computed for a given day, and archive and restore pass today_ on, so a change of
// day needs both the stored value and new rows.
void HabitsListView::setToday(LocalDate today) {
  today_ = today;
  refresh();
}

void HabitsListView::refresh() {
  // One fetch serves both sections, and each habit falls into exactly one of them by whether it
  // has an archive day.
  const auto habits = context_.fetchAll<Habit>();
  active_->setRows(habitsListRows(habits, HabitsListSection::active, today_));
  archived_->setRows(habitsListRows(habits, HabitsListSection::archived, today_));
  noActive_->setVisible(active_->rowCount() == 0);
  activeList_->setVisible(active_->rowCount() > 0);
  archiveSection_->setVisible(archived_->rowCount() > 0);
}

// isHidden reports what setVisible last asked of the widget itself, so the answer holds even
// before the page is on screen, when isVisible would be false.
bool HabitsListView::showsNoActiveText() const { return !noActive_->isHidden(); }
bool HabitsListView::showsArchive() const { return !archiveSection_->isHidden(); }

}  // namespace quelto
