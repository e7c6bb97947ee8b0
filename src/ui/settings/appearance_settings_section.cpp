/*
 * Fills the appearance card row by row and connects each control to where its choice is kept. The
 * theme goes straight to the settings as text, while the dark background and the accent go through
 * the shared AppearanceStore. The tab-order row changes nothing itself: it emits a signal and
 * shows the first tab of the stored order. Two subscriptions keep the theme picker and the start
 * tab in step with the settings.
 */
#include "ui/settings/appearance_settings_section.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "domain/localization.h"
#include "platform/settings.h"
#include "ui/components/accessible_names.h"
#include "ui/components/app_tab.h"
#include "ui/components/appearance_store.h"
#include "ui/components/block_title.h"
#include "ui/components/colors.h"
#include "ui/components/palette.h"
#include "ui/components/symbol_label.h"
#include "ui/settings/accent_tone_picker.h"

namespace quelto {
namespace {

QString text(std::string_view source) { return QString::fromStdString(localized(source)); }

template <class Value>
QWidget* pickerRow(const QString& label, QComboBox* picker) {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 2, 0, 2);
  auto* title = new QLabel(label);
  line->addWidget(title);
  line->addStretch();
  line->addWidget(picker);
  // The picker shows just its current choice, so its accessible name has to come from the label
  // beside it.
  nameByLabel(*picker, *title);
  return row;
}

}  // namespace

AppearanceSettingsSection::AppearanceSettingsSection(Settings& settings, QWidget* parent)
    : CardSection(parent), settings_(settings) {
  setObjectName(QStringLiteral("appearanceSection"));
  setHeader(new BlockTitle(text("Оформление")));
  auto* footer = new QLabel(text("Тёмный фон действует в тёмной теме. Цвет акцента — у кнопок, выбора и выделенного "
                                 "текста; все варианты легко читаются в обеих темах."));
  footer->setWordWrap(true);

  auto* theme = new QComboBox;
  theme->setObjectName(QStringLiteral("themePicker"));
  for (const auto mode : {AppearanceMode::dark, AppearanceMode::light, AppearanceMode::system}) {
    // Each item carries the text that is stored for its mode, so choices are matched by that text
    // and the order of the list is free to change.
    theme->addItem(QString::fromStdString(title(mode)), QString::fromUtf8(rawValue(mode).data()));
  }
  // A stored text that names no theme leaves the window following the
  // system, so the picker shows that choice for it.
  const auto showTheme = [this, theme] {
    const auto mode = appearanceModeFromRawValue(settings_.get(kAppearanceKey)).value_or(AppearanceMode::system);
    const std::string_view raw = rawValue(mode);
    // For an unknown stored text the mode falls back to system, whose item is third, so index 2 is
    // selected.
    theme->setCurrentIndex(theme->findData(QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()))));
  };
  showTheme();
  // activated() comes from the user's choice and not from setCurrentIndex(), so showTheme() never
  // writes back. An unknown stored text therefore stays as it is until a theme is picked.
  connect(theme, &QComboBox::activated, this, [this, theme](int index) {
    settings_.set(kAppearanceKey, theme->itemData(index).toString().toStdString());
  });
  addRow(pickerRow<AppearanceMode>(text("Тема"), theme));
  // The picker shows the stored theme also when another window wrote it.
  themeWatch_ = settings_.observe(kAppearanceKey.name, showTheme);

  AppearanceStore& store = AppearanceStore::shared();
  auto* background = new QComboBox;
  background->setObjectName(QStringLiteral("darkBackgroundPicker"));
  // Unlike the theme, this picker treats the item's index as the enum's number, both when showing
  // and when storing. The items must therefore stand in the order of the enum's values, counted
  // from zero.
  for (const auto value : {DarkBackground::navy, DarkBackground::black}) {
    background->addItem(QString::fromStdString(title(value)), static_cast<int>(value));
  }
  background->setCurrentIndex(static_cast<int>(store.darkBackground()));
  connect(background, &QComboBox::activated, this,
          [](int index) { AppearanceStore::shared().setDarkBackground(static_cast<DarkBackground>(index)); });
  addRow(pickerRow<DarkBackground>(text("Тёмный фон"), background));

  addRow(new AccentTonePicker(store));

  auto* order = new QPushButton;
  order->setObjectName(QStringLiteral("tabOrderRow"));
  order->setFlat(true);
  // Keeps Enter pressed elsewhere in a dialog from triggering this row.
  order->setAutoDefault(false);
  order->setCursor(Qt::PointingHandCursor);
  auto* line = new QHBoxLayout(order);
  line->setContentsMargins(0, 6, 0, 6);
  line->addWidget(new QLabel(text("Порядок вкладок")));
  line->addStretch();
  startTab_ = new QLabel;
  startTab_->setObjectName(QStringLiteral("startTabValue"));
  line->addWidget(startTab_);
  line->addWidget(new SymbolLabel("chevron.forward", Color::mutedInk, 12));
  // A push button measures its own text and icon, not the layout placed in it, and this one has no
  // text. The minimum keeps room for the labels.
  order->setMinimumHeight(36);
  // The caption is a child label and the button's own text is empty, so a screen reader needs the
  // name set here.
  setSpokenName(*order, text("Порядок вкладок"));
  connect(order, &QPushButton::clicked, this, &AppearanceSettingsSection::tabOrderRequested);
  addRow(order);
  setFooter(footer);
  orderWatch_ = settings_.observe(kTabOrder.name, [this] { showStartTab(); });
  showStartTab();
}

void AppearanceSettingsSection::showStartTab() {
  // front() needs at least one tab, so parseTabOrder() has to return a non-empty order for
  // whatever text is stored.
  startTab_->setText(QString::fromStdString(title(parseTabOrder(settings_.get(kTabOrder)).front())));
}

}  // namespace quelto
