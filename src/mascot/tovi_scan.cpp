#include <malloc.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "domain/date_texts.h"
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

bool ToviCenter::HabitEvents::sameInputs(std::uint64_t otherStore, LocalDate otherToday,
                                        const PeriodCalendar& otherCalendar, bool otherNotDemo,
                                        const std::string& otherZone, const std::string& otherLanguage,
                                        const Habit& habit, const HabitPlan& otherPlan) const {
  return store == otherStore && today == otherToday && calendar == otherCalendar && notDemo == otherNotDemo &&
         zone == otherZone && language == otherLanguage && title == habit.title() &&
         createdAt == habit.createdAt() && plan == otherPlan;
}

ToviCenter::HabitMarks ToviCenter::countHabitMarks(const ModelContext& context, const StatsEngine& engine,
                                                   const Uuid& habitID) {
  HabitMarks counted{};
  for (const LocalDate day : engine.markedDays(habitID)) {
    context.forEachByKey<Completion>(HabitDayKey{habitID, day.dayKey()}, [&](const Completion& row) {
      counted.add(row.isDone(), row.amountMilli(), day);
    });
  }
  return counted;
}

void ToviCenter::HabitMarks::add(bool isDone, std::int64_t amount, LocalDate day) {
  if (isDone) {
    ++done;
    doneDays.push_back(day);
  } else if (amount == 0) {
    ++notDoneWithoutAmount;
  } else {
    ++notDoneWithAmount;
  }
}

std::set<Uuid> ToviCenter::followMarks(const ModelContext& context, const StatsEngine& engine) {
  std::optional<std::vector<HabitDayKey>> changed;
  if (scanMarks_ && scanMarks_->store == context.serial()) {
    changed = context.keysChangedSince<Completion>(scanMarks_->journal);
  }
  std::set<Uuid> habits;
  if (!changed) {
    // The first scan of a store, or the journal no longer reaches back (a
    // rollback): every mark is counted and every habit is new.
    scanMarks_ = ScanMarks{};
    scanMarks_->store = context.serial();
    // Read in place: a list of every mark would only be thrown away.
    context.forEach<Completion>([&](const Completion& row) {
      if (const auto day = LocalDate::fromDayKey(row.dateKey())) {
        const auto [counted, first] = scanMarks_->habits.try_emplace(row.habitID());
        counted->second.add(row.isDone(), row.amountMilli(), *day);
        if (first) habits.insert(row.habitID());
      } else if (row.isDone()) {
        ++scanMarks_->doneWithoutDay[HabitDayKey{row.habitID(), row.dateKey()}];
      }
    });
    scanMarks_->everything = true;
  } else {
    scanMarks_->everything = false;
    for (const HabitDayKey& key : *changed) {
      if (!LocalDate::fromDayKey(key.dateKey)) {
        std::int64_t done = 0;
        for (const auto& row : context.fetchByKey<Completion>(key)) done += row->isDone() ? 1 : 0;
        if (done > 0) {
          scanMarks_->doneWithoutDay[key] = done;
        } else {
          scanMarks_->doneWithoutDay.erase(key);
        }
      }
      habits.insert(key.habitID);
    }
    for (const Uuid& id : habits) {
      HabitMarks counted = countHabitMarks(context, engine, id);
      if (counted.done + counted.notDoneWithoutAmount + counted.notDoneWithAmount == 0) {
        scanMarks_->habits.erase(id);
      } else {
        scanMarks_->habits[id] = std::move(counted);
      }
    }
  }
  scanMarks_->journal = context.journalPosition<Completion>();
  return habits;
}

