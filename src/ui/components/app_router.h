#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/components/app_tab.h"
#include "platform/deep_link.h"
#include "domain/uuid.h"
#include "platform/keyed_signal.h"
#include "platform/subscription.h"

namespace quelto {

class Settings;

// The navigation state of one window: the selected tab, whether the settings
// sheet is shown, and one-shot requests between the menu commands, the
// link handling, the settings screen and the four tabs' screens.
//
// A request is a field that one party sets and another watches, acts on and
// clears. The router never acts on a request itself: it stores it and
// notifies that field's observers. Every setter compares first: writing the
// value a field already holds notifies nobody (the one exception is
// `screenRequest`, whose every write notifies). Observers are called
// synchronously, after the new value is stored. Main thread only.
//
// One router per window view; it is not persisted.
class AppRouter {
 public:
  // A request to show one goal on the goals tab. `token` is fresh for every
  // request, so two requests for the same goal and entry still differ.
  struct GoalRequest {
    Uuid id;
    std::optional<DeepLink::Entry> entry;
    Uuid token;

    friend bool operator==(const GoalRequest&, const GoalRequest&) = default;
  };

  // A goal entry waiting for that goal's card to open it.
  struct PendingEntry {
    Uuid goal;
    DeepLink::Entry entry;

    friend bool operator==(const PendingEntry&, const PendingEntry&) = default;
  };

  // A request to show a screen of the Today tab. The token rises with each
  // request raised while another is still pending, so a watcher of the
  // token sees every request.
  struct ScreenRequest {
    DeepLink::Screen screen;
    std::int64_t token;

    friend bool operator==(const ScreenRequest&, const ScreenRequest&) = default;
  };

  // The fields that can be observed one by one.
  enum class Field {
    tab,
    showSettings,
    pendingNewHabit,
    newHabitRequest,
    pendingDemoMode,
    openGoalRequest,
    missingGoalNotice,
    pendingEntry,
    screenRequest,
    pendingDayShift,
  };

  // Starts on the first tab of the stored order ("tabOrder"; an absent,
  // empty or unreadable value gives calendar), with no request pending.
  explicit AppRouter(const Settings& settings);
  AppRouter(const AppRouter&) = delete;
  AppRouter& operator=(const AppRouter&) = delete;

  // Calls `onChange` after every notifying write of `field`; the handler
  // reads the new value itself. Stops when the token goes away.
  [[nodiscard]] Subscription observe(Field field, std::function<void()> onChange);

  // The selected tab of the window's tab view.
  AppTab tab() const { return tab_; }
  void setTab(AppTab tab);

  // Whether the settings sheet is shown.
  bool showSettings() const { return showSettings_; }
  void setShowSettings(bool shown);

  // Request: open the editor for a new habit on the Today tab. The Today
  // screen sets it back to false before it opens the editor.
  bool pendingNewHabit() const { return pendingNewHabit_; }
  void setPendingNewHabit(bool pending);

  // The number the new-habit command last assigned. Every assignment, equal
  // or not, also raises `pendingNewHabit` (which notifies only when it was
  // false); the number itself notifies only when it changes.
  std::int64_t newHabitRequest() const { return newHabitRequest_; }
  void setNewHabitRequest(std::int64_t request);

  // A demo-mode value chosen in settings, applied when the settings sheet
  // closes; none when nothing waits.
  const std::optional<bool>& pendingDemoMode() const { return pendingDemoMode_; }
  void setPendingDemoMode(std::optional<bool> demoMode);

  // Request: show one goal on the goals tab.
  const std::optional<GoalRequest>& openGoalRequest() const { return openGoalRequest_; }
  void setOpenGoalRequest(std::optional<GoalRequest> request);

  // Show the alert that the requested goal does not exist.
  bool missingGoalNotice() const { return missingGoalNotice_; }
  void setMissingGoalNotice(bool shown);

  // A goal entry waiting for that goal's card.
  const std::optional<PendingEntry>& pendingEntry() const { return pendingEntry_; }
  void setPendingEntry(std::optional<PendingEntry> entry);

  // Request: show a screen of the Today tab. Every write notifies.
  const std::optional<ScreenRequest>& screenRequest() const { return screenRequest_; }
  void setScreenRequest(std::optional<ScreenRequest> request);

  // Request: move the Today tab's shown day by this many days (0: back to
  // today).
  const std::optional<std::int64_t>& pendingDayShift() const { return pendingDayShift_; }
  void setPendingDayShift(std::optional<std::int64_t> days);

  // Switches to Today, then asks it to move its shown day by `days` (0: back
  // to today). A shift equal to one still pending notifies nobody.
  void shiftDay(std::int64_t days);
  // Switches to the goals tab, then asks it to show the goal (and the entry
  // inside it) with a fresh token.
  void openGoal(const Uuid& goal, std::optional<DeepLink::Entry> entry);
  // Switches to Today, then asks it to show `screen`, with the token of the
  // pending request plus one (1 when none is pending).
  void openScreen(const DeepLink::Screen& screen);

 private:
  template <typename T>
  void assign(T& field, T value, Field name);
  void notify(Field field);

  AppTab tab_;
  bool showSettings_ = false;
  bool pendingNewHabit_ = false;
  std::int64_t newHabitRequest_ = 0;
  std::optional<bool> pendingDemoMode_;
  std::optional<GoalRequest> openGoalRequest_;
  bool missingGoalNotice_ = false;
  std::optional<PendingEntry> pendingEntry_;
  std::optional<ScreenRequest> screenRequest_;
  std::optional<std::int64_t> pendingDayShift_;

  KeyedSignal<> changed_;
};

}  // namespace quelto
