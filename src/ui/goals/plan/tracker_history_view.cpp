/*
 * Builds the page once in the constructor and afterwards only refills it: refresh() reads texts
 * and rows from model_ and writes them into the widgets already there. Clicks go the other way,
 * either into a sheet shown by present() or, for deletion, into model_.remove(). The saved and
 * failed notifications lead back to refresh(), so handlers here don't touch the rows themselves.
 * Two fields guard against doing things twice: sheet_ lets one sheet be open at a time, and
 * dismissed_ lets the host be told once to leave the page.
 */
#include "ui/goals/plan/tracker_history_view.h"

#include <algorithm>
#include <set>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/list_text.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "store/tracker_log.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/word_breaking_label.h"
#include "ui/components/navigation_stack.h"
#include "ui/components/symbol_icon.h"
#include "ui/goals/logs/tracker_log_sheet.h"
#include "ui/goals/plan/tracker_editor_sheet.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The id is kept as text for openEntry() to parse back; the note and the value are read by the
// delegate, while the day uses the item's ordinary display text.
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kNoteRole = Qt::UserRole + 2;
constexpr int kValueRole = Qt::UserRole + 3;
// Full inset at the sides, half above and below, so the height grows by kInset in all (4 + 4),
// which is what sizeHint() adds.
constexpr int kInset = 8;

// An entry's row: its day and, under it, its note on the leading side, its
// value on the trailing side.
class EntryRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The value is drawn first at its full width; the day and the note then share what is left and
  // are elided, so a long note cannot run into the value.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    // initStyleOption() has filled in the day as the item's text; left there, the style would draw
    // it a second time under the day drawn below.
    shown.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view != nullptr ? view->style() : QApplication::style();
    // The selection and focus as the list draws them, without the text.
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, view);
    // On the highlight both lines take the palette's highlighted text colour, since the theme's
    // own text colours are chosen for the plain background.
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QColor primary = selected ? option.palette.color(QPalette::HighlightedText) : primaryTextColor();
    const QColor secondary = selected ? option.palette.color(QPalette::HighlightedText) : secondaryTextColor();
    const QRect box = option.rect.adjusted(kInset, kInset / 2, -kInset, -kInset / 2);
    const Qt::Alignment leading = option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment trailing = option.direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
    // The view passes the same painter from row to row, so the font and pen set here are put back
    // by restore() at the end.
    painter->save();
    const QFont body = textFont(TextStyle::body);
    const QString value = index.data(kValueRole).toString();
    const int valueWidth = QFontMetrics(body).horizontalAdvance(value);
    painter->setFont(body);
    painter->setPen(primary);
    painter->drawText(box, trailing | Qt::AlignVCenter, value);
    // The width is cut on the right as for left-to-right text, and visualRect() mirrors the result
    // for right-to-left. In a row 300 wide the box is 284; a value 40 wide takes 40 + 16, which
    // leaves 228 for the texts.
    const QRect texts = QStyle::visualRect(option.direction, box,
                                           box.adjusted(0, 0, -(valueWidth + 2 * kInset), 0));
    const QString note = index.data(kNoteRole).toString();
    const int dayHeight = QFontMetrics(body).height();
    // The height includes the gap of 2 above the note, which is why the note's own rectangle is
    // noteHeight - 2 high.
    const int noteHeight = note.isEmpty() ? 0 : 2 + QFontMetrics(textFont(TextStyle::footnote)).height();
    // Day and note are centred as one block. With a box 36 high, a day of 18 and a note of 14 + 2,
    // the block starts (36 - 18 - 16) / 2 = 1 below the top; without a note the day alone is
    // centred.
    const int top = texts.top() + (texts.height() - dayHeight - noteHeight) / 2;
    painter->drawText(QRect(texts.left(), top, texts.width(), dayHeight), leading | Qt::AlignVCenter,
                      QFontMetrics(body).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                    texts.width()));
    if (!note.isEmpty()) {
      const QFont footnote = textFont(TextStyle::footnote);
      painter->setFont(footnote);
      painter->setPen(secondary);
      painter->drawText(QRect(texts.left(), top + dayHeight + 2, texts.width(), noteHeight - 2),
                        leading | Qt::AlignVCenter,
                        QFontMetrics(footnote).elidedText(note, Qt::ElideRight, texts.width()));
    }
    painter->restore();
  }

  // Must measure with the same fonts and gap as paint(), or the note would be cut off. Short rows
  // are raised to 44: a body line of 18 gives 26 and a note of 14 makes it 42, so both end at 44.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    int height = QFontMetrics(textFont(TextStyle::body)).height() + kInset;
    if (!index.data(kNoteRole).toString().isEmpty()) {
      height += 2 + QFontMetrics(textFont(TextStyle::footnote)).height();
    }
    return {option.rect.width(), std::max(height, 44)};
  }
};

