/*
 * Holds what one goal's page shows and does, apart from its widgets. reload fetches whole record
 * lists from the context and sorts most of them; the lookups then filter those lists by the goal's
 * identifier, and the texts, blocks and summary are built from the lookups and the goal record
 * itself. The writes change the goal and save but do not reload, so the lists stay as they were
 * until the caller reloads. Sheets open through updateSheets, including the delayed one for a deep
 * link.
 */
#include "ui/goals/goal_detail_model.h"

#include <algorithm>

#include "domain/date_texts.h"
#include "domain/goal_kind.h"
#include "domain/health_metric.h"
#include "domain/localization.h"
#include "domain/measure_summary.h"
#include "domain/money.h"
#include "operations/data_services.h"
#include "operations/pinned_goals.h"
#include "platform/settings.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_day.h"
#include "store/health_link.h"
#include "store/model_context.h"
#include "store/tracker_log.h"
#include "ui/components/app_router.h"
#include "ui/goals/goal_list_order.h"

namespace quelto {

namespace {

template <class T>
void sortBySortOrder(std::vector<std::shared_ptr<T>>& records) {
  // Stable, so records with the same sort order keep the order in which they were fetched.
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
}

// Day keys are the digits of the date, as 19700101 for 1 January 1970. A key that is no day reads
// as that date instead of dropping the record. The fallback key itself must parse, as its result
// is dereferenced unchecked.
LocalDate dayOrEpoch(std::int64_t key) {
  return LocalDate::fromDayKey(key).value_or(*LocalDate::fromDayKey(19700101));
}

// Gives a goal with an unknown kind text the behaviour of steps, so callers have a kind to work
// with for every goal.
GoalKind kindOrSteps(const Goal& goal) { return GoalKind::fromRawValue(goal.kindRaw()).value_or(GoalKind::steps); }

}  // namespace

// The slot in alive_ holds this pointer and is owned by the model, so its expiry tells a delayed
// callback that the model is gone. The model cannot be copied, which keeps the pointer right.
GoalDetailModel::GoalDetailModel(std::shared_ptr<Goal> goal, ModelContext& context, DataServices& services,
                                 AppRouter& router)
    : goal_(std::move(goal)),
      context_(context),
      services_(services),
      router_(router),
      alive_(std::make_shared<GoalDetailModel*>(this)) {
  reload();
}

void GoalDetailModel::reload() {
  habits_ = context_.fetchAll<Habit>();
  sortBySortOrder(habits_);
  goals_ = context_.fetchAll<Goal>();
  // goals_ must be fetched before this check, since the replacement is searched there. With no
  // match the old record stays, and isGoalGone then returns true.
  if (goal_->isDeleted() || goal_->isDetached()) {
    // A restore replaces every record with a new one of the same identifier:
    // the page goes on with the goal's new record while there is one.
    const auto same = std::find_if(goals_.begin(), goals_.end(), [this](const auto& g) { return g->id() == goal_->id(); });
    if (same != goals_.end()) goal_ = *same;
  }
  allLogs_ = context_.fetchAll<GoalLog>();
  std::stable_sort(allLogs_.begin(), allLogs_.end(), [](const auto& a, const auto& b) {
    // Day first, then time of entry, both descending: a log entered today for last week comes
    // after yesterday's. goalLogs keeps this order.
    if (a->dateKey() != b->dateKey()) return a->dateKey() > b->dateKey();
    return a->createdAt() > b->createdAt();
  });
  allTrackers_ = context_.fetchAll<GoalTracker>();
  sortBySortOrder(allTrackers_);
  allTrackerLogs_ = context_.fetchAll<TrackerLog>();
  allHealthLinks_ = context_.fetchAll<HealthLink>();
  sortBySortOrder(allHealthLinks_);
  healthCache_ = context_.fetchAll<HealthDay>();
  std::stable_sort(healthCache_.begin(), healthCache_.end(),
                   [](const auto& a, const auto& b) { return a->dateKey() < b->dateKey(); });
}

std::vector<std::shared_ptr<GoalLog>> GoalDetailModel::goalLogs() const {
  std::vector<std::shared_ptr<GoalLog>> logs;
  for (const auto& log : allLogs_) {
    if (log->goalID() == goal_->id()) logs.push_back(log);
  }
  return logs;
}

std::vector<std::shared_ptr<GoalTracker>> GoalDetailModel::goalTrackers() const {
  std::vector<std::shared_ptr<GoalTracker>> trackers;
  for (const auto& tracker : allTrackers_) {
    if (tracker->goalID() == goal_->id()) trackers.push_back(tracker);
  }
  return trackers;
}

std::vector<std::shared_ptr<Habit>> GoalDetailModel::linkedHabits() const {
  std::vector<std::shared_ptr<Habit>> linked;
  for (const auto& habit : habits_) {
    if (habit->goalID() == goal_->id()) linked.push_back(habit);
  }
  return linked;
}

std::vector<std::shared_ptr<Habit>> GoalDetailModel::linkableHabits() const {
  std::vector<std::shared_ptr<Habit>> linkable;
  for (const auto& habit : habits_) {
    if (!habit->archivedFromKey() && habit->goalID() != goal_->id()) linkable.push_back(habit);
  }
  return linkable;
}

std::vector<std::shared_ptr<HealthLink>> GoalDetailModel::goalHealthLinks() const {
  std::vector<std::shared_ptr<HealthLink>> links;
  for (const auto& link : allHealthLinks_) {
    if (link->goalID() == goal_->id()) links.push_back(link);
  }
  return links;
}

std::vector<HealthDayValue> GoalDetailModel::healthDays(const HealthMetric& metric) const {
  std::vector<HealthDayValue> days;
  for (const auto& day : healthCache_) {
    if (day->metricRaw() == metric.rawValue()) {
      days.push_back(HealthDayValue{dayOrEpoch(day->dateKey()), day->valueMilli(), day->sources()});
    }
  }
  return days;
}

std::vector<TrackerEntry> GoalDetailModel::trackerEntries(const GoalTracker& tracker) const {
  std::vector<TrackerEntry> entries;
  for (const auto& log : allTrackerLogs_) {
    if (log->trackerID() == tracker.id()) {
      entries.push_back(TrackerEntry{log->id(), dayOrEpoch(log->dateKey()), log->valueMilli(), log->createdAt()});
    }
  }
  return entries;
}

GoalProgressSummary GoalDetailModel::summary() const { return goal_->progressSummary(goalLogs()); }

std::vector<GoalBlock> GoalDetailModel::visibleBlocks() const {
  const auto kind = GoalKind::fromRawValue(goal_->kindRaw());
  const bool noHistory = !kind || *kind == GoalKind::steps || *kind == GoalKind::manual;
  // The maintenance block shows when it is switched on, when progress is full or when the status
  // is achieved. The summary is worked out only if the switch is off. A goal at 0.99 that is not
  // achieved lacks the block, at 1.0 it has it; a missing fraction counts as not full.
  bool maintenance = goal_->maintenanceOn();
  if (!maintenance) {
    const auto fraction = summary().fraction;
    maintenance = (fraction && *fraction >= 1.0) || goal_->statusRaw() == "achieved";
  }
  std::vector<GoalBlock> blocks;
  for (GoalBlock block : kAllGoalBlocks) {
    if (noHistory && (block == GoalBlock::pace || block == GoalBlock::history)) continue;
    if (!maintenance && block == GoalBlock::maintenance) continue;
    blocks.push_back(block);
  }
  return blocks;
}

// Reads the settings on each call, so a changed order needs no reload. The goals' own orders share
// one setting, which is decoded to find this goal's.
std::vector<GoalBlock> GoalDetailModel::blockOrder() const {
  const Settings& settings = services_.settings();
  return orderFor(goal_->id(), settings.get(kGoalBlockOrder), decodeOrders(settings.get(kGoalBlockOwnOrders)));
}

bool GoalDetailModel::hasOwnBlockOrder() const {
  return hasOwnOrder(goal_->id(), decodeOrders(services_.settings().get(kGoalBlockOwnOrders)));
}

std::string GoalDetailModel::blockOrderNote() const {
  return localized(hasOwnBlockOrder() ? "У этой цели свой порядок блоков."
                                      : "Блоки можно расставить по-своему: для этой цели или для всех целей.");
}

std::set<Uuid> GoalDetailModel::existingGoalIDs() const {
  std::set<Uuid> ids;
  for (const auto& goal : goals_) ids.insert(goal->id());
  return ids;
}

// The flags are asked of the record at the time of the call, while the search covers goals_ as of
// the last reload.
bool GoalDetailModel::isGoalGone() const {
  if (goal_->isDeleted() || goal_->isDetached()) return true;
  return std::none_of(goals_.begin(), goals_.end(), [this](const auto& g) { return g->id() == goal_->id(); });
}

void GoalDetailModel::openPendingEntry() {
  const auto pending = router_.pendingEntry();
  if (!pending || pending->goal != goal_->id()) return;
  // Cleared before the wait, so calling this again meanwhile finds nothing and the sheet opens
  // once.
  router_.setPendingEntry(std::nullopt);
  const DeepLink::Entry entry = pending->entry;
  // A weak reference, so a waiting callback does not keep the slot alive past the model. Locking
  // it holds the slot, not the model, which is why the callback has to run on the model's thread.
  std::weak_ptr<GoalDetailModel*> alive = alive_;
  services_.scheduler().after(kEntryDelaySeconds, [alive, entry] {
    const auto self = alive.lock();
    if (!self) return;
    GoalDetailModel& model = **self;
    if (entry.kind() == DeepLink::Entry::Kind::result) {
      // The kind is read when the wait ends. One without a log action, such as steps or manual,
      // has no sheet to open.
      if (!kindOrSteps(*model.goal_).logActionTitle()) return;
      model.updateSheets([](Sheets& sheets) { sheets.addingLog = true; });
      return;
    }
    std::shared_ptr<GoalTracker> found;
    for (const auto& tracker : model.goalTrackers()) {
      if (tracker->id() == entry.trackerId()) {
        found = tracker;
        break;
      }
    }
    // When no tracker of this goal has the entry's identifier, found is null and the field is set
    // to null, which opens nothing.
    model.updateSheets([&found](Sheets& sheets) { sheets.trackerForEntry = found; });
  });
}

std::vector<ChipData> GoalDetailModel::headerChips() const {
  const GoalKind kind = kindOrSteps(*goal_);
  return {
      {goal_->sphereTitle(), lifeSphereSymbol(goal_->sphereRaw()), GoalInk::highlight},
      {kind.title(), goalKindSymbol(goal_->kindRaw()), GoalInk::muted},
  };
}

bool GoalDetailModel::pinned() const { return goal_->pinnedOrder().has_value(); }

std::vector<std::pair<std::string, std::string>> GoalDetailModel::attributeLines() const {
  std::vector<std::pair<std::string, std::string>> lines;
  lines.emplace_back(localized("Приоритет"), goal_->priority().title());
  if (const auto deadline = goal_->deadline()) lines.emplace_back(localized("Срок"), dayText(*deadline));
  if (!goal_->reward().empty()) lines.emplace_back(localized("Награда"), goal_->reward());
  return lines;
}

std::string GoalDetailModel::resultText() const {
  const auto logs = goalLogs();
  std::string text;
  switch (kindOrSteps(*goal_)) {
    case GoalKind::steps: {
      std::int64_t required = 0;
      std::int64_t done = 0;
      // Optional steps are left out of both counts: of five steps with three required and two of
      // those done, the text says 2 of 3.
      for (const auto& step : goal_->steps()) {
        if (!step->isRequired()) continue;
        ++required;
        if (step->isDone()) ++done;
      }
      text = localizedFormat("Рассчитано по обязательным этапам: %lld из %lld. Необязательные шаги — часть плана.",
                             {done, required});
      break;
    }
    case GoalKind::savings: {
      // Whole sentences, so each language ends them with its own full stop.
      const auto count = static_cast<std::int64_t>(logs.size());
      text = goal_->startMinor() == 0
                 ? localizedFormat("Рассчитано по взносам и списаниям: %lld записей.", {count})
                 : localizedFormat("Рассчитано по взносам и списаниям: %lld записей, стартовый остаток %@.",
                                   {count, Money::text(goal_->startMinor(), goal_->currencyCode())});
      break;
    }
    case GoalKind::change:
    case GoalKind::target: {
      std::vector<GoalLogItem> items;
      items.reserve(logs.size());
      for (const auto& log : logs) items.push_back(log->item());
      const auto latest = MeasureSummary::fromSpec(goal_->spec(), std::move(items)).latestItem();
      std::shared_ptr<GoalLog> latestLog;
      if (latest) {
        // MeasureSummary decides which item is the latest, so the first of logs is not assumed to
        // be it. The log is found again by identifier because the text below needs its source.
        const auto found = std::find_if(logs.begin(), logs.end(), [&latest](const auto& l) { return l->id() == latest->id; });
        if (found != logs.end()) latestLog = *found;
      }
      if (!latestLog) {
        // Leaves only the switch, so the closing sentence about actions is still added.
        text = localized("Рассчитывается по замерам. Замеров пока нет — «Нет данных».");
        break;
      }
      const auto isHealth = [](const auto& log) { return log->sourceRaw() == GoalLog::kHealthSource; };
      const auto healthCount = static_cast<std::int64_t>(std::count_if(logs.begin(), logs.end(), isHealth));
      text = localizedFormat("Рассчитано по последнему замеру: %@, %@, ",
                             {milliValueText(latest->value, goal_->unit()), cachedDateText(latest->date, "dMMMM")});
      text += localized(isHealth(latestLog) ? "из «Здоровья»." : "введён вручную.");
      // Added only when a log came from health data. With five logs, two of them from there, it
      // counts three by hand and two from health.
      if (healthCount > 0) {
        text += localizedFormat(" Замеров вручную: %lld, из «Здоровья»: %lld. Ручной замер за день важнее.",
                                {static_cast<std::int64_t>(logs.size()) - healthCount, healthCount});
      }
      break;
    }
    case GoalKind::manual:
      text = localized(goal_->statusRaw() == "achieved"
                           ? "Цель отмечена достигнутой вручную."
                           : "Результат подтверждается вручную: процент появится, когда вы отметите цель достигнутой.");
      break;
  }
  // Closes the text for every kind. The key starts with a space to keep it apart from the sentence
  // before, so translations need that space too.
  return text + localized(" Действия плана в процент не входят.");
}

std::optional<std::pair<std::string, std::string>> GoalDetailModel::logAction() const {
  const GoalKind kind = kindOrSteps(*goal_);
  const auto title = kind.logActionTitle();
  if (!title) return std::nullopt;
  return std::make_pair(*title, std::string(kind == GoalKind::savings ? "plus.circle.fill" : "ruler"));
}

std::string GoalDetailModel::markAchievedMessage() const {
  return localizedFormat("Отметить цель «%@» достигнутой?", {goal_->title()});
}

std::string GoalDetailModel::pinButtonTitle() const {
  return localized(pinned() ? "Открепить с экрана «Сегодня»" : "Закрепить на сегодня");
}

std::string GoalDetailModel::pinButtonSymbol() const { return pinned() ? "pin.slash" : "pin"; }

std::vector<GoalActionItem> GoalDetailModel::actionsMenu() const {
  return {
      {GoalActionItem::Action::togglePin, localized(pinned() ? "Открепить с «Сегодня»" : "Закрепить на сегодня"),
       pinButtonSymbol()},
      {GoalActionItem::Action::edit, localized("Изменить"), "pencil"},
      {GoalActionItem::Action::blocks, localized("Порядок блоков…"), "arrow.up.arrow.down"},
  };
}

GoalStatus GoalDetailModel::status() const { return goal_->status(); }

void GoalDetailModel::chooseStatus(GoalStatus status) {
  goal_->setStatus(status, services_.now());
  services_.savePath().saveOrRollback(context_);
}

void GoalDetailModel::togglePin() {
  if (!goal_->pinnedOrder()) {
    // pinGoal does its own saving, so this branch returns before the save below.
    pinGoal(*goal_, context_, services_);
    return;
  }
  // Clearing one order renumbers nothing: taking 2 out of 1, 2, 3 leaves 1 and 3.
  goal_->setPinnedOrder(std::nullopt);
  services_.savePath().saveOrRollback(context_);
}

void GoalDetailModel::markAchieved() {
  goal_->setStatus(GoalStatus::achieved, services_.now());
  services_.savePath().saveOrRollback(context_);
}

void GoalDetailModel::updateSheets(const std::function<void(Sheets&)>& change) {
  // Works on a copy, so setting a field to the value it already has is seen as no change and skips
  // the callback. Record fields compare by pointer. The new state is stored before the callback
  // runs, so the callback reads it through sheets() and a nested call starts from it.
  Sheets next = sheets_;
  change(next);
  if (next == sheets_) return;
  sheets_ = std::move(next);
  if (onSheetsChange_) onSheetsChange_();
}

}  // namespace quelto
