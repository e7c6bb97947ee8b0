#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "domain/uuid.h"
#include "store/columns.h"
#include "store/record_of.h"

namespace quelto {

class Goal;
class LocalDate;
class ModelContext;

struct GoalStepFields {
  Uuid id;
  std::string title;
  bool isDone = false;
  std::int64_t sortOrder = 0;
  // The store identity (rowid) of the goal the step belongs to; none when it
  // belongs to no goal.
  std::optional<std::int64_t> goal;
  std::optional<std::int64_t> plannedDayKey;
  std::optional<std::int64_t> doneDayKey;
  bool isRequired = true;

  friend bool operator==(const GoalStepFields&, const GoalStepFields&) = default;
};

// One step (stage) of a goal: a text the user ticks off, optionally planned
// for a day. A goal owns its steps (`Goal::addStep`, `Goal::steps`); the
// step's stored `goal` is the owning goal's store identity, written when the
// step is saved, so a step may join a goal that is not saved yet. Both must
// be inserted into the same context before it saves.
class GoalStep final : public RecordOf<GoalStepFields> {
 public:
  static constexpr std::string_view kTableName = "GoalStep";
  static constexpr std::array<Column<GoalStepFields>, 8> kColumns{{
      {"id", &GoalStepFields::id},
      {"title", &GoalStepFields::title},
      {"isDone", &GoalStepFields::isDone},
      {"sortOrder", &GoalStepFields::sortOrder},
      {"goal", &GoalStepFields::goal},
      {"plannedDayKey", &GoalStepFields::plannedDayKey},
      {"doneDayKey", &GoalStepFields::doneDayKey},
      {"isRequired", &GoalStepFields::isRequired},
  }};

  using RecordOf::RecordOf;
  // Elides its title to kMaxTitleLength when a store holds a
  // longer one (another program wrote it): a name no editor lets anyone type
  // costs every screen and reply that shows it. Called on each row a store
  // reads.
  static void fitStored(GoalStepFields& fields);
  // A step with the given values; not planned, not linked, required.
  GoalStep(const Uuid& id, std::string title, bool isDone, std::int64_t sortOrder);

  const Uuid& id() const;
  const std::string& title() const;
  bool isDone() const;
  std::int64_t sortOrder() const;
  const std::optional<std::int64_t>& goalRowId() const;
  const std::optional<std::int64_t>& plannedDayKey() const;
  const std::optional<std::int64_t>& doneDayKey() const;
  bool isRequired() const;

  void setId(const Uuid& value);
  // Kept on one line (oneLineText).
  void setTitle(std::string value);
  void setIsDone(bool value);
  void setSortOrder(std::int64_t value);
  void setGoalRowId(std::optional<std::int64_t> value);
  void setPlannedDayKey(std::optional<std::int64_t> value);
  void setDoneDayKey(std::optional<std::int64_t> value);
  void setIsRequired(bool value);

  // The goal the step belongs to in memory; null when it belongs to none (or
  // its goal was loaded from a row that no longer exists).
  std::shared_ptr<Goal> goal() const;

  // Connects the loaded steps with their goals by the stored identity, in
  // load order. Called by the context when a store opens.
  static void linkAfterLoad(ModelContext& context);
  // The fields as a save writes them: `goal` is the identity of the linked
  // goal when there is one.
  GoalStepFields fieldsToWrite() const;

  // Plans the step for `day` (its day key), or clears the plan for none.
  void setPlannedDay(const std::optional<LocalDate>& day);

 private:
  friend class Goal;
  // Moves the step to `goal` and marks it for the next save.
  void linkTo(const std::shared_ptr<Goal>& goal);
  void didSave() override;
  void didDetach() override { goal_.reset(); }
  // A rollback moves the step back to the goal it had when last saved.
  void didRestore() override { goal_ = savedGoal_; }

  std::weak_ptr<Goal> goal_;
  std::weak_ptr<Goal> savedGoal_;  // the goal as of the last save or load
};

}  // namespace quelto
