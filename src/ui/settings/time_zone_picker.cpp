#include "ui/settings/time_zone_picker.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "domain/local_date.h"
#include "domain/localization.h"
#include "domain/time_zones.h"
#include "platform/clock.h"
#include "ui/components/colors.h"
#include "ui/components/symbol_icon.h"
#include "ui/settings/settings_screen_model.h"

namespace quelto {
namespace {

QString text(std::string_view source) { return QString::fromStdString(localized(source)); }

}  // namespace

TimeZonePicker::TimeZonePicker(Settings& settings, QWidget* parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("timeZonePicker"));
  setWindowTitle(text("Часовой пояс"));
  resize(480, 560);
  auto* column = new QVBoxLayout(this);
  query_ = new QLineEdit(this);
  query_->setPlaceholderText(text("Город или регион"));
  query_->setClearButtonEnabled(true);
  query_->addAction(symbolIcon("magnifyingglass", Color::mutedInk), QLineEdit::LeadingPosition);
  column->addWidget(query_);
  zones_ = new QListWidget(this);
  column->addWidget(zones_);
  connect(query_, &QLineEdit::textChanged, this, &TimeZonePicker::search);
  connect(zones_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { choose(zones_->row(item)); });
  connect(zones_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(zones_->row(item)); });
  search(QString());
}

void TimeZonePicker::search(const QString& query) {
  const std::string selected = settings_.get(kSettingsTimeZoneID);
  const Instant now = SystemClock().now();
  zones_->clear();
  auto* system = new QListWidgetItem(text("Как на устройстве") + QStringLiteral("\n") +
                                     QString::fromStdString(systemTimeZoneId()));
  system->setData(Qt::UserRole, QString());
  if (selected.empty()) system->setIcon(symbolIcon("checkmark", Color::accent));
  zones_->addItem(system);
  for (const auto& id : matchingZoneIDs(knownTimeZoneIds(), query.toStdString())) {
    auto* item = new QListWidgetItem(QString::fromStdString(id) + QStringLiteral("\n") +
                                     QString::fromStdString(utcOffsetText(id, now)));
    item->setData(Qt::UserRole, QString::fromStdString(id));
    if (selected == id) item->setIcon(symbolIcon("checkmark", Color::accent));
    zones_->addItem(item);
  }
}

void TimeZonePicker::choose(int row) {
  QListWidgetItem* item = zones_->item(row);
  if (item == nullptr) return;
  settings_.set(kSettingsTimeZoneID, item->data(Qt::UserRole).toString().toStdString());
  accept();
}

}  // namespace quelto
