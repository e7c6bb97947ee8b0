/*
 * Builds the mascot's settings widgets once and then keeps them in step with the stored settings.
 * A control's signal writes its value to the settings, and observers registered at the end of the
 * constructor call refresh. Refresh computes a new model and pushes it into the widgets with their
 * signals blocked, so showing a value does not write it back. It also renews the icon and asks for
 * a publish when the sleep key has moved away from the last published one.
 */
#include "ui/mascot/tovi_settings_section.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_settings.h"
#include "platform/settings.h"
#include "reminders/reminder_preferences.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/mascot/tovi_look_settings_section.h"
#include "ui/mascot/tovi_picture_slot.h"
#include "ui/settings/time_of_day.h"
#include "ui/components/app_locale_date.h"

namespace quelto {
namespace {

QString qs(const std::string& value) { return QString::fromStdString(value); }

// The order here is the order on screen. A new level must be added here as well: refresh looks its
// button up by value, and button() returns null for an id the group does not hold.
constexpr ToviReactionLevel kLevels[] = {ToviReactionLevel::all, ToviReactionLevel::important};
constexpr ToviSleepMode kModes[] = {ToviSleepMode::automatic, ToviSleepMode::manual, ToviSleepMode::off};

InkLabel* footer() {
  auto* label = new InkLabel(QString(), secondaryTextColor);
  label->setFont(textFont(TextStyle::footnote));
  label->setWordWrap(true);
  return label;
}

QTimeEdit* timeEdit(Settings& settings, const SettingKey<std::int64_t>& key) {
  auto* edit = new QTimeEdit;
  useAppLocale(*edit);
  // The key is captured by value because the editor outlives this call, while the settings are
  // captured by reference and must outlive the editor. timeChanged also fires when code sets the
  // time, so refresh has to block it.
  QObject::connect(edit, &QTimeEdit::timeChanged, edit,
                   [&settings, key](const QTime& time) { settings.set(key, minutesOfDate(time)); });
  return edit;
}

QWidget* labelled(const std::string& title, QWidget* control) {
  auto* row = new QWidget;
  // The layout is installed on the row, so the label and the control become the row's children.
  // The row itself has no parent until the caller places it.
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 2, 0, 2);
  auto* label = new QLabel(qs(title));
  line->addWidget(label);
  line->addStretch(1);
  line->addWidget(control);
  nameByLabel(*control, *label);
  return row;
}

}  // namespace

