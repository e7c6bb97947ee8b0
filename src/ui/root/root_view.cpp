/*
 * Builds a window's content and keeps its screens, sheets and alerts in step with the model, the
 * router and the store. The constructor either shows the failure screen and stops, leaving
 * `model_` null, or creates the model, lets it settle the store and then builds the tabs. From
 * then on saves, failed saves, clock moves, calendar settings and timer changes all lead to one
 * publish that hands fresh inputs to the screens built so far. Sheets and alerts follow router
 * flags in both directions. On destruction, activation and subscriptions go first, then the
 * widgets that call into the model, then the model itself.
 */
#include "ui/root/root_view.h"

#include <QPointer>
#include <QPushButton>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/habit_lifecycle.h"
#include "operations/habit_timer_center.h"
#include "operations/save_path.h"
#include "mascot/tovi_center.h"
#include "platform/reduced_motion.h"
#include "platform/notification_center.h"
#include "store/habit.h"
#include "store/store_provider.h"
#include "ui/settings/settings_screen.h"
#include "ui/components/app_router.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/first_frame.h"
#include "ui/components/interface_language_look.h"
#include "ui/components/page_header.h"
#include "ui/components/save_error_notice.h"
#include "ui/components/window_activation.h"
#include "ui/settings/language_welcome.h"
#include "ui/root/root_model.h"
#include "ui/root/storage_warning.h"
#include "ui/root/store_failed_screen.h"
#include "ui/root/tab_host.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/stats/stats_screen.h"
#include "ui/today/today_screen.h"
#include "ui/goals/goals_screen.h"
#include "ui/goals/goals_summary_card.h"
#include "ui/mascot/category_tovi_card.h"
#include "ui/mascot/tovi_reaction_overlay.h"
#include "ui/mascot/trophies_view.h"

