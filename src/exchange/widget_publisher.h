#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <unordered_set>
#include <vector>

#include "domain/uuid.h"
#include "exchange/sync_operation.h"
#include "exchange/watch_command.h"
#include "operations/widget_data_publisher.h"

namespace quelto {

class DataServices;
class ModelContext;
class StoreProvider;

// The application's side of the widget exchange in the shared container:
// applies the actions the widgets queued, once each, and asks for the
// widget data to be rewritten afterwards. Main thread only.
class WidgetPublisher : public WidgetDataPublisher {
 public:
  WidgetPublisher(DataServices& services, const StoreProvider& stores);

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

 private:
  bool isDemoStore(const ModelContext& context) const;

  DataServices& services_;
  const StoreProvider& stores_;
};

}  // namespace quelto