ToviSettingsSection::ToviSettingsSection(ToviCenter& center, ToviLookCenter* looks, std::function<void()> publish,
                                         std::function<void()> openTrophies, QWidget* parent)
    : QWidget(parent),
      center_(center),
      settings_(center.settings()),
      publish_(std::move(publish)),
      openTrophies_(std::move(openTrophies)) {
  setObjectName(QStringLiteral("toviSettingsSection"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);

  auto* card = new CardSection;
  card->setObjectName(QStringLiteral("toviCard"));
  card->setHeader(new BlockTitle(qs(localized("Маскот и трофеи"))));
  auto* enabledRow = new QWidget;
  auto* enabledLine = new QHBoxLayout(enabledRow);
  enabledLine->setContentsMargins(0, 2, 0, 2);
  enabledLine->setSpacing(8);
  // A fixed empty frame holds the icon's place, so placeIcon can swap the icon without moving the
  // row.
  iconFrame_ = new QWidget;
  iconFrame_->setFixedSize(26, 26);
  auto* iconLayout = new QVBoxLayout(iconFrame_);
  iconLayout->setContentsMargins(0, 0, 0, 0);
  enabledLine->addWidget(iconFrame_);
  enabled_ = new QCheckBox(qs(localized("Тови")));
  enabled_->setObjectName(QStringLiteral("toviEnabled"));
  // toggled fires for clicks and for setChecked alike, so code that only shows a value must block
  // the box's signals.
  connect(enabled_, &QCheckBox::toggled, this, [this](bool on) { settings_.set(kToviEnabledKey, on); });
  enabledLine->addWidget(enabled_, 1);
  card->addRow(enabledRow);

  levelBox_ = new QWidget;
  levelBox_->setObjectName(QStringLiteral("toviReactionLevel"));
  auto* levelColumn = new QVBoxLayout(levelBox_);
  levelColumn->setContentsMargins(0, 2, 0, 2);
  levelColumn->addWidget(new QLabel(qs(localized("Какие реакции показывать"))));
  // One level is always in effect (an unknown stored value reads as all), so
  // exactly one option is checked and clicking it again keeps it.
  levels_ = new QButtonGroup(this);
  for (ToviReactionLevel level : kLevels) {
    auto* option = new QRadioButton(qs(title(level)));
    // The enum value serves as the button's id: the click handler casts it back, and refresh finds
    // the button by it.
    levels_->addButton(option, static_cast<int>(level));
    levelColumn->addWidget(option);
  }
  // idClicked comes from clicks only, not from setChecked, so checking an option in refresh does
  // not write the setting.
  connect(levels_, &QButtonGroup::idClicked, this, [this](int id) {
    settings_.set(kToviReactionLevelKey, std::string(rawValue(static_cast<ToviReactionLevel>(id))));
  });
  card->addRow(levelBox_);

  still_ = new QCheckBox(qs(localized("Без анимаций")));
  still_->setObjectName(QStringLiteral("toviStill"));
  // Stored inverted, matching the way the model reads it: a checked box stores false.
  connect(still_, &QCheckBox::toggled, this, [this](bool on) { settings_.set(kToviAnimationKey, !on); });
  card->addRow(still_);
  sound_ = new QCheckBox(qs(localized("Звук реакций")));
  sound_->setObjectName(QStringLiteral("toviSound"));
  connect(sound_, &QCheckBox::toggled, this, [this](bool on) { settings_.set(kToviSoundKey, on); });
  card->addRow(sound_);
  auto* trophies = new QPushButton(symbolIcon("trophy", Color::accent), qs(localized("Трофеи")));
  trophies->setObjectName(QStringLiteral("toviTrophies"));
  trophies->setFlat(true);
  // Keeps Enter in a dialog from pressing this button.
  trophies->setAutoDefault(false);
  trophies->setCursor(Qt::PointingHandCursor);
  trophies->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 0; }"));
  connect(trophies, &QPushButton::clicked, this, [this] {
    if (openTrophies_) openTrophies_();
  });
  card->addRow(trophies);
  cardFooter_ = footer();
  card->setFooter(cardFooter_);
  column->addWidget(card);

  // The parameter was moved from in the initialiser list, so the look section must get its copy
  // from the member.
  if (looks) column->addWidget(new ToviLookSettingsSection(center_, *looks, publish_));

  auto* night = new CardSection;
  night->setObjectName(QStringLiteral("toviNight"));
  night->setHeader(new BlockTitle(qs(localized("Ночная Тови"))));
  sleepMode_ = new QComboBox;
  sleepMode_->setObjectName(QStringLiteral("toviSleepMode"));
  for (ToviSleepMode mode : kModes) sleepMode_->addItem(qs(title(mode)), static_cast<int>(mode));
  // activated reports the user's choice only, unlike currentIndexChanged, which would also fire
  // when refresh sets the index.
  connect(sleepMode_, &QComboBox::activated, this, [this](int index) {
    const auto mode = static_cast<ToviSleepMode>(sleepMode_->itemData(index).toInt());
    settings_.set(kToviSleepModeKey, std::string(rawValue(mode)));
  });
  night->addRow(labelled(localized("Сон Тови"), sleepMode_));
  // Both time rows share one container, so one visibility change covers them.
  times_ = new QWidget;
  auto* timeColumn = new QVBoxLayout(times_);
  timeColumn->setContentsMargins(0, 0, 0, 0);
  sleepStart_ = timeEdit(settings_, kToviSleepStartKey);
  sleepStart_->setObjectName(QStringLiteral("toviSleepStart"));
  sleepEnd_ = timeEdit(settings_, kToviSleepEndKey);
  sleepEnd_->setObjectName(QStringLiteral("toviSleepEnd"));
  timeColumn->addWidget(labelled(localized("Засыпает"), sleepStart_));
  timeColumn->addWidget(labelled(localized("Просыпается"), sleepEnd_));
  night->addRow(times_);
  nightFooter_ = footer();
  night->setFooter(nightFooter_);
  column->addWidget(night);

  // These are the settings that toviSettingsSectionModel and sleepSettingsKey read directly. A
  // setting added to either must be listed here too, or the section will not follow its changes.
  for (const auto* key :
       {&kToviEnabledKey.name, &kToviAnimationKey.name, &kToviSoundKey.name, &kToviReactionLevelKey.name,
        &kCelebrationsKey.name, &kToviSleepModeKey.name, &kToviSleepStartKey.name, &kToviSleepEndKey.name,
        &kToviSleepFromHealthKey.name, &kToviSleepLearnedKey.name, &kQuietEnabled.name, &kQuietStart.name,
        &kQuietEnd.name}) {
    watches_.push_back(settings_.observe(*key, [this] { refresh(); }));
  }
  refresh();
  // Only later changes of the sleep window publish.
  publishedKey_ = model_.key;
}

