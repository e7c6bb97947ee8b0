#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "domain/local_date.h"

namespace quelto {

class DataServices;
class Goal;
class ModelContext;

// The decisions of the maintenance editor: the rule, the kept range (for
// measured goals), the check interval and the reminder of an achieved
// goal, read in once and written by `save`, which switches maintenance on
// (marking the goal achieved when it is not yet). An empty bound is no
// bound; a bound typed that does not read as a number is refused, never
// stored as no bound. Main thread only.
class MaintenanceEditorModel {
 public:
  static constexpr std::int64_t kMinEvery = 1;
  static constexpr std::int64_t kMaxEvery = 90;

  explicit MaintenanceEditorModel(std::shared_ptr<Goal> goal);

  const std::shared_ptr<Goal>& goal() const { return goal_; }
  // The range line is offered for change and target goals only.
  bool showsRange() const;
  std::string unitText() const;
  // "Каждые 7 дней" with the Russian plural.
  std::string everyText() const;

  // Why the input cannot be saved, in the interface language: a shown bound
  // that is typed but is no number ("Значение — число, например 79,5.") or
  // is too large; none while each bound is empty or reads.
  std::optional<std::string> validationMessage() const;

  // Reads the goal's values the first time; a stored reminder minute count
  // outside one day loads as `nowMinutes`. Returns whether it did anything.
  bool load(std::int64_t nowMinutes);
  // Writes the settings and switches maintenance on from `today`; the save
  // path reports a failure. Does nothing while validationMessage gives a
  // message. Returns whether a permission request is due (the reminder is
  // on and the settings were written).
  bool save(LocalDate today, ModelContext& context, DataServices& services) const;

  std::string rule;
  std::string lowText;
  std::string highText;
  std::int64_t every = 7;  // held in 1…90
  bool reminder = false;
  std::int64_t timeMinutes = 600;  // minutes after midnight, 0…1439

 private:
  std::shared_ptr<Goal> goal_;
  bool loaded_ = false;
};

}  // namespace quelto
