#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "domain/habit_plan.h"
#include "domain/uuid.h"
#include "store/columns.h"

namespace quelto {

// For each habit, the last plan built from its record together with the
// stored values it was built from, so a habit's JSON is decoded again only
// after one of those values changed. Safe to use from several threads.
class HabitPlanCache {
 public:
  // The stored habit fields a plan depends on, where a record holds them:
  // the look-up of a plan already built copies none of them.
  struct KeyView {
    const Bytes& rules;
    const Bytes& pauses;
    const std::optional<std::int64_t>& archived;
    const std::string& measure;
    std::int64_t start = 0;

    friend bool operator==(const KeyView& a, const KeyView& b) {
      return a.start == b.start && a.archived == b.archived && a.measure == b.measure && a.rules == b.rules &&
             a.pauses == b.pauses;
    }
  };

  // The same values, kept beside a plan built from them.
  struct Key {
    Bytes rules;
    Bytes pauses;
    std::optional<std::int64_t> archived;
    std::string measure;
    std::int64_t start = 0;

    KeyView view() const { return {rules, pauses, archived, measure, start}; }
  };

  // The one cache of the process.
  static HabitPlanCache& shared();

  // A copy of the plan stored for `id` if it was built from `key`; none
  // when there is no entry or it was built from other values.
  std::optional<HabitPlan> cachedPlan(const Uuid& id, const KeyView& key) const;
  // Keeps `plan` built from `key` for `id`, replacing any earlier entry.
  void storePlan(const Uuid& id, Key key, HabitPlan plan);

 private:
  struct Entry {
    Key key;
    HabitPlan plan;
  };
  mutable std::mutex mutex_;
  std::unordered_map<Uuid, Entry> entries_;
};

}  // namespace quelto
