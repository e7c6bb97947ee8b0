#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "domain/period_comparison.h"
#include "domain/period_kind.h"
#include "ui/components/screen_blocks.h"
#include "ui/stats/rows_by_key.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace quelto {

class BlockTitle;
class CardBackground;
class DeltaBadge;
class Habit;
class HabitBadge;
class InkLabel;
class StatLine;
class StatsEngine;
struct GroupComparisonModel;
struct NowCardModel;

// Builds a card: a column of `spacing` points inside the card background.
// The column is returned through `column`.
CardBackground* makeCard(QVBoxLayout*& column, int spacing, QWidget* parent = nullptr);

// The "Сейчас" card. Its lines update in place.
class NowCardView : public QWidget {
  Q_OBJECT
 public:
  explicit NowCardView(QWidget* parent = nullptr);
  void showModel(const NowCardModel& model);

 private:
  StatLine* today_;
  StatLine* weekly_;
  StatLine* monthly_;
  StatLine* period_;
  InkLabel* note_;
};

// One cadence group's card of the comparison block.
class GroupComparisonCardView : public QWidget {
  Q_OBJECT
 public:
  explicit GroupComparisonCardView(QWidget* parent = nullptr);
  void showModel(const GroupComparisonModel& model);

 private:
  BlockTitle* title_ = nullptr;
  QHBoxLayout* titleRow_;
  DeltaBadge* badge_;
  InkLabel* current_;
  InkLabel* currentLabel_;
  InkLabel* previous_;
  InkLabel* previousLabel_;
  InkLabel* summary_;
  QVBoxLayout* lines_;
  std::vector<StatLine*> lineViews_;
  InkLabel* missedNote_;
};

// The comparison block: the header (span line and the note on differing
// habits with the "Только общие привычки" switch) and one card per group,
// or the note that there is nothing to compare yet.
class ComparisonBlockView : public QWidget {
  Q_OBJECT
 public:
  explicit ComparisonBlockView(QWidget* parent = nullptr);
  // `noComparison` is shown when `comparison` is none.
  void showComparison(const std::optional<PeriodComparison>& comparison, const std::vector<PeriodKind>& units,
                      const std::string& currentLabel, const std::string& targetLabel, bool commonOnly,
                      const std::string& noComparison);
  QCheckBox* commonOnlySwitch() const { return switch_; }

 signals:
  void commonOnlyToggled(bool on);

 private:
  InkLabel* absent_;
  QWidget* header_;
  InkLabel* span_;
  QWidget* composition_;
  InkLabel* compositionText_;
  QCheckBox* switch_;
  QVBoxLayout* column_;
  RowsByKey<GroupComparisonCardView> groups_;
};

// The "habits", "stable" or "changes" block drawn from the comparison.
class HabitsBreakdownView : public QWidget {
  Q_OBJECT
 public:
  HabitsBreakdownView(StatsBlock part, QWidget* parent = nullptr);
  void showComparison(const PeriodComparison& comparison, const std::vector<PeriodKind>& units,
                      const std::vector<std::shared_ptr<Habit>>& habits, const StatsEngine* engine);

 private:
  class HabitRow;
  class UnitCard;
  class StableRow;
  class ChangeRow;
  StatsBlock part_;
  QVBoxLayout* column_;
  RowsByKey<UnitCard> units_;
  QWidget* card_ = nullptr;  // the stable or changes card
  RowsByKey<StableRow> stableRows_;
  QLabel* improvedHeading_ = nullptr;
  QLabel* declinedHeading_ = nullptr;
  RowsByKey<ChangeRow> improvedRows_;
  RowsByKey<ChangeRow> declinedRows_;
};

}  // namespace quelto
