#pragma once

#include <functional>
#include <optional>

#include <QDialog>

#include "domain/period.h"
#include "ui/stats/period_picker_model.h"

class QAbstractButton;

namespace quelto {

// The sheet "Сравнить с": the automatic choice and the recent periods of
// the selected kind. A pick calls `onPick` (none for the automatic row) and
// closes the sheet; "Отмена" closes it without a pick.
class PeriodPicker : public QDialog {
  Q_OBJECT
 public:
  PeriodPicker(PeriodPickerModel model, std::function<void(std::optional<Period>)> onPick,
               QWidget* parent = nullptr);

  // The automatic row first, then one row per candidate.
  const std::vector<QAbstractButton*>& rows() const { return rows_; }

 private:
  void pick(std::optional<Period> period);

  PeriodPickerModel model_;
  std::function<void(std::optional<Period>)> onPick_;
  std::vector<QAbstractButton*> rows_;
};

}  // namespace quelto
