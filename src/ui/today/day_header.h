#pragma once

#include <functional>

#include <QWidget>

#include "domain/local_date.h"

namespace quelto {

// The shown day's date between the previous-day and next-day buttons, with
// "Сегодня" under it on today and the way back to today on any other day.
// It only reports the chosen day through `onSelect`.
class DayHeader : public QWidget {
  Q_OBJECT

 public:
  DayHeader(LocalDate date, LocalDate today, std::function<void(LocalDate)> onSelect, QWidget* parent = nullptr);
};

}  // namespace quelto