namespace quelto {
namespace {

QString text(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

RootView::RootView(DataServices& services, StoreProvider& stores, ModelContext& context, RootHooks hooks,
                   QWidget* parent)
    : QWidget(parent), services_(services), hooks_(hooks) {
  setObjectName(QStringLiteral("rootView"));
  setMinimumSize(StoreFailedScreen::kMinimumWidth, StoreFailedScreen::kMinimumHeight);
  applyInterfaceLanguage(*this);
  // Set up before the failure check below, so the failure screen follows a language change too.
  languageWatch_ =
      services.settings().observe(std::string(kAppLanguageKey), [this] { applyInterfaceLanguage(*this); });
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  const bool demoMode = services.settings().get(kDemoMode);
  // Returning here leaves `model_` and `tabs_` null, and the other methods take a null model to
  // mean the failure window. Nothing below may be moved above this check, or a window without a
  // usable store would start work.
  if (const auto failure = RootModel::storeFailure(stores, context, demoMode)) {
    column->addWidget(new StoreFailedScreen(QString::fromStdString(*failure), this));
    return;
  }
  // The view makes its own timer centre only when the hooks bring none. It must exist before the
  // application is built, because the screens take this pointer and the view observes it without
  // checking for null.
  if (hooks_.timers == nullptr) {
    ownTimers_ = std::make_unique<HabitTimerCenter>(services, &stores);
    hooks_.timers = ownTimers_.get();
  }
  model_ = std::make_unique<RootModel>(services, stores, context, hooks);
  // The window that holds this view becomes active or stops being active.
  activation_ = std::make_unique<WindowActivation>(*this, [this](bool active) {
    // Activation reports before the first showing are dropped: the first showing has its own work
    // in `appearWork`, and the model already starts out active.
    if (appeared_) model_->scenePhaseChanged(active);
  });
  // The store settles before any screen reads it, so no screen is drawn twice.
  model_->launchWork();
  buildApplication(stores, demoMode);
}

RootView::~RootView() {
  // Hiding and closing can change the window's activation, so reporting stops before anything the
  // model needs is taken down.
  activation_.reset();
  // The sheets, the alert and the tabs call into the model: they go first.
  settingsWatch_.reset();
  missingGoalWatch_.reset();
  languageChosenWatch_.reset();
  savedWatch_.reset();
  saveFailedWatch_.reset();
  nowWatch_.reset();
  timeZoneWatch_.reset();
  firstWeekdayWatch_.reset();
  timersWatch_.reset();
  // These are children of this widget, and Qt would delete them only in the base destructor, after
  // the members, `model_` among them, are gone. Deleting them here keeps their references to the
  // model valid to the end. A pointer that is null, as all are in a failure window, is skipped by
  // `delete`.
  delete settingsSheet_.data();
  delete missingGoalAlert_.data();
  delete languageChooser_.data();
  delete tabs_;
}

AppRouter* RootView::router() const { return model_ ? &model_->router() : nullptr; }

void RootView::buildApplication(StoreProvider& stores, bool demo) {
  // Set before the tab host receives its factory, because `makeScreen` passes this value on to the
  // Today and Goals screens.
  mainStore_ = stores.storeKind(model_->context()) == StoreProvider::StoreKind::main;
  // The cast relies on the constructor having installed a vertical box layout on this widget.
  auto* column = static_cast<QVBoxLayout*>(layout());
  column->addWidget(new StorageWarning(stores, demo, this));
  tabs_ = new TabHost(model_->router(), services_.settings(), [this](AppTab tab, QWidget* page) { return makeScreen(tab, page); }, this);
  // The stretch of 1 gives the tabs all the height the storage banner above leaves over.
  column->addWidget(tabs_, 1);
  new SaveErrorNotice(this, services_.notifications());
  // The mascot's reaction card lies over the content, at its top.
  if (ToviCenter* tovi = ToviCenter::shared()) {
    // Below the tab row and the shown page's header, whose buttons stay in
    // reach while a reaction shows.
    auto* overlay = new ToviReactionOverlay(*tovi, services_.settings(), this);
    // The tabs may go first as the window closes.
    overlay->placeBelow(tabs_->tabBar(), [tabs = QPointer<TabHost>(tabs_)]() -> QWidget* {
      QWidget* page = tabs ? tabs->currentWidget() : nullptr;
      if (page == nullptr) return nullptr;
      // A page can hold several headers, for instance one for each inner page, so the first
      // visible one is taken. With none visible the result is null and only the tab bar remains as
      // an edge.
      for (PageHeader* header : page->findChildren<PageHeader*>()) {
        if (header->isVisible()) return header;
      }
      return nullptr;
    });
    // Another tab brings another header, so the overlay has to find its edges again on each
    // switch.
    connect(tabs_, &QTabWidget::currentChanged, overlay, &ToviReactionOverlay::followEdges);
  }

  AppRouter& router = model_->router();
  settingsWatch_ = router.observe(AppRouter::Field::showSettings, [this] { syncSettingsSheet(); });
  missingGoalWatch_ = router.observe(AppRouter::Field::missingGoalNotice, [this] { syncMissingGoalAlert(); });
  // This can run from inside the chooser's own `chosen` signal, which leads to
  // `chooseFirstLanguage` and so to this setting. `deleteLater` lets that signal return first;
  // deleting at once would destroy the dialog while its code is still running.
  languageChosenWatch_ = services_.settings().observe(RootModel::kLanguageChosen.name, [this] {
    if (languageChooser_ && !model_->needsLanguageChoice()) languageChooser_->deleteLater();
  });

  // The screens show what the store and the clock say after every change:
  // a save (or a rolled-back one), a new day, a new week rule or time zone,
  // and a timer started, paused or finished.
  const auto publish = [this] { publishTodayInputs(); };
  savedWatch_ = services_.notifications().subscribe(std::string(kProgressDataSaved), [this](const Notification&) {
    publishTodayInputs();
  });
  saveFailedWatch_ = services_.notifications().subscribe(std::string(kProgressSaveFailed),
                                                         [this](const Notification&) { publishTodayInputs(); });
  nowWatch_ = model_->observeNow(publish);
  timeZoneWatch_ = services_.settings().observe(RootModel::kTimeZoneId.name, publish);
  firstWeekdayWatch_ = services_.settings().observe(RootModel::kFirstWeekday.name, publish);
  // Safe to dereference because the constructor filled in the pointer when the hooks had none.
  timersWatch_ = hooks_.timers->observe(publish);
}

// The tab host's factory for pages. Each branch remembers its screen in a guarded pointer and
// hands it the current inputs at once, because publishes that happened before the screen existed
// skipped it. Without that first hand-over a new tab would wait for the next save or clock change.
// A tab not handled here yields null.
QWidget* RootView::makeScreen(AppTab tab, QWidget* parent) {
  if (tab == AppTab::calendar) {
    TodayHooks hooks;
    HabitTimerCenter* timers = hooks_.timers;
    // Captures the timer centre's pointer by value, so the hook does not depend on this view.
    hooks.timerState = [timers](const Uuid& habitID) { return timers->state(habitID); };
    hooks.timers = timers;
    calendar_ = new CalendarScreen(model_->context(), services_, model_->undo(), model_->router(), std::move(hooks),
                                   parent);
    calendar_->setInputs(model_->today(), model_->makeEngine(), model_->periodCalendar());
    return calendar_;
  }
  if (tab == AppTab::stats) {
    stats_ = new StatsScreen(model_->context(), model_->router(), services_.settings(), parent);
    // A factory, not a page: the trophies view is made when the stats screen asks for it, and it
    // gets a function for the engine so that it can fetch a current one later.
    stats_->setTrophiesPage([this] {
      return new TrophiesView(model_->context(), [this] { return model_->makeEngine(); }, &services_.notifications());
    });
    stats_->setReduceMotion([] { return ReducedMotion::shared().reduced(); });
    stats_->setInputs(model_->today(), model_->makeEngine(), model_->periodCalendar());
    return stats_;
  }
  if (tab == AppTab::goals) {
    goals_ = new GoalsScreen(model_->context(), services_, model_->undo(), model_->router(), parent);
    goals_->summaryCard()->setToviCard([this](const std::string& category, std::function<void()> onOpenCategory,
                                              std::function<void()> onHide, QWidget* parent) -> QFrame* {
      ToviCenter* tovi = ToviCenter::shared();
      // Without a shared mascot centre there is no card, and the summary card gets null.
      if (tovi == nullptr) return nullptr;
      auto* card = new CategoryToviCard(category, *tovi,
                                        {model_->context(), [this] { return model_->makeEngine(); },
                                         [this] { return model_->today(); }, [this] { return model_->periodCalendar(); }},
                                        {}, parent);
      // The actions are set after construction because the link action needs the card's own
      // pointer: it closes the card first and then sends the router to the goal.
      CategoryToviCard::Actions actions{[this, card](const DeepLink::GoalLink& link) {
                                          card->close();
                                          model_->router().openGoal(link.goal, link.entry);
                                        },
                                        std::move(onOpenCategory), std::move(onHide)};
      card->setActions(std::move(actions));
      return card;
    });
    goals_->setToday(model_->today());
    goals_->setMainStore(mainStore_);
    goals_->setCalendar(model_->periodCalendar());
    goals_->setEngine(model_->makeEngine());
    // A goal link that chose this tab before the screen existed.
    goals_->model().handleOpenGoalRequest();
    return goals_;
  }
  // The Today screen is the remaining case; any other value has no page.
  if (tab != AppTab::today) return nullptr;
  auto* screen =
      new TodayScreen(model_->context(), services_, model_->undo(), model_->router(), services_.settings(), parent);
  HabitTimerCenter* timers = hooks_.timers;
  DataServices* services = &services_;
  TodayHooks hooks;
  // The hooks capture plain pointers to the services and timers, not this view. The services must
  // outlive the view anyway, and an owned timer centre lives until the members are destroyed,
  // after the tabs are deleted.
  hooks.archiveHabit = [services, timers](Habit& habit, LocalDate today, ModelContext& context) {
    archiveHabit(habit, today, context, *services, *timers);
  };
  hooks.reorderHabits = [services](const std::vector<std::shared_ptr<Habit>>& habits,
                                   const std::vector<std::int64_t>& offsets, std::int64_t destination,
                                   ModelContext& context) {
    // The screen reports signed positions while `reorderHabits` takes unsigned ones. A negative
    // value would turn into a huge index, so a negative destination cancels the move and negative
    // offsets are left out: offsets -1, 0 and 2 become sources 0 and 2.
    if (destination < 0) return;
    std::vector<std::size_t> sources;
    for (std::int64_t offset : offsets) {
      if (offset >= 0) sources.push_back(static_cast<std::size_t>(offset));
    }
    reorderHabits(habits, sources, static_cast<std::size_t>(destination), context, *services);
  };
  hooks.timerState = [timers](const Uuid& habitID) { return timers->state(habitID); };
  hooks.timers = timers;
  screen->setHooks(std::move(hooks));
  screen->setMainStore(mainStore_);
  today_ = screen;
  // Inputs come after the hooks and the store flag, so the screen's first fill already has both.
  screen->setInputs(model_->today(), model_->makeEngine(), model_->periodCalendar());
  return screen;
}

// The single path by which changes reach the screens. Tabs not built yet have null pointers and
// are skipped; `makeScreen` gives them current values when they are made.
void RootView::publishTodayInputs() {
  if (!model_) return;
  // One day, calendar and engine for every tab: each is asked for once per publish.
  const LocalDate day = model_->today();
  const PeriodCalendar calendar = model_->periodCalendar();
  if (goals_) {
    goals_->setToday(day);
    goals_->setCalendar(calendar);
  }
  const StatsEngine engine = model_->makeEngine();
  // The Goals screen takes its day, calendar and engine through three setters, with the engine
  // last, so that by then the other two already match it. The other screens take all three in one
  // call.
  if (goals_) goals_->setEngine(engine);
  if (today_) today_->setInputs(day, engine, calendar);
  if (stats_) stats_->setInputs(day, engine, calendar);
  if (calendar_) calendar_->setInputs(day, engine, calendar);
}

void RootView::openLink(const QString& url) {
  if (model_) model_->handleOpenURL(url.toStdString());
}

void RootView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Show events repeat, for example after the window was minimised or hidden. The flag limits the
  // launch work to the first one and also opens the way for activation reports.
  if (appeared_ || !model_) return;
  appeared_ = true;
  // The rest of the launch waits until the first frame is on screen.
  runAfterFirstFrame(*this, [this] { model_->appearWork(); });
  // The zero timer lets this show event finish before a dialog opens over the window.
  if (model_->needsLanguageChoice()) QTimer::singleShot(0, this, &RootView::presentLanguageChooser);
}

void RootView::presentLanguageChooser() {
  // Checked again because the call was only queued: by now the language may have been chosen or a
  // chooser may already be open.
  if (languageChooser_ || !model_ || !model_->needsLanguageChoice()) return;
  languageChooser_ = new LanguageWelcome(this);
  // The dialog frees itself when closed, and the guarded pointer then turns null by itself.
  languageChooser_->setAttribute(Qt::WA_DeleteOnClose);
  connect(languageChooser_, &LanguageWelcome::chosen, this, [this](const QString& code) {
    // Choosing may turn demo mode on, which rebuilds the window content
    // after this handler returns.
    model_->chooseFirstLanguage(code.toStdString());
  });
  languageChooser_->open();
}

// Makes the sheet match the router's flag. It acts only when the two differ, so repeated
// notifications neither open a second sheet nor close one twice.
void RootView::syncSettingsSheet() {
  const bool shown = model_->router().showSettings();
  if (shown && !settingsSheet_) {
    settingsSheet_ = new SettingsScreen(
        {services_, model_->stores(), model_->context(), model_->router(), services_.localNotifications(),
         [this] { return model_->makeEngine(); }, [this] { return model_->today(); },
         [widgets = hooks_.widgets] { widgets->refreshShortcutParameters(); }},
        this);
    settingsSheet_->setAttribute(Qt::WA_DeleteOnClose);
    connect(settingsSheet_, &QDialog::finished, this, [this] {
      // Cleared before the flag is lowered, because lowering it can call `syncSettingsSheet`
      // again. That call then finds flag and pointer in agreement and does nothing; with the
      // pointer still set it would close a sheet that is already finishing.
      settingsSheet_ = nullptr;
      model_->router().setShowSettings(false);
      // May switch demo mode, which rebuilds the window content after this returns.
      model_->applyPendingDemoMode();
    });
    settingsSheet_->open();
  } else if (!shown && settingsSheet_) {
    // Closing ends in the `finished` handler above, so a link that lowers the flag also applies a
    // pending demo-mode switch, just as closing by hand does.
    settingsSheet_->close();
  }
}

// Works like the settings sheet: the router raises the notice, and closing the alert lowers it
// again so that the next missing goal can raise it anew.
void RootView::syncMissingGoalAlert() {
  const bool shown = model_->router().missingGoalNotice();
  if (shown && !missingGoalAlert_) {
    missingGoalAlert_ = alertBox(this, QMessageBox::Information, text("Цель не найдена"),
                                 text("Возможно, цель удалена. Выберите другую цель в настройках виджета."));
    QPushButton* understood = missingGoalAlert_->addButton(text("Понятно"), QMessageBox::RejectRole);
    // Return closes it as Escape does.
    missingGoalAlert_->setDefaultButton(understood);
    missingGoalAlert_->setEscapeButton(understood);
    missingGoalAlert_->setAttribute(Qt::WA_DeleteOnClose);
    connect(missingGoalAlert_, &QMessageBox::finished, this, [this] {
      // Cleared first for the same reason as the settings sheet: lowering the notice may re-enter
      // this method, which must then find no alert to close.
      missingGoalAlert_ = nullptr;
      model_->router().setMissingGoalNotice(false);
    });
    // `open` returns at once, unlike `exec`, so the router's observer is not held up while the
    // alert is on screen.
    missingGoalAlert_->open();
  } else if (!shown && missingGoalAlert_) {
    missingGoalAlert_->close();
  }
}

}  // namespace quelto
