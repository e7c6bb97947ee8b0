#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace quelto {

class Settings;

// Chooses the zone days are counted in, under the title "Часовой пояс" and
// "Отмена", which leaves without a change: the system row first ("Как в
// системе"), then every known zone that matches the search, each with its
// current offset as its second line; a choice stores "timeZoneID" (empty for
// the system) and closes the picker.
class TimeZonePicker : public QDialog {
  Q_OBJECT

 public:
  explicit TimeZonePicker(Settings& settings, QWidget* parent = nullptr);

  // Shows the rows for `query`.
  void search(const QString& query);
  // Stores the zone of row `row` and closes.
  void choose(int row);

 private:
  Settings& settings_;
  QLineEdit* query_ = nullptr;
  QListWidget* zones_ = nullptr;
};

}  // namespace quelto
