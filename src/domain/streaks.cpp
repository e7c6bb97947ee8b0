/*
 * Works out a habit's streaks in two stages and names the milestones they reach. The step builders
 * ask the engine about each day, week or month and reduce it to done, neutral or broken; one scan
 * then folds those steps into a running count, the longest run and the hits. The count is carried
 * from step to step, so the steps must arrive oldest first. `report` repeats both stages for each
 * unit the plan's rules use. The award functions write a hit as a text key and read its parts back
 * by position.
 */
#include "domain/streaks.h"

#include <algorithm>
#include <charconv>

#include "domain/cadence.h"
#include "domain/hash_combine.h"
#include "domain/localization.h"
#include "domain/period.h"
#include "domain/stats_engine.h"

namespace quelto {

namespace {

// An optional "+" or "-" and decimal digits only; none for anything else or
// on overflow.
std::optional<std::int64_t> parseInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Tested after the sign is removed, so a lone "-" and a doubled sign such as "+-5" both end
  // here.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // Read the magnitude as unsigned so that "-9223372036854775808" fits.
  std::uint64_t magnitude = 0;
  // Overflow beyond the unsigned range shows up as an error here; magnitudes between the signed
  // and the unsigned maximum still pass and are caught by the limits below.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  constexpr std::uint64_t kMaxPositive = static_cast<std::uint64_t>(INT64_MAX);
  if (!negative) {
    if (magnitude > kMaxPositive) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > kMaxPositive + 1) return std::nullopt;
  // The smallest value has no positive 64-bit counterpart, so it is returned directly; any smaller
  // magnitude, such as 5 for "-5", can be cast and then negated.
  return magnitude == kMaxPositive + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
}

std::vector<StreakStep> daySteps(const HabitPlan& plan, const StatsEngine& engine,
                                 const std::optional<LocalDate>& countFrom) {
  const std::int64_t first = plan.startDate().dayNumber();
  const std::int64_t last = engine.today().dayNumber();
  std::vector<StreakStep> steps;
  // Must come before the reserve: with first 105 and last 100 the size would be -4, which turns
  // into a huge number when cast to unsigned.
  if (last < first) return steps;
  steps.reserve(static_cast<std::size_t>(last - first + 1));
  const bool limitHabit = plan.measure() == HabitMeasure::atMost;
  for (std::int64_t n = first; n <= last; ++n) {
    const LocalDate day = LocalDate::fromDayNumber(n);
    // Asked before the rule, so that an inactive day leaves the run alone even when no rule covers
    // it.
    if (!plan.isActive(day)) {
      steps.push_back(StreakStep::neutralStep());
      continue;
    }
    const ScheduleRule* rule = plan.rule(day);
    // An active day under a weekly or monthly rule ends the day run, so a habit that goes from
    // daily to weekly and back counts its days from 1 again.
    if (rule == nullptr || cadenceUnit(rule->cadence) != PeriodKind::day) {
      steps.push_back(StreakStep::brokenStep());
      continue;
    }
    switch (engine.baseDayState(plan, day)) {
      case DayCellState::done:
        // A limit habit is done on any day nothing exceeded the limit; before
        // `countFrom` only days with a recorded amount count.
        if (limitHabit && countFrom && day < *countFrom && engine.amount(plan.id(), day) == 0) {
          // Neutral instead of broken, so recorded days on both sides still join: done, done,
          // unrecorded, done makes a run of 3.
          steps.push_back(StreakStep::neutralStep());
        } else {
          steps.push_back(StreakStep::doneOn(day));
        }
        break;
      // Skipping a day costs the run just as missing it does.
      case DayCellState::missed:
      case DayCellState::skipped:
        steps.push_back(StreakStep::brokenStep());
        break;
      // An unfinished today keeps yesterday's run open, and days the rule leaves out do not
      // interrupt it: a run may go from Friday to Monday.
      case DayCellState::pending:
      case DayCellState::future:
      case DayCellState::notScheduled:
      case DayCellState::inactive:
        steps.push_back(StreakStep::neutralStep());
        break;
    }
  }
  return steps;
}

std::vector<StreakStep> periodSteps(const HabitPlan& plan, PeriodKind unit, const StatsEngine& engine) {
  const LocalDate today = engine.today();
  std::vector<StreakStep> steps;
  DayRange range = periodKindRange(unit, plan.startDate(), engine.calendar());
  // Only the first day of the period is compared, so a plan that starts later in the current week
  // still gets a step for that week.
  if (today < range.start()) return steps;
  while (true) {
    const std::optional<LocalDate> active = plan.firstActiveDay(range);
    const ScheduleRule* rule = active ? plan.rule(*active) : nullptr;
    if (!active) {
      steps.push_back(StreakStep::neutralStep());
    } else if (rule == nullptr || cadenceUnit(rule->cadence) != unit) {
      // The first active day alone decides which unit the period is judged by.
      steps.push_back(StreakStep::brokenStep());
    } else {
      const std::optional<Obligation> obligation = engine.obligation(plan, unit, range);
      // Activity and unit were settled above, so this is the plan that stopped within the period
      // with nothing done; it does not break the run.
      if (!obligation) {
        steps.push_back(StreakStep::neutralStep());
      } else {
        switch (obligation->status) {
          case ObligationStatus::done:
            // A period can be done before it is over. For a week from the 4th to the 10th seen on
            // the 6th, the step is dated the 6th, so no hit carries a future date.
            steps.push_back(StreakStep::doneOn(std::min(range.end(), today)));
            break;
          case ObligationStatus::missed:
          case ObligationStatus::skipped:
            steps.push_back(StreakStep::brokenStep());
            break;
          case ObligationStatus::pending:
          case ObligationStatus::future:
            steps.push_back(StreakStep::neutralStep());
            break;
        }
      }
    }
    // Tested after the step is added, so the period holding today is included before the loop
    // stops.
    if (!(range.end() < today)) break;
    // The day after the end lies in the next period, so the ranges follow each other without gap
    // or overlap.
    range = periodKindRange(unit, LocalDate::fromDayNumber(range.end().dayNumber() + 1), engine.calendar());
  }
  return steps;
}

}  // namespace

