#include "ui/settings/appearance_settings_section.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "domain/localization.h"
#include "platform/settings.h"
#include "ui/components/app_tab.h"
#include "ui/components/appearance_store.h"
#include "ui/components/block_title.h"
#include "ui/components/colors.h"
#include "ui/components/palette.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

QString text(std::string_view source) { return QString::fromStdString(localized(source)); }

template <class Value>
QWidget* pickerRow(const QString& label, QComboBox* picker) {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 2, 0, 2);
  line->addWidget(new QLabel(label));
  line->addStretch();
  line->addWidget(picker);
  return row;
}

}  // namespace

AppearanceSettingsSection::AppearanceSettingsSection(Settings& settings, QWidget* parent)
    : CardSection(parent), settings_(settings) {
  setObjectName(QStringLiteral("appearanceSection"));
  setHeader(new BlockTitle(text("Оформление")));

  auto* theme = new QComboBox;
  theme->setObjectName(QStringLiteral("themePicker"));
  for (const auto mode : {AppearanceMode::dark, AppearanceMode::light, AppearanceMode::system}) {
    theme->addItem(QString::fromStdString(title(mode)), QString::fromUtf8(rawValue(mode).data()));
  }
  theme->setCurrentIndex(std::max(0, theme->findData(QString::fromStdString(settings_.get(kAppearanceKey)))));
  connect(theme, &QComboBox::activated, this, [this, theme](int index) {
    settings_.set(kAppearanceKey, theme->itemData(index).toString().toStdString());
  });
  addRow(pickerRow<AppearanceMode>(text("Тема"), theme));

  AppearanceStore& store = AppearanceStore::shared();
  auto* background = new QComboBox;
  background->setObjectName(QStringLiteral("darkBackgroundPicker"));
  for (const auto value : {DarkBackground::navy, DarkBackground::black}) {
    background->addItem(QString::fromStdString(title(value)), static_cast<int>(value));
  }
  background->setCurrentIndex(static_cast<int>(store.darkBackground()));
  connect(background, &QComboBox::activated, this,
          [](int index) { AppearanceStore::shared().setDarkBackground(static_cast<DarkBackground>(index)); });
  addRow(pickerRow<DarkBackground>(text("Тёмный фон"), background));

  auto* accent = new QComboBox;
  accent->setObjectName(QStringLiteral("accentPicker"));
  for (const auto tone : {AccentTone::tovi, AccentTone::gold, AccentTone::rose, AccentTone::lavender, AccentTone::sky}) {
    accent->addItem(QString::fromStdString(title(tone)), static_cast<int>(tone));
  }
  accent->setCurrentIndex(static_cast<int>(store.accentTone()));
  connect(accent, &QComboBox::activated, this,
          [](int index) { AppearanceStore::shared().setAccentTone(static_cast<AccentTone>(index)); });
  addRow(pickerRow<AccentTone>(text("Акцент"), accent));

  addRow(new QLabel(text("Порядок вкладок")));
  tabs_ = new QListWidget;
  tabs_->setObjectName(QStringLiteral("tabOrderList"));
  tabs_->setDragDropMode(QAbstractItemView::InternalMove);
  tabs_->setDefaultDropAction(Qt::MoveAction);
  tabs_->setFixedHeight(4 * 30 + 6);
  connect(tabs_->model(), &QAbstractItemModel::rowsMoved, this, [this] { storeTabOrder(); });
  addRow(tabs_);
  auto* reset = new QPushButton(text("Сбросить порядок"));
  reset->setObjectName(QStringLiteral("resetTabOrder"));
  reset->setFlat(true);
  reset->setAutoDefault(false);
  connect(reset, &QPushButton::clicked, this, &AppearanceSettingsSection::resetTabOrder);
  addRow(reset);
  orderWatch_ = settings_.observe(kTabOrder.name, [this] { showTabOrder(); });
  showTabOrder();
}

void AppearanceSettingsSection::showTabOrder() {
  const auto order = parseTabOrder(settings_.get(kTabOrder));
  // The list is rebuilt only when it shows another order, so a drag in
  // progress keeps its rows.
  bool same = tabs_->count() == static_cast<int>(order.size());
  for (int i = 0; same && i < tabs_->count(); ++i) {
    same = tabs_->item(i)->data(Qt::UserRole).toString().toStdString() == rawValue(order[i]);
  }
  if (same) return;
  tabs_->clear();
  for (const AppTab tab : order) {
    auto* item = new QListWidgetItem(symbolIcon(symbolName(tab), Color::accent), QString::fromStdString(title(tab)));
    item->setData(Qt::UserRole, QString::fromUtf8(rawValue(tab).data(), static_cast<int>(rawValue(tab).size())));
    tabs_->addItem(item);
  }
}

void AppearanceSettingsSection::storeTabOrder() {
  std::vector<AppTab> order;
  for (int i = 0; i < tabs_->count(); ++i) {
    if (const auto tab = appTabFromRawValue(tabs_->item(i)->data(Qt::UserRole).toString().toStdString())) {
      order.push_back(*tab);
    }
  }
  settings_.set(kTabOrder, joinTabOrder(order));
}

void AppearanceSettingsSection::resetTabOrder() { settings_.set(kTabOrder, ""); }

}  // namespace quelto
