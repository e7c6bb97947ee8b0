#include "ui/settings/time_zone_picker.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "domain/local_date.h"
#include "domain/localization.h"
#include "domain/time_zones.h"
#include "platform/clock.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/symbol_icon.h"
#include "ui/settings/settings_screen_model.h"

namespace quelto {
namespace {

QString text(std::string_view source) { return QString::fromStdString(localized(source)); }

// Whether the row is the stored choice (it carries the check mark).
constexpr int kChosenRole = Qt::UserRole + 1;
constexpr int kPadding = 8;
constexpr int kCheckSize = 16;

// A row of the list: its title (the item's text) in the primary colour, under
// it the subtitle (the item's accessible description) in the caption font and
// the secondary colour, and the check mark at the trailing edge of the chosen
// row.
class ZoneRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem panel(option);
    initStyleOption(&panel, index);
    panel.text.clear();
    panel.icon = QIcon();
    const QWidget* view = option.widget;
    QStyle* style = view != nullptr ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, view);

    const bool rightToLeft = option.direction == Qt::RightToLeft;
    QRect texts = option.rect.adjusted(kPadding, kPadding / 2, -kPadding, -kPadding / 2);
    if (index.data(kChosenRole).toBool()) {
      const QRect mark(rightToLeft ? texts.left() : texts.right() - kCheckSize + 1,
                       texts.center().y() - kCheckSize / 2, kCheckSize, kCheckSize);
      symbolIcon("checkmark", Color::accent).paint(painter, mark);
    }
    // The mark's place stays free on every row, so long titles line up.
    texts.adjust(rightToLeft ? kCheckSize + kPadding : 0, 0, rightToLeft ? 0 : -(kCheckSize + kPadding), 0);
    const QFont titleFont = textFont(TextStyle::body);
    const QFont subtitleFont = textFont(TextStyle::caption);
    const int titleHeight = QFontMetrics(titleFont).height();
    const Qt::Alignment leading = (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    painter->save();
    painter->setFont(titleFont);
    painter->setPen(primaryTextColor());
    painter->drawText(texts, leading, index.data(Qt::DisplayRole).toString());
    painter->setFont(subtitleFont);
    painter->setPen(secondaryTextColor());
    painter->drawText(texts.adjusted(0, titleHeight, 0, 0), leading,
                      index.data(Qt::AccessibleDescriptionRole).toString());
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int height = QFontMetrics(textFont(TextStyle::body)).height() +
                       QFontMetrics(textFont(TextStyle::caption)).height() + kPadding;
    return {QStyledItemDelegate::sizeHint(option, index).width(), std::max(height, 44)};
  }
};

QListWidgetItem* zoneRow(const QString& title, const QString& subtitle, const QString& zone, bool chosen) {
  auto* item = new QListWidgetItem(title);
  item->setData(Qt::AccessibleDescriptionRole, subtitle);
  item->setData(Qt::UserRole, zone);
  item->setData(kChosenRole, chosen);
  return item;
}

}  // namespace

TimeZonePicker::TimeZonePicker(Settings& settings, QWidget* parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("timeZonePicker"));
  setWindowTitle(text("Часовой пояс"));
  resize(480, 560);
  // A choice closes the picker, so its row holds only "Отмена": Return in the
  // search presses nothing and Escape closes.
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  QVBoxLayout* column = layOutSheet(this, buttons, text("Часовой пояс")).content;
  query_ = new QLineEdit(this);
  query_->setPlaceholderText(text("Город или регион"));
  setSpokenName(*query_, text("Часовой пояс"));
  query_->setClearButtonEnabled(true);
  query_->addAction(symbolIcon("magnifyingglass", Color::mutedInk), QLineEdit::LeadingPosition);
  column->addWidget(query_);
  // Typing starts the search at once.
  query_->setFocus();
  zones_ = new QListWidget(this);
  zones_->setItemDelegate(new ZoneRowDelegate(zones_));
  zones_->setUniformItemSizes(true);
  column->addWidget(zones_);
  connect(query_, &QLineEdit::textChanged, this, &TimeZonePicker::search);
  connect(zones_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { choose(zones_->row(item)); });
  connect(zones_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(zones_->row(item)); });
  // A choice closes the picker, so its row holds no button: Return in the
  // search presses nothing and Escape closes.
  (new DialogButtons(this))->hide();
  search(QString());
}

void TimeZonePicker::search(const QString& query) {
  const std::string selected = settings_.get(kSettingsTimeZoneID);
  const Instant now = SystemClock().now();
  zones_->clear();
  zones_->addItem(zoneRow(text("Как в системе"), QString::fromStdString(systemTimeZoneId()), QString(),
                          selected.empty()));
  for (const auto& id : matchingZoneIDs(knownTimeZoneIds(), query.toStdString())) {
    const QString zone = QString::fromStdString(id);
    zones_->addItem(zoneRow(zone, QString::fromStdString(utcOffsetText(id, now)), zone, selected == id));
  }
}

void TimeZonePicker::choose(int row) {
  QListWidgetItem* item = zones_->item(row);
  if (item == nullptr) return;
  settings_.set(kSettingsTimeZoneID, item->data(Qt::UserRole).toString().toStdString());
  accept();
}

}  // namespace quelto
