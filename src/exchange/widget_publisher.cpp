/*
 * Publishes goals, habits and mascot data to a shared folder and applies the entries queued in
 * that folder. publish reads the store, writes the goal photos, fills WidgetGoalInputs, lets
 * makePayload assemble the payload and writes the JSON file last. applyQueue goes the other way:
 * it runs queued entries through applyEntries in one save batch, records the ids of those that
 * were saved and asks for a new publish. Those ids live in the settings, where applyQueue reads
 * them to skip entries already applied and makePayload reads them for the file. Between runs,
 * hatTricks keeps a memo so that unchanged habits need no new streak report.
 */
#include "exchange/widget_publisher.h"

#include <algorithm>
#include <exception>
#include <string>

#include "domain/calendar_settings.h"
#include "domain/date_texts.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "platform/deep_link.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/jpeg_thumbnail.h"
#include "exchange/processed_widget_entries.h"
#include "mascot/sleep_window.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_look_schedule.h"
#include "exchange/widget_queue.h"
#include "operations/data_services.h"
#include "exchange/queued_goal_commands.h"
#include "exchange/queued_habit_days.h"
#include "platform/file_io.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "store/tracker_log.h"

namespace quelto {

namespace {

const SettingKey<std::string> kTimeZoneSetting{"timeZoneID", ""};
const SettingKey<std::int64_t> kFirstWeekdaySetting{"firstWeekday", 1};
// The prefix also marks the files that publish may delete, so nothing else in the shared folder
// should begin with it.
constexpr std::string_view kPhotoPrefix = "widget-photo-";
constexpr std::int64_t kPhotoSide = 400;

// A failed read becomes an empty list and the run goes on without those records. publish reads
// goals and goal logs without this helper, because a failure there has to stop the run.
template <class Record>
std::vector<std::shared_ptr<Record>> fetchOrNone(const ModelContext& context) {
  try {
    return context.fetchAll<Record>();
  } catch (const std::exception&) {
    return {};
  }
}

template <class Record>
bool holdsRecord(const ModelContext& context, const Uuid& id) {
  return !context.fetch<Record>([&](const Record& record) { return record.id() == id; }).empty();
}

// Whether the entry names a record of `context`.
bool findsItsRecord(const SyncOperation& operation, const ModelContext& context) {
  return holdsRecord<Habit>(context, operation.habitID);
}

// A command that lacks the id its kind needs counts as not found, just like one whose record is
// absent.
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

WidgetMascotSource::WidgetMascotSource(const Settings& settings, const ToviCenter* center, ToviLookCenter* looks)
    : settings_(settings), center_(center), looks_(looks) {}

bool WidgetMascotSource::toviEnabled() const { return ToviCenter::isEnabled(settings_); }

std::optional<nlohmann::json> WidgetMascotSource::sleepWindow(Instant now) const {
  const std::optional<ToviSleepSettings> sleep = readSleepSettings(settings_, now);
  if (!sleep) return std::nullopt;
  return toJson(sleep->window);
}

// Without a mascot center there is no last action, and the key is left out of the file.
std::optional<Instant> WidgetMascotSource::lastAction() const {
  return center_ ? center_->lastAction() : std::nullopt;
}

std::optional<nlohmann::json> WidgetMascotSource::sleepRating(Instant now) const {
  if (!center_) return std::nullopt;
  const std::optional<SleepRating> rating = center_->currentSleepRating(now);
  if (!rating) return std::nullopt;
  return toJson(*rating);
}

nlohmann::json WidgetMascotSource::lookSchedule(Instant now) const {
  // With a look center the call also changes that center, through refresh. Without one a schedule
  // is made from the settings alone, so a value comes back either way.
  if (looks_) {
    // The widgets read the schedule until the next publish: it starts from now.
    looks_->refresh(now);
    return toJson(looks_->schedule());
  }
  return toJson(ToviLookSchedule::make({}, ToviLookCenter::loadToviLookAuto(settings_),
                                       ToviLookCenter::loadToviLookPinned(settings_)));
}

WidgetPublisher::WidgetPublisher(DataServices& services, StoreProvider& stores, SharedFolder sharedFolder)
    : services_(services),
      stores_(stores),
      sharedFolder_(std::move(sharedFolder)),
      defaultMascot_(services.settings()),
      mascot_(&defaultMascot_) {
  // Without a folder source the app group container is used, and it is looked up at each call
  // instead of once here.
  if (!sharedFolder_) sharedFolder_ = [] { return appGroupContainerURL(); };
}

// The kind of the store itself decides; the demo setting is asked only when the provider does not
// know this context.
bool WidgetPublisher::isDemoStore(const ModelContext& context) const {
  const StoreProvider::StoreKind kind = stores_.storeKind(context);
  if (kind == StoreProvider::StoreKind::none) return services_.settings().get(kDemoMode);
  return kind == StoreProvider::StoreKind::demo;
}

void WidgetPublisher::schedule() { services_.requestWidgetPublish(); }

void WidgetPublisher::publishWidgets() {
  // Read once and used both for the choice of store and for the flag in the file, so the two
  // cannot disagree.
  const bool demo = services_.settings().get(kDemoMode);
  ModelContext& context = stores_.container(demo).mainContext();
  // A store that failed to open is not published, so the file from the last run stays in place.
  if (stores_.didFailToOpen(context)) return;
  (void)publish(context, sharedFolder_(), std::nullopt, demo);
}

WidgetPayload WidgetPublisher::makePayload(std::vector<std::shared_ptr<Goal>> goals, const WidgetGoalInputs& inputs,
                                           const std::unordered_set<Uuid>& photoGoals, Instant now,
                                           const std::unordered_map<Uuid, MarkVersion>& stamps) const {
  const StatsEngine& engine = inputs.engine;
  // `goals` is a copy, so sorting it leaves the caller's list alone. The order made here is the
  // order of the goals in the file.
  sortGoalsForWidgets(goals);

  WidgetPayload payload;
  payload.generatedAt = now;
  for (const auto& goal : goals) payload.goals.push_back(makeWidgetGoal(*goal, photoGoals, engine, inputs));
  payload.dayKey = inputs.today.dayKey();
  payload.timeZoneID = services_.settings().get(kTimeZoneSetting);
  payload.toviEnabled = mascot_->toviEnabled();
  payload.processed = loadProcessedIDs(services_.settings());
  payload.toviSleep = mascot_->sleepWindow(now);
  payload.toviLastAction = mascot_->lastAction();
  payload.toviRating = mascot_->sleepRating(now);
  payload.toviLooks = mascot_->lookSchedule(now);
  payload.language = interfaceLocaleIdentifier();
  payload.days = makeDayLists(WidgetHabitActivity{inputs.habits, engine, inputs.today, inputs.calendar, stamps});
  return payload;
}

// True only when the JSON file itself was written. A photo that cannot be made or written does not
// fail the run; a failed read of the goals or their logs does, before the folder is touched.
bool WidgetPublisher::publish(ModelContext& context, const std::optional<std::filesystem::path>& sharedFolder,
                              std::optional<LocalDate> today, std::optional<bool> demo) {
  const bool isDemo = demo.value_or(services_.settings().get(kDemoMode));
  if (!sharedFolder) return false;
  std::vector<std::shared_ptr<Goal>> goals;
  WidgetGoalInputs inputs;
  try {
    goals = context.fetchAll<Goal>();
    for (auto& log : context.fetchAll<GoalLog>()) inputs.goalLogs[log->goalID()].push_back(std::move(log));
  } catch (const std::exception&) {
    return false;
  }
  (void)ensureFolder(*sharedFolder);

  // `written` holds file names for the clean-up below, `photoGoals` the ids that get `hasPhoto`. A
  // goal enters both only after its file is written, so the flag never announces a photo that this
  // run failed to write.
  std::unordered_set<std::string> written;
  std::unordered_set<Uuid> photoGoals;
  for (const auto& goal : goals) {
    if (!goal->widgetPhoto() || !goal->imageData()) continue;
    const std::optional<Bytes> jpeg = jpegThumbnail(*goal->imageData(), kPhotoSide);
    // A picture that gives no thumbnail leaves the goal in neither set: its entry says it has no
    // photo, and a file left from an earlier run is removed below.
    if (!jpeg) continue;
    const std::string name = std::string(kPhotoPrefix) + goal->id().toString() + ".jpg";
    if (!writeFileAtomically(*sharedFolder / name, std::string_view(reinterpret_cast<const char*>(jpeg->data()), jpeg->size()))
             .ok()) {
      continue;
    }
    written.insert(name);
    photoGoals.insert(goal->id());
  }

  const Settings& settings = services_.settings();
  const std::string zone = effectiveTimeZoneId(settings.get(kTimeZoneSetting));
  const Instant now = services_.now();
  inputs.today = today.value_or(LocalDate::fromDate(now, zone));
  inputs.habits = fetchOrNone<Habit>(context);
  inputs.trackers = fetchOrNone<GoalTracker>(context);
  inputs.trackerLogs = fetchOrNone<TrackerLog>(context);
  // find tells a weekday that was never stored from a stored one. Only when none is stored does
  // the locale decide.
  const auto storedWeekday = settings.find(kFirstWeekdaySetting);
  inputs.calendar =
      PeriodCalendar(effectiveFirstWeekday(storedWeekday ? *storedWeekday : localeFirstWeekday(appLocale())));
  // The engine the last save updated: a run after every change cannot afford
  // to read every mark again.
  try {
    inputs.engine = services_.engines().engine(context, inputs.today, inputs.calendar);
  } catch (const std::exception&) {
    // An engine without habits and marks, but with the same calendar and day, lets the goals still
    // be published.
    inputs.engine = StatsEngine({}, {}, inputs.calendar, inputs.today);
  }
  // Must follow the lines above: it reads the habits, the day, the calendar and the engine from
  // `inputs`.
  inputs.hatTricks = hatTricks(context, inputs);

  WidgetPayload payload = makePayload(goals, inputs, photoGoals, now, todayStamps(inputs.today, context));
  // makePayload leaves the flag at false, so it has to be set before the payload is encoded.
  payload.demo = isDemo;

  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& file : std::filesystem::directory_iterator(*sharedFolder, error)) {
    const std::string name = file.path().filename().string();
    // Removes photos this run did not write, such as those of deleted goals or goals whose widget
    // photo was turned off. A file that cannot be removed is tried again at the next run.
    if (name.starts_with(kPhotoPrefix) && !written.contains(name)) {
      std::error_code ignored;
      std::filesystem::remove(file.path(), ignored);
    }
  }

