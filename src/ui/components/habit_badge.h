#pragma once

#include <string>
#include <string_view>

#include <QWidget>

#include "ui/components/colors.h"

namespace quelto {

// A habit's icon: its symbol at 46 % of `size`, semibold, in the habit's
// colour, on a circle of that colour at 16 % opacity. Hidden from
// accessibility.
class HabitBadge : public QWidget {
  Q_OBJECT

 public:
  HabitBadge(std::string_view icon, InkProvider color, int size = 36, QWidget* parent = nullptr);
  // The badge of a habit colour.
  HabitBadge(std::string_view icon, HabitColor color, int size = 36, QWidget* parent = nullptr);

  void setIcon(std::string_view icon);
  void setColor(InkProvider color);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string icon_;
  InkProvider color_;
  int size_;
};

}  // namespace quelto
