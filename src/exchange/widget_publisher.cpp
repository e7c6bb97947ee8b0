#include "exchange/widget_publisher.h"

#include <algorithm>

#include "domain/calendar_settings.h"
#include "exchange/processed_widget_entries.h"
#include "exchange/widget_queue.h"
#include "operations/data_services.h"
#include "operations/queued_goal_commands.h"
#include "operations/queued_habit_days.h"
#include "platform/file_io.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "store/tracker_log.h"

namespace quelto {

namespace {

const SettingKey<std::string> kTimeZoneSetting{"timeZoneID", ""};

template <class Record>
bool holdsRecord(const ModelContext& context, const Uuid& id) {
  return !context.fetch<Record>([&](const Record& record) { return record.id() == id; }).empty();
}

// Whether the entry names a record of `context`.
bool findsItsRecord(const SyncOperation& operation, const ModelContext& context) {
  return holdsRecord<Habit>(context, operation.habitID);
}

bool findsItsRecord(const WatchCommand& command, const ModelContext& context) {
  switch (command.kind) {
    case WatchCommand::Kind::logAdd:
      return command.trackerID && holdsRecord<GoalTracker>(context, *command.trackerID);
    case WatchCommand::Kind::logRemove:
      return command.logID && holdsRecord<TrackerLog>(context, *command.logID);
    case WatchCommand::Kind::stepSet:
      return command.stepID && holdsRecord<GoalStep>(context, *command.stepID);
  }
  return false;
}

}  // namespace

WidgetPublisher::WidgetPublisher(DataServices& services, const StoreProvider& stores)
    : services_(services), stores_(stores) {}

bool WidgetPublisher::isDemoStore(const ModelContext& context) const {
  const StoreProvider::StoreKind kind = stores_.storeKind(context);
  if (kind == StoreProvider::StoreKind::none) return services_.settings().get(kDemoMode);
  return kind == StoreProvider::StoreKind::demo;
}

void WidgetPublisher::schedule() { services_.requestWidgetPublish(); }

std::int64_t WidgetPublisher::applyQueue(ModelContext& context,
                                         const std::optional<std::filesystem::path>& sharedFolder) {
  WidgetQueue queue;
  if (sharedFolder) {
    const FileContents file = readFile(*sharedFolder / kWidgetQueueFileName);
    if (file.ok()) queue = decodeWidgetQueue(file.text).value_or(WidgetQueue{});
  }
  std::vector<Uuid> processed = loadProcessedIDs(services_.settings());
  const std::unordered_set<Uuid> processedSet(processed.begin(), processed.end());
  std::int64_t count = 0;

  SavePath& savePath = services_.savePath();
  savePath.beginSaveBatch();
  applyEntries(queue.operations, queue.commands, processedSet, context, processed, count);
  savePath.endSaveBatch();
  if (count == 0) return 0;

  std::unordered_set<Uuid> queued;
  for (const auto& operation : queue.operations) queued.insert(operation.id);
  for (const auto& command : queue.commands) queued.insert(command.id);
  saveProcessedIDs(services_.settings(), pruneProcessedIDs(processed, queued));
  schedule();
  return count;
}

void WidgetPublisher::applyEntries(std::vector<SyncOperation> operations, std::vector<WatchCommand> commands,
                                   const std::unordered_set<Uuid>& processedSet, ModelContext& context,
                                   std::vector<Uuid>& processed, std::int64_t& count) {
  SavePath& savePath = services_.savePath();
  const bool demo = isDemoStore(context);
  const LocalDate today =
      LocalDate::fromDate(services_.now(), effectiveTimeZoneId(services_.settings().get(kTimeZoneSetting)));

  std::stable_sort(operations.begin(), operations.end(),
                   [](const SyncOperation& a, const SyncOperation& b) { return a.version < b.version; });
  for (const SyncOperation& operation : operations) {
    if (processedSet.contains(operation.id)) continue;
    // The person's habits are not in the demo store: the entry waits for the main one.
    if (demo && !findsItsRecord(operation, context)) continue;
    const std::int64_t failures = savePath.saveFailureCount();
    (void)applySyncOperation(operation, today, context, stores_, services_);
    if (savePath.saveFailureCount() != failures) continue;
    processed.push_back(operation.id);
    ++count;
  }

  std::stable_sort(commands.begin(), commands.end(),
                   [](const WatchCommand& a, const WatchCommand& b) { return a.createdAt < b.createdAt; });
  for (const WatchCommand& command : commands) {
    if (processedSet.contains(command.id)) continue;
    if (demo && !findsItsRecord(command, context)) continue;
    const std::int64_t failures = savePath.saveFailureCount();
    if (stores_.didFailToOpen(context)) {
      savePath.countRefusedChange();
      continue;
    }
    const std::optional<Instant> remembered = savePath.actionDateOverride();
    savePath.setActionDateOverride(command.createdAt);
    (void)applyWatchCommand(command, context, services_);
    savePath.setActionDateOverride(remembered);
    if (savePath.saveFailureCount() != failures) continue;
    processed.push_back(command.id);
    ++count;
  }
}

}  // namespace quelto
