#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QWidget>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "platform/subscription.h"
#include "ui/components/screen_blocks.h"
#include "ui/stats/stats_screen_model.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace quelto {

class AppRouter;
class ComparisonBlockView;
class ModelContext;
class RefreshWhenShown;
class SegmentedPicker;
class Settings;
class StatsBlockFrame;

// The statistics tab: a navigation stack whose root page scrolls through
// the demo notice, the week/month choice, the period bar, the target row
// and the six blocks in the user's order (or the empty text without
// habits), with the drag hint above them; its toolbar opens the order sheet
// and pushes the trophies page. Every figure, label and enabled action comes
// from StatsScreenModel; the blocks keep their widgets across redraws and
// are only moved when the order changes.
//
// The window passes its context, router and settings (all must outlive the
// screen) and publishes today, the engine and the week rule after each change.
class StatsScreen : public QWidget {
  Q_OBJECT
 public:
  StatsScreen(ModelContext& context, AppRouter& router, Settings& settings, QWidget* parent = nullptr);
  ~StatsScreen() override;

  // The inputs published by the window; redraws the screen (while its tab
  // is hidden, once it shows again).
  void setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar);
  // Makes the page pushed by "Трофеи"; a titled placeholder until set.
  void setTrophiesPage(std::function<QWidget*()> make) { makeTrophies_ = std::move(make); }
  // Whether moves run without animation (the desktop's reduced-motion
  // setting once the platform reports it; motion is allowed until then).
  void setReduceMotion(std::function<bool()> reduceMotion) { reduceMotion_ = std::move(reduceMotion); }

  StatsScreenModel& model() { return model_; }
  // Redraws everything from the store, the inputs and the settings.
  void refresh();

  // ----- Actions, as the buttons run them -----
  void chooseTarget();
  void editOrder();
  void showTrophies();
  // Back from a pushed page to the blocks.
  void popToRoot();

  // ----- For tests -----
  // The shown blocks' frames, top to bottom.
  std::vector<StatsBlockFrame*> shownFrames() const;
  StatsBlockFrame* frame(StatsBlock block) const;
  QAbstractButton* previousButton() const;
  QAbstractButton* nextButton() const;
  QAbstractButton* backToCurrentButton() const;
  QAbstractButton* targetRow() const;
  QAbstractButton* weekButton() const;
  QAbstractButton* monthButton() const;
  QLabel* emptyText() const { return emptyText_; }
  QWidget* hint() const { return hint_; }
  QStackedWidget* navigation() const { return navigation_; }
  ComparisonBlockView* comparisonBlock() const;

 private:
  class TargetRow;
  void buildToolbar(QVBoxLayout* column);
  QWidget* buildRootPage();
  QWidget* buildHint();
  void updateBlocks();
  void animateMoved(const std::vector<StatsBlock>& before, const std::vector<StatsBlock>& after);

  ModelContext& context_;
  AppRouter& router_;
  Settings& settings_;
  StatsScreenModel model_;
  std::function<QWidget*()> makeTrophies_;
  std::function<bool()> reduceMotion_;

  QStackedWidget* navigation_ = nullptr;
  QWidget* trophies_ = nullptr;
  SegmentedPicker* kinds_ = nullptr;
  QAbstractButton* week_ = nullptr;
  QAbstractButton* month_ = nullptr;
  QAbstractButton* previous_ = nullptr;
  QAbstractButton* next_ = nullptr;
  QLabel* periodTitle_ = nullptr;
  QAbstractButton* backToCurrent_ = nullptr;
  TargetRow* targetRow_ = nullptr;
  QLabel* emptyText_ = nullptr;
  QWidget* hint_ = nullptr;
  QWidget* blocks_ = nullptr;
  QVBoxLayout* blockColumn_ = nullptr;
  std::map<StatsBlock, StatsBlockFrame*> frames_;
  std::vector<StatsBlock> laidOut_;
  bool refreshing_ = false;
  RefreshWhenShown* redraw_ = nullptr;
  Subscription orderWatch_;
  Subscription hintWatch_;
};

}  // namespace quelto
