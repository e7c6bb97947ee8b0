#pragma once

#include <functional>
#include <memory>

#include <QDialog>

#include "domain/local_date.h"
#include "domain/stats_engine.h"
#include "platform/subscription.h"
#include "ui/today/habit_timer_sheet_model.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

namespace quelto {

class DataServices;
class Habit;
class HabitTimerCenter;
class ModelContext;
class ProgressRing;
class UndoCenter;

// The sheet that times one habit: the ring with the counted time and the
// day's progress, the status line, and "Сбросить" (confirmed), the main
// button ("Старт", "Пауза", "Продолжить") and "Записать". "Закрыть" only
// closes it; a running timer goes on. Redrawn every second and whenever the
// timers change. The engine and today are read through `inputs` at each
// redraw, so a new engine after a save shows at once. Everything passed must
// outlive the sheet. Main thread only.
class HabitTimerSheet : public QDialog {
  Q_OBJECT

 public:
  struct Inputs {
    LocalDate today;
    StatsEngine engine;
  };

  HabitTimerSheet(std::shared_ptr<Habit> habit, HabitTimerCenter& timers, ModelContext& context,
                  DataServices& services, UndoCenter& undo, std::function<Inputs()> inputs,
                  QWidget* parent = nullptr);

  HabitTimerSheetModel& model() { return model_; }
  // Redraws from the timer and the clock now.
  void refresh();
  // The buttons as the user presses them; reset asks first unless `confirmed`.
  void pressMain();
  void pressRecord();
  void pressReset(bool confirmed = false);
  const HabitTimerView& shown() const { return view_; }

 protected:
  // Fits the ring to the scroll area's viewport whenever that is laid out.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HabitTimerSheetModel model_;
  DataServices& services_;
  std::function<Inputs()> inputs_;
  HabitTimerView view_;
  QScrollArea* scroll_;
  ProgressRing* ring_;
  QLabel* time_;
  QLabel* progress_;
  QLabel* status_;
  QPushButton* reset_;
  QPushButton* main_;
  QPushButton* record_;
  QTimer* ticker_;
  Subscription timerWatch_;
};

}  // namespace quelto
