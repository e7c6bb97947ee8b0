#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "ui/settings/language_picker_model.h"

class QLineEdit;

namespace quelto {

class LanguageListPanel;

// The searchable list of interface languages that the settings open:
// "Как в системе" on top while nothing is typed, then the languages that
// match the search, the current choice marked. Pressing a row stores it as
// the choice (the follow-system row clears the choice) and closes the
// picker; the program follows the stored choice at once.
class LanguagePickerView : public QDialog {
  Q_OBJECT

 public:
  explicit LanguagePickerView(QWidget* parent = nullptr);

  const LanguagePickerModel& model() const { return model_; }
  // Sets the search text, as typing does.
  void search(const QString& query);
  // Stores `code` as the choice (none follows the system) and closes.
  void choose(const std::optional<std::string>& code);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void rebuildRows();

  LanguagePickerModel model_;
  QLineEdit* searchField_;
  LanguageListPanel* list_;
};

}  // namespace quelto
