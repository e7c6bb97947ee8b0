#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "platform/subscription.h"
#include "ui/mascot/trophies_model.h"

class QLabel;
class QVBoxLayout;

namespace quelto {

class CardSection;
class ModelContext;
class NotificationCenter;
class Settings;

// The page "Трофеи": a header with the mascot and the trophy count, the
// habits' streaks, the trophies and the reaction history. It only reads;
// it evaluates its model when shown and after every save (with
// `notifications`), keeping the rows that stay.
class TrophiesView : public QWidget {
  Q_OBJECT

 public:
  TrophiesView(ModelContext& context, std::function<LocalDate()> today, std::function<PeriodCalendar()> calendar,
               NotificationCenter* notifications = nullptr, QWidget* parent = nullptr);

  void refresh();
  const TrophiesModel& model() const { return model_; }

 private:
  ModelContext& context_;
  std::function<LocalDate()> today_;
  std::function<PeriodCalendar()> calendar_;
  TrophiesModel model_;
  QWidget* headerIcon_ = nullptr;
  QLabel* headerTitle_;
  CardSection* streaks_;
  CardSection* trophies_;
  QLabel* firstTrophyNote_;
  CardSection* history_;
  Subscription savedWatch_;
};

// The calendar the window counts weeks in: the stored first weekday, else
// the interface locale's; for a page opened where the window's own
// calendar is not at hand.
PeriodCalendar windowPeriodCalendar(const Settings& settings);

}  // namespace quelto
