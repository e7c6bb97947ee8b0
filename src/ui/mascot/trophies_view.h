#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "domain/stats_engine.h"
#include "platform/subscription.h"
#include "ui/mascot/trophies_model.h"

class QLabel;
class QVBoxLayout;

namespace quelto {

class CardSection;
class ModelContext;
class NotificationCenter;

// The page "Трофеи": a header with the mascot and the trophy count, the
// habits' streaks, the trophies and the reaction history. It only reads;
// it evaluates its model when shown and after every save (with
// `notifications`; a save while it is off screen waits until it shows),
// keeping the rows that stay. `engine` answers the
// window's engine as the last save left it (the shared engines of the data
// services), so a refresh never reads every mark again.
class TrophiesView : public QWidget {
  Q_OBJECT

 public:
  TrophiesView(ModelContext& context, std::function<StatsEngine()> engine, NotificationCenter* notifications = nullptr,
               QWidget* parent = nullptr);

  void refresh();
  const TrophiesModel& model() const { return model_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ModelContext& context_;
  std::function<StatsEngine()> engine_;
  TrophyStreakReports reports_;
  TrophiesModel model_;
  QWidget* headerIcon_ = nullptr;
  QLabel* headerTitle_;
  CardSection* streaks_;
  CardSection* trophies_;
  QLabel* firstTrophyNote_;
  CardSection* history_;
  Subscription savedWatch_;
  bool stale_ = false;  // a save came while the page was off screen
};

}  // namespace quelto
