#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <QWidget>

#include "ui/goals/editor/health_link_draft.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace quelto {

class InkLabel;

// The form rows of one health link: name in the plan, role and its
// explanation, then period, how to count and the condition with its bounds
// as the role, period and condition ask. Holds no state of its own: it
// shows a draft and hands every edit back through `onChange`. Controls are
// made once and shown or hidden, so a field being typed in keeps its focus.
class HealthLinkFieldsForm : public QWidget {
  Q_OBJECT

 public:
  HealthLinkFieldsForm(HealthMetric metric, std::function<void(const HealthLinkDraft&)> onChange,
                       QWidget* parent = nullptr);

  // Shows `draft`; `resultProblem` withholds the result role and is shown
  // under a role that is not the result.
  void showDraft(const HealthLinkDraft& draft, const std::optional<std::string>& resultProblem);

  QLineEdit* titleField() const { return title_; }
  QComboBox* rolePicker() const { return role_; }
  QComboBox* periodPicker() const { return period_; }
  QComboBox* aggregationPicker() const { return aggregation_; }
  QComboBox* thresholdPicker() const { return threshold_; }
  QLineEdit* lowField() const { return low_; }
  QLineEdit* highField() const { return high_; }
  InkLabel* thresholdMessage() const { return thresholdMessage_; }
  InkLabel* resultProblemLabel() const { return resultProblem_; }

 private:
  void edit(const std::function<void(HealthLinkDraft&)>& change);
  // A row of a label and its field; returns the label.
  QLabel* addRow(const QString& label, QWidget* field);
  // A row of the field alone.
  void addRow(QWidget* field);
  void setRowShown(QWidget* field, bool shown);

  HealthMetric metric_;
  std::function<void(const HealthLinkDraft&)> onChange_;
  HealthLinkDraft draft_;
  QVBoxLayout* form_;
  std::map<QWidget*, QWidget*> rows_;  // field → the row that holds it
  QLabel* lowLabel_;
  QLabel* highLabel_;
  QLineEdit* title_;
  QComboBox* role_;
  InkLabel* explanation_;
  QComboBox* period_;
  QComboBox* aggregation_;
  QComboBox* threshold_;
  QLineEdit* low_;
  QLineEdit* high_;
  QWidget* lowRow_;
  QWidget* highRow_;
  InkLabel* thresholdMessage_;
  InkLabel* resultProblem_;
};

}  // namespace quelto
