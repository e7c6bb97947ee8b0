#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "domain/local_date.h"

namespace quelto {

class DataServices;
class Goal;
class GoalLog;
class ModelContext;
class UndoCenter;

// The decisions of the sheet that records one value of a goal by hand: a
// contribution or write-off of a savings goal, or a measurement of any
// other kind; with a log given it corrects or deletes that log instead.
// The form holds what is typed until `save`; `load` fills it once. Writes
// go through the save path; an undo entry is recorded only after a good
// save. The records must outlive the form. Main thread only.
class GoalLogForm {
 public:
  GoalLogForm(std::shared_ptr<Goal> goal, std::shared_ptr<GoalLog> log, LocalDate today);

  const std::shared_ptr<GoalLog>& log() const { return log_; }
  LocalDate today() const { return today_; }

  // A savings goal records money; every other kind (and an unknown kind
  // text) records a measurement.
  bool isSavings() const;
  // The typed amount scaled to the currency's minor units (savings) or to
  // thousandths; none for text that is no accepted number.
  std::optional<std::int64_t> parsedAmount() const;
  // "Новый взнос", "Новый замер", "Запись" or "Замер".
  std::string title() const;
  // "Сумма", the goal's metric name as typed, or "Значение".
  std::string amountLabel() const;
  // The currency symbol or the goal's unit (possibly empty).
  std::string unitText() const;
  // Whether "Сохранить" is enabled.
  bool canSave() const;
  // The hint for a rejected text, the write-off explanation of savings
  // goals, or empty.
  std::string footer() const;

  // Fills the form from the log (or today's date) the first time; returns
  // whether it did anything.
  bool load();
  // Adds or corrects the log and saves; on success records the undo entry
  // and returns true (the sheet closes). A refused input or a failed save
  // returns false and leaves the form as typed.
  bool save(ModelContext& context, DataServices& services, UndoCenter& undo);
  // Deletes the given log and saves; on success records the undo entry and
  // returns true.
  bool remove(ModelContext& context, DataServices& services, UndoCenter& undo);

  // The typed state.
  bool isWithdrawal = false;
  std::string amountText;
  LocalDate date;
  std::string note;

 private:
  std::int64_t digits() const;
  std::string valueText(std::int64_t amount) const;

  // Moves the form onto its records as the store holds them now; false,
  // with the failure said, when the store holds them no more.
  bool followStore(ModelContext& context, DataServices& services);

  std::shared_ptr<Goal> goal_;
  std::shared_ptr<GoalLog> log_;
  LocalDate today_;
  bool loaded_ = false;
};

}  // namespace quelto
