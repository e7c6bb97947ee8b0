#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "domain/habit_plan.h"
#include "domain/instant.h"
#include "domain/local_date.h"
#include "domain/uuid.h"
#include "exchange/widget_day_lists.h"
#include "exchange/widget_goal_entries.h"
#include "exchange/widget_payload.h"
#include "exchange/sync_operation.h"
#include "exchange/watch_command.h"
#include "operations/widget_data_publisher.h"

namespace quelto {

class DataServices;
class Goal;
class GoalLog;
class ModelContext;
class Settings;
class StoreProvider;
class ToviCenter;
class ToviLookCenter;
struct WidgetPayload;
struct WidgetHabitActivity;
struct WidgetGoalInputs;

// What the payload carries of the mascot, in the JSON forms the mascot
// writes: "toviEnabled" and the sleep window from the settings, the latest
// action and the sleep rating from the mascot centre, the look schedule from
// the look centre's periods and the two look settings. Without a centre its
// fields are left out; without a look centre the schedule has no segments.
class WidgetMascotSource {
 public:
  // The settings, `center` and `looks` (none: not there) must outlive the source.
  explicit WidgetMascotSource(const Settings& settings, const ToviCenter* center = nullptr,
                              ToviLookCenter* looks = nullptr);

  // "toviEnabled" (true when absent).
  bool toviEnabled() const;
  // The sleep window ({"start","end"}) in force at `now`, unless sleep is off.
  std::optional<nlohmann::json> sleepWindow(Instant now) const;
  // The person's latest action, as the centre holds it.
  std::optional<Instant> lastAction() const;
  // The sleep rating ({"tired","wake"}) that applies at `now`.
  std::optional<nlohmann::json> sleepRating(Instant now) const;
  // The look schedule ({"auto","pinned","segments"}) after the look centre
  // renewed its periods for `now`; always present.
  nlohmann::json lookSchedule(Instant now) const;

 private:
  const Settings& settings_;
  const ToviCenter* center_;
  ToviLookCenter* looks_;
};

// The application's side of the widget exchange in the shared container:
// applies the actions the widgets queued, once each, and asks for the
// widget data to be rewritten afterwards. Main thread only.
class WidgetPublisher : public WidgetDataPublisher {
 public:
  // Where the shared container lies; none: nowhere to read or write.
  using SharedFolder = std::function<std::optional<std::filesystem::path>()>;

  // `sharedFolder` defaults to the program's shared container.
  WidgetPublisher(DataServices& services, StoreProvider& stores, SharedFolder sharedFolder = {});

  // Applies what is new in "widget-queue.json" of `sharedFolder` (none, a
  // missing or unreadable file: nothing) to `context` as one save batch:
  // operations by stamp, then commands by creation time, skipping the
  // entries recorded as processed. Records each entry handled without a
  // store failure, prunes and stores the list once the saves are on the disk
  // (not at all when they cannot be made so: the entries are then applied
  // again next time) and schedules a publish when any was. Returns how many
  // were handled in this run.
  //
  // In the demo store an entry whose habit, tracker, log or step is not
  // there is left for the main store: neither applied nor recorded.
  std::int64_t applyQueue(ModelContext& context, const std::optional<std::filesystem::path>& sharedFolder);

  // Applies the entries in order, appending to `processed` and counting in
  // `count` each one handled without a store failure.
  void applyEntries(std::vector<SyncOperation> operations, std::vector<WatchCommand> commands,
                    const std::unordered_set<Uuid>& processedSet, ModelContext& context,
                    std::vector<Uuid>& processed, std::int64_t& count);

  // Asks for a publish 0.4 s after the last request.
  void schedule();
  // The debounced run: publishes the shown store (the demo store in demo
  // mode) into the shared container.
  void publishWidgets() override;

  // Rewrites the goal photos ("widget-photo-<ID>.jpg", 400 pixels) and
  // "widget-goals.json" of `sharedFolder` from `context`, every file
  // atomically, and removes the photos no goal uses any more. `demo` none:
  // the "demoMode" setting. False, with the old payload left, when there is
  // no folder or the payload cannot be encoded or written.
  bool publish(ModelContext& context, const std::optional<std::filesystem::path>& sharedFolder,
               std::optional<LocalDate> today = std::nullopt, std::optional<bool> demo = std::nullopt);

  // The payload of `goals` and the run's activity, at `now`.
  WidgetPayload makePayload(std::vector<std::shared_ptr<Goal>> goals, const WidgetGoalInputs& inputs,
                            const std::unordered_set<Uuid>& photoGoals, Instant now,
                            const std::unordered_map<Uuid, MarkVersion>& stamps) const;

  // Installs the mascot's records; it must outlive the publisher.
  void setMascot(const WidgetMascotSource& mascot) { mascot_ = &mascot; }

 private:
  bool isDemoStore(const ModelContext& context) const;
  // The linked habits that reach a ten-day streak today: a streak report
  // reads a habit's whole history, so each habit's answer is kept until its
  // marks or plan, the day or the week rule change.
  std::unordered_set<Uuid> hatTricks(const ModelContext& context, const WidgetGoalInputs& inputs);

  DataServices& services_;
  StoreProvider& stores_;
  SharedFolder sharedFolder_;
  WidgetMascotSource defaultMascot_;
  const WidgetMascotSource* mascot_;
  struct HatTrickMemo {
    std::uint64_t store = 0;
    std::uint64_t journal = 0;
    LocalDate today;
    PeriodCalendar calendar;
    std::unordered_map<Uuid, std::pair<HabitPlan, bool>> habits;
  };
  std::optional<HatTrickMemo> hatTrickMemo_;
};

}  // namespace quelto
