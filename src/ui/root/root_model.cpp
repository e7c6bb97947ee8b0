/*
 * Holds one window's notion of "now" and runs the work that window events call for. Settings
 * observers, the save notification, the ticker and the handlers called by the window all lead to
 * the same few steps: move `now_`, apply the widget queue, let the mascot scan the store, and ask
 * the services for a reminder or widget refresh. Today and the engine are derived from `now_` and
 * the settings at each call, so observers must read them again after a change. Work after a save
 * is delayed and merged through cancellable tasks, or kept for the next activation while the
 * window is inactive. Writing the demo-mode setting may replace the window content, so it comes
 * last where it occurs.
 */
#include "ui/root/root_model.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "domain/calendar_settings.h"
#include "domain/habit_plan.h"
#include "domain/interface_language.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "operations/store_cleanup.h"
#include "platform/clock.h"
#include "platform/deep_link.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"

namespace quelto {

RootModel::RootModel(DataServices& services, StoreProvider& stores, ModelContext& context, RootHooks hooks)
    : services_(services),
      stores_(stores),
      context_(context),
      hooks_(hooks),
      router_(services.settings()),
      undo_(services, &context),
      now_(services.clock().now()) {
  saved_ = services_.notifications().subscribe(std::string(kProgressDataSaved), [this](const Notification&) {
    dataSaved();
  });
  Settings& settings = services_.settings();
  timeZoneWatch_ = settings.observe(kTimeZoneId.name, [this] { calendarSettingsChanged(); });
  firstWeekdayWatch_ = settings.observe(kFirstWeekday.name, [this] { calendarSettingsChanged(); });
  languageWatch_ = settings.observe(std::string(kAppLanguageKey), [this] { languageChanged(); });
  scheduleTick();
}

// Each of these tasks captures `this`, so none may fire once the model is gone.
RootModel::~RootModel() {
  ticker_.cancel();
  checkpointTask_.cancel();
  afterSaveTask_.cancel();
  healthTask_.cancel();
  sleepTask_.cancel();
}

// Static so that the window can ask before it builds a model. Callers test whether a value is
// present, not whether the text is non-empty: a failure with an empty text still counts.
std::optional<std::string> RootModel::storeFailure(const StoreProvider& stores, const ModelContext& context,
                                                   bool demoMode) {
  const StoreProvider::StoreKind kind = stores.storeKind(context);
  const bool mainWindow =
      kind == StoreProvider::StoreKind::main || (kind == StoreProvider::StoreKind::none && !demoMode);
  if (!mainWindow) return std::nullopt;
  // Failures are keyed by a flag, and `false` is the main store's key. A failure recorded under
  // `true` does not replace this window.
  const auto found = stores.failedToOpen().find(false);
  if (found == stores.failedToOpen().end()) return std::nullopt;
  return found->second;
}

std::string RootModel::timeZone() const { return effectiveTimeZoneId(services_.settings().get(kTimeZoneId)); }

// Uses the stored `now_`, not the clock, so everything computed between two moves of `now_` agrees
// on one day, even if midnight passes in between.
LocalDate RootModel::today() const { return LocalDate::fromDate(now_, timeZone()); }

// Reads with `find` rather than `get`, because `get` would return the key's default of 1 and hide
// that nothing is stored, and the locale's weekday would then never apply.
std::int64_t RootModel::firstWeekday() const {
  const auto stored = services_.settings().find(kFirstWeekday);
  return effectiveFirstWeekday(stored ? *stored : localeFirstWeekday(appLocale()));
}

StatsEngine RootModel::makeEngine() const {
  return services_.engines().engine(context_, today(), periodCalendar());
}

// The store behind the context decides first. The setting can already have flipped while this
// window still shows the old store, so it is used only when the context belongs to neither.
bool RootModel::isDemo() const {
  switch (stores_.storeKind(context_)) {
    case StoreProvider::StoreKind::demo: return true;
    case StoreProvider::StoreKind::main: return false;
    case StoreProvider::StoreKind::none: break;
  }
  return services_.settings().get(kDemoMode);
}

bool RootModel::needsLanguageChoice() const { return !services_.settings().get(kLanguageChosen); }

void RootModel::launchWork() {
  // Duplicate rows are removed only when the stores are not mirrored, and before the widget queue
  // and the demo data touch the store.
  if (!stores_.isMirrored()) removeDuplicateRows(context_, services_);
  hooks_.mascot->refreshLooks(services_.clock().now());
  applyWidgetQueue();
  if (services_.settings().get(kDemoMode)) hooks_.demoData->seedDemoDataIfNeeded(context_, services_, today());
}

void RootModel::appearWork() {
  hooks_.widgets->refreshShortcutParameters();
  services_.requestWidgetPublish();
  hooks_.mascot->collectEvents(context_, makeEngine());
  hooks_.mascot->checkComeback(context_, today(), isDemo());
  startHealthTask();
  if (!services_.settings().get(kDemoMode)) services_.requestReminderRefresh();
}

// Both moments are read in the same zone, so only a change of date counts. With `now_` at 23:58
// and the clock at 23:59 nothing moves; at 00:00 the dates differ and `dayChanged` runs. Within a
// day `now_` therefore stays where it was last set.
void RootModel::tickNow() {
  const Instant current = services_.clock().now();
  const std::string zone = timeZone();
  if (LocalDate::fromDate(now_, zone) != LocalDate::fromDate(current, zone)) dayChanged();
}

void RootModel::dayChanged() {
  const Instant current = services_.clock().now();
  setNow(current);
  // A new day brings the next day's outfit period into the schedule.
  hooks_.mascot->refreshLooks(current);
}

void RootModel::scenePhaseChanged(bool active) {
  // Repeated reports of the same state are dropped. As `active_` starts true, a first report of
  // true does nothing; the window must go inactive before the activation work can run.
  if (active == active_) return;
  active_ = active;
  if (active) sceneBecameActive();
}

void RootModel::sceneBecameActive() {
  setNow(services_.clock().now());
  hooks_.mascot->refreshLooks(services_.clock().now());
  applyWidgetQueue();
  // Saves made while inactive left this flag instead of a task. The scan runs now, and a task
  // still waiting from an earlier active save is cancelled, so both are covered by one scan.
  if (toviPending_) {
    toviPending_ = false;
    afterSaveTask_.cancel();
    afterSave();
  }
  hooks_.mascot->checkComeback(context_, today(), isDemo());
  services_.requestReminderRefresh();
  startHealthTask();
  startLearnedSleepTask();
}

void RootModel::dataSaved() {
  // The log is folded into the store file a little after the last save.
  checkpointTask_.cancel();
  // Each save restarts the delay. Saves at 0 and 3 seconds give one checkpoint at 8 seconds, not
  // two.
  checkpointTask_ = services_.scheduler().after(kCheckpointDelaySeconds, [this] { context_.checkpoint(); });
  services_.requestReminderRefresh();
  services_.requestWidgetPublish();
  hooks_.widgets->refreshShortcutParameters();
  if (active_) {
    // After the repaint of what the save changed, so the click shows at once.
    afterSaveTask_.cancel();
    afterSaveTask_ = services_.scheduler().after(kAfterSaveDelaySeconds, [this] { afterSave(); });
  } else {
    toviPending_ = true;
  }
}

void RootModel::afterSave() {
  hooks_.mascot->collectEvents(context_, makeEngine());
  hooks_.reviewDays->noteActiveDay(today(), isDemo());
}

// Only the reminders are renewed here. The view observes the same two settings and hands its
// screens the new day and week rule itself.
void RootModel::calendarSettingsChanged() { services_.requestReminderRefresh(); }

void RootModel::languageChanged() {
  if (services_.settings().get(kDemoMode)) hooks_.demoData->seedDemoDataIfNeeded(context_, services_, today());
  services_.requestReminderRefresh();
  services_.requestWidgetPublish();
  hooks_.widgets->refreshShortcutParameters();
}

void RootModel::handleOpenURL(std::string_view url) {
  // The queue goes first, so the screen the link opens already includes what the widgets recorded.
  // This happens even for a link that matches neither form below.
  applyWidgetQueue();
  if (const auto screen = DeepLink::screen(url)) {
    // Settings are closed before navigating, so the sheet does not stay over the screen the link
    // asked for.
    router_.setShowSettings(false);
    router_.openScreen(*screen);
    return;
  }
  if (const auto goal = DeepLink::goalEntry(url)) {
    router_.setShowSettings(false);
    router_.openGoal(goal->goal, goal->entry);
  }
}

void RootModel::applyPendingDemoMode() {
  const std::optional<bool> pending = router_.pendingDemoMode();
  if (!pending) return;
  // The request is cleared before the setting is written, since nothing of this model may be
  // touched after that write. A request equal to the current mode ends here without a write.
  router_.setPendingDemoMode(std::nullopt);
  if (services_.settings().get(kDemoMode) != *pending) (void)services_.settings().set(kDemoMode, *pending);
}

void RootModel::chooseFirstLanguage(std::string_view code) {
  Settings& settings = services_.settings();
  // Decided before any setting is written, because the writes below run observers. One goal or one
  // habit is enough to keep demo mode off.
  const bool turnDemoOn = !settings.get(kDemoMode) && context_.count<Goal>() == 0 && context_.count<Habit>() == 0;
  setAppLanguage(code);
  (void)settings.set(kLanguageChosen, true);
  // Comes last because it may replace the window content and this model with it.
  if (turnDemoOn) (void)settings.set(kDemoMode, true);
}

Subscription RootModel::observeNow(std::function<void()> onChange) {
  return nowChanged_.connect("now", std::move(onChange));
}

void RootModel::setNow(Instant now) {
  now_ = now;
  nowChanged_.emit("now");
}

void RootModel::scheduleTick() {
  // The callback arms the next tick before doing its work, so the ticker is already running again
  // whatever the observers of `now_` do.
  ticker_ = services_.scheduler().after(kTickSeconds, [this] {
    scheduleTick();
    tickNow();
  });
}

void RootModel::applyWidgetQueue() { (void)hooks_.widgets->applyQueue(context_, appGroupContainerURL()); }

void RootModel::startHealthTask() {
  healthTask_.cancel();
  // A zero delay hands the work to the scheduler instead of running it inside the caller.
  // Cancelling first means that two starts in a row leave one pending run, and today is read when
  // it runs.
  healthTask_ = services_.scheduler().after(0, [this] { hooks_.health->healthTask(context_, today()); });
}

void RootModel::startLearnedSleepTask() {
  sleepTask_.cancel();
  sleepTask_ = services_.scheduler().after(0, [this] {
    if (hooks_.health->refreshSleepFromHealth()) services_.requestWidgetPublish();
  });
}

}  // namespace quelto
