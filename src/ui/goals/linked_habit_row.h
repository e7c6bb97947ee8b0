#pragma once

#include <vector>

#include <QWidget>

#include "ui/goals/linked_habit_row_model.h"

class QHBoxLayout;

namespace quelto {

class HabitBadge;
class InkLabel;
class StatusCheckbox;

// The row of a habit linked to a goal: badge, title, today's state and the
// month's count, then the fourteen-day strip for daily and weekday habits.
// It has no buttons and writes nothing; the plan block gives it its
// context menu. Updated in place from new content.
class LinkedHabitRow : public QWidget {
  Q_OBJECT

 public:
  explicit LinkedHabitRow(const LinkedHabitRowContent& content, QWidget* parent = nullptr);

  void setContent(const LinkedHabitRowContent& content);
  const LinkedHabitRowContent& content() const { return content_; }
  QWidget* strip() const { return strip_; }

 private:
  LinkedHabitRowContent content_;
  HabitBadge* badge_;
  InkLabel* title_;
  InkLabel* today_;
  InkLabel* month_;
  QWidget* strip_;
  QHBoxLayout* stripLayout_;
  std::vector<StatusCheckbox*> cells_;
};

}  // namespace quelto
