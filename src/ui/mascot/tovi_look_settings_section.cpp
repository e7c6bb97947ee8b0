/*
 * Builds the card where the mascot's look is switched, previewed and picked, and keeps it in step
 * with the stored state. Control runs in a loop: a user's action goes to settings_, then refresh
 * asks settings_ for a new model at the centre's current time and writes it into the widgets.
 * Setting changes, both centres and a timer end in the same refresh, so no handler updates a
 * widget on its own. Refilling must stay silent, or it would be taken for a new choice.
 */
#include "ui/mascot/tovi_look_settings_section.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_settings.h"
#include "platform/settings.h"
#include "ui/components/block_title.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/picker_option.h"
#include "ui/components/symbol_icon.h"

namespace quelto {
namespace {

QString qs(const std::string& value) { return QString::fromStdString(value); }

// Brings a combo to the options (title shown, value as its data) and
// selects `current`, without telling anyone; the same options stay as they
// are, so an open list survives a refresh.
template <class T>
void fill(QComboBox* combo, const std::vector<PickerOption<T>>& options, T current) {
  const QSignalBlocker quiet(combo);
  // Rebuilds only when the count, a value or a title differs; the first mismatch ends the loop. If
  // `current` is not among the options, findData gives -1 and the combo ends up with nothing
  // selected.
  bool same = combo->count() == static_cast<int>(options.size());
  for (int i = 0; same && i < combo->count(); ++i) {
    const auto& option = options[static_cast<std::size_t>(i)];
    same = combo->itemData(i).toInt() == static_cast<int>(option.value) && combo->itemText(i) == qs(option.title);
  }
  if (!same) {
    combo->clear();
    for (const auto& option : options) combo->addItem(qs(option.title), static_cast<int>(option.value));
  }
  combo->setCurrentIndex(combo->findData(static_cast<int>(current)));
}

template <class T, std::size_t N>
std::vector<PickerOption<T>> optionsOf(const T (&values)[N]) {
  std::vector<PickerOption<T>> options;
  for (T value : values) options.push_back(pickerOptionRow(value, title(value)));
  return options;
}

// The list depends on the outfit, so it has to be built again after each change of outfit.
std::vector<PickerOption<ToviHat>> hatOptions(ToviOutfit outfit) {
  std::vector<PickerOption<ToviHat>> options;
  for (ToviHat hat : allowedHats(outfit)) options.push_back(pickerOptionRow(hat, title(hat)));
  return options;
}

// The combo is made without a parent; adding it to the row's layout gives it to the row, which
// owns it from then on.
QWidget* pickerRow(const std::string& title, QComboBox* combo) {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 2, 0, 2);
  line->addWidget(new QLabel(qs(title)));
  line->addStretch(1);
  line->addWidget(combo);
  return row;
}

}  // namespace

