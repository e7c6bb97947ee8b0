#include <malloc.h>

#include <algorithm>
#include <exception>
#include <iterator>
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

void ToviCenter::learnStreakKeys(const Uuid& habit, const std::vector<ToviEvent>& events) {
  for (const ToviEvent& event : events) streakKeys_.try_emplace(event.key, habit);
}

void ToviCenter::forgetStreakKeys(const std::vector<ToviEvent>& events, std::vector<std::string>& forgotten) {
  for (const ToviEvent& event : events) {
    // Only the view into this very event goes: a key repeated within a
    // habit's events is known by its first.
    const auto found = streakKeys_.find(event.key);
    if (found != streakKeys_.end() && found->first.data() == event.key.data()) streakKeys_.erase(found);
    forgotten.push_back(event.key);
  }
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
  std::set<Uuid> changedHabits;
  // The trophy keys changed since the last scan; none when every row is to
  // be looked at.
  std::optional<std::vector<std::string>> changedTrophies;
  try {
    habits = context.fetchAll<Habit>();
    goals = context.fetchAll<Goal>();
    // Only whether logs exist: a celebration reads its own goal's by the index.
    anyGoalLog = context.count<GoalLog>() > 0;
    anyTrackerLog = context.count<TrackerLog>() > 0;
    // The marks are not fetched whole: their counts follow the change
    // journal, so a scan after one save counts only the habits it touched.
    changedHabits = followMarks(context, engine);
    handBack.fullCount = scanMarks_->everything;
    if (scanTrophies_ && scanTrophies_->store == context.serial()) {
      changedTrophies = context.keysChangedSince<TrophyRecord>(scanTrophies_->journal);
    }
  } catch (const std::exception&) {
    scanMarks_.reset();
    scanTrophies_.reset();
    return;
  }
  // Until this scan has recorded every event, the next one looks at every row.
  scanTrophies_.reset();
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
  // Per entry of `habitStreaks`: its habit, and whether its events were made anew.
  std::vector<std::pair<Uuid, bool>> streakOwners;
  streakOwners.reserve(habits.size());
  // The keys the rebuilt and the vanished habits had: rows of those keys
  // may have gone stale.
  std::vector<std::string> forgottenKeys;
  // Whether a habit came that the last scan did not see: its stale rows
  // are found only by a look at every row.
  bool newHabit = false;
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
        // The counted days are taken, not copied: they are dropped after the
        // rebuilds anyway, and a full count's are as many as the marks.
        doneDays = scanMarks_->everything || changedHabits.contains(habit->id())
                       ? std::move(counted->second.doneDays)
                       : countHabitMarks(context, engine, habit->id()).doneDays;
      }
      HabitEvents fresh{context.serial(), today, calendar, !demo, zone, language, habit->title(), habit->createdAt(),
                        plan, {}};
      fresh.events = ToviEvents::habitStreakAndTotalEvents(*habit, engine, std::move(doneDays), !demo, zone);
      if (cached == habitEvents_.end()) {
        newHabit = true;
        cached = habitEvents_.emplace(habit->id(), std::move(fresh)).first;
      } else {
        forgetStreakKeys(cached->second.events, forgottenKeys);
        cached->second = std::move(fresh);
      }
      learnStreakKeys(habit->id(), cached->second.events);
    }
    habitStreaks.push_back(&cached->second.events);
    streakOwners.emplace_back(habit->id(), !keep);
  }
  for (auto entry = habitEvents_.begin(); entry != habitEvents_.end();) {
    if (scannedHabits.contains(entry->first)) {
      ++entry;
      continue;
    }
    forgetStreakKeys(entry->second.events, forgottenKeys);
    entry = habitEvents_.erase(entry);
  }
  // The done days served this scan's rebuilds; a later one counts them again.
  for (auto& entry : scanMarks_->habits) entry.second.doneDays = {};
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
  // Whether a live trophy row has `key`: the context finds it by its index.
  const auto hasRow = [&](const std::string& key) {
    bool found = false;
    context.forEachByKey<TrophyRecord>(key, [&](const TrophyRecord&) { found = true; });
    return found;
  };
  const bool firstRun = !hasRow("_seeded");
  const bool everyRow = !changedTrophies || newHabit;

  // A streak or total row of an existing habit whose event no longer holds
  // goes; a marker keeps that it was shown. Only rows whose key changed or
  // whose event vanished this scan can have gone stale since the last one.
  const Instant now = clock_.now();
  std::vector<Streaks::Award> awards;
  std::unordered_set<std::string> retiredKeys;
  std::unordered_set<const TrophyRecord*> markers;
  const auto retireIfStale = [&](const std::shared_ptr<TrophyRecord>& row) {
    if (!isStreakKind(row->kindRaw()) || row->key().starts_with("_") || streakKeys_.contains(row->key())) return;
    if (!row->ownerID() || !scannedHabits.contains(*row->ownerID())) return;
    if (auto award = row->award()) awards.push_back(*award);
    const std::string shownKey = std::string(TrophyRecord::kShownPrefix) + row->key();
    if (!hasRow(shownKey)) {
      auto marker = row->makeShownMarker(now);
      context.insert(marker);
      markers.insert(marker.get());
    }
    context.remove(row);
    retiredKeys.insert(row->key());
  };
  if (everyRow) {
    for (const auto& row : context.fetchAll<TrophyRecord>()) retireIfStale(row);
  } else {
    std::unordered_set<std::string> suspects;
    for (auto* keys : {&*changedTrophies, &forgottenKeys}) {
      for (auto& key : *keys) {
        if (!streakKeys_.contains(key)) suspects.insert(std::move(key));
      }
    }
    for (const std::string& key : suspects) {
      for (const auto& row : context.fetchByKey<TrophyRecord>(key)) retireIfStale(row);
    }
  }
  // A retired key counts as gone even where a row of another kind shares it.
  const auto recorded = [&](const std::string& key) { return !retiredKeys.contains(key) && hasRow(key); };

  // The habits kept from the last scan had a row for every event then; one
  // whose rows changed since is looked at again.
  std::unordered_set<Uuid> touchedHabits;
  if (!everyRow) {
    for (const std::string& key : *changedTrophies) {
      if (const auto found = streakKeys_.find(key); found != streakKeys_.end()) touchedHabits.insert(found->second);
    }
  }
  // The events with no row yet, in order: the celebrations, each habit's
  // streaks, the rest.
  std::vector<const ToviEvent*> unrecorded;
  const auto lookAt = [&](const std::vector<ToviEvent>& list) {
    for (const auto& event : list) {
      if (!recorded(event.key)) unrecorded.push_back(&event);
    }
  };
  lookAt(events);
  for (std::size_t i = 0; i < habitStreaks.size(); ++i) {
    const auto& [owner, rebuilt] = streakOwners[i];
    if (everyRow || rebuilt || touchedHabits.contains(owner)) lookAt(*habitStreaks[i]);
  }
  lookAt(later);

  // Whether one may be presented is decided on the rows as they were before
  // any is recorded; the shown awards are gathered only when a new event
  // needs them, without the markers this scan made.
  std::vector<ToviEvent> presentable;
  if (!unrecorded.empty()) {
    context.forEach<TrophyRecord>([&](const TrophyRecord& row) {
      if (!row.key().starts_with("_shown|streak") || markers.contains(&row)) return;
      if (auto award = row.award()) awards.push_back(*award);
    });
  }
  for (const ToviEvent* event : unrecorded) {
    if (ToviEvents::isPresentable(*event, recorded, setbackOwners, awards)) presentable.push_back(*event);
  }
  for (const ToviEvent* event : unrecorded) context.insert(std::make_shared<TrophyRecord>(*event, now));

  if (firstRun) {
    const ToviEvent seeded{"_seeded", ToviEventKind::regularMark, "", "", today, std::nullopt, std::nullopt,
                           std::nullopt, std::nullopt};
    context.insert(std::make_shared<TrophyRecord>(seeded, now));
    saveIgnoringFailure(context);
    scanTrophies_ = ScanTrophies{context.serial(), context.journalPosition<TrophyRecord>()};
    lastMarkTotal_ = doneCount;
    return;
  }
  saveIgnoringFailure(context);
  scanTrophies_ = ScanTrophies{context.serial(), context.journalPosition<TrophyRecord>()};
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
    if (!context.fetchByKey<TrophyRecord>(event.key).empty()) return;
  } catch (const std::exception&) {
    // A failed fetch counts as none found.
  }
  context.insert(std::make_shared<TrophyRecord>(event, clock_.now()));
  saveIgnoringFailure(context);
  present(event, false);
}

}  // namespace quelto
