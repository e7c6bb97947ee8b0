#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogs/habit_preset.h"
#include "domain/cadence.h"
#include "domain/local_date.h"
#include "domain/uuid.h"
#include "operations/habit_edit.h"
#include "operations/habit_reminder_draft.h"
#include "ui/components/habit_color.h"

namespace quelto {

class DataServices;
class Goal;
class Habit;
class HabitTimerCenter;
class ModelContext;

// What a presenting screen hands the habit editor.
struct HabitEditorInputs {
  std::shared_ptr<Habit> habit;         // none: a new habit
  std::optional<LocalDate> initialStart;  // a new habit's start; none: today
  std::optional<Uuid> presetGoalID;      // a new habit's goal
  std::optional<HabitPreset> preset;     // a new habit's idea
};

// The seven default categories, in the interface language.
std::vector<std::string> defaultHabitCategories();
// The six suggested units, in the interface language.
std::vector<std::string> habitUnitSuggestions();
// The 66 icons of the icon grid, in order; "checkmark" is not among them.
const std::vector<std::string>& habitIconChoices();
// The icons the grid offers to a habit that holds `held`: habitIconChoices,
// led by `held` when it is not among them (a demonstration habit, an idea or
// a new habit's "checkmark" may hold one), so the held icon shows as chosen
// and can be chosen again after another was tried.
std::vector<std::string> habitIconOffer(const std::string& held);
// The explanation of a kind under "Как отмечать".
std::string kindHint(HabitKindChoice kind);
// The seven weekdays of the weekday picker, starting with `firstWeekday`
// (1 … 7; anything else counts as Monday).
std::vector<std::int64_t> weekdayPickerDays(std::int64_t firstWeekday);

// The habit editor's state and decisions, without a display: what was
// typed (as texts), the load from a habit or an idea, validation, the plan
// test, the footers, and the actions that write the store. Nothing reaches
// the store before `save`, `archive`, `restore` or `remove`.
class HabitEditorModel {
 public:
  HabitEditorModel(HabitEditorInputs inputs, ModelContext& context, LocalDate today);

  // ----- Editable state -----
  std::string title;
  std::string details;
  std::string category;
  HabitColor color = HabitColor::gold;
  std::string icon = "checkmark";
  LocalDate startDate;
  std::int64_t weeklyTarget = 1;
  Cadence cadence = Cadence::daily;
  std::set<std::int64_t> weekdays = {1, 3, 5};
  LocalDate effectiveDate;
  HabitReminderDraft reminder;
  std::string healthMetric;
  std::optional<Uuid> goalID;
  std::string targetText;
  std::string unitText;
  std::string stepText;

  const std::shared_ptr<Habit>& habit() const { return inputs_.habit; }
  bool isNew() const { return inputs_.habit == nullptr; }
  bool loaded() const { return loaded_; }
  LocalDate today() const { return today_; }
  // "Привычка" or "Новая привычка".
  std::string windowTitle() const;

  // Fills the state once, from the habit or from the start, goal and idea.
  void load();
  // Copies an idea into the state (title, category, colour, icon, schedule,
  // kind, norm and unit texts, no health metric, its reminder time).
  void applyPreset(const HabitPreset& preset);

  HabitKindChoice kind() const { return kind_; }
  // Changes the kind; after the load applies the kind rule (time fills an
  // unreadable norm with "30"; limit turns weekly and monthly into daily)
  // and drops a health metric of another kind.
  void setKind(HabitKindChoice kind);
  std::vector<HabitKindChoice> availableKinds() const;
  std::vector<Cadence> cadenceOptions() const;
  void setCadence(Cadence value);
  std::vector<std::string> categorySuggestions() const;
  std::string autoStepText() const;
  std::string kindSectionFooter() const;

  // ----- Validation -----
  std::optional<std::int64_t> parsedTarget() const;
  std::optional<std::int64_t> parsedStep() const;
  bool normIsValid() const;
  bool canSave() const;
  std::optional<std::string> validationMessage() const;
  // Why the typed norm, or the typed step of the "+" button, is refused;
  // none while it reads or the kind shows no such field.
  std::optional<std::string> targetRefusal() const;
  std::optional<std::string> stepRefusal() const;
  bool planChanged() const;

  // ----- Sections -----
  std::optional<std::string> titleFooter() const;
  std::string scheduleFooter() const;
  std::string weeklyTargetLabel() const;
  // Every goal by sort order.
  std::vector<std::shared_ptr<Goal>> goals() const;
  std::optional<std::string> relinkMessage() const;
  // Whether the health section shows (not for check), and its kind rule.
  bool showsHealthSection() const;
  void clearMismatchedHealthMetric();
  // Whether the stored habit is archived (read when asked).
  bool isArchived() const;

  // ----- Actions -----
  HabitEdit edit() const;
  // Saves; the editor closes only on `saved`.
  HabitSaveResult save(DataServices& services);
  // The habit the last good save wrote (the new one when it created one);
  // none before.
  const std::shared_ptr<Habit>& saved() const { return saved_; }
  void archive(DataServices& services, HabitTimerCenter& timers);
  void restore(DataServices& services);
  void remove(DataServices& services, HabitTimerCenter& timers);

 private:
  // The edited habit as the store holds it now; null for a new habit, and
  // when the store holds it no more (the failure then said).
  std::shared_ptr<Habit> storedHabit(DataServices& services) const;

  HabitEditorInputs inputs_;
  std::shared_ptr<Habit> saved_;
  ModelContext& context_;
  LocalDate today_;
  HabitKindChoice kind_ = HabitKindChoice::check;
  bool loaded_ = false;
};

}  // namespace quelto
