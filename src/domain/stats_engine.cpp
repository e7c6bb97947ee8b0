/*
 * Answers questions about habits from their plans and completion marks: whether a day is done,
 * what state it shows, whether a week or month met its target, and the tallies of a whole window.
 * Marks are first boiled down to one DayFacts per habit and day, held in a DayTable inside
 * HabitFacts. An engine is a handle on a constant Snapshot, and an update builds a new Snapshot
 * that shares the unchanged habit tables with the old one. Day questions go from the plan's rule
 * to the day's facts, and windowReport combines day statuses with week and month obligations.
 */
#include "domain/stats_engine.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "domain/decimal.h"
#include "domain/uuid_quick_hash.h"

namespace quelto {

// What the marks say about one habit-day. The flags are unions over every
// mark of the day, so a day can be both done and refused; every question
// tests done first.
// Kept for every day of every habit's history: packed into 9 bytes instead
// of 16 (members are only ever read and written whole, never referred to).
struct [[gnu::packed]] StatsEngine::DayFacts {
  std::int64_t amount = 0;   // the last non-zero amount recorded, 0 when none
  bool done : 1 = false;
  bool refused : 1 = false;      // a not-done mark with an amount below 1
  bool shortOfDone : 1 = false;  // a not-done mark with an amount of 1 or more
};

namespace {

// One habit's days, by day number. Ten years of daily marks are a few
// thousand days: kept in one array from the first marked day to the last,
// a look-up is an index and a copy is one block. Marks far apart (a span
// many times their number) go into a hash table instead.
template <class Facts>
class DayTable {
 public:
  // Room for `count` days from `first` through `last`.
  void reserve(std::int64_t first, std::int64_t last, std::size_t count) {
    // Sizing is only for a fresh table: assigning the arrays again would wipe the days already
    // held.
    if (size_ > 0 || useSparse_) return;
    if (!fitsDense(first, last, count)) {
      useSparse_ = true;
      sparse_.reserve(count);
      return;
    }
    first_ = first;
    dense_.assign(static_cast<std::size_t>(distance(first, last) + 1), Facts{});
    present_.assign(dense_.size(), false);
  }

  // The day's facts, made empty when the day had none.
  Facts& operator[](std::int64_t n) {
    if (!useSparse_ && !inDense(n)) {
      const bool empty = dense_.empty();
      const std::int64_t first = empty ? n : std::min(first_, n);
      const std::int64_t last = empty ? n : std::max(first_ + static_cast<std::int64_t>(dense_.size() - 1), n);
      if (fitsDense(first, last, size_ + 1)) {
        // Days before the first one need empty slots at the front, or the old entries would answer
        // for the wrong dates. With first_ = 100 and n = 97, three slots go in and the entry of
        // day 100 moves from index 0 to index 3.
        if (!empty && n < first_) {
          const auto more = static_cast<std::size_t>(distance(n, first_));
          dense_.insert(dense_.begin(), more, Facts{});
          present_.insert(present_.begin(), more, false);
        }
        first_ = first;
        // Extends the array at the back when n lies after the last day; after a front insertion
        // the length is already right and nothing changes.
        dense_.resize(static_cast<std::size_t>(distance(first, last) + 1));
        present_.resize(dense_.size(), false);
      } else {
        toSparse();
      }
    }
    if (useSparse_) {
      const auto [it, added] = sparse_.try_emplace(n);
      if (added) ++size_;
      return it->second;
    }
    const auto i = static_cast<std::size_t>(distance(first_, n));
    if (!present_[i]) {
      // erase clears only the presence flag, so the slot may still hold the old day's values and
      // has to be emptied before reuse.
      dense_[i] = Facts{};
      present_[i] = true;
      ++size_;
    }
    return dense_[i];
  }

  // Returns null for a day without facts, whether it lies outside the array or in an empty slot.
  // The pointer is good only until the table changes.
  const Facts* find(std::int64_t n) const {
    if (useSparse_) {
      const auto it = sparse_.find(n);
      return it == sparse_.end() ? nullptr : &it->second;
    }
    if (!inDense(n)) return nullptr;
    const auto i = static_cast<std::size_t>(distance(first_, n));
    return present_[i] ? &dense_[i] : nullptr;
  }

