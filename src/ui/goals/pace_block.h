#pragma once

#include <QWidget>

class QVBoxLayout;

namespace quelto {

class BlockTitle;
class GoalDetailModel;
class InkLabel;

// The pace slot of a goal's page: its lines and milestone rows, redrawn
// from the page's records (nothing in it takes focus).
class PaceBlock : public QWidget {
  Q_OBJECT

 public:
  explicit PaceBlock(const GoalDetailModel& page, QWidget* parent = nullptr);

  void refresh();

 private:
  const GoalDetailModel& page_;
  BlockTitle* header_;
  QVBoxLayout* body_;
  InkLabel* footer_;
};

}  // namespace quelto
