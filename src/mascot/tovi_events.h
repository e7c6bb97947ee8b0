#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "domain/celebration_event.h"
#include "domain/completion_mark.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/streaks.h"
#include "domain/tovi_event.h"
#include "domain/uuid.h"

namespace quelto {

class Completion;
class Goal;
class GoalLog;
class Habit;
class StatsEngine;
class TrackerLog;
class TrophyRecord;

// The marks of one store at one scan, kept until the next scan to find a
// removed done mark or a new refusal.
struct MarkTally {
  // Which context was counted: a number each context gets once (never an
  // address, which a later context may reuse).
  std::uint64_t store = 0;
  std::map<Uuid, std::int64_t> done;
  // Marks not done that carry no amount, or belong to a limit habit.
  std::map<Uuid, std::int64_t> refusals;

  // The habits with fewer done marks or more refusals in `later` than here;
  // none when the tallies are of different stores.
  std::set<Uuid> setbacks(const MarkTally& later) const;

  friend bool operator==(const MarkTally&, const MarkTally&) = default;
};

// The builders of the events that hold now; they keep no state and write
// nothing.
namespace ToviEvents {

MarkTally markTally(std::uint64_t store, const std::vector<CompletionMark>& marks,
                    const std::vector<std::shared_ptr<Habit>>& habits);

// Per habit, in order: its streak hits, then its totals (none for limit
// habits). A limit habit's streaks count from its creation day outside
// the demo store.
std::vector<ToviEvent> streakAndTotalEvents(const std::vector<std::shared_ptr<Habit>>& habits,
                                            const StatsEngine& engine, const std::vector<CompletionMark>& marks,
                                            bool notDemo, const std::string& timeZoneId);

// One habit's part of `streakAndTotalEvents`; `doneDays` are the days of
// its done marks in any order.
std::vector<ToviEvent> habitStreakAndTotalEvents(const Habit& habit, const StatsEngine& engine,
                                                 std::vector<LocalDate> doneDays, bool notDemo,
                                                 const std::string& timeZoneId);

// The day plan done and the week plan done, when they hold on `day`.
std::vector<ToviEvent> planEvents(const StatsEngine& engine, LocalDate day, const PeriodCalendar& calendar);

// The first goal and the first record, when they exist. `anyRecord`:
// whether any completion is done or any goal or tracker log exists.
std::vector<ToviEvent> firstEvents(const std::vector<std::shared_ptr<Goal>>& goals, bool anyRecord, LocalDate day);

// A goal celebration as an event ("goal|<goal>|<key>"); none for a
// celebration without a known goal or with a key of no known form.
std::optional<ToviEvent> celebrationEvent(const CelebrationEvent& celebration,
                                          const std::vector<std::shared_ptr<Goal>>& goals,
                                          const std::vector<std::shared_ptr<GoalLog>>& goalLogs, LocalDate today);

// The streak award an event stands for: streak kinds with an owner, a
// number and a run start.
std::optional<Streaks::Award> award(const ToviEvent& event);

// Whether a new event may be presented: not already shown (`recorded`
// tells whether a trophy row with a key exists), not a streak or total of
// a habit with a setback, and no award of the same habit and milestone over
// an overlapping run.
bool isPresentable(const ToviEvent& event, const std::function<bool(const std::string& key)>& recorded,
                   const std::set<Uuid>& setbackOwners, const std::vector<Streaks::Award>& awards);

}  // namespace ToviEvents

}  // namespace quelto
