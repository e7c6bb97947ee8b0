#pragma once

#include <functional>

#include <QWidget>

#include "ui/goals/goal_card_model.h"

class QHBoxLayout;

namespace quelto {

class GoalPhotoView;
class InkLabel;
class LinearBar;
class SymbolLabel;

// The card of one goal in the stacked list: photo, title, chips, caption,
// progress bar and line, the empty-steps note, deadline and reward. It
// updates its parts in place; clicking it calls `onOpen`.
class GoalCard : public QWidget {
  Q_OBJECT

 public:
  explicit GoalCard(std::function<void()> onOpen, QWidget* parent = nullptr);

  void setContent(const GoalCardContent& content, const QImage& photo);
  const GoalCardContent& content() const { return content_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> onOpen_;
  GoalCardContent content_;
  GoalPhotoView* photo_;
  InkLabel* title_;
  QHBoxLayout* chips_;
  SymbolLabel* pin_;
  InkLabel* caption_;
  LinearBar* bar_;
  InkLabel* progress_;
  InkLabel* emptySteps_;
  QWidget* bottom_;
  InkLabel* deadline_;
  InkLabel* reward_;
};

}  // namespace quelto
