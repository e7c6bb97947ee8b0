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
      undo_(services),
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

RootModel::~RootModel() {
  ticker_.cancel();
  checkpointTask_.cancel();
  healthTask_.cancel();
  sleepTask_.cancel();
}

std::optional<std::string> RootModel::storeFailure(const StoreProvider& stores, const ModelContext& context,
                                                   bool demoMode) {
  const StoreProvider::StoreKind kind = stores.storeKind(context);
  const bool mainWindow =
      kind == StoreProvider::StoreKind::main || (kind == StoreProvider::StoreKind::none && !demoMode);
  if (!mainWindow) return std::nullopt;
  const auto found = stores.failedToOpen().find(false);
  if (found == stores.failedToOpen().end()) return std::nullopt;
  return found->second;
}

std::string RootModel::timeZone() const { return effectiveTimeZoneId(services_.settings().get(kTimeZoneId)); }

LocalDate RootModel::today() const { return LocalDate::fromDate(now_, timeZone()); }

std::int64_t RootModel::firstWeekday() const {
  const auto stored = services_.settings().find(kFirstWeekday);
  return effectiveFirstWeekday(stored ? *stored : localeFirstWeekday(appLocale()));
}

StatsEngine RootModel::makeEngine() const {
  const LocalDate day = today();
  const std::int64_t weekStart = firstWeekday();
  if (engineCache_ && engineCache_->revision == context_.revision() && engineCache_->today == day &&
      engineCache_->firstWeekday == weekStart) {
    return engineCache_->engine;
  }

  auto habits = context_.fetchAll<Habit>();
  std::stable_sort(habits.begin(), habits.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  std::vector<HabitPlan> plans;
  plans.reserve(habits.size());
  std::unordered_set<Uuid> healthFed;
  for (const auto& habit : habits) {
    plans.push_back(habit->plan());
    if (habit->isHealthFed()) healthFed.insert(habit->id());
  }

  // A save changes a few habit-days: the engine follows them instead of
  // reading every mark again.
  const PeriodCalendar calendar(weekStart);
  std::optional<std::vector<HabitDayKey>> changed;
  if (engineCache_) changed = context_.keysChangedSince<Completion>(engineCache_->journal);
  std::optional<StatsEngine> engine;
  if (changed) {
    std::vector<HabitDayMarks> days;
    days.reserve(changed->size());
    for (const HabitDayKey& key : *changed) {
      const auto date = LocalDate::fromDayKey(key.dateKey);
      if (!date) continue;
      HabitDayMarks marks{key.habitID, *date, {}};
      for (const auto& row : context_.fetchByKey<Completion>(key)) {
        marks.marks.push_back(CompletionMark{row->habitID(), *date, row->isDone(), row->amountMilli()});
      }
      days.push_back(std::move(marks));
    }
    engine = engineCache_->engine.withChangedDays(days).withInputs(std::move(plans), calendar, day, healthFed);
  } else {
    // Marks of habits that no longer exist still count; rows whose key names
    // no real day cannot be placed on any day and are left out.
    const auto rows = context_.fetchAll<Completion>();
    std::vector<CompletionMark> marks;
    marks.reserve(rows.size());
    for (const auto& row : rows) {
      const auto date = LocalDate::fromDayKey(row->dateKey());
      if (!date) continue;
      marks.push_back(CompletionMark{row->habitID(), *date, row->isDone(), row->amountMilli()});
    }
    engine.emplace(std::move(plans), marks, calendar, day, healthFed);
  }
  engineCache_ = EngineCache{context_.revision(), day, weekStart, context_.journalPosition<Completion>(), *engine};
  return *engine;
}

bool RootModel::isDemo() const {
  switch (stores_.storeKind(context_)) {
    case StoreProvider::StoreKind::demo: return true;
    case StoreProvider::StoreKind::main: return false;
    case StoreProvider::StoreKind::none: break;
  }
  return services_.settings().get(kDemoMode);
}

bool RootModel::needsLanguageChoice() const { return !services_.settings().get(kLanguageChosen); }

void RootModel::appearWork() {
  hooks_.widgets->refreshShortcutParameters();
  if (!stores_.isMirrored()) removeDuplicateRows(context_, services_);
  hooks_.mascot->refreshLooks(services_.clock().now());
  applyWidgetQueue();
  services_.requestWidgetPublish();
  hooks_.mascot->collectEvents(context_, today(), firstWeekday());
  hooks_.mascot->checkComeback(context_, today(), isDemo());
  startHealthTask();
  if (services_.settings().get(kDemoMode)) {
    hooks_.demoData->seedDemoDataIfNeeded(context_, services_, today());
  } else {
    services_.requestReminderRefresh();
  }
}

void RootModel::tickNow() {
  const Instant current = services_.clock().now();
  const std::string zone = timeZone();
  if (LocalDate::fromDate(now_, zone) != LocalDate::fromDate(current, zone)) setNow(current);
}

void RootModel::dayChanged() { setNow(services_.clock().now()); }

void RootModel::scenePhaseChanged(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) sceneBecameActive();
}

void RootModel::sceneBecameActive() {
  setNow(services_.clock().now());
  hooks_.mascot->refreshLooks(services_.clock().now());
  applyWidgetQueue();
  if (toviPending_) {
    toviPending_ = false;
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
  checkpointTask_ = services_.scheduler().after(kCheckpointDelaySeconds, [this] { context_.checkpoint(); });
  services_.requestReminderRefresh();
  services_.requestWidgetPublish();
  hooks_.widgets->refreshShortcutParameters();
  if (active_) {
    afterSave();
  } else {
    toviPending_ = true;
  }
}

void RootModel::afterSave() {
  hooks_.mascot->collectEvents(context_, today(), firstWeekday());
  hooks_.reviewDays->noteActiveDay(today(), isDemo());
}

void RootModel::calendarSettingsChanged() { services_.requestReminderRefresh(); }

void RootModel::languageChanged() {
  if (services_.settings().get(kDemoMode)) hooks_.demoData->seedDemoDataIfNeeded(context_, services_, today());
  services_.requestReminderRefresh();
  services_.requestWidgetPublish();
  hooks_.widgets->refreshShortcutParameters();
}

void RootModel::handleOpenURL(std::string_view url) {
  applyWidgetQueue();
  if (const auto screen = DeepLink::screen(url)) {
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
  router_.setPendingDemoMode(std::nullopt);
  if (services_.settings().get(kDemoMode) != *pending) (void)services_.settings().set(kDemoMode, *pending);
}

void RootModel::chooseFirstLanguage(std::string_view code) {
  Settings& settings = services_.settings();
  const bool turnDemoOn = !settings.get(kDemoMode) && context_.count<Goal>() == 0 && context_.count<Habit>() == 0;
  setAppLanguage(code);
  (void)settings.set(kLanguageChosen, true);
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
  ticker_ = services_.scheduler().after(kTickSeconds, [this] {
    scheduleTick();
    tickNow();
  });
}

void RootModel::applyWidgetQueue() { (void)hooks_.widgets->applyQueue(context_, appGroupContainerURL()); }

void RootModel::startHealthTask() {
  healthTask_.cancel();
  healthTask_ = services_.scheduler().after(0, [this] { hooks_.health->healthTask(context_, today()); });
}

void RootModel::startLearnedSleepTask() {
  sleepTask_.cancel();
  sleepTask_ = services_.scheduler().after(0, [this] {
    if (hooks_.health->refreshSleepFromHealth()) services_.requestWidgetPublish();
  });
}

}  // namespace quelto