std::string StreakHit::title(std::int64_t milestone, PeriodKind unit) {
  switch (unit) {
    case PeriodKind::day: return localizedFormat("%lld дней подряд", {milestone});
    case PeriodKind::week: return localizedFormat("%lld недель подряд", {milestone});
    case PeriodKind::month: return localizedFormat("%lld месяцев подряд", {milestone});
  }
  // Reached only when `unit` holds a value outside the three enumerators.
  return {};
}

std::string StreakHit::displayTitle(std::int64_t milestone, PeriodKind unit) {
  if (milestone == 10 && unit == PeriodKind::day) return localized("Хет-трик");
  return title(milestone, unit);
}

std::vector<StreakHit> StreakReport::allHits() const {
  std::vector<StreakHit> hits;
  // `current` is left out because it copies one of these summaries, or has no hits at all; adding
  // it would double its hits.
  for (const StreakSummary& summary : byUnit) hits.insert(hits.end(), summary.hits.begin(), summary.hits.end());
  return hits;
}

StreakReport Streaks::report(const HabitPlan& plan, const StatsEngine& engine, std::optional<LocalDate> countFrom) {
  const ScheduleRule* todayRule = plan.rule(engine.today());
  const PeriodKind currentUnit = todayRule ? cadenceUnit(todayRule->cadence) : PeriodKind::day;
  // Zeroed under today's unit first, so a plan that starts later or has no rules still returns a
  // usable `current`.
  StreakReport report{{currentUnit, 0, 0, {}}, {}};
  if (engine.today() < plan.startDate()) return report;
  for (PeriodKind unit : kAllPeriodKinds) {
    // Looks at all rules, not just today's: a habit once daily and now weekly gets two summaries,
    // with the weekly one as `current`.
    const bool used = std::any_of(plan.rules().begin(), plan.rules().end(),
                                  [unit](const ScheduleRule& rule) { return cadenceUnit(rule.cadence) == unit; });
    if (!used) continue;
    report.byUnit.push_back(scan(steps(plan, unit, engine, countFrom), unit));
    if (unit == currentUnit) report.current = report.byUnit.back();
  }
  return report;
}

std::vector<StreakStep> Streaks::steps(const HabitPlan& plan, PeriodKind unit, const StatsEngine& engine,
                                       std::optional<LocalDate> countFrom) {
  // `countFrom` goes to the day steps only; weeks and months ignore it.
  if (unit == PeriodKind::day) return daySteps(plan, engine, countFrom);
  return periodSteps(plan, unit, engine);
}

const std::set<std::int64_t>& Streaks::rareMilestones() {
  static const std::set<std::int64_t> kRare{10, 30, 60, 100};
  return kRare;
}

