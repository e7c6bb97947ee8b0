/*
 * Shows a habit's reminder switch, its list of times and its place reminder, and keeps them in
 * step with the reminder model. The constructor builds the fixed parts, while sync() fills in the
 * values and the time rows, so the host has to call it before the section shows real data. Each
 * edit goes to the model first, then through changed(), which tells the host and runs sync()
 * again. Row widgets are matched to the model's rows by id, which lets a field survive the redraw
 * its own edit causes.
 */
#include "ui/habits/habit_reminder_section.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/button_ink.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/app_locale_date.h"

namespace quelto {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

InkLabel* footnote(QWidget* parent) {
  auto* label = new InkLabel({}, secondaryTextColor, parent);
  label->setFont(textFont(TextStyle::footnote));
  label->setWordWrap(true);
  return label;
}

}  // namespace

HabitReminderSection::HabitReminderSection(HabitReminderDraft& draft, LocalNotificationCenter& center,
                                           std::function<void()> onChange, QWidget* parent)
    : QWidget(parent), model_(draft), center_(center), onChange_(std::move(onChange)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);

  auto* section = new CardSection(this);
  enabled_ = new QCheckBox(qt(localized("Напоминание")));
  enabled_->setObjectName(QStringLiteral("reminderSwitch"));
  // The switch is set from the model in sync(), so if the model does not end up enabled, the box
  // goes back to unchecked.
  connect(enabled_, &QCheckBox::toggled, this, [this](bool on) {
    model_.setEnabled(on, center_);
    changed();
  });
  section->addRow(enabled_);
  rowsBox_ = new QWidget;
  rowsLayout_ = new QVBoxLayout(rowsBox_);
  rowsLayout_->setContentsMargins(0, 0, 0, 0);
  section->addRow(rowsBox_);
  add_ = new QPushButton(symbolIcon("plus.circle.fill", [] { return Color::accent(); }), qt(localized("Добавить время")));
  add_->setFlat(true);
  add_->setObjectName(QStringLiteral("addReminderTime"));
  connect(add_, &QPushButton::clicked, this, [this] {
    model_.addTime();
    changed();
  });
  section->addRow(add_);
  footer_ = footnote(nullptr);
  section->setFooter(footer_);
  column->addWidget(section);

  place_ = new CardSection(this);
  auto* placeRow = new QWidget;
  auto* placeLayout = new QHBoxLayout(placeRow);
  placeLayout->setContentsMargins(0, 0, 0, 0);
  placeLayout->addWidget(new InkLabel(qt(localized("Напоминание по месту"))));
  placeLayout->addStretch(1);
  placeName_ = new InkLabel({}, secondaryTextColor);
  placeLayout->addWidget(placeName_);
  place_->addRow(placeRow);
  auto* removePlace = new QPushButton(symbolIcon("location.slash", [] { return Color::negative(); }),
                                      qt(localized("Убрать место")));
  removePlace->setFlat(true);
  markDestructive(removePlace);
  connect(removePlace, &QPushButton::clicked, this, [this] {
    model_.removePlace();
    changed();
  });
  place_->addRow(removePlace);
  auto* placeFooter = footnote(nullptr);
  placeFooter->setText(qt(localized(
      "На этом компьютере напоминания по месту не приходят. Место сохранено в привычке, но здесь оно не сработает.")));
  place_->setFooter(placeFooter);
  column->addWidget(place_);
  model_.syncRows();
}

void HabitReminderSection::changed() {
  // The host is told first. The cadence and target are read only afterwards, so values it passes
  // to sync() during the callback are the ones used here.
  if (onChange_) onChange_();
  sync(cadence_, weeklyTarget_);
}

