#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "domain/amount_reading.h"
#include "domain/habit_quantity.h"
#include "domain/local_date.h"

namespace quelto {

class DataServices;
class Habit;
class ModelContext;
class UndoCenter;

// A recorded amount as the field shows it: for a timed habit an amount that
// is no whole number of minutes is cut down to whole minutes below the
// target, and at or above the target becomes the larger of the cut-down
// amount and the target. Other amounts are kept.
std::int64_t shownAmount(std::int64_t recorded, const HabitQuantity& quantity);

// The decisions of the sheet that sets a counted or limit habit's amount for
// one day: the field's text, its loading from the store, the step and norm
// buttons, the footer, and the save (undo entry first, then the amount
// operation). A save the operation would refuse (a future day, a day on
// which the habit is not active, a health-fed habit) records no undo entry
// and writes nothing; `refusal` then says why. Main thread only; the habit
// must stay alive.
class HabitAmountSheetModel {
 public:
  enum class SaveOutcome {
    unchanged,  // the value was already recorded: nothing written, no undo
    saved,
    refused,  // not written; `refusal` tells why
    failed,   // the save failed (rolled back and reported by the save path)
  };

  HabitAmountSheetModel(std::shared_ptr<Habit> habit, LocalDate date, LocalDate today);

  const std::shared_ptr<Habit>& habit() const { return habit_; }
  LocalDate date() const { return date_; }
  const HabitQuantity& quantity() const { return quantity_; }

  const std::string& text() const { return text_; }
  // What the person typed (or chose with a button): kept when the record
  // changes elsewhere.
  void setText(std::string text);
  // Fills the field once from the day's recorded amount (empty for 0).
  // Returns whether it loaded now (false when it had loaded before).
  bool load(const ModelContext& context);
  // After a save anywhere: a field the person has not changed shows the
  // day's amount as now recorded. Returns whether the text changed.
  bool follow(const ModelContext& context);

  // The field read in thousandths: empty (white space only) is 0, anything
  // else as `readTypedAmount` reads it.
  AmountReading reading() const;
  // The value read; valid when present and not negative.
  std::optional<std::int64_t> value() const;
  bool isValid() const;

  // The navigation title, the section header and the unit beside the field.
  std::string title() const;
  std::string header() const;
  std::string unitText() const;
  // "−5", "+5" (the step without a unit); "Норма" only for a counted habit.
  std::string minusLabel() const;
  std::string plusLabel() const;
  bool showsNorm() const;
  // Each sets the text only: value ∓ step (from 0 when no number), never
  // below 0; the norm.
  void stepDown();
  void stepUp();
  void setNorm();
  // While the value is not valid, why: too large, or no amount; else the
  // norm and the clearing rule.
  std::string footer() const;

  // Refused, saving nothing, when the day's amount was changed elsewhere
  // after the person began to change the field: the refusal names the
  // amount now recorded, and saving again writes the field.
  SaveOutcome save(ModelContext& context, DataServices& services, UndoCenter& undo);
  // Why the last save was refused; empty after any other outcome.
  const std::string& refusal() const { return refusal_; }

 private:
  std::int64_t step() const;
  std::string refusalFor(std::int64_t amount) const;

  std::shared_ptr<Habit> habit_;
  LocalDate date_;
  LocalDate today_;
  HabitQuantity quantity_;
  std::string text_;
  bool loaded_ = false;
  // The recorded amount (as shown) the field was last filled from or
  // checked against, and whether the person changed the field since.
  std::int64_t recorded_ = 0;
  bool edited_ = false;
  std::string refusal_;
};

}  // namespace quelto
