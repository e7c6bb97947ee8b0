/*
 * Keeps the navigation state that screens share and notifies the observers of a field when it is
 * set. Most setters go through assign, which stays silent for an equal value; setScreenRequest
 * notifies on every call. Observers are called without the value and read it from the router. The
 * combined calls at the end choose the tab first, so it is already set when the request is
 * announced.
 */
#include "ui/components/app_router.h"

#include <limits>
#include <string>
#include <utility>

#include "platform/settings.h"

namespace quelto {
namespace {

std::string keyOf(AppRouter::Field field) { return std::to_string(static_cast<int>(field)); }

}  // namespace

// front() needs parseTabOrder to return at least one tab, whatever the setting holds.
AppRouter::AppRouter(const Settings& settings) : tab_(parseTabOrder(settings.get(kTabOrder)).front()) {}

Subscription AppRouter::observe(Field field, std::function<void()> onChange) {
  return changed_.connect(keyOf(field), std::move(onChange));
}

void AppRouter::notify(Field field) { changed_.emit(keyOf(field)); }

template <typename T>
void AppRouter::assign(T& field, T value, Field name) {
  if (field == value) return;
  // Stored before notifying, so an observer reading the field finds the new value.
  field = std::move(value);
  notify(name);
}

void AppRouter::setTab(AppTab tab) { assign(tab_, tab, Field::tab); }

void AppRouter::setShowSettings(bool shown) { assign(showSettings_, shown, Field::showSettings); }

void AppRouter::setPendingNewHabit(bool pending) { assign(pendingNewHabit_, pending, Field::pendingNewHabit); }

// With the flag already set, going from request 3 to 4 notifies newHabitRequest alone.
void AppRouter::setNewHabitRequest(std::int64_t request) {
  assign(newHabitRequest_, request, Field::newHabitRequest);
  setPendingNewHabit(true);
}

void AppRouter::setPendingDemoMode(std::optional<bool> demoMode) {
  assign(pendingDemoMode_, demoMode, Field::pendingDemoMode);
}

void AppRouter::setOpenGoalRequest(std::optional<GoalRequest> request) {
  assign(openGoalRequest_, std::move(request), Field::openGoalRequest);
}

void AppRouter::setMissingGoalNotice(bool shown) { assign(missingGoalNotice_, shown, Field::missingGoalNotice); }

void AppRouter::setPendingEntry(std::optional<PendingEntry> entry) {
  assign(pendingEntry_, std::move(entry), Field::pendingEntry);
}

void AppRouter::setScreenRequest(std::optional<ScreenRequest> request) {
  screenRequest_ = std::move(request);
  notify(Field::screenRequest);
}

// Replaces a waiting shift, never adds to it: -1 and then 2 leaves 2.
void AppRouter::setPendingDayShift(std::optional<std::int64_t> days) {
  assign(pendingDayShift_, days, Field::pendingDayShift);
}

void AppRouter::shiftDay(std::int64_t days) {
  setTab(AppTab::today);
  setPendingDayShift(days);
}

void AppRouter::openGoal(const Uuid& goal, std::optional<DeepLink::Entry> entry) {
  setTab(AppTab::goals);
  // The fresh Uuid tells a repeated request for the same goal from the one still held.
  setOpenGoalRequest(GoalRequest{goal, std::move(entry), Uuid::generate()});
}

void AppRouter::openScreen(const DeepLink::Screen& screen) {
  setTab(AppTab::today);
  // With nothing pending the new token is 1; with token 4 pending it is 5.
  const std::int64_t pending = screenRequest_ ? screenRequest_->token : 0;
  // A token written from outside may sit at the top of the range; the write
  // still notifies, so holding the token there loses no request.
  const std::int64_t next = pending == std::numeric_limits<std::int64_t>::max() ? pending : pending + 1;
  setScreenRequest(ScreenRequest{screen, next});
}

}  // namespace quelto
