#pragma once

#include <functional>

#include <QDialog>

#include "ui/calendar/calendar_screen_model.h"

class QComboBox;

namespace quelto {

// The sheet "Месяц и год": a month and a year menu; "Готово" hands back
// the first day of the chosen month, "Отмена" nothing.
class MonthYearPicker : public QDialog {
  Q_OBJECT
 public:
  MonthYearPicker(LocalDate initial, LocalDate today, std::function<void(LocalDate)> onPick,
                  QWidget* parent = nullptr);
  QComboBox* monthMenu() const { return month_; }
  QComboBox* yearMenu() const { return year_; }
  // What "Готово" does.
  void confirm();

 private:
  MonthYearPickerModel model_;
  std::function<void(LocalDate)> onPick_;
  QComboBox* month_;
  QComboBox* year_;
};

}  // namespace quelto
