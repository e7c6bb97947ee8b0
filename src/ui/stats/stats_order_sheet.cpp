/*
 * Shows the order of the statistics blocks as a list that can be rearranged by dragging, by keys
 * or from a context menu. Each of these ways is meant to end in a row move inside the list's item
 * model, whose rowsMoved signal sends the complete new order to StatsScreenModel. Changes are
 * therefore stored as they happen, and closing the sheet saves nothing further. Reset goes the
 * other way: the model changes first and the list is filled from it.
 */
#include "ui/stats/stats_order_sheet.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/row_moves.h"
#include "ui/components/symbol_icon.h"
#include "ui/stats/stats_screen_model.h"

namespace quelto {

namespace {

QString text(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

StatsOrderSheet::StatsOrderSheet(StatsScreenModel& model, QWidget* parent)
    : QDialog(parent), model_(model), list_(new QListWidget) {
  setObjectName(QStringLiteral("statsOrderSheet"));
  setWindowTitle(text("Порядок блоков"));
  setMinimumSize(380, 420);
  auto* buttons = new DialogButtons(this);
  buttons->addPrimary(text("Готово"), [this] { accept(); });
  QVBoxLayout* column = layOutSheet(this, buttons, text("Порядок блоков")).content;

  auto* blocks = new CardSection;
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  list_->setFrameShape(QFrame::NoFrame);
  // Room for six rows of 36 points, the row height that fill() sets, which makes 216 points.
  list_->setMinimumHeight(6 * 36);
  // The sheet's heading names the one list it holds.
  setSpokenName(*list_, text("Порядок блоков"));
  blocks->addRow(list_);
  auto* footer = new InkLabel(text("Перетащите блоки, чтобы поменять порядок. Блок «Сейчас» виден только для "
                                   "текущей недели или месяца."),
                              secondaryTextColor);
  footer->setFont(textFont(TextStyle::footnote));
  footer->setWordWrap(true);
  blocks->setFooter(footer);
  column->addWidget(blocks);

  auto* reset = new CardSection;
  auto* resetButton = new QPushButton(symbolIcon("arrow.counterclockwise", Color::accent),
                                      text("Вернуть порядок по умолчанию"));
  resetButton->setObjectName(QStringLiteral("resetOrder"));
  resetButton->setFlat(true);
  // Push buttons in a dialog are auto-default, so without this Enter could reset the order while
  // the button has the focus.
  resetButton->setAutoDefault(false);
  connect(resetButton, &QPushButton::clicked, this, [this] { resetOrder(); });
  reset->addRow(resetButton);
  column->addWidget(reset);
  column->addStretch(1);

  fill();
  // Connected to moves only: code that reorders by removing and inserting rows emits other
  // signals, and its result would not reach the model.
  connect(list_->model(), &QAbstractItemModel::rowsMoved, this, [this] { rowsMoved(); });
  list_->installEventFilter(this);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
    QListWidgetItem* item = list_->itemAt(position);
    // A request away from any row falls back to the current one; in a list without either there is
    // no menu.
    if (item == nullptr) item = list_->currentItem();
    if (item == nullptr) return;
    // moveCurrent() acts on the current row, so the clicked row must become current before the
    // menu opens.
    list_->setCurrentItem(item);
    QMenu menu(this);
    addMoveItems(menu, list_->row(item), list_->count(), [this](int step) { moveCurrent(step); });
    menu.exec(list_->viewport()->mapToGlobal(position));
  });
}

// Sees the list's keys before the list does. A key that means a move is consumed, so the list does
// not also handle it; a step of 0 lets the key through.
bool StatsOrderSheet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    if (const int step = moveStepOf(*static_cast<QKeyEvent*>(event)); step != 0) {
      moveCurrent(step);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void StatsOrderSheet::moveCurrent(int step) {
  QListWidgetItem* item = list_->currentItem();
  if (item == nullptr) return;
  moveCurrentRow(*list_, step, item->text().toStdString());
}

void StatsOrderSheet::fill() {
  const QSignalBlocker quiet(list_->model());
  list_->clear();
  for (StatsBlock block : model_.order()) {
    auto* item = new QListWidgetItem(symbolIcon(icon(block), Color::accent), QString::fromStdString(title(block)));
    // The block travels with its row as a number, so the order can be read back without relying on
    // the translated title.
    item->setData(Qt::UserRole, static_cast<int>(block));
    item->setSizeHint(QSize(0, 36));
    list_->addItem(item);
  }
}

std::vector<StatsBlock> StatsOrderSheet::shownOrder() const {
  std::vector<StatsBlock> order;
  for (int i = 0; i < list_->count(); ++i) order.push_back(static_cast<StatsBlock>(list_->item(i)->data(Qt::UserRole).toInt()));
  return order;
}

// The signal comes after the move, so the list already has its new order: with C dragged above A
// and B, the model gets C, A, B and not just the step.
void StatsOrderSheet::rowsMoved() { model_.sheetMoved(shownOrder()); }

// The model is reset first, because fill() reads the order from it.
void StatsOrderSheet::resetOrder() {
  model_.resetOrder();
  fill();
}

}  // namespace quelto