void ToviCenter::collectEvents(ModelContext& context, const StatsEngine& engine, bool demo) {
  // A full count (a store's first scan) makes and drops lists as long as
  // the marks; once everything made here is gone, the memory goes back to
  // the system rather than stay resident for the life of the process.
  struct HandBack {
    bool fullCount = false;
    ~HandBack() {
      if (fullCount) ::malloc_trim(0);
    }
  } handBack;
  const LocalDate today = engine.today();
  const PeriodCalendar calendar = engine.calendar();
  std::vector<std::shared_ptr<Habit>> habits;
  std::vector<std::shared_ptr<Goal>> goals;
  bool anyGoalLog = false;
  bool anyTrackerLog = false;
  std::vector<std::shared_ptr<TrophyRecord>> trophyRows;
  std::set<Uuid> changedHabits;
  try {
    habits = context.fetchAll<Habit>();
    goals = context.fetchAll<Goal>();
    // Only whether logs exist: a celebration reads its own goal's by the index.
    anyGoalLog = context.count<GoalLog>() > 0;
    anyTrackerLog = context.count<TrackerLog>() > 0;
    trophyRows = context.fetchAll<TrophyRecord>();
    // The marks are not fetched whole: their counts follow the change
    // journal, so a scan after one save counts only the habits it touched.
    changedHabits = followMarks(context, engine);
    handBack.fullCount = scanMarks_->everything;
  } catch (const std::exception&) {
    scanMarks_.reset();
    return;
  }
  // After the fetches, so a scan that stops early never swallows a
  // celebration; its save is the scan's one save below.
  const std::vector<CelebrationEvent> celebrations =
      CelebrationService::checkCelebrations(context, today, calendar, /*save=*/false);

  std::set<Uuid> limitHabits;
  for (const auto& habit : habits) {
    if (habit->measureRaw() == "atMost") limitHabits.insert(habit->id());
  }
  MarkTally tally;
  tally.store = context.serial();
  std::int64_t doneCount = 0;
  for (const auto& [id, counted] : scanMarks_->habits) {
    doneCount += counted.done;
    if (counted.done > 0) tally.done[id] = counted.done;
    const std::int64_t refusals =
        counted.notDoneWithoutAmount + (limitHabits.contains(id) ? counted.notDoneWithAmount : 0);
    if (refusals > 0) tally.refusals[id] = refusals;
  }
  const std::set<Uuid> setbackOwners = lastTally_ ? lastTally_->setbacks(tally) : std::set<Uuid>{};
  lastTally_ = tally;

  std::vector<ToviEvent> events;
  for (const auto& celebration : celebrations) {
    const auto logs = celebration.goalID ? context.fetchByKey<GoalLog>(*celebration.goalID)
                                         : std::vector<std::shared_ptr<GoalLog>>{};
    if (auto event = ToviEvents::celebrationEvent(celebration, goals, logs, today)) events.push_back(*event);
  }
  // Streak reports are the costly part: a habit's events are rebuilt only
  // when its marks, plan, title, the day or the interface language changed
  // since the last scan. The kept ones are read where they are, not copied.
  const std::string zone = toviTimeZone(settings_);
  const std::string language = interfaceLocaleIdentifier();
  std::vector<const std::vector<ToviEvent>*> habitStreaks;
  habitStreaks.reserve(habits.size());
  std::unordered_set<Uuid> scannedHabits;
  scannedHabits.reserve(habits.size());
  for (const auto& habit : habits) {
    // Identifiers are unique; a repeated one would only repeat the same events.
    if (!scannedHabits.insert(habit->id()).second) continue;
    const HabitPlan plan = habit->plan();
    auto cached = habitEvents_.find(habit->id());
    const bool keep = cached != habitEvents_.end() && !scanMarks_->everything &&
                      !changedHabits.contains(habit->id()) &&
                      cached->second.sameInputs(context.serial(), today, calendar, !demo, zone, language, *habit, plan);
    if (!keep) {
      std::vector<LocalDate> doneDays;
      const auto counted = scanMarks_->habits.find(habit->id());
      if (counted != scanMarks_->habits.end()) {
        doneDays = scanMarks_->everything || changedHabits.contains(habit->id())
                       ? counted->second.doneDays
                       : countHabitMarks(context, engine, habit->id()).doneDays;
      }
      HabitEvents fresh{context.serial(), today, calendar, !demo, zone, language, habit->title(), habit->createdAt(),
                        plan, {}};
      fresh.events = ToviEvents::habitStreakAndTotalEvents(*habit, engine, std::move(doneDays), !demo, zone);
      if (cached == habitEvents_.end()) {
        cached = habitEvents_.emplace(habit->id(), std::move(fresh)).first;
      } else {
        cached->second = std::move(fresh);
      }
    }
    habitStreaks.push_back(&cached->second.events);
  }
  std::erase_if(habitEvents_, [&](const auto& entry) { return !scannedHabits.contains(entry.first); });
  // The done days served this scan's rebuilds; a later one counts them again.
  for (auto& entry : scanMarks_->habits) entry.second.doneDays = {};
  // The streak events' keys, as views into the kept events.
  std::unordered_set<std::string_view> scannedKeys;
  for (const auto* list : habitStreaks) {
    for (const auto& event : *list) scannedKeys.insert(event.key);
  }
  // The events after the streaks, in their order.
  std::vector<ToviEvent> later;
  for (auto& event : ToviEvents::planEvents(engine, today, calendar)) later.push_back(std::move(event));
  const bool anyDone = doneCount > 0 || !scanMarks_->doneWithoutDay.empty();
  for (auto& event : ToviEvents::firstEvents(goals, anyDone || anyGoalLog || anyTrackerLog, today)) {
    later.push_back(std::move(event));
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
    later.push_back(std::move(event));
  }
  // Every event in order: the celebrations, each habit's streaks, the rest.
  const auto forEachEvent = [&](const auto& visit) {
    for (const auto& event : events) visit(event);
    for (const auto* list : habitStreaks) {
      for (const auto& event : *list) visit(event);
    }
    for (const auto& event : later) visit(event);
  };

  // The records by key, as views into the records' own keys (the first of
  // a repeated key wins); the markers made below are kept alive here.
  std::unordered_map<std::string_view, std::shared_ptr<TrophyRecord>> trophies;
  trophies.reserve(trophyRows.size());
  for (const auto& row : trophyRows) trophies.emplace(row->key(), row);
  std::vector<std::shared_ptr<TrophyRecord>> markers;
  const bool firstRun = !trophies.contains("_seeded");
  std::unordered_set<Uuid> habitIDs;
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
      markers.push_back(marker);
      trophies.emplace(marker->key(), marker);
    }
    context.remove(row);
    trophies.erase(row->key());
  }

  // Most scans find no new event: the ordered table the presentability
  // check reads is made only for the first one.
  std::optional<std::map<std::string, std::shared_ptr<TrophyRecord>>> ordered;
  std::vector<ToviEvent> presentable;
  forEachEvent([&](const ToviEvent& event) {
    if (trophies.contains(event.key)) return;
    context.insert(std::make_shared<TrophyRecord>(event, now));
    if (!ordered) {
      ordered.emplace();
      for (const auto& [key, row] : trophies) ordered->emplace(std::string(key), row);
    }
    if (ToviEvents::isPresentable(event, *ordered, setbackOwners, awards)) presentable.push_back(event);
  });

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
