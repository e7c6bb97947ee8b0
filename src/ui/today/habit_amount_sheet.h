#pragma once

#include <memory>

#include <QDialog>

#include "domain/local_date.h"
#include "platform/subscription.h"
#include "ui/today/habit_amount_sheet_model.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quelto {

class DataServices;
class Habit;
class ModelContext;
class UndoCenter;

// The sheet in which the amount of a counted or limit habit is typed for
// one day: the day, the number field with its unit, "−", "+" and "Норма",
// the footer, Cancel and "Сохранить". Loads the field when first shown,
// follows the day's amount while the field is untouched, and closes after a save that wrote or had nothing to write; a refused or
// failed save keeps it open with the text (a refusal says why under the
// field; a failed save shows the save-error notice over the sheet).
// Everything passed must outlive the sheet. Main thread only.
class HabitAmountSheet : public QDialog {
  Q_OBJECT

 public:
  HabitAmountSheet(std::shared_ptr<Habit> habit, LocalDate date, LocalDate today, ModelContext& context,
                   DataServices& services, UndoCenter& undo, QWidget* parent = nullptr);

  HabitAmountSheetModel& model() { return model_; }
  QLineEdit* field() const { return field_; }
  // Presses "Сохранить".
  void save();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void sync();
  // Shows the hint "Сколько" in the body's type and a typed amount in large
  // type.
  void fitFieldFont();
  // Makes the sheet as high as its content at its width: never lower, and
  // with `shrink` no higher either.
  void fitContent(bool shrink);

  HabitAmountSheetModel model_;
  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  QLineEdit* field_;
  QLabel* footer_;
  QLabel* refusal_;
  QPushButton* saveButton_;
  Subscription saved_;
};

}  // namespace quelto
