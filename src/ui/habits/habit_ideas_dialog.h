#pragma once

#include <functional>
#include <map>
#include <string>

#include <QDialog>

#include "ui/habits/habit_ideas_model.h"

class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace quelto {

// The ideas browser's sheet: the search field, the category chips, the
// catalogue with the popular ideas first (built once), or the results of
// the typed query with the entry for a habit of one's own. A pick hands the
// idea over and leaves closing to the host.
class HabitIdeasDialog : public QDialog {
  Q_OBJECT

 public:
  HabitIdeasDialog(std::function<void(const HabitPreset&)> onPick, QWidget* parent = nullptr);

  HabitIdeasModel& model() { return model_; }
  void setOnPick(std::function<void(const HabitPreset&)> onPick) { onPick_ = std::move(onPick); }
  // Types `query` into the search field.
  void search(const QString& query);
  // Scrolls the catalogue to the category's own first row.
  void scrollToCategory(HabitIdeaCategory category);

 private:
  QWidget* row(const HabitPreset& idea);
  void showResults();

  HabitIdeasModel model_;
  std::function<void(const HabitPreset&)> onPick_;
  QLineEdit* search_;
  QWidget* categoryBar_;
  QScrollArea* catalogue_;
  std::map<std::string, QWidget*> categoryRows_;
  QScrollArea* results_;
  QVBoxLayout* resultsLayout_;
};

}  // namespace quelto