ToviLookSettingsSection::ToviLookSettingsSection(ToviCenter& center, ToviLookCenter& looks,
                                                 std::function<void()> publish, QWidget* parent)
    : CardSection(parent), center_(center), settings_(center, looks, std::move(publish)) {
  setObjectName(QStringLiteral("toviLookSection"));
  setHeader(new BlockTitle(qs(localized("Образ Тови"))));

  automatic_ = new QCheckBox(qs(localized("Менять образы автоматически")));
  automatic_->setObjectName(QStringLiteral("toviLookAuto"));
  // toggled also fires when code sets the box, which is why refresh blocks its signals while doing
  // so; without that, a refresh that flips the box would write the setting and call itself again.
  connect(automatic_, &QCheckBox::toggled, this, [this](bool on) {
    settings_.setAutomatic(on);
    refresh();
  });
  addRow(automatic_);

  auto* preview = new QWidget;
  preview->setObjectName(QStringLiteral("toviLookPreview"));
  auto* previewLine = new QHBoxLayout(preview);
  previewLine->setContentsMargins(0, 4, 0, 4);
  previewLine->setSpacing(14);
  previewFigure_ = new QWidget;
  previewFigure_->setFixedSize(78, 86);
  auto* figureLayout = new QVBoxLayout(previewFigure_);
  figureLayout->setContentsMargins(0, 0, 0, 0);
  previewLine->addWidget(previewFigure_);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  previewLabel_ = new InkLabel(QString(), secondaryTextColor);
  previewLabel_->setFont(textFont(TextStyle::footnote));
  previewCaption_ = new InkLabel(QString());
  previewCaption_->setObjectName(QStringLiteral("toviLookCaption"));
  previewCaption_->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
  previewCaption_->setWordWrap(true);
  texts->addStretch(1);
  texts->addWidget(previewLabel_);
  texts->addWidget(previewCaption_);
  texts->addStretch(1);
  previewLine->addLayout(texts, 1);
  addRow(preview);

  pin_ = new QPushButton(symbolIcon("pin", Color::accent), qs(localized("Закрепить этот образ")));
  pin_->setObjectName(QStringLiteral("toviLookPin"));
  pin_->setFlat(true);
  // In a dialog an auto-default button can be pressed by Enter from another field, which would pin
  // a look unasked.
  pin_->setAutoDefault(false);
  pin_->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 0; }"));
  connect(pin_, &QPushButton::clicked, this, [this] {
    settings_.pinCurrent();
    refresh();
  });
  addRow(pin_);

  pickers_ = new QWidget;
  auto* pickerColumn = new QVBoxLayout(pickers_);
  pickerColumn->setContentsMargins(0, 0, 0, 0);
  outfit_ = new QComboBox;
  outfit_->setObjectName(QStringLiteral("toviLookOutfit"));
  hat_ = new QComboBox;
  hat_->setObjectName(QStringLiteral("toviLookHat"));
  backdrop_ = new QComboBox;
  backdrop_->setObjectName(QStringLiteral("toviLookBackdrop"));
  pickerColumn->addWidget(pickerRow(localized("Одежда"), outfit_));
  pickerColumn->addWidget(pickerRow(localized("Головной убор"), hat_));
  pickerColumn->addWidget(pickerRow(localized("Фон"), backdrop_));
  // activated comes only from a user's choice, not from setCurrentIndex, so fill cannot loop back
  // here. The item's data is the enum value stored as an int, cast back to its type.
  connect(outfit_, &QComboBox::activated, this, [this](int index) {
    settings_.chooseOutfit(static_cast<ToviOutfit>(outfit_->itemData(index).toInt()));
    refresh();
  });
  connect(hat_, &QComboBox::activated, this, [this](int index) {
    settings_.chooseHat(static_cast<ToviHat>(hat_->itemData(index).toInt()));
    refresh();
  });
  connect(backdrop_, &QComboBox::activated, this, [this](int index) {
    settings_.chooseBackdrop(static_cast<ToviBackdrop>(backdrop_->itemData(index).toInt()));
    refresh();
  });
  addRow(pickers_);

  footer_ = new InkLabel(QString(), secondaryTextColor);
  footer_->setFont(textFont(TextStyle::footnote));
  footer_->setWordWrap(true);
  setFooter(footer_);

  timer_ = new QTimer(this);
  timer_->setInterval(60'000);
  connect(timer_, &QTimer::timeout, this, &ToviLookSettingsSection::refresh);
  timer_->start();
  Settings& stored = center_.settings();
  // The callbacks capture this, so the section holds their subscriptions itself. watches_ is the
  // last member and is therefore destroyed first, while the model and settings that refresh uses
  // still exist.
  for (const auto* key : {&kToviLookAutoKey.name, &kToviEnabledKey.name, &kToviLookPinnedKey.name,
                          &kToviSleepModeKey.name, &kToviSleepStartKey.name, &kToviSleepEndKey.name}) {
    watches_.push_back(stored.observe(*key, [this] { refresh(); }));
  }
  watches_.push_back(looks.observe([this] { refresh(); }));
  watches_.push_back(center_.observe("sleepRating", [this] { refresh(); }));
  refresh();
}

void ToviLookSettingsSection::showEvent(QShowEvent* event) {
  CardSection::showEvent(event);
  // The draft is reloaded before refresh, because refresh fills the pickers from the model's
  // draft.
  settings_.reloadDraft();
  refresh();
}

void ToviLookSettingsSection::refresh() {
  model_ = settings_.model(center_.now());
  {
    const QSignalBlocker quiet(automatic_);
    automatic_->setChecked(model_.automatic);
  }
  automatic_->setEnabled(model_.switchEnabled);
  previewLabel_->setText(qs(model_.previewLabel));
  previewCaption_->setText(qs(model_.caption));
  placePreview();
  // The pin button and the pickers take turns: automatic looks show the button, a look chosen by
  // hand shows the pickers.
  pin_->setVisible(model_.automatic);
  pin_->setEnabled(model_.switchEnabled);
  pickers_->setVisible(!model_.automatic);
  // The pickers stay enabled with the mascot off: the look is still kept.
  fill(outfit_, optionsOf(kAllOutfits), model_.draft.outfit);
  fill(hat_, hatOptions(model_.draft.outfit), model_.draft.hat);
  fill(backdrop_, optionsOf(kAllBackdrops), model_.draft.backdrop);
  footer_->setText(qs(model_.footer));
}

void ToviLookSettingsSection::placePreview() {
  // shownPicture_ starts empty, so the first call builds a figure. Later calls leave an equal
  // picture alone; otherwise the timer would replace the widget each minute for nothing.
  if (shownPicture_ == model_.picture && previewFigure_->layout()->count() > 0) return;
  // takeAt hands over the layout item, which must be deleted here, but not the widget. That goes
  // through deleteLater and lives on until control is back in the event loop. The loop ends when
  // takeAt returns null.
  while (QLayoutItem* item = previewFigure_->layout()->takeAt(0)) {
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  shownPicture_ = model_.picture;
  QWidget* figure = makeToviPicture(model_.picture, previewFigure_);
  if (!figure) {
    // Until the mascot's drawing is available its glyph stands in.
    const ToviIconRequest icon{model_.picture.emotion.value_or(ToviEmotion::happy), false, 72, false, false};
    figure = makeToviIcon(icon, previewFigure_);
  }
  previewFigure_->layout()->addWidget(figure);
  previewFigure_->layout()->setAlignment(figure, Qt::AlignCenter);
}

}  // namespace quelto
