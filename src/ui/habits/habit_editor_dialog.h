#pragma once

#include <functional>
#include <memory>

#include <QDialog>

#include "ui/habits/habit_editor_model.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace quelto {

class CardSection;
class ChipRows;
class ColorSwatches;
class DataServices;
class DisclosureButton;
class HabitReminderSection;
class HabitTimerCenter;
class IconGrid;
class InkLabel;
class SymbolLabel;
class WeekdayPicker;

// The habit editor's sheet: the form of the editor model's sections, built
// once and redrawn in place after every change; "Сохранить" writes, Cancel
// writes nothing. A failed save keeps the sheet open with what was typed.
class HabitEditorDialog : public QDialog {
  Q_OBJECT

 public:
  // `context`, `services` and `timers` must outlive the dialog; without
  // shared timers (none) the dialog keeps a center of its own.
  HabitEditorDialog(HabitEditorInputs inputs, ModelContext& context, DataServices& services, HabitTimerCenter* timers,
                    LocalDate today, std::int64_t firstWeekday, QWidget* parent = nullptr);
  ~HabitEditorDialog() override;

  // Makes the editor, opens it as a sheet over `parent` and deletes it once
  // it closes.
  static HabitEditorDialog* present(HabitEditorInputs inputs, ModelContext& context, DataServices& services,
                                    HabitTimerCenter* timers, LocalDate today, std::int64_t firstWeekday,
                                    QWidget* parent);

  HabitEditorModel& model() { return model_; }
  // Called with the new habit once the sheet that created it has closed
  // (not after an edit).
  void setOnCreated(std::function<void(const std::shared_ptr<Habit>&)> onCreated) {
    onCreated_ = std::move(onCreated);
  }
  // Runs the save button's action.
  void save();

 private:
  QWidget* titleSection();
  QWidget* kindSection();
  QWidget* healthSection();
  QWidget* scheduleSection(std::int64_t firstWeekday);
  QWidget* goalSection();
  QWidget* appearanceSections();
  QWidget* archiveSection();
  void confirmDelete();
  void sync();

  HabitEditorModel model_;
  std::function<void(const std::shared_ptr<Habit>&)> onCreated_;
  DataServices& services_;
  std::unique_ptr<HabitTimerCenter> ownTimers_;
  HabitTimerCenter& timers_;

  QLineEdit* title_ = nullptr;
  QPlainTextEdit* details_ = nullptr;
  InkLabel* titleFooter_ = nullptr;
  QComboBox* kind_ = nullptr;
  QWidget* normRow_ = nullptr;
  InkLabel* normLabel_ = nullptr;
  QLineEdit* target_ = nullptr;
  QLabel* minutes_ = nullptr;
  QWidget* unitRows_ = nullptr;
  QLineEdit* unit_ = nullptr;
  ChipRows* units_ = nullptr;
  QLineEdit* step_ = nullptr;
  InkLabel* kindFooter_ = nullptr;
  CardSection* health_ = nullptr;
  InkLabel* healthNotice_ = nullptr;
  QWidget* healthNoticeRow_ = nullptr;
  QWidget* healthRow_ = nullptr;
  SymbolLabel* healthSymbol_ = nullptr;
  InkLabel* healthTitle_ = nullptr;
  QPushButton* manual_ = nullptr;
  InkLabel* healthFooter_ = nullptr;
  QComboBox* cadence_ = nullptr;
  QWidget* weeklyRow_ = nullptr;
  InkLabel* weeklyLabel_ = nullptr;
  QSpinBox* weekly_ = nullptr;
  WeekdayPicker* weekdays_ = nullptr;
  QDateEdit* start_ = nullptr;
  QWidget* effectiveRow_ = nullptr;
  QDateEdit* effective_ = nullptr;
  InkLabel* scheduleFooter_ = nullptr;
  HabitReminderSection* reminders_ = nullptr;
  QWidget* goalBox_ = nullptr;
  QComboBox* goal_ = nullptr;
  InkLabel* goalFooter_ = nullptr;
  DisclosureButton* disclosure_ = nullptr;
  QWidget* appearance_ = nullptr;
  QLineEdit* category_ = nullptr;
  ChipRows* categories_ = nullptr;
  ColorSwatches* colors_ = nullptr;
  IconGrid* icons_ = nullptr;
  QPushButton* archive_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  InkLabel* refusal_ = nullptr;
};

}  // namespace quelto
