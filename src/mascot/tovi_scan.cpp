#include <algorithm>
#include <exception>
#include <map>
#include <set>

#include "domain/hash_combine.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "mascot/celebration_service.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_events.h"
#include "mascot/tovi_settings.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/sql_error.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"

namespace quelto {
namespace {

void saveIgnoringFailure(ModelContext& context) {
  try {
    context.save();
  } catch (const SqlError&) {
    // The rows stay in the context and are written by the next good save.
  }
}

bool isStreakKind(const std::string& raw) {
  return raw == "streak" || raw == "streakRare" || raw == "total";
}

}  // namespace

void ToviCenter::collectEvents(ModelContext& context, LocalDate today, const PeriodCalendar& calendar, bool demo) {
  std::vector<std::shared_ptr<Habit>> habits;
  std::vector<std::shared_ptr<Completion>> completions;
  std::vector<std::shared_ptr<Goal>> goals;
  std::vector<std::shared_ptr<GoalLog>> goalLogs;
  std::vector<std::shared_ptr<TrackerLog>> trackerLogs;
  std::vector<std::shared_ptr<TrophyRecord>> trophyRows;
  try {
    habits = context.fetchAll<Habit>();
    completions = context.fetchAll<Completion>();
    goals = context.fetchAll<Goal>();
    goalLogs = context.fetchAll<GoalLog>();
    trackerLogs = context.fetchAll<TrackerLog>();
    trophyRows = context.fetchAll<TrophyRecord>();
  } catch (const std::exception&) {
    return;
  }
  // After the fetches, so a scan that stops early never swallows a
  // celebration; its save is the scan's one save below.
  const std::vector<CelebrationEvent> celebrations =
      CelebrationService::checkCelebrations(context, today, calendar, /*save=*/false);

  std::vector<CompletionMark> marks;
  for (const auto& row : completions) {
    if (auto date = LocalDate::fromDayKey(row->dateKey())) {
      marks.push_back(CompletionMark{row->habitID(), *date, row->isDone(), row->amountMilli()});
    }
  }
  const MarkTally tally = ToviEvents::markTally(context.serial(), marks, habits);
  const std::set<Uuid> setbackOwners = lastTally_ ? lastTally_->setbacks(tally) : std::set<Uuid>{};
  lastTally_ = tally;

  std::vector<HabitPlan> plans;
  for (const auto& habit : habits) plans.push_back(habit->plan());
  const StatsEngine engine(std::move(plans), marks, calendar, today, {});

  std::vector<ToviEvent> events;
  for (const auto& celebration : celebrations) {
    if (auto event = ToviEvents::celebrationEvent(celebration, goals, goalLogs, today)) events.push_back(*event);
  }
  // Streak reports are the costly part: a habit's events are rebuilt only
  // when its marks, plan, title or the day changed since the last scan.
  std::map<Uuid, std::vector<LocalDate>> doneDays;
  std::map<Uuid, std::size_t> marksHash;
  for (const auto& mark : marks) {
    if (mark.isDone) doneDays[mark.habitID].push_back(mark.date);
    std::size_t& seed = marksHash[mark.habitID];
    hashCombine(seed, mark.date.dayKey());
    hashCombine(seed, mark.isDone);
    hashCombine(seed, mark.amount);
  }
  const std::string zone = toviTimeZone(settings_);
  std::vector<ToviEvent> streaks;
  std::map<Uuid, HabitEvents> kept;
  for (const auto& habit : habits) {
    HabitEvents fresh{context.serial(), today, calendar, !demo, zone, habit->title(), habit->createdAt(),
                      habit->plan(), marksHash[habit->id()], {}};
    const auto cached = habitEvents_.find(habit->id());
    if (cached != habitEvents_.end() && cached->second.store == fresh.store && cached->second.today == fresh.today &&
        cached->second.calendar == fresh.calendar && cached->second.notDemo == fresh.notDemo &&
        cached->second.zone == fresh.zone && cached->second.title == fresh.title &&
        cached->second.createdAt == fresh.createdAt && cached->second.plan == fresh.plan &&
        cached->second.marksHash == fresh.marksHash) {
      fresh.events = cached->second.events;
    } else {
      fresh.events = ToviEvents::habitStreakAndTotalEvents(*habit, engine, doneDays[habit->id()], !demo, zone);
    }
    streaks.insert(streaks.end(), fresh.events.begin(), fresh.events.end());
    kept.emplace(habit->id(), std::move(fresh));
  }
  habitEvents_ = std::move(kept);
  events.insert(events.end(), streaks.begin(), streaks.end());
  for (auto& event : ToviEvents::planEvents(engine, today, calendar)) events.push_back(std::move(event));
  for (auto& event : ToviEvents::firstEvents(goals, completions, goalLogs, trackerLogs, today)) {
    events.push_back(std::move(event));
  }
  for (const auto& goal : goals) {
    if (!goal->maintenanceOn() || !goal->maintStartKey()) continue;
    ToviEvent event{"maint|" + goal->id().toString() + "|" + std::to_string(*goal->maintStartKey()),
                    ToviEventKind::maintenance,
                    localized("Лагерь разбит"),
                    localizedFormat("«%@»: поддержание результата, новая страница дневника", {goal->title()}),
                    today,
                    goal->id(),
                    std::nullopt,
                    std::nullopt,
                    std::nullopt};
    events.push_back(std::move(event));
  }

  std::map<std::string, std::shared_ptr<TrophyRecord>> trophies;
  for (const auto& row : trophyRows) trophies.emplace(row->key(), row);
  const bool firstRun = !trophies.contains("_seeded");
  std::set<std::string> scannedKeys;
  for (const auto& event : streaks) scannedKeys.insert(event.key);
  std::set<Uuid> habitIDs;
  for (const auto& habit : habits) habitIDs.insert(habit->id());

  const Instant now = clock_.now();
  std::vector<Streaks::Award> awards;
  for (const auto& row : trophyRows) {
    if (!row->key().starts_with("_shown|streak")) continue;
    if (auto award = row->award()) awards.push_back(*award);
  }
  for (const auto& row : trophyRows) {
    if (!isStreakKind(row->kindRaw()) || row->key().starts_with("_") || scannedKeys.contains(row->key())) continue;
    if (!row->ownerID() || !habitIDs.contains(*row->ownerID())) continue;
    // The record no longer holds: keep that it was shown, drop the record.
    if (auto award = row->award()) awards.push_back(*award);
    const std::string shownKey = std::string(TrophyRecord::kShownPrefix) + row->key();
    if (!trophies.contains(shownKey)) {
      auto marker = row->makeShownMarker(now);
      context.insert(marker);
      trophies.emplace(shownKey, marker);
    }
    context.remove(row);
    trophies.erase(row->key());
  }

  std::vector<ToviEvent> presentable;
  for (const auto& event : events) {
    if (trophies.contains(event.key)) continue;
    context.insert(std::make_shared<TrophyRecord>(event, now));
    if (ToviEvents::isPresentable(event, trophies, setbackOwners, awards)) presentable.push_back(event);
  }
  const auto doneCount = static_cast<std::int64_t>(
      std::count_if(marks.begin(), marks.end(), [](const CompletionMark& mark) { return mark.isDone; }));

  if (firstRun) {
    const ToviEvent seeded{"_seeded", ToviEventKind::regularMark, "", "", today, std::nullopt, std::nullopt,
                           std::nullopt, std::nullopt};
    context.insert(std::make_shared<TrophyRecord>(seeded, now));
    saveIgnoringFailure(context);
    lastMarkTotal_ = doneCount;
    return;
  }
  saveIgnoringFailure(context);
  const bool newMark = lastMarkTotal_ && *lastMarkTotal_ < doneCount;
  lastMarkTotal_ = doneCount;

  if (importantOnly(settings_)) {
    std::erase_if(presentable, [](const ToviEvent& event) {
      return event.kind != ToviEventKind::goalAchieved && event.kind != ToviEventKind::streakRare &&
             event.kind != ToviEventKind::milestone;
    });
  }
  const auto best = ToviEvent::topEvent(presentable);
  if (!best) {
    if (newMark) nod();
    return;
  }
  std::set<Uuid> sportOwners;
  for (const auto& goal : goals) {
    if (goal->isSport()) sportOwners.insert(goal->id());
  }
  for (const auto& habit : habits) {
    if (habit->goalID() && sportOwners.contains(*habit->goalID())) sportOwners.insert(habit->id());
  }
  present(*best, best->ownerID && sportOwners.contains(*best->ownerID));
}

void ToviCenter::checkComeback(ModelContext& context, LocalDate today, bool demo) {
  const SettingKey<std::int64_t>& key = demo ? kToviLastOpenDemoKey : kToviLastOpenKey;
  std::int64_t last = settings_.get(key);
  if (!demo) last = std::max(last, settings_.get(kToviLastActivityKey));
  settings_.set(key, today.dayKey());
  const auto lastDay = LocalDate::fromDayKey(last);
  if (!lastDay || today.dayNumber() - lastDay->dayNumber() <= 2) return;
  const ToviEvent event{"comeback|" + std::to_string(today.dayKey()),
                        ToviEventKind::comeback,
                        localized("Давно не виделись"),
                        localized("Продолжим с сегодня"),
                        today,
                        std::nullopt,
                        std::nullopt,
                        std::nullopt,
                        std::nullopt};
  try {
    if (!context.fetch<TrophyRecord>([&](const TrophyRecord& row) { return row.key() == event.key; }).empty()) return;
  } catch (const std::exception&) {
    // A failed fetch counts as none found.
  }
  context.insert(std::make_shared<TrophyRecord>(event, clock_.now()));
  saveIgnoringFailure(context);
  present(event, false);
}

}  // namespace quelto