// The row as one spoken line: the day, the value, then the note.
QString spokenText(const TrackerLogRow& row) {
  QString text = qs(row.dayText) + QString::fromStdString(listSeparator()) + qs(row.valueText);
  // An empty note adds no separator, so the spoken line doesn't end in one.
  if (!row.note.empty()) text += QString::fromStdString(listSeparator()) + qs(row.note);
  return text;
}

}  // namespace

TrackerHistoryView::TrackerHistoryView(std::shared_ptr<GoalTracker> tracker, ModelContext& context,
                                       DataServices& services, UndoCenter& undo, LocalDate today,
                                       PeriodCalendar calendar, QWidget* parent)
    : QWidget(parent), model_(std::move(tracker), context, services), context_(context), services_(services), undo_(undo) {
  setObjectName(QStringLiteral("trackerHistory"));
  // Both are set before the refresh() that ends the constructor, as that call already reads the
  // period rows.
  model_.setToday(today);
  model_.setCalendar(calendar);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);

  auto* toolbar = new QHBoxLayout;
  toolbar->setContentsMargins(12, 8, 12, 8);
  auto* back = new QToolButton;
  back->setIcon(symbolIcon("chevron.backward", Color::accent));
  back->setAutoRaise(true);
  setSpokenName(*back, qs(localized("Назад")));
  markBackButton(*back);
  connect(back, &QToolButton::clicked, this, [this] {
    if (onDismiss_ && !dismissed_) {
      // Set before the call, so that a refresh() caused by the host's own reaction finds the flag
      // and doesn't report a second time.
      dismissed_ = true;
      onDismiss_();
    }
  });
  toolbar->addWidget(back);
  // The action's name, its unit and its goal's title are the person's own:
  // a word of any length breaks rather than widening the page.
  title_ = new WordBreakingLabel;
  title_->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  toolbar->addWidget(title_, 1);
  configure_ = new QToolButton;
  configure_->setText(qs(localized("Настроить")));
  configure_->setIcon(symbolIcon("slider.horizontal.3", Color::accent));
  configure_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  configure_->setAutoRaise(true);
  connect(configure_, &QToolButton::clicked, this, [this] {
    // The editor takes the goal, so without one the click does nothing, whatever state the button
    // is in.
    if (model_.goal()) present(new TrackerEditorSheet(model_.goal(), model_.tracker(), context_, services_, this));
  });
  toolbar->addWidget(configure_);
  auto* add = new QToolButton;
  add->setText(qs(localized("Записать")));
  add->setIcon(symbolIcon("plus", Color::accent));
  add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  add->setAutoRaise(true);
  connect(add, &QToolButton::clicked, this, [this] {
    // The null log asks for a new entry; openEntry() passes an existing one to the same sheet.
    present(new TrackerLogSheet(model_.tracker(), nullptr, model_.today(), context_, services_, undo_, this));
  });
  toolbar->addWidget(add);
  page->addLayout(toolbar);

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 8, 16, 16);
  column->setSpacing(16);
  auto* periods = new CardSection;
  periods->setHeader(new BlockTitle(qs(localized("По периодам"))));
  // The count must match the size of met_, which the colour function below indexes by row.
  for (int i = 0; i < 6; ++i) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    auto* range = new InkLabel;
    range->setFont(textFont(TextStyle::subheadline));
    layout->addWidget(range);
    layout->addStretch(1);
    const std::size_t index = static_cast<std::size_t>(i);
    // The colour is a function reading met_, not a fixed colour, so it can follow later refreshes.
    // The index is captured by value because i changes with the loop.
    auto* status =
        new WordBreakingLabel({}, [this, index] { return met_[index] ? Color::positive() : primaryTextColor(); });
    status->setFont(textFont(TextStyle::subheadline));
    status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(status);
    periods->addRow(row);
    periodRanges_.push_back(range);
    periodStatuses_.push_back(status);
  }
  planFooter_ = new WordBreakingLabel({}, secondaryTextColor);
  planFooter_->setFont(textFont(TextStyle::footnote));
  periods->setFooter(planFooter_);
  column->addWidget(periods);

  auto* history = new CardSection;
  history->setHeader(new BlockTitle(qs(localized("История"))));
  empty_ = new InkLabel(qs(localized("Записей пока нет.")), secondaryTextColor);
  history->addRow(empty_);
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("trackerEntries"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setFrameShape(QFrame::NoFrame);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  list_->setMinimumHeight(220);
  // The view doesn't take ownership of a delegate, so the list is made its parent and frees it.
  list_->setItemDelegate(new EntryRowDelegate(list_));
  // Heights differ between rows with and without a note, so the list must not apply the first
  // row's size to the rest.
  list_->setUniformItemSizes(false);
  // A click opens the entry, as Return does; a click that extends the
  // selection (with Ctrl or Shift) only selects, for deleting several.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if ((QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) == 0) openEntry(item);
  });
  // Depending on the platform's style, one click can send both itemClicked and itemActivated; the
  // second finds sheet_ set and is ignored by openEntry().
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { openEntry(item); });
  connect(list_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (list_->selectedItems().isEmpty()) return;
    QMenu menu(this);
    menu.addAction(symbolIcon("trash", [] { return Color::negative(); }), qs(localized("Удалить")),
                   [this] { deleteSelected(); });
    // The position arrives in the viewport's coordinates, not the list's, so it is mapped from
    // there. exec() blocks until the menu closes, which lets the menu live on the stack.
    menu.exec(list_->viewport()->mapToGlobal(at));
  });
  history->addRow(list_);
  auto* historyFooter = new InkLabel(qs(localized("Нажмите на запись, чтобы исправить её.")), secondaryTextColor);
  historyFooter->setFont(textFont(TextStyle::footnote));
  history->setFooter(historyFooter);
  column->addWidget(history);
  column->addStretch(1);

  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  page->addWidget(scroll, 1);

  // A failed save is watched too, so the page shows what the model holds after either outcome. The
  // callback uses this, and the two subscriptions are the last members declared, so they are
  // destroyed before the fields that refresh() works on.
  const auto reload = [this](const Notification&) { refresh(); };
  savedWatch_ = services_.notifications().subscribe(std::string(kProgressDataSaved), reload);
  failedWatch_ = services_.notifications().subscribe(std::string(kProgressSaveFailed), reload);
  // onDismiss_ cannot be set yet. If the tracker is already gone, this call leaves dismissed_
  // false and a later refresh() can still report it.
  refresh();
}

