/*
 * Turns stored records, habits and streak reports into the plain values that the trophies page
 * draws. Records are sorted by day and split into trophies and a capped history, and a habit
 * becomes a streak row only when it has a best streak. The reports come either fresh from the
 * engine or through TrophyStreakReports, which reuses those of habits unchanged since its previous
 * call. Both routes end in modelOf, which needs one report per habit, in the same order.
 */
#include "ui/mascot/trophies_model.h"

#include <algorithm>
#include <unordered_set>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "domain/stats_engine.h"
#include "domain/streaks.h"
#include "domain/tovi_event_kind.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/trophy_record.h"
#include "ui/mascot/tovi_reaction_card_model.h"

namespace quelto {
namespace {

// Expects a report with at least one positive best, which modelOf checks first; otherwise the
// record text would end right after its prefix.
TrophyStreakRow streakRow(const TrophyHabit& habit, const StreakReport& report) {
  TrophyStreakRow row;
  row.id = habit.id;
  row.title = habit.title;
  const StreakSummary& current = report.current;
  row.flameLit = current.current >= 1;
  const std::string now =
      current.current != 0 ? StreakHit::title(current.current, current.unit) : localized("серии нет");
  row.currentText = localizedFormat("Сейчас: %@", {now});
  std::string bests;
  for (const StreakSummary& summary : report.byUnit) {
    // Units without a best are left out, and the separator is added only once there is text before
    // it: bests of 5, 0 and 2 give two parts with a single " · " between them.
    if (summary.best <= 0) continue;
    if (!bests.empty()) bests += " · ";
    bests += StreakHit::title(summary.best, summary.unit);
  }
  row.bestText = localized("Рекорд: ") + bests;
  return row;
}

TrophyRecordRow recordRow(const TrophyRecord& record, std::size_t position, bool trophy,
                          std::optional<ToviEventKind> kind) {
  TrophyRecordRow row;
  // A record not yet saved has no rowid; its place in the list keeps it apart.
  row.id = record.rowId() != 0 ? std::to_string(record.rowId()) : "new:" + std::to_string(position);
  // A kind that could not be parsed borrows the symbol of regularMark, so the record still gets a
  // row.
  row.symbol = std::string(kind.value_or(ToviEventKind::regularMark).symbol());
  row.trophy = trophy;
  row.title = record.title();
  row.detail = record.detail();
  const LocalDate day = LocalDate::fromDayKey(record.dayKey()).value_or(LocalDate(1970, 1, 1));
  row.day = cachedDateText(day, "dMMMM", kStandaloneFormattingContext);
  return row;
}

TrophiesModel modelOf(const std::vector<std::shared_ptr<TrophyRecord>>& records, const std::vector<TrophyHabit>& habits,
                      const std::vector<StreakReport>& reports) {
  TrophiesModel model;

  std::vector<std::shared_ptr<TrophyRecord>> sorted = records;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a->dayKey() > b->dayKey(); });
  for (std::size_t position = 0; position < sorted.size(); ++position) {
    const auto& record = sorted[position];
    // Keys beginning with "_" are the scan's own markers.
    if (record->key().starts_with('_')) continue;
    const auto kind = ToviEventKind::fromRawValue(record->kindRaw());
    // An unknown kind counts as no trophy, so such a record goes to the history.
    const bool trophy = kind && isTrophyKind(*kind);
    if (trophy) {
      // Only the history is capped. With the newest first, 45 other events leave the latest 40,
      // and the loop runs on past the limit because older trophies may still follow.
      model.trophies.push_back(recordRow(*record, position, true, kind));
    } else if (model.history.size() < kTrophyHistoryLimit) {
      model.history.push_back(recordRow(*record, position, false, kind));
    }
  }