void HabitReminderSection::sync(Cadence cadence, std::int64_t weeklyTarget) {
  cadence_ = cadence;
  weeklyTarget_ = weeklyTarget;
  model_.syncRows();
  const bool on = model_.draft().enabled;
  {
    // Without the blocker, setting the box would emit toggled and run the handler above again, as
    // if a person had clicked it.
    const QSignalBlocker blocker(enabled_);
    enabled_->setChecked(on);
  }
  // Rows that stay keep their fields; only rows that came or went change.
  std::map<Uuid, QWidget*> kept;
  for (const ReminderTimeRow& row : model_.rows()) {
    QWidget* widget = nullptr;
    if (const auto found = rowWidgets_.find(row.id); found != rowWidgets_.end()) {
      widget = found->second;
      // A reused widget leaves the old map, so what remains there after the loop belongs to rows
      // the model no longer has.
      rowWidgets_.erase(found);
    } else {
      widget = new QWidget(rowsBox_);
      auto* layout = new QHBoxLayout(widget);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->addWidget(new InkLabel(qt(localized("Время"))));
      auto* time = new QTimeEdit(widget);
      time->setObjectName(QStringLiteral("reminderTime"));
      useAppLocale(*time);
      setSpokenName(*time, qt(localized("Время напоминания")));
      // The id is captured by value, as a row's position can shift and the loop variable is gone
      // by the time the signal comes. The time is stored as minutes of the day: 7:30 becomes 7 *
      // 60 + 30 = 450.
      connect(time, &QTimeEdit::timeChanged, this, [this, id = row.id](const QTime& value) {
        model_.setMinutes(id, value.hour() * 60 + value.minute());
        changed();
      });
      layout->addWidget(time);
      layout->addStretch(1);
      auto* remove = new QPushButton(widget);
      remove->setObjectName(QStringLiteral("deleteReminderTime"));
      remove->setFlat(true);
      remove->setIcon(symbolIcon("minus.circle.fill", [] { return Color::negative(); }));
      connect(remove, &QPushButton::clicked, this, [this, id = row.id] {
        model_.deleteTime(id);
        changed();
      });
      layout->addWidget(remove);
    }
    auto* time = widget->findChild<QTimeEdit*>();
    // The reverse of the handler's sum: 450 / 60 gives 7 and 450 % 60 gives 30.
    const QTime value(static_cast<int>(row.minutes / 60), static_cast<int>(row.minutes % 60));
    // After an edit in this very field the values already agree, so the field is left alone while
    // the person is still typing. When they differ, the blocker keeps the correction from being
    // reported as a new edit.
    if (time->time() != value) {
      const QSignalBlocker blocker(time);
      time->setTime(value);
    }
    auto* remove = widget->findChild<QPushButton*>();
    // Refreshed on kept rows too, since adding or deleting another time can change whether this
    // one may go. The spoken name holds the time, so it must follow each edit.
    remove->setVisible(model_.canDelete());
    setSpokenName(*remove, qt(localized("Удалить время ") + timeOfDayText(row.minutes)));
    kept.emplace(row.id, widget);
  }
  // Deletion is deferred because this can run inside the click of the row's own delete button,
  // which must outlive its signal.
  for (auto& [id, widget] : rowWidgets_) widget->deleteLater();
  rowWidgets_ = std::move(kept);
  int index = 0;
  for (const ReminderTimeRow& row : model_.rows()) {
    QWidget* widget = rowWidgets_.at(row.id);
    // A removed widget stays in the layout until its deferred deletion. If the first of two rows
    // goes, the second is still at index 1 and is moved to 0 here; rows already in place are not
    // touched.
    if (rowsLayout_->indexOf(widget) != index) rowsLayout_->insertWidget(index, widget);
    ++index;
  }
  // Switching the reminder off only hides the rows; their widgets follow the model's list, not the
  // switch.
  rowsBox_->setVisible(on);
  add_->setVisible(on && model_.canAdd());
  const std::string footer = model_.footer(cadence, weeklyTarget);
  footer_->setText(qt(footer));
  footer_->setVisible(!footer.empty());
  place_->setVisible(model_.showsPlace());
  placeName_->setText(qt(model_.draft().placeName));
}

}  // namespace quelto
