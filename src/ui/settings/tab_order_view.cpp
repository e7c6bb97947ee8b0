/*
 * Lets the user drag the tabs into an order kept as one text setting, which is what the list is
 * filled from. A drag moves list rows, storeTabOrder() writes them to the setting, and the
 * observer calls showTabOrder(), which finds the list already matching and leaves it alone. A
 * reset or a change made elsewhere takes the same observer path and refills the list. Each item
 * carries its tab's raw name beside the displayed title, and the raw names are what gets compared
 * and stored.
 */
#include "ui/settings/tab_order_view.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "platform/settings.h"
#include "ui/components/app_tab.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

QString text(std::string_view source) { return QString::fromStdString(localized(source)); }

// Used for both the delegate's rows and the list's fixed height: four rows and 4 spare pixels give
// 164.
constexpr int kRowHeight = 40;

// Draws "При запуске" at the trailing edge of the first row, in the accent
// colour of the moment, so the badge follows an accent change at once.
class StartBadgeDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // A row picked up for dragging is only shaded, so its symbol and the
    // badge, both in the accent colour, stay readable.
    QStyleOptionViewItem plain(option);
    // Without these flags the style draws no selection highlight or focus frame; the shading below
    // reads the untouched option instead.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (option.state & QStyle::State_Selected) {
      painter->fillRect(option.rect, withOpacity(Color::subtleFill(), 0.9));
    }
    QStyledItemDelegate::paint(painter, plain, index);
    if (index.row() != 0) return;
    // Font and pen would otherwise carry over to the rows painted next.
    painter->save();
    painter->setFont(textFont(TextStyle::caption, QFont::DemiBold));
    painter->setPen(Color::accent());
    const Qt::Alignment trailing = option.direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
    painter->drawText(option.rect.adjusted(12, 0, -12, 0), trailing | Qt::AlignVCenter, text("При запуске"));
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
  }
};

}  // namespace

TabOrderView::TabOrderView(Settings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  setObjectName(QStringLiteral("tabOrderView"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);

  auto* order = new CardSection(this);
  tabs_ = new QListWidget;
  tabs_->setObjectName(QStringLiteral("tabOrderList"));
  tabs_->setDragDropMode(QAbstractItemView::InternalMove);
  tabs_->setDefaultDropAction(Qt::MoveAction);
  tabs_->setFrameShape(QFrame::NoFrame);
  // setItemDelegate() takes no ownership, so the list is made the delegate's parent.
  tabs_->setItemDelegate(new StartBadgeDelegate(tabs_));
  tabs_->setFixedHeight(4 * kRowHeight + 4);
  tabs_->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
  // Only moves are stored: the clearing and inserting in showTabOrder() don't emit rowsMoved, so a
  // refill doesn't write the setting back.
  connect(tabs_->model(), &QAbstractItemModel::rowsMoved, this, [this] { storeTabOrder(); });
  order->addRow(tabs_);
  auto* footer = new QLabel(
      text("Перетащите вкладки, чтобы поменять порядок. Приложение открывается на первой вкладке."));
  footer->setWordWrap(true);
  order->setFooter(footer);
  column->addWidget(order);

  auto* resetCard = new CardSection(this);
  auto* reset = new QPushButton(symbolIcon("arrow.counterclockwise", Color::accent), text("Вернуть порядок по умолчанию"));
  reset->setObjectName(QStringLiteral("resetTabOrder"));
  reset->setFlat(true);
  // Inside a dialog a push button is auto-default unless told otherwise, and Return could then
  // reset the order.
  reset->setAutoDefault(false);
  reset->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 0; }"));
  connect(reset, &QPushButton::clicked, this, &TabOrderView::resetTabOrder);
  resetCard->addRow(reset);
  column->addWidget(resetCard);
  column->addStretch();

  orderWatch_ = settings_.observe(kTabOrder.name, [this] { showTabOrder(); });
  showTabOrder();
}

void TabOrderView::showTabOrder() {
  const auto order = parseTabOrder(settings_.get(kTabOrder));
  // The list is refilled only when it shows another order, so a drag in
  // progress keeps its rows.
  bool same = tabs_->count() == static_cast<int>(order.size());
  // A differing count ends the loop before it starts, so order[i] stays in range.
  for (int i = 0; same && i < tabs_->count(); ++i) {
    same = tabs_->item(i)->data(Qt::UserRole).toString().toStdString() == rawValue(order[i]);
  }
  if (same) return;
  tabs_->clear();
  for (const AppTab tab : order) {
    auto* item = new QListWidgetItem(symbolIcon(symbolName(tab), Color::accent), QString::fromStdString(title(tab)));
    // The length is passed along, so the raw name needs no terminating zero.
    item->setData(Qt::UserRole, QString::fromUtf8(rawValue(tab).data(), static_cast<int>(rawValue(tab).size())));
    tabs_->addItem(item);
  }
}

void TabOrderView::storeTabOrder() {
  std::vector<AppTab> order;
  for (int i = 0; i < tabs_->count(); ++i) {
    // A name that matches no tab is left out of the stored text.
    if (const auto tab = appTabFromRawValue(tabs_->item(i)->data(Qt::UserRole).toString().toStdString())) {
      order.push_back(*tab);
    }
  }
  settings_.set(kTabOrder, joinTabOrder(order));
}

// The list isn't touched here; the observer refills it when the setting changes.
void TabOrderView::resetTabOrder() { settings_.set(kTabOrder, ""); }

}  // namespace quelto
