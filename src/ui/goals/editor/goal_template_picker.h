#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "catalogs/goal_templates.h"

namespace quelto {

// The sheet "Новая цель": one row per template (as `goalTemplates` gives
// them); choosing one closes the sheet and then calls `onPick` with it;
// "Отмена" only closes.
class GoalTemplatePicker : public QDialog {
  Q_OBJECT

 public:
  GoalTemplatePicker(std::vector<GoalTemplate> templates, std::function<void(const GoalTemplate&)> onPick,
                     QWidget* parent = nullptr);

  // Chooses the row at `index`, as a click on it does.
  void pick(std::size_t index);
  const std::vector<GoalTemplate>& templates() const { return templates_; }

 private:
  std::vector<GoalTemplate> templates_;
  std::function<void(const GoalTemplate&)> onPick_;
};

}  // namespace quelto
