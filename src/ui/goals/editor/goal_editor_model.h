#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogs/goal_templates.h"
#include "domain/change_direction.h"
#include "domain/goal_kind.h"
#include "domain/goal_priority.h"
#include "domain/goal_status.h"
#include "domain/instant.h"
#include "domain/life_sphere.h"
#include "domain/local_date.h"
#include "domain/uuid.h"
#include "store/columns.h"

namespace quelto {

class DataServices;
class Goal;
class GoalTracker;
class Habit;
class ModelContext;

// One row of the editor's step list; a loaded row carries its stored step's
// identity, so saving updates that step instead of making a new one.
struct EditableStep {
  Uuid id;
  std::string title;
  bool isDone = false;
  bool isRequired = false;

  friend bool operator==(const EditableStep&, const EditableStep&) = default;
};

// One choice of the quick action for Today and the text it stores.
struct QuickActionOption {
  std::string title;
  std::string raw;

  friend bool operator==(const QuickActionOption&, const QuickActionOption&) = default;
};

// One row of the section of actions: a suggested action's toggle (`id` set,
// `detail` its style and threshold) or an edited goal's plan action shown
// read-only (`detail` its threshold or else its style).
struct ActionRow {
  std::string id;
  std::string title;
  std::string detail;

  friend bool operator==(const ActionRow&, const ActionRow&) = default;
};

// What reading a picked photo file gave: whether the file could be read, and
// its cover thumbnail (none when the bytes are no usable picture).
struct PhotoLoad {
  bool read = false;
  std::optional<Bytes> thumbnail;
};

// The largest photo file read for a cover.
inline constexpr std::uintmax_t kMaxCoverPhotoBytes = 256u << 20;

// Reads the file and makes its cover thumbnail (longer side 1200, JPEG,
// upright). Only a regular file of at most kMaxCoverPhotoBytes is read;
// anything else is not read. Touches no editor state, so it may run on any
// thread.
PhotoLoad loadCoverPhoto(const std::string& path);

// Everything the goal form holds while it is open, and its decisions: what
// the form shows, the first problem of the input, and turning the input into
// records. Nothing reaches the store before `save`. The form's widgets only
// write these fields and call these actions. `context` and `services` must
// outlive the model. Main thread only.
class GoalEditorModel {
 public:
  // Edits `goal` when it is given, else creates a goal from `goalTemplate`.
  GoalEditorModel(std::shared_ptr<Goal> goal, std::optional<GoalTemplate> goalTemplate, ModelContext& context,
                  DataServices& services, LocalDate today);

  bool isEditing() const { return goal_ != nullptr; }
  const std::shared_ptr<Goal>& goal() const { return goal_; }
  // The goal the last good save created; none before, and when editing.
  const std::shared_ptr<Goal>& created() const { return created_; }
  const std::optional<GoalTemplate>& goalTemplate() const { return template_; }

  // The editor state; the form binds its controls to these.
  std::string title;
  std::string details;
  GoalKind kind = GoalKind::manual;
  std::string currencyCode;
  std::string targetText;
  std::string startText;
  std::string metricName;
  std::string unit;
  std::string startValueText;
  std::string goalValueText;
  ChangeDirection direction = ChangeDirection::decrease;
  std::set<std::string> chosenActions;
  std::string quickActionRaw;
  bool isSport = false;
  LifeSphere sphere = LifeSphere::health;
  std::string customSphere;
  std::optional<Bytes> imageData;
  bool widgetPhoto = false;
  bool hasDeadline = false;
  LocalDate deadline;
  GoalPriority priority = GoalPriority::medium;
  std::string reward;
  GoalStatus status = GoalStatus::notStarted;
  std::string caption;
  bool captionEnabled = true;
  bool showSuggestions = false;
  std::string notes;
  std::vector<EditableStep> steps;
  std::string newStep;
  bool loaded() const { return loaded_; }

  // Derived from the store on every call.
  bool hasLogs() const;
  std::vector<std::shared_ptr<GoalTracker>> goalTrackers() const;
  // The goal's habits a quick action may name: not archived, not limits, not
  // fed from health data.
  std::vector<std::shared_ptr<Habit>> linkedHabits() const;
  // 0 for an empty start text, none for a text that is no amount.
  std::optional<std::int64_t> parsedStartMinor() const;