// The item carries an id and not the record, so the log is looked up in the model at the moment of
// the click. When no log has that id, nothing opens.
void TrackerHistoryView::openEntry(QListWidgetItem* item) {
  if (sheet_) return;
  const Uuid id = Uuid::parse(item->data(kIdRole).toString().toStdString()).value_or(Uuid());
  for (const auto& log : model_.logs()) {
    if (log->id() == id) {
      present(new TrackerLogSheet(model_.tracker(), log, model_.today(), context_, services_, undo_, this));
      return;
    }
  }
}

// Takes over the sheet. It deletes itself on closing, which clears the QPointer and so allows the
// next one; open() returns at once, unlike exec(), and the page goes on receiving notifications
// meanwhile.
void TrackerHistoryView::present(QDialog* sheet) {
  if (sheet_) {
    // The caller has already created the sheet as a child of this view; it would otherwise stay
    // hidden in memory until the view goes.
    delete sheet;
    return;
  }
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  sheet_ = sheet;
  sheet->open();
}

void TrackerHistoryView::refresh() {
  // Tested before anything else, so that the rest of the method doesn't fill the page for a
  // deleted tracker.
  if (model_.isTrackerGone()) {
    // The action was deleted (in the editor sheet or elsewhere): back to the goal.
    if (!dismissed_ && onDismiss_) {
      dismissed_ = true;
      onDismiss_();
    }
    return;
  }
  model_.reload();
  title_->setText(qs(model_.title()));
  configure_->setEnabled(model_.canConfigure());
  const auto rows = model_.periodRows();
  // Bounded by both lists, so a longer answer from the model cannot index past the labels or met_.
  for (std::size_t i = 0; i < rows.size() && i < periodRanges_.size(); ++i) {
    periodRanges_[i]->setText(qs(rows[i].rangeText));
    periodStatuses_[i]->setText(qs(rows[i].statusText));
    met_[i] = rows[i].met;
    // A status can change colour while its text stays the same, so a repaint is asked for in any
    // case.
    periodStatuses_[i]->update();
  }
  planFooter_->setText(qs(model_.planFooter()));
  planFooter_->setVisible(!model_.planFooter().empty());

  // Entry items are kept by identity, so selection and focus survive.
  const auto logRows = model_.logRows();
  empty_->setVisible(logRows.empty());
  // Items found again move from items_ to kept, and what remains in items_ has no entry any more.
  // With A, B, C shown and A, C, D wanted, A stays, C moves to row 1, D is inserted at row 2, and
  // B, pushed to the end, is removed after the loop.
  std::map<Uuid, QListWidgetItem*> kept;
  for (std::size_t i = 0; i < logRows.size(); ++i) {
    QListWidgetItem* item = nullptr;
    if (const auto found = items_.find(logRows[i].id); found != items_.end()) {
      item = found->second;
      items_.erase(found);
      const int at = list_->row(item);
      if (at != static_cast<int>(i)) {
        // Taking an item out of the list drops its selection, so it is read before the move and
        // set again once the item is back.
        const bool selected = item->isSelected();
        list_->takeItem(at);
        list_->insertItem(static_cast<int>(i), item);
        item->setSelected(selected);
      }
    } else {
      item = new QListWidgetItem;
      item->setData(kIdRole, qs(logRows[i].id.toString()));
      item->setToolTip(qs(localized("Исправить запись")));
      item->setData(Qt::AccessibleDescriptionRole, item->toolTip());
      list_->insertItem(static_cast<int>(i), item);
    }
    const TrackerLogRow& row = logRows[i];
    // Values are written only when they differ, so an unchanged entry causes no change signals or
    // repainting.
    if (item->text() != qs(row.dayText)) item->setText(qs(row.dayText));
    if (item->data(kNoteRole).toString() != qs(row.note)) item->setData(kNoteRole, qs(row.note));
    if (item->data(kValueRole).toString() != qs(row.valueText)) item->setData(kValueRole, qs(row.valueText));
    if (item->data(Qt::AccessibleTextRole).toString() != spokenText(row)) {
      item->setData(Qt::AccessibleTextRole, spokenText(row));
    }
    kept[logRows[i].id] = item;
  }
  // takeItem() hands the item to the caller, hence the delete. Its row is asked for at each step
  // because earlier removals shift the rows.
  for (auto& [id, item] : items_) delete list_->takeItem(list_->row(item));
  items_ = std::move(kept);
}

// The model is given row numbers, not ids, so this relies on the order refresh() keeps: list row i
// shows logRows()[i]. Rows 0 and 2 go as {0, 2} in a single call, and an empty selection makes no
// call.
void TrackerHistoryView::deleteSelected() {
  std::set<std::size_t> positions;
  for (QListWidgetItem* item : list_->selectedItems()) positions.insert(static_cast<std::size_t>(list_->row(item)));
  if (!positions.empty()) model_.remove(positions, undo_);
}

void TrackerHistoryView::keyPressEvent(QKeyEvent* event) {
  // The delete key of a Mac keyboard arrives as Backspace, so both count. They are consumed here
  // even with nothing selected; other keys go on to the base class.
  if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
    deleteSelected();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace quelto