void ToviSettingsSection::refresh() {
  model_ = toviSettingsSectionModel(settings_, center_.now());
  const auto set = [](QCheckBox* box, bool on, bool enabled) {
    // Without the blocker setChecked would emit toggled, whose handler stores the value again in
    // the middle of a refresh.
    const QSignalBlocker quiet(box);
    box->setChecked(on);
    box->setEnabled(enabled);
  };
  set(enabled_, model_.enabled, true);
  set(still_, model_.stillOn, model_.stillEnabled);
  set(sound_, model_.soundOn, true);
  {
    QAbstractButton* option = levels_->button(static_cast<int>(model_.level));
    const QSignalBlocker quiet(option);
    // The group is exclusive, so checking this option unchecks the other.
    option->setChecked(true);
  }
  // Disabling the box disables the options inside it, while the checked one stays visible.
  levelBox_->setEnabled(model_.levelEnabled);
  cardFooter_->setText(qs(model_.cardFooter));
  {
    const QSignalBlocker quiet(sleepMode_);
    // The item is found by its stored enum value, not its position, so the order of kModes can
    // change freely.
    sleepMode_->setCurrentIndex(sleepMode_->findData(static_cast<int>(model_.sleepMode)));
  }
  times_->setVisible(model_.showsTimes);
  for (auto [edit, minutes] : {std::pair{sleepStart_, model_.sleepStart}, std::pair{sleepEnd_, model_.sleepEnd}}) {
    const QTime shown = dateAtMinutes(minutes);
    // An editor with focus is left alone: each edit is stored and can lead back here, and setting
    // the time then would disturb the typing. For scale, 1380 minutes is 23:00 and 420 is 7:00.
    if (edit->time() != shown && !edit->hasFocus()) {
      const QSignalBlocker quiet(edit);
      edit->setTime(shown);
    }
  }
  nightFooter_->setText(qs(model_.nightFooter));
  placeIcon();
  // A real key always contains separators, so an empty publishedKey_ can only mean the
  // constructor's first refresh, which must not publish.
  if (!publishedKey_.empty() && model_.key != publishedKey_) {
    // The key is saved before the call, so a refresh caused by the publish itself does not publish
    // again.
    publishedKey_ = model_.key;
    if (publish_) publish_();
  }
}

void ToviSettingsSection::placeIcon() {
  // The icon is made anew whenever the sleep window's inputs change.
  const std::string key = model_.key + (model_.enabled ? "|on" : "|off");
  if (key == iconKey_) return;
  iconKey_ = key;
  // takeAt hands over the layout item but not its widget, so the two are deleted separately.
  // deleteLater leaves the old icon alive until control returns to the event loop.
  while (QLayoutItem* item = iconFrame_->layout()->takeAt(0)) {
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  iconFrame_->layout()->addWidget(makeToviIcon({ToviEmotion::happy, model_.enabled, 26, false, false}, iconFrame_));
}

}  // namespace quelto
