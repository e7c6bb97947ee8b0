#pragma once

#include <functional>
#include <string>

#include <QWidget>

#include "ui/goals/maintenance_block_model.h"

class QPushButton;
class QVBoxLayout;

namespace quelto {

class InkLabel;

// The maintenance slot of a goal's page: the completion card or the
// maintenance card, with their buttons; hidden when neither applies.
class MaintenanceBlock : public QWidget {
  Q_OBJECT

 public:
  // `timeZone` gives the window's time zone at each refresh.
  MaintenanceBlock(MaintenanceBlockModel& model, std::function<std::string()> timeZone, QWidget* parent = nullptr);

  void refresh();
  const MaintenanceContent& content() const { return content_; }

 private:
  MaintenanceBlockModel& model_;
  std::function<std::string()> timeZone_;
  MaintenanceContent content_;
  QWidget* completion_;
  InkLabel* completionTitle_;
  QPushButton* finish_;
  QWidget* maintenance_;
  QVBoxLayout* lines_;
  InkLabel* rule_;
};

}  // namespace quelto