  // In the dense form the slot stays in place and only its flag is cleared, so the array does not
  // shrink. Erasing a day that has no facts changes nothing.
  void erase(std::int64_t n) {
    if (useSparse_) {
      size_ -= sparse_.erase(n);
      return;
    }
    if (!inDense(n)) return;
    const auto i = static_cast<std::size_t>(distance(first_, n));
    if (present_[i]) --size_;
    present_[i] = false;
  }

  std::size_t size() const { return size_; }

  // Calls `visit(dayNumber, facts)` for every day with facts, in no order.
  template <class Visit>
  void forEach(Visit&& visit) const {
    if (useSparse_) {
      for (const auto& [n, facts] : sparse_) visit(n, facts);
      return;
    }
    for (std::size_t i = 0; i < dense_.size(); ++i) {
      if (present_[i]) visit(first_ + static_cast<std::int64_t>(i), dense_[i]);
    }
  }

 private:
  // Distances are taken without sign: day numbers span the whole 64-bit range.
  static std::uint64_t distance(std::int64_t from, std::int64_t to) {
    // Unsigned subtraction wraps in a defined way, where a signed one could overflow: from -5 to 3
    // gives 8, and the full range gives 2^64 - 1.
    return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
  }

  // Allows about four slots per day plus a fixed allowance, so a short history may have wide gaps.
  // For 10 days the distance must be below 4 * 10 + 1024 = 1064; a mark 1064 days from the other
  // end sends the table to the sparse form.
  static bool fitsDense(std::int64_t first, std::int64_t last, std::size_t count) {
    return last >= first && distance(first, last) < 4 * count + 1024;
  }

  bool inDense(std::int64_t n) const {
    return !dense_.empty() && n >= first_ && distance(first_, n) < dense_.size();
  }

  void toSparse() {
    sparse_.reserve(size_ + 1);
    // The copy runs while useSparse_ is still false, because forEach picks the form to read by
    // that flag. Setting it earlier would make the loop walk the hash table it is filling. size_
    // stays as it is, since the same days are carried over.
    forEach([&](std::int64_t n, const Facts& facts) { sparse_.emplace(n, facts); });
    dense_ = {};
    present_ = {};
    useSparse_ = true;
  }

  std::int64_t first_ = 0;
  std::vector<Facts> dense_;
  std::vector<bool> present_;  // which days of `dense_` hold facts
  std::unordered_map<std::int64_t, Facts> sparse_;
  std::size_t size_ = 0;
  bool useSparse_ = false;
};

}  // namespace

// One habit's table together with two totals derived from it, kept current by add so that common
// questions need no scan. Code that erases a day has to correct doneDays and latestDone itself, as
// withChangedDays does.
struct StatsEngine::HabitFacts {
  DayTable<DayFacts> days;
  std::int64_t doneDays = 0;
  std::optional<std::int64_t> latestDone;  // the latest day number marked done

  // Adds one mark to its day (marks of a day come in store order).
  void add(const CompletionMark& mark) {
    DayFacts& day = days[mark.date.dayNumber()];
    // A zero leaves the earlier amount alone: marks of 3 and then 0 keep 3, while 3 and then 5
    // give 5. This is why the order of a day's marks matters.
    if (mark.amount != 0) day.amount = mark.amount;
    if (mark.isDone) {
      // Several done marks on one day count as one done day, so the test must come before the flag
      // is set.
      if (!day.done) ++doneDays;
      day.done = true;
      if (!latestDone || *latestDone < mark.date.dayNumber()) latestDone = mark.date.dayNumber();
    } else if (mark.amount < 1) {
      day.refused = true;
    } else {
      day.shortOfDone = true;
    }
  }

  // The facts of the day with this number; null when it has no mark.
  const DayFacts* day(std::int64_t dayNumber) const { return days.find(dayNumber); }
};

// Everything an engine knows. It is filled by the function that creates it and then held as const.
// The habit tables behind the shared pointers may belong to several snapshots at once, so they
// must be copied before a change.
struct StatsEngine::Snapshot {
  PeriodCalendar calendar;
  LocalDate today;
  std::vector<HabitPlan> habits;
  std::unordered_map<Uuid, std::size_t> planIndex;
  // Shared between engines that follow one another: an update copies only
  // the habits whose marks changed.
  // Looked up for every day a screen or a scan asks about: the quick hash.
  std::unordered_map<Uuid, std::shared_ptr<HabitFacts>, UuidQuickHash> facts;
  std::unordered_set<Uuid> excludedFromLatestMark;
  std::optional<LocalDate> latestMark;