  const std::optional<std::string> text = encodeWidgetPayload(payload);
  // No text means a number JSON cannot hold; the previous JSON file stays as it was.
  if (!text) return false;
  // The widgets' timelines would be reloaded here; no widget host exists on this desktop.
  return writeFileAtomically(*sharedFolder / kWidgetPayloadFileName, *text).ok();
}

// Answers from the memo where it still holds and asks the engine for the rest. If one of twenty
// linked habits was marked since the last run, only that one needs a new streak report.
std::unordered_set<Uuid> WidgetPublisher::hatTricks(const ModelContext& context, const WidgetGoalInputs& inputs) {
  std::optional<std::vector<HabitDayKey>> changed;
  // The remembered answers hold for one store, one day and one calendar; a change of any of them
  // starts the memo anew. The same happens when the journal gives no list of changes.
  if (hatTrickMemo_ && hatTrickMemo_->store == context.serial() && hatTrickMemo_->today == inputs.today &&
      hatTrickMemo_->calendar == inputs.calendar) {
    changed = context.keysChangedSince<Completion>(hatTrickMemo_->journal);
  }
  if (changed) {
    // A changed mark makes the answer for its habit stale, whichever day it belongs to, since an
    // older day can lengthen or break the streak.
    for (const HabitDayKey& key : *changed) hatTrickMemo_->habits.erase(key.habitID);
  } else {
    hatTrickMemo_ = HatTrickMemo{context.serial(), 0, inputs.today, inputs.calendar, {}};
  }
  // Moved on only after the changes up to here were taken into account, so the next run asks just
  // for later ones. It also replaces the 0 of a new memo.
  hatTrickMemo_->journal = context.journalPosition<Completion>();

  // The memo is rebuilt from the habits seen in this run, so deleted, archived or unlinked ones
  // drop out of it.
  std::unordered_map<Uuid, std::pair<HabitPlan, bool>> kept;
  std::unordered_set<Uuid> result;
  for (const auto& habit : inputs.habits) {
    if (!habit->goalID() || habit->archivedFromKey()) continue;
    HabitPlan plan = habit->plan();
    const auto found = hatTrickMemo_->habits.find(habit->id());
    // The plan is compared as well, because editing a habit's schedule can change its streak
    // without any change to its marks.
    const bool reached = found != hatTrickMemo_->habits.end() && found->second.first == plan
                             ? found->second.second
                             : hasHatTrick(inputs.engine, {habit}, inputs.today);
    if (reached) result.insert(habit->id());
    kept.insert_or_assign(habit->id(), std::pair(std::move(plan), reached));
  }
  hatTrickMemo_->habits = std::move(kept);
  return result;
}

// Returns how many entries were applied and saved. A missing folder, a file that cannot be read or
// a text that cannot be decoded counts as an empty queue and gives 0.
std::int64_t WidgetPublisher::applyQueue(ModelContext& context,
                                         const std::optional<std::filesystem::path>& sharedFolder) {
  WidgetQueue queue;
  if (sharedFolder) {
    const FileContents file = readFile(*sharedFolder / kWidgetQueueFileName, kMaxWidgetQueueBytes);
    if (file.ok()) queue = decodeWidgetQueue(file.text).value_or(WidgetQueue{});
  }
  std::vector<Uuid> processed = loadProcessedIDs(services_.settings());
  const std::unordered_set<Uuid> processedSet(processed.begin(), processed.end());
  std::int64_t count = 0;

  SavePath& savePath = services_.savePath();
  savePath.beginSaveBatch();
  applyEntries(queue.operations, queue.commands, processedSet, context, processed, count);
  // Closed before the early return, so the batch also ends when no entry was applied.
  savePath.endSaveBatch();
  if (count == 0) return 0;

  // The ids still in the queue file, so that pruning can tell them from recorded ids whose entries
  // are gone. An id dropped while its entry is still queued would let that entry be applied twice.
  std::unordered_set<Uuid> queued;
  for (const auto& operation : queue.operations) queued.insert(operation.id);
  for (const auto& command : queue.commands) queued.insert(command.id);
  // The list reaches the disk at once; the saves may wait for a checkpoint.
  // Recorded first, an entry would be lost for good by a power cut between
  // the two: left unrecorded, it is applied again next time.
  if (context.makeSavesDurable()) saveProcessedIDs(services_.settings(), pruneProcessedIDs(processed, queued));
  // Asked for even when the ids were not recorded, because the entries have changed the data the
  // widgets show.
  schedule();
  return count;
}

// Both lists are copies because they are sorted here, and all operations run before the first
// command. An entry is added to `processed` and counted only if the save path reports no new
// failure for it; otherwise it stays unrecorded and is tried again at a later run.
void WidgetPublisher::applyEntries(std::vector<SyncOperation> operations, std::vector<WatchCommand> commands,
                                   const std::unordered_set<Uuid>& processedSet, ModelContext& context,
                                   std::vector<Uuid>& processed, std::int64_t& count) {
  SavePath& savePath = services_.savePath();
  const bool demo = isDemoStore(context);
  const LocalDate today =
      LocalDate::fromDate(services_.now(), effectiveTimeZoneId(services_.settings().get(kTimeZoneSetting)));

  // Older versions go first, so the newest change to a habit is applied last. Entries with equal
  // versions keep their order in the queue.
  std::stable_sort(operations.begin(), operations.end(),
                   [](const SyncOperation& a, const SyncOperation& b) { return a.version < b.version; });
  for (const SyncOperation& operation : operations) {
    if (processedSet.contains(operation.id)) continue;
    // The person's habits are not in the demo store: the entry waits for the main one.
    if (demo && !findsItsRecord(operation, context)) continue;
    // The result of applying is not used; a counter that has moved between here and the check
    // below is the sign that a save failed.
    const std::int64_t failures = savePath.saveFailureCount();
    (void)applySyncOperation(operation, today, context, stores_, services_);
    if (savePath.saveFailureCount() != failures) continue;
    processed.push_back(operation.id);
    ++count;
  }

  // Commands run in the order they were created, so adding a log comes before removing it.
  std::stable_sort(commands.begin(), commands.end(),
                   [](const WatchCommand& a, const WatchCommand& b) { return a.createdAt < b.createdAt; });
  for (const WatchCommand& command : commands) {
    if (processedSet.contains(command.id)) continue;
    if (demo && !findsItsRecord(command, context)) continue;
    const std::int64_t failures = savePath.saveFailureCount();
    if (stores_.didFailToOpen(context)) {
      // Counted as refused and left unrecorded, so the command can be applied once the store
      // opens.
      savePath.countRefusedChange();
      continue;
    }
    // The action carries the time the command was created, not the time it is applied: a press at
    // 23:50 that is read at 08:00 keeps the evening's date. The earlier override is put back right
    // after, also when the save failed, so that it cannot date later changes.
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