  // Texts of the form.
  std::string navigationTitle() const;
  std::string titlePlaceholder() const;
  std::optional<std::string> templateNote() const;
  std::string resultFooter() const;
  // The kind and currency pickers are locked once the goal has records.
  bool resultPickersEnabled() const { return !hasLogs(); }
  std::string stepsHeader() const;
  std::string stepsFooter() const;
  std::string newStepPlaceholder() const;

  // The template's suggested actions, for a new goal only; none is on until
  // the person switches it on.
  std::vector<ActionRow> suggestedActionRows() const;
  void setActionChosen(const std::string& id, bool on);
  // The edited goal's plan actions by sortOrder.
  std::vector<ActionRow> planActionRows() const;
  std::string actionsFooter() const;

  // Ready captions for the title and kind as typed and the stored goal's
  // progress; one reaches the field only when the person takes it.
  std::vector<std::string> captionSuggestions() const;

  // The quick action picker is shown for an edited goal, and for a new one
  // only when its template suggests actions.
  bool showsQuickActionPicker() const;
  // Its options for the kind chosen now; the stored value is never checked
  // against them.
  std::vector<QuickActionOption> quickActionOptions() const;

  // The first problem of the input, looked up in the interface language.
  std::optional<std::string> validationMessage() const;
  // The number fields of the result.
  enum class NumberField { target, start, startValue, goalValue };
  static constexpr NumberField kNumberFields[] = {NumberField::target, NumberField::start, NumberField::startValue,
                                                  NumberField::goalValue};
  // Why the text typed into `field` is refused; none while it reads, while
  // it is left empty (the bar asks for what is missing) and while the kind
  // does not show the field.
  std::optional<std::string> refusal(NumberField field) const;
  // The bottom bar's message: a typed number refused at once, any other
  // problem only after the load and once a title is typed.
  std::optional<std::string> messageBar() const;
  bool canSave() const { return !validationMessage().has_value(); }

  // Fills the state once, from the goal or the template; later calls do nothing.
  void load();
  void applyTemplate(const GoalTemplate& goalTemplate);

  // Steps editing.
  static bool canAddStep(const std::string& text);
  void addStep();
  void addTemplateStep(const std::string& text);
  // The template's steps that no row is titled with yet (new goals only).
  std::vector<std::string> remainingTemplateSteps() const;
  void removeSteps(const std::vector<std::size_t>& positions);
  // Moves the row at `from` so that it ends up before the row that was at
  // `to` (`to` may be the list's size: to the end).
  void moveStep(std::size_t from, std::size_t to);

  // Clears the photo and its widget switch in one step; a load still
  // running is then discarded.
  void removePhoto();
  // A new pick: returns its number. Only the latest pick's load is applied.
  std::uint64_t startPhotoPick() { return ++photoPick_; }
  // Applies a finished load unless a newer pick or a removal came after it.
  // A file that could not be read changes nothing; one that gave no
  // thumbnail removes the photo. Returns whether the load was applied.
  bool finishPhotoPick(std::uint64_t pick, const PhotoLoad& load);

  // Writes the input as records and saves. True after a good save (the form
  // then closes); false when validation refuses or the save failed, with
  // every field kept.
  bool save();
  // Save's writing part without the validation: what a bad value turns into
  // when it reaches the records anyway (unparsable numbers as 0, a change
  // amount without its sign).
  bool write();
  // Deletes the edited goal with its steps, records and plan actions; its
  // habits stay without a goal. False when creating or when the save failed.
  bool deleteGoal();
  static std::string deleteMessage();

 private:
  std::int64_t currencyDigits() const;
  std::shared_ptr<Goal> createGoal();

  std::shared_ptr<Goal> goal_;
  std::shared_ptr<Goal> created_;
  std::optional<GoalTemplate> template_;
  ModelContext& context_;
  DataServices& services_;
  LocalDate today_;
  bool loaded_ = false;
  std::uint64_t photoPick_ = 0;
  // What the form showed when it loaded: a step's done state and the
  // status that the person left as they were are not written back, so that
  // a change made meanwhile elsewhere (the widget queue marks steps and
  // starts goals) stays.
  std::map<Uuid, bool> loadedDone_;
  std::optional<GoalStatus> loadedStatus_;
};

}  // namespace quelto
