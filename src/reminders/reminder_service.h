#pragma once

#include <functional>
#include <string>
#include <vector>

#include "domain/instant.h"
#include "domain/uuid.h"
#include "operations/local_notification_center.h"
#include "operations/reminder_refresher.h"
#include "platform/settings.h"

namespace quelto {

class DataServices;
class ModelContext;
class StoreProvider;

// The request identifier prefixes the reminder service keeps in step with
// its plan; any other request (the habit timers' "timer-") is left alone.
inline constexpr const char* kManagedReminderPrefixes[] = {"habit-", "evening-", "maint-", "place-"};

// Keeps the pending local notifications in step with the main store: every
// refresh plans habit reminders, evening summaries and goal maintenance
// checks anew (within a budget of 60, outside quiet hours) and brings the
// managed pending requests in line. Refreshes are debounced by the data
// services (0.3 s after the last request). Nothing happens in demo mode or
// while the main store failed to open. Main thread only.
//
// Install it with DataServices::setReminderRefresher; it must outlive the
// services' pending refresh.
class ReminderService final : public ReminderRefresher {
 public:
  // Plans from `mainContext`; `stores`, when given, tells whether a context's
  // store failed to open.
  ReminderService(DataServices& services, ModelContext& mainContext, const StoreProvider* stores = nullptr);

  // Asks for a refresh 0.3 s after the last request; returns at once. Does
  // nothing in demo mode or when `context`'s store failed to open.
  void refresh(const ModelContext& context);
  // After a restore: the desktop asks no permission, so this asks for a
  // refresh when an active habit has a time or place reminder.
  void authorizeAndRefresh(const ModelContext& context);
  // The same for the main store (what a restore asks for after its save).
  void authorizeAndRefresh() override { authorizeAndRefresh(context_); }
  NotificationAuthorization authorizationStatus() const;

  // The debounced refresh itself: plans and synchronises.
  void refreshReminders() override;
  // Withdraws every pending request whose identifier holds the habit's
  // identifier text, whatever its prefix. Nothing in demo mode.
  void removeHabitReminders(const Uuid& habitID) override;

  // The requests the store asks for at `now`, in plan order: maintenance
  // checks, evening summaries, habit reminders. Empty without permission.
  // Throws what a fetch of habits or completions throws.
  std::vector<PendingNotification> plan(Instant now) const;

  // Makes the managed pending requests equal `requests`: removes the
  // managed ones not planned (one call), then adds every planned one in
  // order, each replacing its namesake. A failed addition is skipped; when
  // `cancelled` turns true, the remaining additions are left out.
  static void syncPending(LocalNotificationCenter& center, const std::vector<PendingNotification>& requests,
                          const std::function<bool()>& cancelled = {});

 private:
  bool isDemo() const;

  DataServices& services_;
  ModelContext& context_;
  const StoreProvider* stores_;
};

}  // namespace quelto
