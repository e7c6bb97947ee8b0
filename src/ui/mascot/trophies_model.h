#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "domain/habit_plan.h"
#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/streaks.h"
#include "domain/uuid.h"
#include "mascot/tovi_figure.h"

namespace quelto {

class ModelContext;
class StatsEngine;
class TrophyRecord;

// One habit's streaks on the trophies page.
struct TrophyStreakRow {
  Uuid id;
  std::string title;
  bool flameLit = false;     // a current streak of at least 1
  std::string currentText;   // "Сейчас: …"
  std::string bestText;      // "Рекорд: …", one best per unit joined by " · "

  friend bool operator==(const TrophyStreakRow&, const TrophyStreakRow&) = default;
};

// One stored event, in the trophies or in the history.
struct TrophyRecordRow {
  std::string id;  // the record's identity in the store
  std::string symbol;
  bool trophy = false;  // gold for a trophy kind, muted otherwise
  std::string title;    // stored texts, verbatim
  std::string detail;
  std::string day;      // "7 марта", standalone; 1 January 1970 for a bad key

  friend bool operator==(const TrophyRecordRow&, const TrophyRecordRow&) = default;
};

// What the page "Трофеи" shows, derived afresh at each evaluation.
struct TrophiesModel {
  // The header: the count ("%lld трофеев") or "Трофеев пока нет", and the
  // mascot proud and glowing once there is a trophy.
  std::string headerTitle;
  std::string headerNote;
  ToviEmotion headerEmotion = ToviEmotion::neutral;
  bool headerGlowing = false;
  // The streaks section shows only with rows.
  std::vector<TrophyStreakRow> streaks;
  // "Первый трофей — за первый шаг." while there is no trophy.
  bool showsFirstTrophyNote = true;
  std::vector<TrophyRecordRow> trophies;
  // The latest 40 other events; the section shows only with rows.
  std::vector<TrophyRecordRow> history;

  friend bool operator==(const TrophiesModel&, const TrophiesModel&) = default;
};

// A habit as the page needs it.
struct TrophyHabit {
  Uuid id;
  std::string title;
  HabitPlan plan;
};

// Each habit's streak report from the page's last evaluation, so that after
// a save only the habits whose marks (by the store's change journal) or plan
// changed are reported again; every habit in another store, on another day
// or week rule, and when the journal no longer reaches back. Main thread.
class TrophyStreakReports {
 public:
  // The report of each of `habits`, in order, over `engine`, the engine of
  // every mark of `context` as it is now. Equal to a fresh report of each.
  std::vector<StreakReport> reports(const ModelContext& context, const std::vector<TrophyHabit>& habits,
                                    const StatsEngine& engine);

 private:
  struct Kept {
    HabitPlan plan;
    StreakReport report;
  };
  std::optional<std::uint64_t> serial_;
  std::uint64_t journal_ = 0;
  std::optional<LocalDate> today_;
  PeriodCalendar calendar_{1};
  std::unordered_map<Uuid, Kept> kept_;
};

// The page's model from the stored events (any order; shown latest day
// first, ties in the given order), the habits in their order and `engine`,
// the engine of every mark that the window's last save updated (its today
// and calendar are the page's). Reads each habit's streak report from it;
// never reads the marks again.
TrophiesModel trophiesModel(const std::vector<std::shared_ptr<TrophyRecord>>& records,
                            const std::vector<TrophyHabit>& habits, const StatsEngine& engine);
// The same from the store's events and habits (archived ones too); with
// `kept`, the habits' streak reports come through it.
TrophiesModel trophiesModel(ModelContext& context, const StatsEngine& engine, TrophyStreakReports* kept = nullptr);

// How many history events the page lists at most.
inline constexpr std::size_t kTrophyHistoryLimit = 40;

}  // namespace quelto