  for (std::size_t i = 0; i < habits.size(); ++i) {
    const TrophyHabit& habit = habits[i];
    const StreakReport& report = reports[i];
    const bool any = std::any_of(report.byUnit.begin(), report.byUnit.end(),
                                 [](const StreakSummary& summary) { return summary.best > 0; });
    if (any) model.streaks.push_back(streakRow(habit, report));
  }

  const bool hasTrophies = !model.trophies.empty();
  model.headerTitle = hasTrophies ? localizedFormat("%lld трофеев", {static_cast<std::int64_t>(model.trophies.size())})
                                  : localized("Трофеев пока нет");
  model.headerNote = localized("Серии, вехи целей и накопленные отметки. Трофеи остаются, даже если серия закончилась.");
  model.headerEmotion = hasTrophies ? ToviEmotion::proud : ToviEmotion::neutral;
  model.headerGlowing = hasTrophies;
  model.showsFirstTrophyNote = !hasTrophies;
  return model;
}

}  // namespace

TrophiesModel trophiesModel(const std::vector<std::shared_ptr<TrophyRecord>>& records,
                            const std::vector<TrophyHabit>& habits, const StatsEngine& engine) {
  std::vector<StreakReport> reports;
  reports.reserve(habits.size());
  // Pushing in the order of `habits` keeps the two vectors parallel, as modelOf reads both with
  // one index.
  for (const TrophyHabit& habit : habits) reports.push_back(Streaks::report(habit.plan, engine));
  return modelOf(records, habits, reports);
}

std::vector<StreakReport> TrophyStreakReports::reports(const ModelContext& context,
                                                       const std::vector<TrophyHabit>& habits,
                                                       const StatsEngine& engine) {
  // Unset means that no kept report may be reused; set but empty means that no marks have changed.
  std::optional<std::unordered_set<Uuid>> changed;
  if (serial_ == context.serial() && today_ == engine.today() && calendar_ == engine.calendar()) {
    if (const auto keys = context.keysChangedSince<Completion>(journal_)) {
      changed.emplace();
      for (const HabitDayKey& key : *keys) changed->insert(key.habitID);
    }
  }
  // This also protects the lookup below: with nothing kept, its condition stops at the failed find
  // and never dereferences an unset `changed`.
  if (!changed) kept_.clear();
  serial_ = context.serial();
  // The next call asks for the changes after this position, so it must be stored together with the
  // reports made now.
  journal_ = context.journalPosition<Completion>();
  today_ = engine.today();
  calendar_ = engine.calendar();

  // Filled from `habits` alone, so the entries of habits no longer passed in disappear when it
  // replaces kept_.
  std::unordered_map<Uuid, Kept> next;
  next.reserve(habits.size());
  std::vector<StreakReport> out;
  out.reserve(habits.size());
  for (const TrophyHabit& habit : habits) {
    const auto found = kept_.find(habit.id);
    // The plan is compared separately because the journal is asked about Completion changes only.
    if (found != kept_.end() && found->second.plan == habit.plan && !changed->contains(habit.id)) {
      out.push_back(found->second.report);
    } else {
      out.push_back(Streaks::report(habit.plan, engine));
    }
    next.insert_or_assign(habit.id, Kept{habit.plan, out.back()});
  }
  kept_ = std::move(next);
  return out;
}

TrophiesModel trophiesModel(ModelContext& context, const StatsEngine& engine, TrophyStreakReports* kept) {
  auto habitRows = context.fetchAll<Habit>();
  // Habits with equal sortOrder stay in the order in which they were fetched.
  std::stable_sort(habitRows.begin(), habitRows.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  std::vector<TrophyHabit> habits;
  habits.reserve(habitRows.size());
  for (const auto& habit : habitRows) habits.push_back({habit->id(), habit->title(), habit->plan()});
  if (kept == nullptr) return trophiesModel(context.fetchAll<TrophyRecord>(), habits, engine);
  return modelOf(context.fetchAll<TrophyRecord>(), habits, kept->reports(context, habits, engine));
}

}  // namespace quelto
