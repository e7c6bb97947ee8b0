/*
 * Lets the person drag a goal's blocks into order and choose whether the order is for this goal or
 * for all. GoalBlocksSheetModel holds the draft, the scope and the rules, while the list is its
 * view. fillList() copies the draft into rows, a drag sends the rows back through readListOrder(),
 * and refresh() updates the controls around the list without touching its rows. The draft is saved
 * only by the primary button; cancelling leaves save() uncalled.
 */
#include "ui/goals/editor/goal_blocks_sheet.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/segmented_picker.h"
#include "ui/components/symbol_icon.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Each row carries its block and whether the goal lacks it, so the order can be read back from the
// rows and the delegate needs no model of its own.
constexpr int kBlockRole = Qt::UserRole + 1;
constexpr int kHiddenRole = Qt::UserRole + 2;

// Draws a block row and, for a block the goal does not show, "нет у этой
// цели" at its trailing end.
class BlockRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(kHiddenRole).toBool()) return;
    // The view uses one painter for many rows, so the font and pen set here must not leak into the
    // next.
    painter->save();
    painter->setFont(textFont(TextStyle::caption));
    // On a selected row the note reads as well as the block's title.
    painter->setPen(listRowInks((option.state & QStyle::State_Selected) != 0).secondary);
    painter->drawText(option.rect.adjusted(0, 0, -12, 0), Qt::AlignVCenter | Qt::AlignTrailing,
                      qs(localized("нет у этой цели")));
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Rows are at least 40 high, and higher when the font needs it.
    size.setHeight(std::max(size.height(), 40));
    return size;
  }
};

QWidget* sectionHeader(const char* text) { return new BlockTitle(qs(localized(text))); }

// The label is made without a parent; the layout it is added to gives it one.
InkLabel* footnote(const QString& text) {
  auto* label = new InkLabel(text, secondaryTextColor);
  label->setFont(textFont(TextStyle::footnote));
  label->setWordWrap(true);
  return label;
}

}  // namespace

GoalBlocksSheet::GoalBlocksSheet(GoalBlocksSheetModel model, QWidget* parent)
    : QDialog(parent), model_(std::move(model)) {
  setWindowTitle(qs(localized("Порядок блоков")));
  setMinimumSize(460, 620);
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  buttons->addPrimary(qs(localized("Готово")), [this] { saveAndClose(); });
  QVBoxLayout* column = layOutSheet(this, buttons, qs(localized("Порядок блоков"))).content;

  column->addWidget(sectionHeader("Для каких целей"));
  scopes_ = new SegmentedPicker({qs(GoalBlocksSheetModel::title(GoalBlocksSheetModel::Scope::goal)),
                                 qs(GoalBlocksSheetModel::title(GoalBlocksSheetModel::Scope::all))},
                                qs(localized("Для каких целей")));
  goalScope_ = scopes_->segment(0);
  allScope_ = scopes_->segment(1);
  connect(scopes_, &SegmentedPicker::picked, this, [this](int index) {
    model_.setScope(index == 0 ? GoalBlocksSheetModel::Scope::goal : GoalBlocksSheetModel::Scope::all);
    // Only the controls are updated: the rows stay as they are on screen when the scope changes.
    refresh();
  });
  column->addWidget(scopes_);
  note_ = footnote({});
  column->addWidget(note_);

  column->addWidget(sectionHeader("Блоки"));
  list_ = new QListWidget;
  // A view does not take ownership of its delegate, so the list is made its parent to delete it.
  list_->setItemDelegate(new BlockRowDelegate(list_));
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  setSpokenName(*list_, qs(localized("Блоки")));
  // Clearing and adding rows does not emit rowsMoved, so fillList() does not trigger a read-back
  // halfway through filling.
  connect(list_->model(), &QAbstractItemModel::rowsMoved, this, [this] { readListOrder(); });
  column->addWidget(list_, 1);
  column->addWidget(footnote(qs(localized("Перетащите блоки, чтобы поменять порядок. Блок «Результат» всегда первый. "
                                          "Часть блоков есть не у каждой цели: это зависит от типа цели."))));

  reset_ = new QPushButton(symbolIcon("arrow.counterclockwise", Color::accent), qs(localized("Вернуть порядок по умолчанию")));
  reset_->setFlat(true);
  connect(reset_, &QPushButton::clicked, this, [this] {
    model_.reset();
    // refresh() does not rebuild rows, so the list must be filled again to show the draft after
    // the reset.
    fillList();
    refresh();
  });
  column->addWidget(reset_, 0, Qt::AlignLeft);
  removeOwn_ = new QPushButton(symbolIcon("rectangle.stack.badge.minus", Color::accent),
                               qs(localized("Убрать свой порядок у этой цели")));
  removeOwn_->setFlat(true);
  connect(removeOwn_, &QPushButton::clicked, this, [this] {
    // Takes effect at once and closes the sheet without save(), so the draft on screen is not
    // stored by this button.
    model_.removeOwnOrder();
    accept();
  });
  column->addWidget(removeOwn_, 0, Qt::AlignLeft);
  fillList();
  refresh();
}

void GoalBlocksSheet::fillList() {
  list_->clear();
  for (GoalBlock block : model_.draft()) {
    auto* item = new QListWidgetItem(symbolIcon(GoalBlocksSheetModel::symbol(block), primaryTextColor), qs(title(block)));
    item->setData(kBlockRole, static_cast<int>(block));
    item->setData(kHiddenRole, !model_.isVisible(block));
    // Without the drop flag a row cannot be dropped onto another one, only between rows, so a move
    // changes the order and does not overwrite a block.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    list_->addItem(item);
  }
}

void GoalBlocksSheet::readListOrder() {
  std::vector<GoalBlock> order;
  // Reads from top to bottom, so the position in the vector is the row number; the cast undoes the
  // one made in fillList().
  for (int row = 0; row < list_->count(); ++row) order.push_back(static_cast<GoalBlock>(list_->item(row)->data(kBlockRole).toInt()));
  model_.setDraft(std::move(order));
  refresh();
}

// Must follow each change of the model, since the note and the state of both buttons are worked
// out from it here.
void GoalBlocksSheet::refresh() {
  scopes_->setSelected(model_.scope() == GoalBlocksSheetModel::Scope::goal ? 0 : 1);
  note_->setText(qs(model_.scopeNote()));
  reset_->setEnabled(model_.canReset());
  removeOwn_->setVisible(model_.hasOwnOrder());
}

void GoalBlocksSheet::saveAndClose() {
  model_.save();
  accept();
}

}  // namespace quelto
