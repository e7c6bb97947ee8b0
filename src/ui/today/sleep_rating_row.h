#pragma once

#include <functional>

#include <QWidget>

#include "platform/subscription.h"
#include "ui/today/sleep_rating_row_model.h"

class QPushButton;
class QTimer;

namespace quelto {

class ToviCenter;

// "Как спалось?" with the answers "Выспался" and "Не выспался". It looks
// again every 60 seconds and when the sleep mode or the answer changes, so
// it shows once the sleep window ends and hides inside it; it takes no
// space while hidden. `onAnswered` runs after each answer (the widgets'
// publish). `center` must outlive the row.
class SleepRatingRow : public QWidget {
  Q_OBJECT

 public:
  SleepRatingRow(ToviCenter& center, std::function<void()> onAnswered, QWidget* parent = nullptr);

  // Re-reads the model at the centre's now.
  void reevaluate();
  const SleepRatingRowModel& model() const { return model_; }

 private:
  void answer(bool tired);
  void restyle();
  void style(QPushButton* button, bool selected);

  ToviCenter& center_;
  std::function<void()> onAnswered_;
  SleepRatingRowModel model_;
  QPushButton* rested_;
  QPushButton* tired_;
  QTimer* timer_;
  Subscription modeWatch_;
  Subscription ratingWatch_;
};

}  // namespace quelto
