#pragma once

#include <map>
#include <memory>

#include <QDialog>

#include "ui/goals/editor/health_metric_picker_model.h"

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace quelto {

class CardSection;
class HealthLinkFieldsForm;

// The sheet that connects health metrics to a goal: the notice that this
// computer has no health data, the four metrics as switches (linked ones
// disabled), one section of form rows per chosen metric in the list's
// order, and "Подключить", enabled only where health data can be read.
class HealthMetricPicker : public QDialog {
  Q_OBJECT

 public:
  explicit HealthMetricPicker(std::unique_ptr<HealthMetricPickerModel> model, QWidget* parent = nullptr);

  HealthMetricPickerModel& model() { return *model_; }
  QPushButton* connectButton() const { return connect_; }
  QCheckBox* metricSwitch(HealthMetric metric) const { return switches_.at(metric); }
  // The form rows of a chosen metric; null while it is not chosen.
  HealthLinkFieldsForm* fields(HealthMetric metric) const;

 private:
  void refresh();

  std::unique_ptr<HealthMetricPickerModel> model_;
  QPushButton* connect_;
  std::map<HealthMetric, QCheckBox*> switches_;
  std::map<HealthMetric, CardSection*> sections_;
  std::map<HealthMetric, HealthLinkFieldsForm*> forms_;
};

}  // namespace quelto
