#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "platform/keyed_signal.h"
#include "platform/scheduler.h"
#include "platform/settings.h"
#include "platform/subscription.h"
#include "platform/time_setting_keys.h"
#include "ui/components/app_router.h"
#include "ui/root/root_hooks.h"
#include "operations/undo_center.h"

namespace quelto {

class DataServices;
class ModelContext;
class StoreProvider;

// The decisions of one window's root: its state (router, undo centre, the
// moment `now` that today derives from), the values every screen reads
// (engine, today, week rule) and the window-level work run when the window
// appears, becomes active, after saves, when the day changes, when calendar
// or language settings change, when a link is opened and when the settings
// sheet closes. The window's widgets only forward events here.
//
// Made only for a window that shows the application: a main-store window
// whose store failed to open shows the store-failure screen instead (see
// `storeFailure`), and then none of this work may run.
//
// One per window; rebuilt with the window content when demo mode flips.
// Main thread only.
//
//   RootModel root(services, stores, context, hooks);
//   root.launchWork();            // before its screens are built
//   root.appearWork();            // once the window's first frame is shown
//   root.scenePhaseChanged(true);  // when it becomes active again
class RootModel {
 public:
  // The ticker's period: `now` moves at most this late after midnight.
  static constexpr double kTickSeconds = 60;
  // How long after the last save the store's log is folded into its file.
  static constexpr double kCheckpointDelaySeconds = 5;
  // How long after a save the mascot scans it: long enough for the window
  // to repaint the click first; a burst of saves is scanned once.
  static constexpr double kAfterSaveDelaySeconds = 0.05;

  inline static const SettingKey<bool> kLanguageChosen{"languageChosen", false};
  inline static const SettingKey<std::string>& kTimeZoneId = kTimeZoneIdKey;
  // Its default is not fixed: absent, the interface locale's first weekday applies.
  inline static const SettingKey<std::int64_t> kFirstWeekday{"firstWeekday", 1};

  // `services`, `stores` and `context` (the main context of the store the
  // window shows) must outlive the model. Starts the 60-second ticker and
  // follows "progressDataSaved" and the calendar and language settings.
  RootModel(DataServices& services, StoreProvider& stores, ModelContext& context, RootHooks hooks = {});
  RootModel(const RootModel&) = delete;
  RootModel& operator=(const RootModel&) = delete;
  // Stops the ticker and drops its pending tasks.
  ~RootModel();

  // The failure text that replaces the whole window: present when `context`
  // belongs to the main store (or to no store while `demoMode` is off) and
  // the main store failed to open; the text may be empty. None otherwise.
  static std::optional<std::string> storeFailure(const StoreProvider& stores, const ModelContext& context,
                                                 bool demoMode);

  AppRouter& router() { return router_; }
  UndoCenter& undo() { return undo_; }
  ModelContext& context() { return context_; }
  StoreProvider& stores() { return stores_; }

  // The moment today derives from; moves only as the handlers say.
  Instant now() const { return now_; }
  // The window's time zone: "timeZoneID" when it names a known zone, else the system's.
  std::string timeZone() const;
  // The calendar day of `now` in the window's time zone.
  LocalDate today() const;
  // "firstWeekday" when in 1…7 (absent: the interface locale's), else 1.
  std::int64_t firstWeekday() const;
  PeriodCalendar periodCalendar() const { return PeriodCalendar(firstWeekday()); }
  // The statistics engine of every habit's plan and every completion with a
  // valid day key (also of habits that no longer exist), for today and the
  // week rule above: the data services' engine of this context, which
  // follows each save from the changed marks only.
  StatsEngine makeEngine() const;

  // True for the demo store's window, false for the main store's; the
  // "demoMode" setting for a context of neither.
  bool isDemo() const;
  // Whether the first-launch language chooser is due ("languageChosen" unset).
  bool needsLanguageChoice() const;
  bool isActive() const { return active_; }

  // ----- Handlers, each run by the event named -----

  // Before the window's first frame (the window content is about to be
  // built, again after every demo-mode switch): the store's launch clean-up,
  // the widgets' queued actions, the mascot's outfit periods and in demo
  // mode the demo data set, so that the first screen shows the store as it
  // stays.
  void launchWork();
  // Once the window's first frame is on screen: the work its first screen
  // does not wait for (the voice and shortcut parameters, the widget
  // publish, the mascot's scan and comeback check, the health task, and
  // outside demo mode the reminder plan).
  void appearWork();
  // The ticker fired: runs `dayChanged` only when the calendar day changed.
  void tickNow();
  // The system reported a new calendar day: moves `now` unconditionally and
  // renews the mascot's outfit periods.
  void dayChanged();
  // The window became active (true) or stopped being active (false). The
  // window starts active.
  void scenePhaseChanged(bool active);
  // An application link was opened: applies the widget queue, then opens
  // the Today screen or the goal it names; any other link does nothing more.
  void handleOpenURL(std::string_view url);
  // The settings sheet closed: writes a demo-mode switch chosen there. The
  // write may rebuild the window content, so callers touch nothing of this
  // model after it.
  void applyPendingDemoMode();
  // The first-launch chooser reported `code`: stores the language, marks it
  // chosen and, for an empty store outside demo mode, turns demo mode on
  // (which may rebuild the window content, as above).
  void chooseFirstLanguage(std::string_view code);

  // Calls `onChange` after `now` moved (today and the engine may differ).
  [[nodiscard]] Subscription observeNow(std::function<void()> onChange);

 private:
  void setNow(Instant now);
  void scheduleTick();
  void sceneBecameActive();
  void dataSaved();
  void afterSave();
  void calendarSettingsChanged();
  void languageChanged();
  void applyWidgetQueue();
  void startHealthTask();
  void startLearnedSleepTask();

  DataServices& services_;
  StoreProvider& stores_;
  ModelContext& context_;
  RootHooks hooks_;
  AppRouter router_;
  UndoCenter undo_;
  Instant now_;
  bool active_ = true;
  bool toviPending_ = false;


  KeyedSignal<> nowChanged_;
  ScheduledTask ticker_;
  ScheduledTask checkpointTask_;
  ScheduledTask afterSaveTask_;
  ScheduledTask healthTask_;
  ScheduledTask sleepTask_;
  Subscription saved_;
  Subscription timeZoneWatch_;
  Subscription firstWeekdayWatch_;
  Subscription languageWatch_;
};

}  // namespace quelto
