/*
 * Rebuilds the pending notifications from the store and the settings, and brings the notification
 * center into line with the result. refresh and authorizeAndRefresh only request a run;
 * refreshReminders performs it, passing the result of plan to syncPending. Each run plans from
 * scratch, and identifiers built from the owner and the day let syncPending tell which pending
 * requests are still wanted. In demo mode the methods that request, run or remove reminders return
 * without touching anything.
 */
#include "reminders/reminder_service.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "domain/calendar_settings.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "domain/zoned_time.h"
#include "operations/data_services.h"
#include "platform/clock.h"
#include "reminders/reminder_day_plan.h"
#include "reminders/reminder_preferences.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"

namespace quelto {

namespace {

// The window's calendar settings, read here as the window reads them.
const SettingKey<std::string> kTimeZoneSetting{"timeZoneID", ""};
const SettingKey<std::int64_t> kFirstWeekdaySetting{"firstWeekday", 1};

// Today plus 44 days makes 45, the same reach as kHabitReminderDays.
constexpr std::int64_t kMaintenanceDaysAhead = 44;
// Equal to the largest maintenance count reminderBudget subtracts; a higher value here would let a
// plan exceed 60 requests.
constexpr std::size_t kMaxMaintenanceChecks = 6;

// syncPending removes only requests that pass this test, so pending requests with other prefixes
// survive a refresh.
bool isManaged(const std::string& identifier) {
  return std::any_of(std::begin(kManagedReminderPrefixes), std::end(kManagedReminderPrefixes),
                     [&](const char* prefix) { return identifier.starts_with(prefix); });
}

bool mayNotify(NotificationAuthorization status) {
  return status == NotificationAuthorization::authorized || status == NotificationAuthorization::provisional;
}

// Whether an active habit asks for reminders at all.
bool hasReminders(const ModelContext& context) {
  const auto habits = context.fetchAll<Habit>();
  return std::any_of(habits.begin(), habits.end(), [](const auto& habit) {
    // A named place counts as well, although plan gives times only to habits with reminderEnabled.
    return !habit->archivedFromKey() && (habit->reminderEnabled() || (habit->placeOn() && !habit->placeName().empty()));
  });
}

}  // namespace

ReminderService::ReminderService(DataServices& services, ModelContext& mainContext, const StoreProvider* stores)
    : services_(services), context_(mainContext), stores_(stores) {}

bool ReminderService::isDemo() const { return services_.settings().get(kDemoMode); }

void ReminderService::refresh(const ModelContext& context) {
  if (isDemo()) return;
  if (stores_ != nullptr && stores_->didFailToOpen(context)) return;
  services_.requestReminderRefresh();
}

void ReminderService::authorizeAndRefresh(const ModelContext& context) {
  if (isDemo()) return;
  try {
    if (!hasReminders(context)) return;
  } catch (const std::exception&) {
    return;
  }
  refresh(context);
}

NotificationAuthorization ReminderService::authorizationStatus() const {
  return services_.localNotifications().authorizationStatus();
}

void ReminderService::refreshReminders() {
  if (isDemo()) return;
  // Tested again for the main context, because refresh may have been called with a different one.
  if (stores_ != nullptr && stores_->didFailToOpen(context_)) return;
  std::vector<PendingNotification> requests;
  try {
    requests = plan(services_.clock().now());
  } catch (const std::exception&) {
    // A store that cannot list its habits or marks leaves the last plan pending.
    return;
  }
  // A newer request made while this one runs supersedes it.
  syncPending(services_.localNotifications(), requests, [this] { return services_.isReminderRefreshPending(); });
}

void ReminderService::removeHabitReminders(const Uuid& habitID) {
  if (isDemo()) return;
  const std::string text = habitID.toString();
  LocalNotificationCenter& center = services_.localNotifications();
  std::vector<std::string> identifiers;
  for (const auto& request : center.pendingRequests()) {
    // The habit's id is part of each of its identifiers, so this finds its reminders for all days
    // and times without making a new plan.
    if (request.identifier.find(text) != std::string::npos) identifiers.push_back(request.identifier);
  }
  center.removePending(identifiers);
}

std::vector<PendingNotification> ReminderService::plan(Instant now) const {
  // An empty plan is a result, not a failure: syncPending then removes the managed requests that
  // are still pending.
  if (!mayNotify(authorizationStatus())) return {};
  // A failure here leaves plan by exception, and refreshReminders then keeps the earlier requests.
  const auto habits = context_.fetchAll<Habit>();

  const Settings& settings = services_.settings();
  const std::string zone = effectiveTimeZoneId(settings.get(kTimeZoneSetting));
  // A weekday that was never stored must follow the app's locale, so the key's own default of 1 is
  // not used.
  const auto storedWeekday = settings.find(kFirstWeekdaySetting);
  const std::int64_t firstWeekday =
      effectiveFirstWeekday(storedWeekday ? *storedWeekday : localeFirstWeekday(appLocale()));
  // The day and the minute come from the same instant and zone, so they cannot disagree around
  // midnight; the fire times below use that zone too.
  const LocalDate today = LocalDate::fromDate(now, zone);
  const std::int64_t nowMinutes = minuteOfDay(now, zone);

  const PeriodCalendar calendar(firstWeekday);
  std::vector<std::shared_ptr<Habit>> active;
  std::vector<HabitPlan> plans;
  for (const auto& habit : habits) {
    if (habit->archivedFromKey()) continue;
    active.push_back(habit);
    plans.push_back(habit->plan());
  }
  // The engine the last save updated, narrowed to the active habits: a
  // refresh after every save must not read every mark again.
  const StatsEngine engine = services_.engines().engine(context_, today, calendar).withInputs(std::move(plans), calendar, today);
  const ReminderPreferences preferences = reminderPreferences(settings);

  std::vector<std::shared_ptr<Goal>> goals;
  std::vector<std::shared_ptr<GoalLog>> logs;
  // Unreadable goals or logs cost only the maintenance checks; the habits are still planned.
  try {
    goals = context_.fetchAll<Goal>();
    logs = context_.fetchAll<GoalLog>();
  } catch (const std::exception&) {
    // The goals may have loaded before the logs failed. Both are cleared, because goals without
    // their logs would be planned as if never checked.
    goals.clear();
    logs.clear();
  }
  // Each goal's latest log day; a key that is no day counts as 1970-01-01.
  std::unordered_map<Uuid, LocalDate> latestLogs;
  for (const auto& log : logs) {
    const LocalDate logDay = LocalDate::fromDayKey(log->dateKey()).value_or(LocalDate());
    const auto [entry, added] = latestLogs.try_emplace(log->goalID(), logDay);
    // The latest day wins whatever order the logs arrive in.
    if (!added && logDay > entry->second) entry->second = logDay;
  }
  std::vector<PlannedReminder> checks;
  for (const auto& goal : goals) {
    if (!goal->maintenanceOn() || !goal->maintReminder()) continue;
    std::optional<LocalDate> latestLog;
    if (const auto found = latestLogs.find(goal->id()); found != latestLogs.end()) latestLog = found->second;
    const std::optional<LocalDate> next = goal->nextMaintenanceCheck(latestLog);
    if (!next) continue;
    // An overdue check moves to today: one due three days ago is planned for today's reminder
    // minute.
    const LocalDate checkDay = *next > today ? *next : today;
    if (checkDay.dayNumber() - today.dayNumber() > kMaintenanceDaysAhead) continue;
    const QuietShift time = quietShift(goal->maintReminderMinutes(), preferences.quietHours);
    if (time.nextDay) continue;
    // Once today's minute has come, the check is left out of this plan and not moved to tomorrow.
    if (checkDay == today && nowMinutes >= time.minutes) continue;
    checks.push_back({"maint-" + goal->id().toString() + "-" + std::to_string(checkDay.dayKey()), checkDay,
                      time.minutes, goal->title(), localized("Пора проверить, как держится результат.")});
  }
  std::sort(checks.begin(), checks.end(), plannedReminderOrder);
  // The list is sorted, so the earliest six checks stay.
  if (checks.size() > kMaxMaintenanceChecks) checks.resize(kMaxMaintenanceChecks);

  std::vector<ReminderHabit> reminderHabits;
  for (const auto& habit : active) {
    if (!habit->reminderEnabled()) continue;
    // The plan is taken from the habit again because the `plans` vector was moved into the engine.
    reminderHabits.push_back({habit->plan(), habit->title(), normalizeReminderTimes(habit->reminderTimes()),
                              habit->quantity(today), habit->isHealthFed()});
  }
  // Six checks leave 54 requests for summaries and habit reminders, which keeps the whole plan
  // within 60.
  const std::int64_t budget = reminderBudget(0, static_cast<std::int64_t>(checks.size()));
  std::vector<PlannedReminder> planned = std::move(checks);
  for (auto& reminder : planHabitReminders(reminderHabits, engine, nowMinutes, preferences.quietHours,
                                           preferences.eveningMinutes, kHabitReminderDays, kEveningSummaryDays,
                                           budget)) {
    planned.push_back(std::move(reminder));
  }

  std::vector<PendingNotification> requests;
  for (const auto& reminder : planned) {
    const std::optional<Instant> fireTime = instantAtMinute(reminder.day, reminder.minutes, zone);
    // The planner compares whole minutes, so a time can still be too close: at 09:00:59.5 a 09:01
    // reminder is half a second ahead and is skipped. A minute with no instant in the zone is
    // skipped too.
    if (!fireTime || *fireTime - now <= 1) continue;
    requests.push_back({reminder.id, *fireTime, reminder.title, reminder.body});
  }
  return requests;
}

void ReminderService::syncPending(LocalNotificationCenter& center, const std::vector<PendingNotification>& requests,
                                  const std::function<bool()>& cancelled) {
  // An empty function means the sync cannot be cancelled.
  auto isCancelled = [&] { return cancelled && cancelled(); };
  if (isCancelled()) return;
  std::unordered_set<std::string> planned;
  for (const auto& request : requests) planned.insert(request.identifier);
  std::vector<std::string> removals;
  for (const auto& pending : center.pendingRequests()) {
    if (isManaged(pending.identifier) && !planned.contains(pending.identifier)) removals.push_back(pending.identifier);
  }
  // Grouping lets a center such as FileNotificationCenter write its file once instead of after
  // each change.
  center.beginChanges();
  if (!removals.empty()) center.removePending(removals);
  // Requests already pending are added again, so that a new text or fire time under the same
  // identifier reaches the center.
  for (const auto& request : requests) {
    // This leaves the loop, not the method, because endChanges must still close the group.
    // Removals and additions made so far stay, and the newer refresh plans again in full.
    if (isCancelled()) break;
    (void)center.add(request);
  }
  center.endChanges();
}

}  // namespace quelto