// Steps done, done, neutral, done bring the run to 3 and add a hit for 3 that starts on the first
// day; a broken step after them leaves `current` 0 and `best` 3.
StreakSummary Streaks::scan(const std::vector<StreakStep>& steps, PeriodKind unit) {
  StreakSummary summary{unit, 0, 0, {}};
  std::int64_t run = 0;
  LocalDate runStart;
  for (const StreakStep& step : steps) {
    switch (step.kind) {
      case StreakStep::neutral:
        break;
      case StreakStep::broken:
        run = 0;
        break;
      case StreakStep::done:
        if (run == 0) runStart = step.day;
        ++run;
        summary.best = std::max(summary.best, run);
        // Compares for equality, so a run adds each milestone once as it passes it: a run of 12
        // gives hits for 3, 7 and 10.
        if (std::find(kMilestones.begin(), kMilestones.end(), run) != kMilestones.end()) {
          summary.hits.push_back({run, step.day, runStart, unit});
        }
        break;
    }
  }
  summary.current = run;
  return summary;
}

std::vector<std::int64_t> Streaks::totalMilestonesUpTo(std::int64_t count) {
  std::vector<std::int64_t> reached;
  for (std::int64_t m : kTotalMilestones) {
    if (m <= count) reached.push_back(m);
  }
  return reached;
}

// The unit keeps ten days and ten weeks from the same start apart, and the run start separates two
// runs that reach the same milestone. `fromKey` depends on this order of pieces.
std::string Streaks::Award::key(const Uuid& habitID, const StreakHit& hit) {
  std::string key = "streak|";
  key += habitID.toString();
  key += '|';
  key += rawValue(hit.unit);
  key += '|';
  key += std::to_string(hit.milestone);
  key += '|';
  key += std::to_string(hit.runStart.dayKey());
  return key;
}

std::optional<Streaks::Award::KeyParts> Streaks::Award::fromKey(std::string_view key) {
  constexpr std::string_view kShownPrefix = "_shown|";
  if (key.starts_with(kShownPrefix)) key.remove_prefix(kShownPrefix.size());
  std::vector<std::string_view> pieces;
  // The last piece has no bar after it and leaves through the break; a trailing bar empties `key`
  // and ends the loop instead.
  while (!key.empty()) {
    const std::size_t bar = key.find('|');
    const std::string_view piece = key.substr(0, bar);
    if (!piece.empty()) pieces.push_back(piece);
    if (bar == std::string_view::npos) break;
    key.remove_prefix(bar + 1);
  }
  if (pieces.empty() || pieces[0] != "streak") return std::nullopt;
  if (pieces.size() != 4 && pieces.size() != 5) return std::nullopt;

  KeyParts parts;
  const auto id = Uuid::parse(pieces[1]);
  if (!id) return std::nullopt;
  parts.habitID = *id;
  // With five pieces the unit takes index 2 and the numbers 3 and 4; with four the numbers are at
  // 2 and 3. The size check above keeps these indexes in range.
  std::size_t next = 2;
  if (pieces.size() == 5) {
    parts.unit = periodKindFromRawValue(pieces[next++]);
    if (!parts.unit) return std::nullopt;
  }
  const auto milestone = parseInteger(pieces[next++]);
  const auto runStartKey = parseInteger(pieces[next]);
  if (!milestone || !runStartKey) return std::nullopt;
  const auto runStart = LocalDate::fromDayKey(*runStartKey);
  if (!runStart) return std::nullopt;
  parts.milestone = *milestone;
  parts.runStart = *runStart;
  return parts;
}

}  // namespace quelto

// Mixes the same four fields that equality compares, so equal hits hash alike.
std::size_t std::hash<quelto::StreakHit>::operator()(const quelto::StreakHit& hit) const noexcept {
  std::size_t seed = 0;
  quelto::hashCombine(seed, hit.milestone);
  quelto::hashCombine(seed, hit.date);
  quelto::hashCombine(seed, hit.runStart);
  quelto::hashCombine(seed, hit.unit);
  return seed;
}

std::size_t std::hash<quelto::Streaks::Award>::operator()(const quelto::Streaks::Award& award) const noexcept {
  std::size_t seed = 0;
  quelto::hashCombine(seed, award.habitID);
  // Whether a unit exists is mixed in before its value, so an award without one still contributes
  // something in that place.
  quelto::hashCombine(seed, award.unit.has_value());
  if (award.unit) quelto::hashCombine(seed, *award.unit);
  quelto::hashCombine(seed, award.milestone);
  quelto::hashCombine(seed, award.runStart);
  quelto::hashCombine(seed, award.hitDate);
  return seed;
}
