#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/habit_plan.h"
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

// The page's model from the stored events (any order; shown latest day
// first, ties in the given order), the habits in their order and `engine`,
// the engine of every mark that the window's last save updated (its today
// and calendar are the page's). Reads each habit's streak report from it;
// never reads the marks again.
TrophiesModel trophiesModel(const std::vector<std::shared_ptr<TrophyRecord>>& records,
                            const std::vector<TrophyHabit>& habits, const StatsEngine& engine);
// The same from the store's events and habits (archived ones too).
TrophiesModel trophiesModel(ModelContext& context, const StatsEngine& engine);

// How many history events the page lists at most.
inline constexpr std::size_t kTrophyHistoryLimit = 40;

}  // namespace quelto
