#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

namespace quelto {

// What the picker shows of one goal template: its identifier, title,
// symbol and summary (already in the interface language).
struct GoalTemplateOption {
  std::string id;
  std::string title;
  std::string symbol;
  std::string summary;

  friend bool operator==(const GoalTemplateOption&, const GoalTemplateOption&) = default;
};

// The templates in the picker's fixed order: purchase, metric, exam,
// project, custom. Until the goal template catalogue provides its
// summaries, the rows carry no summary.
std::vector<GoalTemplateOption> goalTemplateOptions();

// The sheet "Новая цель": one row per template; choosing one closes the
// sheet and then calls `onPick` with its identifier; "Отмена" only closes.
class GoalTemplatePicker : public QDialog {
  Q_OBJECT

 public:
  GoalTemplatePicker(std::vector<GoalTemplateOption> options, std::function<void(const std::string&)> onPick,
                     QWidget* parent = nullptr);

  // Chooses the row at `index`, as a click on it does.
  void pick(std::size_t index);
  const std::vector<GoalTemplateOption>& options() const { return options_; }

 private:
  std::vector<GoalTemplateOption> options_;
  std::function<void(const std::string&)> onPick_;
};

}  // namespace quelto
