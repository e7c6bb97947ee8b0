#pragma once

#include <memory>

#include <QDialog>

#include "ui/goals/editor/health_link_editor_model.h"

class QPushButton;

namespace quelto {

class HealthLinkFieldsForm;

// The sheet that changes or disconnects one health link: the form rows
// under the metric's title with the note that this computer has no health
// data, and "Отключить показатель" after a confirmation whose default is
// "Отмена". Closes after saving or disconnecting, whatever the save did;
// a failure shows the window's save-error notice.
class HealthLinkEditor : public QDialog {
  Q_OBJECT

 public:
  explicit HealthLinkEditor(std::unique_ptr<HealthLinkEditorModel> model, QWidget* parent = nullptr);

  HealthLinkEditorModel& model() { return *model_; }
  HealthLinkFieldsForm* fields() const { return fields_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* disconnectButton() const { return disconnect_; }

 private:
  void refresh();
  void askDisconnect();

  std::unique_ptr<HealthLinkEditorModel> model_;
  HealthLinkFieldsForm* fields_;
  QPushButton* save_;
  QPushButton* disconnect_;
};

}  // namespace quelto
