#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
class StoreProvider;
struct WidgetPayload;
struct WidgetHabitActivity;
struct WidgetGoalInputs;

// What the payload carries of the mascot, in the JSON forms the mascot
// writes. This default, standing until the mascot's records exist, gives
// the "toviEnabled" setting and none of the rest.
class WidgetMascotSource {
 public:
  virtual ~WidgetMascotSource();
  virtual bool toviEnabled(const DataServices& services) const;
  // The sleep window ({"start","end"}), unless sleep is off.
  virtual std::optional<nlohmann::json> sleepWindow() const;
  virtual std::optional<Instant> lastAction() const;
  // The sleep rating ({"tired","wake"}) that applies at `now`.
  virtual std::optional<nlohmann::json> sleepRating(Instant now) const;
  // The look schedule ({"auto","pinned","segments"}), refreshed for `now`.
  virtual std::optional<nlohmann::json> lookSchedule(Instant now) const;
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
  // store failure, prunes and stores the list and schedules a publish when
  // any was. Returns how many were handled in this run.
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

  DataServices& services_;
  StoreProvider& stores_;
  SharedFolder sharedFolder_;
  WidgetMascotSource defaultMascot_;
  const WidgetMascotSource* mascot_ = &defaultMascot_;
};

}  // namespace quelto
