#pragma once

#include <memory>

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "platform/subscription.h"
#include "ui/components/app_tab.h"
#include "ui/settings/language_welcome.h"
#include "ui/root/root_hooks.h"

namespace quelto {

class AppRouter;
class DataServices;
class ModelContext;
class RootModel;
class SaveErrorNotice;
class StoreProvider;
class HabitTimerCenter;
class TabHost;
class TodayScreen;
class StatsScreen;
class CalendarScreen;
class GoalsScreen;
class WindowActivation;

// The content of a window. A main-store window whose store failed to open
// shows only the store-failure screen and runs no work at all; every other
// window shows the storage banner and the tabs, with the settings sheet,
// the first-launch language chooser, the missing-goal alert and the
// save-error notice over them, and forwards its events (first showing,
// activation, links) to its RootModel.
//
// `services`, `stores` and `context` must outlive the view. Main thread only.
class RootView : public QWidget {
  Q_OBJECT

 public:
  RootView(DataServices& services, StoreProvider& stores, ModelContext& context, RootHooks hooks = {},
           QWidget* parent = nullptr);
  ~RootView() override;

  // The window's decisions; null while the store-failure screen is shown.
  RootModel* model() const { return model_.get(); }
  // The window's router for the menu commands; null while the
  // store-failure screen is shown.
  AppRouter* router() const;
  // Hands an opened application link to the window; ignored while the
  // store-failure screen is shown.
  void openLink(const QString& url);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildApplication(StoreProvider& stores, bool demo);
  void presentLanguageChooser();
  void syncSettingsSheet();
  void syncMissingGoalAlert();
  QWidget* makeScreen(AppTab tab, QWidget* parent);
  // Hands the Today screen today, a fresh engine and the week rule.
  void publishTodayInputs();

  DataServices& services_;
  RootHooks hooks_;
  std::unique_ptr<HabitTimerCenter> ownTimers_;
  std::unique_ptr<RootModel> model_;
  TabHost* tabs_ = nullptr;
  QPointer<TodayScreen> today_;
  QPointer<StatsScreen> stats_;
  QPointer<CalendarScreen> calendar_;
  QPointer<GoalsScreen> goals_;
  bool mainStore_ = false;
  bool appeared_ = false;
  QPointer<QDialog> settingsSheet_;
  QPointer<QMessageBox> missingGoalAlert_;
  QPointer<LanguageWelcome> languageChooser_;
  Subscription settingsWatch_;
  Subscription missingGoalWatch_;
  Subscription languageChosenWatch_;
  Subscription savedWatch_;
  Subscription saveFailedWatch_;
  Subscription nowWatch_;
  Subscription timeZoneWatch_;
  Subscription firstWeekdayWatch_;
  Subscription timersWatch_;
  Subscription languageWatch_;
  std::unique_ptr<WindowActivation> activation_;
};

}  // namespace quelto