  // Computes the latest done day over all habits with facts, even those without a plan, leaving
  // out the excluded ones. It has to run after the facts and the exclusion set are in place; with
  // no done day left the result is empty.
  void findLatestMark() {
    latestMark.reset();
    for (const auto& [id, habit] : facts) {
      if (!habit->latestDone || excludedFromLatestMark.contains(id)) continue;
      const LocalDate day = LocalDate::fromDayNumber(*habit->latestDone);
      if (!latestMark || *latestMark < day) latestMark = day;
    }
  }
};

namespace {

// Calls `visit` for each day number from `first` through `last`, without
// stepping past the largest day number.
template <typename Visit>
void forEachDayNumber(std::int64_t first, std::int64_t last, Visit&& visit) {
  if (last < first) return;
  for (std::int64_t n = first;; ++n) {
    visit(n);
    // Leaving before the increment keeps n from overflowing when last is the largest 64-bit
    // number.
    if (n == last) break;
  }
}

LocalDate laterOf(LocalDate a, LocalDate b) { return a < b ? b : a; }
LocalDate earlierOf(LocalDate a, LocalDate b) { return b < a ? b : a; }

// A weekly rule with no target or a target of 1 does not count, nor does a null rule.
bool isMultiDayWeekly(const ScheduleRule* rule) {
  return rule && rule->cadence == Cadence::weekly && rule->weeklyTarget && *rule->weeklyTarget >= 2;
}

// Whether the plan stops (archive day or pause) on some day after `first`
// up to `end`.
bool stopsAfter(const HabitPlan& plan, LocalDate first, LocalDate end) {
  if (plan.archivedFrom() && !(end < *plan.archivedFrom())) return true;
  // A pause counts when it begins by `end` and lasts beyond `first`. With first = 8 and end = 14,
  // a pause from 10 to 12 counts and one that ends on 8 does not.
  return std::any_of(plan.pauses().begin(), plan.pauses().end(),
                     [&](const DayRange& p) { return !(end < p.start()) && first < p.end(); });
}

}  // namespace

// An engine without inputs still gets a real Snapshot, so the getters can dereference snapshot_
// without a null test.
StatsEngine::StatsEngine() : StatsEngine({}, {}, PeriodCalendar(1), LocalDate(1970, 1, 1)) {}

StatsEngine::StatsEngine(std::vector<HabitPlan> plans, const std::vector<CompletionMark>& marks,
                         PeriodCalendar calendar, LocalDate today, const std::unordered_set<Uuid>& excludedFromLatestMark)
    : StatsEngine(fromMarkSource(
          std::move(plans),
          [&marks](const std::function<void(const CompletionMark&)>& visit) {
            for (const CompletionMark& mark : marks) visit(mark);
          },
          calendar, today, excludedFromLatestMark)) {}

// Reads the source twice, first to measure each habit's span and then to store the marks, so the
// source must be able to replay them. Marks of one day have to come in store order, as the last
// non-zero amount wins.
StatsEngine StatsEngine::fromMarkSource(std::vector<HabitPlan> plans, const MarkSource& forEachMark,
                                        PeriodCalendar calendar, LocalDate today,
                                        const std::unordered_set<Uuid>& excludedFromLatestMark) {
  auto snapshot = std::make_shared<Snapshot>();
  snapshot->calendar = calendar;
  snapshot->today = today;
  snapshot->habits = std::move(plans);
  snapshot->planIndex.reserve(snapshot->habits.size());
  snapshot->facts.reserve(snapshot->habits.size());
  // emplace keeps the first entry, so if two plans share an id, look-ups by id find the earlier
  // one.
  for (std::size_t i = 0; i < snapshot->habits.size(); ++i) snapshot->planIndex.emplace(snapshot->habits[i].id(), i);

  snapshot->excludedFromLatestMark = excludedFromLatestMark;
  // Sizing each habit's day table for all its marks first spares growing
  // it mark by mark (marks come day by day across habits).
  struct Extent {
    std::size_t count = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
  };
  std::unordered_map<Uuid, Extent, UuidQuickHash> extents;
  extents.reserve(snapshot->habits.size());
  {
    Uuid currentID;
    Extent* current = nullptr;
    forEachMark([&](const CompletionMark& mark) {
      // Runs of marks for one habit skip the hash look-up. The cached pointer survives later
      // insertions, because unordered_map does not move its elements when it rehashes.
      if (!current || !(currentID == mark.habitID)) {
        currentID = mark.habitID;
        current = &extents[mark.habitID];
      }
      const std::int64_t n = mark.date.dayNumber();
      if (current->count == 0 || n < current->first) current->first = n;
      if (current->count == 0 || n > current->last) current->last = n;
      ++current->count;
    });
  }
  snapshot->facts.reserve(extents.size());
  std::unordered_map<Uuid, HabitFacts*, UuidQuickHash> byID;
  byID.reserve(extents.size());
  for (const auto& [id, extent] : extents) {
    auto habit = std::make_shared<HabitFacts>();
    habit->days.reserve(extent.first, extent.last, extent.count);
    // byID only borrows the table; the shared pointer moved into the snapshot on the next line
    // owns it. The move does not change the table's address, so the raw pointer stays good during
    // the second pass.
    byID.emplace(id, habit.get());
    snapshot->facts.emplace(id, std::move(habit));
  }
  Uuid currentID;
  HabitFacts* current = nullptr;
  forEachMark([&](const CompletionMark& mark) {
    if (!current || !(currentID == mark.habitID)) {
      currentID = mark.habitID;
      auto found = byID.find(mark.habitID);
      if (found == byID.end()) {
        // A source that showed this habit only now: its table grows as it goes.
        std::shared_ptr<HabitFacts>& slot = snapshot->facts[mark.habitID];
        if (!slot) slot = std::make_shared<HabitFacts>();
        found = byID.emplace(mark.habitID, slot.get()).first;
      }
      current = found->second;
    }
    current->add(mark);
  });
  snapshot->findLatestMark();
  return StatsEngine(std::shared_ptr<const Snapshot>(std::move(snapshot)));
}

const PeriodCalendar& StatsEngine::calendar() const { return snapshot_->calendar; }
LocalDate StatsEngine::today() const { return snapshot_->today; }
const std::vector<HabitPlan>& StatsEngine::habits() const { return snapshot_->habits; }
std::optional<LocalDate> StatsEngine::latestMark() const { return snapshot_->latestMark; }

// Returns null for an unknown habit. The pointer leads into the snapshot and lives as long as an
// engine holds that snapshot.
const HabitPlan* StatsEngine::plan(const Uuid& habitID) const {
  const auto it = snapshot_->planIndex.find(habitID);
  return it == snapshot_->planIndex.end() ? nullptr : &snapshot_->habits[it->second];
}

const StatsEngine::HabitFacts* StatsEngine::habitFacts(const Uuid& habitID) const {
  const auto it = snapshot_->facts.find(habitID);
  return it == snapshot_->facts.end() ? nullptr : it->second.get();
}

// Each entry replaces all marks of one habit on one day; an entry with no marks clears the day,
// and for a repeated day the later entry wins. Copying the Snapshot copies only pointers to the
// habit tables, so this engine's answers do not change.
StatsEngine StatsEngine::withChangedDays(const std::vector<HabitDayMarks>& days) const {
  auto snapshot = std::make_shared<Snapshot>(*snapshot_);
  std::unordered_set<Uuid> copied;
  for (const HabitDayMarks& changed : days) {
    std::shared_ptr<HabitFacts>& slot = snapshot->facts[changed.habitID];
    // The first change of a habit copies its table; the old engine keeps its own.
    if (!slot) {
      slot = std::make_shared<HabitFacts>();
    } else if (copied.insert(changed.habitID).second) {
      slot = std::make_shared<HabitFacts>(*slot);
    }
    HabitFacts& habit = *slot;
    bool rescan = false;
    const std::int64_t n = changed.date.dayNumber();
    if (const DayFacts* old = habit.days.find(n)) {
      if (old->done) {
        // The day is taken out of the totals before its new marks go in, as add counts it again if
        // it is still done.
        --habit.doneDays;
        if (habit.latestDone == n) {
          habit.latestDone.reset();
          rescan = true;
        }
      }
      habit.days.erase(n);
    }
    for (const CompletionMark& mark : changed.marks) habit.add(mark);
    // Scans the table only if the latest done day lost its mark. If day 20 was the latest and is
    // now refused, the scan may find 18; if it is done again, add has already put 20 back, and no
    // other done day can be later.
    if (!habit.latestDone && rescan) {
      habit.days.forEach([&](std::int64_t dayNumber, const DayFacts& f) {
        if (f.done && (!habit.latestDone || *habit.latestDone < dayNumber)) habit.latestDone = dayNumber;
      });
    }
  }
  snapshot->findLatestMark();
  return StatsEngine(std::shared_ptr<const Snapshot>(std::move(snapshot)));
}

// Swaps plans, calendar, today and exclusions while sharing all the habit tables, so the marks
// need not be read again. The latest mark is computed anew because the exclusions may differ.
StatsEngine StatsEngine::withInputs(std::vector<HabitPlan> plans, PeriodCalendar calendar, LocalDate today,
                                    const std::unordered_set<Uuid>& excludedFromLatestMark) const {
  auto snapshot = std::make_shared<Snapshot>();
  snapshot->calendar = calendar;
  snapshot->today = today;
  snapshot->habits = std::move(plans);
  snapshot->planIndex.reserve(snapshot->habits.size());
  for (std::size_t i = 0; i < snapshot->habits.size(); ++i) snapshot->planIndex.emplace(snapshot->habits[i].id(), i);
  snapshot->facts = snapshot_->facts;
  snapshot->excludedFromLatestMark = excludedFromLatestMark;
  snapshot->findLatestMark();
  return StatsEngine(std::shared_ptr<const Snapshot>(std::move(snapshot)));
}

// Lists each day with a mark of any kind, refusals included, in no particular order.
std::vector<LocalDate> StatsEngine::markedDays(const Uuid& habitID) const {
  std::vector<LocalDate> days;
  if (const HabitFacts* habit = habitFacts(habitID)) {
    days.reserve(habit->days.size());
    habit->days.forEach([&](std::int64_t dayNumber, const DayFacts&) { days.push_back(LocalDate::fromDayNumber(dayNumber)); });
  }
  return days;
}

const StatsEngine::DayFacts* StatsEngine::facts(const Uuid& habitID, std::int64_t dayNumber) const {
  const HabitFacts* habit = habitFacts(habitID);
  return habit ? habit->day(dayNumber) : nullptr;
}

bool StatsEngine::isLapse(const HabitPlan& plan, const DayFacts* f) const {
  if (!f) return false;
  // A not-done amount of 1 or more is a lapse only for an atMost habit, where it breaks the limit;
  // for other measures it is partial progress. The done flag is not looked at here, so
  // isDoneByPlan and scheduledDayStatus test it first.
  return f->refused || (plan.measure() == HabitMeasure::atMost && f->shortOfDone);
}

// A done mark settles the matter, whatever the plan says about the day. Without one, only an
// atMost habit can be done: on a day up to today that is active, scheduled and free of a lapse.
// Weekly and monthly rules schedule no day, so under them a mark is required.
bool StatsEngine::isDoneByPlan(const HabitPlan& plan, LocalDate day, const DayFacts* f) const {
  if (f && f->done) return true;
  if (plan.measure() != HabitMeasure::atMost) return false;
  if (snapshot_->today < day || !plan.isActive(day)) return false;
  const ScheduleRule* rule = plan.rule(day);
  return rule && rule->isScheduled(day) && !isLapse(plan, f);
}

bool StatsEngine::isDoneByPlan(const HabitPlan& plan, LocalDate day) const {
  return isDoneByPlan(plan, day, facts(plan.id(), day.dayNumber()));
}

bool StatsEngine::isDone(const Uuid& habitID, LocalDate day) const {
  if (const HabitPlan* p = plan(habitID)) return isDoneByPlan(*p, day);
  // Without a plan there is no measure or rule to apply, so the marks alone decide.
  const DayFacts* f = facts(habitID, day.dayNumber());
  return f && f->done;
}

bool StatsEngine::isLapse(const HabitPlan& plan, LocalDate day) const {
  return isLapse(plan, facts(plan.id(), day.dayNumber()));
}

bool StatsEngine::isLapseForHabit(const Uuid& habitID, LocalDate day) const {
  if (const HabitPlan* p = plan(habitID)) return isLapse(*p, day);
  const DayFacts* f = facts(habitID, day.dayNumber());
  // The measure is unknown without a plan, so an amount short of done cannot be judged and only a
  // refusal counts.
  return f && f->refused;
}

std::int64_t StatsEngine::amount(const Uuid& habitID, LocalDate day) const {
  const DayFacts* f = facts(habitID, day.dayNumber());
  return f ? f->amount : 0;
}

std::optional<double> StatsEngine::fraction(const HabitPlan& plan, LocalDate day) const {
  if (plan.measure() != HabitMeasure::atLeast) return std::nullopt;
  const std::int64_t recorded = amount(plan.id(), day);
  if (recorded <= 0) return std::nullopt;
  const std::int64_t target = plan.dayTarget(day);
  // Targets below 2 divide by 1, which also avoids dividing by zero. An amount of 1500 against
  // 2000 gives 0.75, and 5000 against 2000 is capped at 1.0.
  const double divisor = target < 2 ? 1.0 : static_cast<double>(target);
  return std::min(static_cast<double>(recorded) / divisor, 1.0);
}

AmountTotal StatsEngine::amountTotal(const Uuid& habitID, const std::optional<DayRange>& range) const {
  const HabitFacts* habit = habitFacts(habitID);
  if (!habit) return {};
  // The zeros are mere fillers: the bounds are compared only when a range was given, and then both
  // ends are included.
  const std::int64_t first = range ? range->start().dayNumber() : 0;
  const std::int64_t last = range ? range->end().dayNumber() : 0;
  // Every amount fits in 64 bits, so a 128-bit sum of fewer than 2^64 of
  // them is exact.
  Int128 sum = 0;
  std::int64_t days = 0;
  habit->days.forEach([&](std::int64_t dayNumber, const DayFacts& f) {
    // Zero and negative amounts add nothing and do not raise the day count.
    if (f.amount < 1 || (range && (dayNumber < first || dayNumber > last))) return;
    sum += f.amount;
    ++days;
  });
  return {clampedInteger(Decimal::fromScaled(sum, 0)), days};
}

ObligationStatus StatsEngine::scheduledDayStatus(const HabitPlan& plan, LocalDate day) const {
  const LocalDate today = snapshot_->today;
  // Comes before the marks are read, so even a day marked done is reported as future while it lies
  // after today.
  if (today < day) return ObligationStatus::future;
  const DayFacts* f = facts(plan.id(), day.dayNumber());
  // The caller checked that the plan is active and its rule schedules the
  // day, which is all a limit habit's unmarked day needs to be done.
  if ((f && f->done) || (plan.measure() == HabitMeasure::atMost && !isLapse(plan, f))) return ObligationStatus::done;
  // Done has been ruled out above, so a day both done and refused never shows as skipped. What
  // remains has no lapse: it is missed if past and pending if today.
  if (isLapse(plan, f)) return ObligationStatus::skipped;
  return day < today ? ObligationStatus::missed : ObligationStatus::pending;
}

DayCellState dayCellState(ObligationStatus status) {
  switch (status) {
    case ObligationStatus::done:
      return DayCellState::done;
    case ObligationStatus::missed:
      return DayCellState::missed;
    case ObligationStatus::skipped:
      return DayCellState::skipped;
    case ObligationStatus::pending:
      return DayCellState::pending;
    case ObligationStatus::future:
      return DayCellState::future;
  }
  return DayCellState::pending;
}

// Unlike dayState, this gives an inactive day the state notScheduled and has no special case for
// weekly rules, whose days are therefore notScheduled as well.
DayCellState StatsEngine::baseDayState(const HabitPlan& plan, LocalDate day) const {
  if (!plan.isActive(day)) return DayCellState::notScheduled;
  const ScheduleRule* rule = plan.rule(day);
  if (!rule || !rule->isScheduled(day)) return DayCellState::notScheduled;
  return dayCellState(scheduledDayStatus(plan, day));
}

DayCellState StatsEngine::dayState(const HabitPlan& plan, LocalDate day) const {
  if (!plan.isActive(day)) return DayCellState::inactive;
  const ScheduleRule* rule = plan.rule(day);
  if (isMultiDayWeekly(rule)) {
    // Every active day is a chance to meet the week's target; whether the
    // week was met is the week obligation's question.
    if (snapshot_->today < day) return DayCellState::future;
    // An unmet day stays pending even when it is past or refused, since no single day is owed.
    return isDoneByPlan(plan, day) ? DayCellState::done : DayCellState::pending;
  }
  if (!rule || !rule->isScheduled(day)) return DayCellState::notScheduled;
  return dayCellState(scheduledDayStatus(plan, day));
}

// Judges one week or month of a plan, or returns nothing when the period asks nothing of it. With
// `asOf` the days after that date are ignored, as if the view ended there.
std::optional<Obligation> StatsEngine::obligation(const HabitPlan& plan, PeriodKind unit, const DayRange& range,
                                                  const std::optional<LocalDate>& asOf) const {
  if (unit == PeriodKind::day) return std::nullopt;
  const LocalDate start = range.start();
  const LocalDate end = range.end();
  const std::optional<LocalDate> first = plan.firstActiveDay(range);
  if (!first) return std::nullopt;
  // The rule on the first active day decides for the whole period.
  const ScheduleRule* rule = plan.rule(*first);
  if (!rule || cadenceUnit(rule->cadence) != unit) return std::nullopt;
  const LocalDate lastLooked = asOf ? earlierOf(end, *asOf) : end;
  if (lastLooked < *first) return std::nullopt;

  const LocalDate today = snapshot_->today;
  std::int64_t completed = 0;
  std::optional<LocalDate> completedOn;
  // Only days up to today and within the plan's span can count.
  LocalDate countTo = earlierOf(lastLooked, today);
  if (plan.archivedFrom() && !(countTo < *plan.archivedFrom())) {
    // The archive day itself is no longer active, so counting ends on the day before.
    countTo = LocalDate::fromDayNumber(saturatingSub(plan.archivedFrom()->dayNumber(), 1));
  }
  const LocalDate countFrom = laterOf(start, plan.startDate());
  const HabitFacts* habit = habitFacts(plan.id());
  forEachDayNumber(countFrom.dayNumber(), countTo.dayNumber(), [&](std::int64_t n) {
    const DayFacts* f = habit ? habit->day(n) : nullptr;
    // An unmarked day can be done only for an atMost habit, so for the others the plan need not be
    // asked.
    if (!f && plan.measure() != HabitMeasure::atMost) return;
    const LocalDate day = LocalDate::fromDayNumber(n);
    if (!plan.isActive(day) || !isDoneByPlan(plan, day, f)) return;
    // Days are visited in ascending order, so this keeps the first done day, not the one that
    // reached the target: done on Tuesday and Thursday gives Tuesday and a count of 2.
    if (!completedOn) completedOn = day;
    ++completed;
  });

  // A period cut short by a pause or the archive with nothing done is dropped rather than reported
  // as missed. One done day is enough to keep it.
  if (completed == 0 && stopsAfter(plan, *first, end)) return std::nullopt;

  const std::int64_t target =
      rule->cadence == Cadence::weekly ? std::clamp<std::int64_t>(rule->weeklyTarget.value_or(1), 1, 7) : 1;
  ObligationStatus status = ObligationStatus::missed;
  if (completed >= target) {
    status = ObligationStatus::done;
  } else if (today < start) {
    status = ObligationStatus::future;
  } else if (!(end < today) || lastLooked < end) {
    status = ObligationStatus::pending;
  }
  return Obligation{plan.id(), unit, range, status, completedOn, target, completed};
}

// Fills the report in a fixed order: day obligations first, then weeks, then the month. Without
// `habitIDs` all habits are included, while an empty set includes none.
WindowReport StatsEngine::windowReport(const Period& period, const DayRange& window,
                                       const std::optional<std::unordered_set<Uuid>>& habitIDs) const {
  std::vector<const HabitPlan*> included;
  for (const HabitPlan& p : snapshot_->habits) {
    if (!habitIDs || habitIDs->contains(p.id())) included.push_back(&p);
  }
  WindowReport report{period, window, {}, {}, {}, {}};

  forEachDayNumber(window.start().dayNumber(), window.end().dayNumber(), [&](std::int64_t n) {
    const LocalDate day = LocalDate::fromDayNumber(n);
    Tally tally;
    for (const HabitPlan* p : included) {
      if (!p->isActive(day)) continue;
      const ScheduleRule* rule = p->rule(day);
      if (!rule || !rule->isScheduled(day)) continue;
      const ObligationStatus status = scheduledDayStatus(*p, day);
      tally.count(status);
      report.perHabit[p->id()].daily.count(status);
      report.obligations.push_back(Obligation{p->id(), PeriodKind::day, DayRange(day), status,
                                              status == ObligationStatus::done ? std::optional(day) : std::nullopt, 1,
                                              0});
    }
    // A day gets an entry even when nothing was scheduled on it. Days come in ascending order, so
    // the end is the right hint for the insertion.
    report.perDay.emplace_hint(report.perDay.end(), day, tally);
    report.groups.daily += tally;
  });

  const LocalDate periodEnd = period.range().end();
  // When the window stops before the period does, obligations are judged only up to the window's
  // end. For a month of 1 to 31 and a window up to 17, the week 15 to 21 is pending if unmet, and
  // weeks starting after 17 are skipped below.
  const std::optional<LocalDate> asOf =
      window.end() < periodEnd ? std::optional(window.end()) : std::optional<LocalDate>();

  std::vector<DayRange> weeks;
  if (period.kind() == PeriodKind::week) weeks.push_back(period.range());
  if (period.kind() == PeriodKind::month) weeks = snapshot_->calendar.weeks(period.range());
  for (const DayRange& week : weeks) {
    if (window.end() < week.start()) continue;
    for (const HabitPlan* p : included) {
      if (auto o = obligation(*p, PeriodKind::week, week, asOf)) {
        report.groups.weekly.add(*o);
        report.perHabit[p->id()].weekly.add(*o);
        // The move comes last because both tallies above still read the obligation.
        report.obligations.push_back(std::move(*o));
      }
    }
  }

  if (period.kind() == PeriodKind::month) {
    for (const HabitPlan* p : included) {
      if (auto o = obligation(*p, PeriodKind::month, period.range(), asOf)) {
        report.groups.monthly.add(*o);
        report.perHabit[p->id()].monthly.add(*o);
        report.obligations.push_back(std::move(*o));
      }
    }
  }
  return report;
}

std::optional<WindowReport> StatsEngine::elapsedWindowReport(
    const Period& period, const std::optional<std::unordered_set<Uuid>>& habitIDs) const {
  // Today is not counted as elapsed: with a start on day 8 and today on day 10 the difference is
  // 2, for days 8 and 9. The minimum keeps a past period from asking for more days than it has.
  const std::int64_t elapsed = saturatingSub(snapshot_->today.dayNumber(), period.range().start().dayNumber());
  const std::int64_t n = std::min(elapsed, period.range().dayCount());
  const std::optional<DayRange> window = period.range().prefix(n);
  if (!window) return std::nullopt;
  return windowReport(period, *window, habitIDs);
}

std::int64_t StatsEngine::doneDayCount(const HabitPlan& plan) const {
  // Other measures need a done mark, so the running total answers at once. It covers all marked
  // days, including those before the plan's start.
  if (plan.measure() != HabitMeasure::atMost) {
    const HabitFacts* habit = habitFacts(plan.id());
    return habit ? habit->doneDays : 0;
  }
  const LocalDate today = snapshot_->today;
  if (today < plan.startDate()) return 0;
  const HabitFacts* habit = habitFacts(plan.id());
  std::int64_t count = 0;
  // An atMost habit is also done on unmarked days, which no stored total counts, so each day from
  // the start through today is tested. The cost grows with the plan's age.
  forEachDayNumber(plan.startDate().dayNumber(), today.dayNumber(), [&](std::int64_t n) {
    const DayFacts* f = habit ? habit->day(n) : nullptr;
    if (isDoneByPlan(plan, LocalDate::fromDayNumber(n), f)) ++count;
  });
  return count;
}

}  // namespace quelto
