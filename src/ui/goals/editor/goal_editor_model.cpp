/*
 * Holds the state of a goal form as plain fields and turns it into stored records. load() fills
 * the fields once, from the stored goal or else from a template; the form then edits them, and
 * save() checks them with validationMessage() before write() copies them into the Goal, its steps
 * and, for a new goal, the chosen trackers. Numbers stay as typed text until they are checked or
 * written, read with the currency's digits for money and with three digits for measured values.
 * Steps are matched to stored ones by id, and what load() saw of the status and done marks lets
 * write() tell the user's edits from values it should leave alone. Everything written goes through
 * one save that is rolled back on failure.
 */
#include "ui/goals/editor/goal_editor_model.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "domain/amount_reading.h"
#include "domain/goal_progress_phrase.h"
#include "domain/language_environment.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "domain/system_locale.h"
#include "domain/tracker_kinds.h"
#include "domain/white_space.h"
#include "operations/data_services.h"
#include "operations/goal_deletion.h"
#include "operations/held_record.h"
#include "operations/save_path.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/notification_center.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/jpeg_thumbnail.h"
#include "store/model_context.h"

namespace quelto {
namespace {

// Step titles lose spaces and tabs only; line breaks inside stay.
std::string trimSpaces(std::string_view text) {
  // Text of nothing but spaces and tabs gives an empty string. Past that check a last kept
  // character must exist, so the second search needs no test of its own.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// Why a typed value cannot be read: too large, or `notANumber`; none when
// it is read or left empty (each field has its own word for empty).
std::optional<std::string> typedValueFault(const std::string& text, std::int64_t digits, std::string notANumber) {
  // Blank input counts as no fault here, so a caller that needs a value must still test for a
  // missing one after this returns nothing.
  if (isBlankText(text)) return std::nullopt;
  switch (readTypedAmount(text, digits).fault) {
    case AmountReading::Fault::none: return std::nullopt;
    case AmountReading::Fault::notANumber: return notANumber;
    case AmountReading::Fault::tooLarge: return amountTooLargeText();
  }
  return std::nullopt;
}

// A habit a goal's quick action may not name: a limit, or one fed from health data.
bool cannotBeQuickAction(const Habit& habit) { return habit.measureRaw() == "atMost" || habit.isHealthFed(); }

}  // namespace

// A template matters only for a new goal: when a goal is given the template is dropped, so later
// code can take a set template_ to mean creation. The initializer of template_ reads goal_, which
// therefore has to be declared before it in the class.
GoalEditorModel::GoalEditorModel(std::shared_ptr<Goal> goal, std::optional<GoalTemplate> goalTemplate,
                                 ModelContext& context, DataServices& services, LocalDate today)
    : goal_(std::move(goal)),
      template_(goal_ ? std::nullopt : std::move(goalTemplate)),
      context_(context),
      services_(services),
      today_(today) {
  // Starting values for a form without a goal or template. load() replaces the currency with the
  // goal's or the template's, and the deadline only when the stored goal has one, so switching a
  // deadline on otherwise starts from today.
  currencyCode = defaultCurrencyCode(languageEnvironment().systemLocale->currentLocaleIdentifier());
  deadline = today;
}

// Queries the context on each call instead of keeping a flag, so the answer follows logs added or
// removed while the form is open. A goal not yet stored has none.
bool GoalEditorModel::hasLogs() const {
  if (!goal_) return false;
  const Uuid id = goal_->id();
  return !context_.fetch<GoalLog>([&](const GoalLog& log) { return log.goalID() == id; }).empty();
}

std::vector<std::shared_ptr<GoalTracker>> GoalEditorModel::goalTrackers() const {
  if (!goal_) return {};
  const Uuid id = goal_->id();
  auto trackers = context_.fetch<GoalTracker>([&](const GoalTracker& t) { return t.goalID() == id; });
  // The stable sort keeps trackers with equal sort orders in the order they were fetched, so ties
  // do not shuffle within the list.
  std::stable_sort(trackers.begin(), trackers.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  return trackers;
}

std::vector<std::shared_ptr<Habit>> GoalEditorModel::linkedHabits() const {
  if (!goal_) return {};
  const Uuid id = goal_->id();
  // Archived habits are left out along with those cannotBeQuickAction() rejects, since this list
  // feeds the quick action picker. load() applies the second test to the stored choice as well.
  auto habits = context_.fetch<Habit>([&](const Habit& h) {
    return h.goalID() == id && !h.archivedFromKey() && !cannotBeQuickAction(h);
  });
  std::stable_sort(habits.begin(), habits.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  return habits;
}

// Depends on currencyCode, so the same typed text can give another minor amount once the currency
// changes. Code that formats or parses money must set the currency first.
std::int64_t GoalEditorModel::currencyDigits() const { return Money::currency(currencyCode).digits; }

std::optional<std::int64_t> GoalEditorModel::parsedStartMinor() const {
  // An empty start means zero, matching load(), which shows a stored zero as an empty field. Text
  // that cannot be read gives no value, which validationMessage() turns into a refusal.
  if (startText.empty()) return 0;
  return Money::parseMinor(startText, currencyDigits());
}

std::string GoalEditorModel::navigationTitle() const {
  if (goal_ || !template_) return localized("Цель");
  return template_->title;
}

std::string GoalEditorModel::titlePlaceholder() const {
  if (goal_ || !template_) return localized("Название цели");
  return localizedFormat("Название, например «%@»", {template_->titleExample});
}

std::optional<std::string> GoalEditorModel::templateNote() const {
  if (goal_ || !template_) return std::nullopt;
  return localizedFormat("Шаблон «%@». Все поля можно изменить.", {template_->title});
}

std::string GoalEditorModel::resultFooter() const {
  if (hasLogs()) return localized("Способ оценки нельзя сменить, пока есть записи.");
  return kind.doneWhenText();
}

std::string GoalEditorModel::stepsHeader() const {
  return localized(kind == GoalKind::steps ? "Этапы" : "Шаги (необязательно)");
}

std::string GoalEditorModel::stepsFooter() const {
  return localized(kind == GoalKind::steps
                       ? "Флажок — обязательный этап: по ним считается результат. Остальные шаги — часть плана."
                       : "Шаги — конкретные действия. Процент этой цели считается по результату, а не по шагам.");
}

std::string GoalEditorModel::newStepPlaceholder() const {
  return localized(kind == GoalKind::steps ? "Новый этап" : "Новый шаг");
}

std::vector<ActionRow> GoalEditorModel::suggestedActionRows() const {
  if (goal_ || !template_) return {};
  std::vector<ActionRow> rows;
  for (const auto& shown : template_->actions) {
    // Thresholds are put into the currency now selected in the form, so these rows have to be
    // built again after a currency change. write() makes the same conversion, so the tracker gets
    // what the row showed.
    const SuggestedAction action = inCurrency(shown, *template_, currencyCode);
    // The qualified name is needed because the member field `title` hides the free function inside
    // the class.
    std::string detail = quelto::title(action.spec.style);
    if (const auto threshold = action.spec.thresholdText()) {
      detail += " · " + *threshold + " " + action.spec.perPeriodText();
    }
    rows.push_back({action.id, action.title, std::move(detail)});
  }
  return rows;
}

// Keeps only the ids; the actions themselves become trackers in write(). Repeating a call with the
// same value changes nothing.
void GoalEditorModel::setActionChosen(const std::string& id, bool on) {
  if (on) {
    chosenActions.insert(id);
  } else {
    chosenActions.erase(id);
  }
}

std::vector<ActionRow> GoalEditorModel::planActionRows() const {
  std::vector<ActionRow> rows;
  for (const auto& tracker : goalTrackers()) {
    const TrackerSpec spec = tracker->spec();
    // Rows for trackers already in the store carry an empty id, as they have no template action to
    // switch on or off. A tracker without a threshold shows the title of its style instead.
    rows.push_back({{}, tracker->title(), spec.thresholdText().value_or(quelto::title(spec.style))});
  }
  return rows;
}

std::string GoalEditorModel::actionsFooter() const {
  return localized(goal_ ? "Действия и привычки добавляются и настраиваются в карточке цели, в разделе «План»."
                         : "Предложенные действия добавляются, только если их включить. Свои действия, привычки и "
                           "шаги с датой можно добавить в карточке цели.");
}

// Builds phrases from the title as typed now, with a general word in place of a blank one. A new
// goal passes no fraction; a stored one passes the fraction from its logs, so unsaved edits to the
// numbers do not change it. The last argument is true for the steps kind even without logs.
std::vector<std::string> GoalEditorModel::captionSuggestions() const {
  std::string name = Goal::trimmed(title);
  if (name.empty()) name = localized("Цель");
  std::optional<double> fraction;
  if (goal_) fraction = goal_->progressSummary(context_.fetchAll<GoalLog>()).fraction;
  return goalProgressPhrase(name, kind, fraction, kind == GoalKind::steps || hasLogs());
}

// A stored goal gets the picker even without trackers, while a new one needs a template that has
// actions.
bool GoalEditorModel::showsQuickActionPicker() const {
  return goal_ || (template_ && !template_->actions.empty());
}

// The second value of each option is what quickActionRaw holds and write() stores unchanged: empty
// for automatic, "result", "step", or a "tracker:" or "habit:" prefix followed by the id. load()
// rebuilds the habit form to compare it, so the prefix must stay the same in both places. The
// result option appears only for kinds that have a log action title.
std::vector<QuickActionOption> GoalEditorModel::quickActionOptions() const {
  std::vector<QuickActionOption> options{{localized("Автоматически"), ""}};
  if (const auto result = kind.logActionTitle()) options.push_back({*result, "result"});
  options.push_back({localized("Отметить шаг"), "step"});
  for (const auto& tracker : goalTrackers()) {
    options.push_back({tracker->quickActionTitle(), "tracker:" + tracker->id().toString()});
  }
  for (const auto& habit : linkedHabits()) {
    options.push_back({localizedFormat("Отметить: %@", {habit->title()}), "habit:" + habit->id().toString()});
  }
  return options;
}

// Returns the first problem found, in the order title, numbers of the current kind, deadline; none
// means save() may write. Fields belonging to other kinds are not looked at, so leftover text in
// them cannot block a save.
std::optional<std::string> GoalEditorModel::validationMessage() const {
  if (Goal::trimmed(title).empty()) return localized("Введите название.");
  switch (kind) {
    case GoalKind::savings: {
      const std::int64_t digits = currencyDigits();
      if (auto fault = typedValueFault(targetText, digits, localized("Сумма — число, например 150 или 12,50."))) {
        return fault;
      }
      const auto target = Money::parseMinor(targetText, digits);
      // The amount is compared in minor units, so the smallest accepted goal is one such unit:
      // with two digits 0,01 reads as 1 and passes, while 0 is refused.
      if (!target || *target < 1) return localized("Укажите сумму цели.");
      const std::string startFault = localized("Стартовый остаток — число, например 150 или 12,50.");
      if (auto fault = typedValueFault(startText, digits, startFault)) return fault;
      const auto start = parsedStartMinor();
      // Text of only spaces passes the fault check above as blank, but it is not empty, so it
      // still goes through parsing here. A negative start is refused with the same words.
      if (!start || *start < 0) return startFault;
      break;
    }
    case GoalKind::change: {
      const std::string valueFault = localized("Значение — число, например 79,5.");
      if (auto fault = typedValueFault(startValueText, 3, valueFault)) return fault;
      if (!Money::parseMinor(startValueText, 3)) return localized("Укажите исходное значение.");
      if (auto fault = typedValueFault(goalValueText, 3, valueFault)) return fault;
      const auto amount = Money::parseMinor(goalValueText, 3);
      // A change is an amount and its direction is kept apart, so zero and negative values are
      // refused. The starting value has no such limit.
      if (!amount || *amount <= 0) return localized("Укажите, на сколько изменить показатель.");
      break;
    }
    case GoalKind::target: {
      const std::string valueFault = localized("Значение — число, например 79,5.");
      if (auto fault = typedValueFault(startValueText, 3, valueFault)) return fault;
      const auto start = Money::parseMinor(startValueText, 3);
      if (!start) return localized("Укажите исходное значение.");
      if (auto fault = typedValueFault(goalValueText, 3, valueFault)) return fault;
      const auto goalValue = Money::parseMinor(goalValueText, 3);
      // Here the second number is an end point, not an amount, so it may be negative or below the
      // start. Only equality is refused: from 80 to 75 passes, from 80 to 80 does not.
      if (!goalValue || *goalValue == *start) return localized("Целевое значение должно отличаться от исходного.");
      break;
    }
    case GoalKind::steps:
    case GoalKind::manual:
      break;
  }
  // A deadline is kept as a day key; one that would not read back as a day
  // would turn into no deadline without a word.
  if (hasDeadline && !LocalDate::fromDayKey(deadline.dayKey())) {
    return localized("Дата должна быть между 1900 и 9999 годами.");
  }
  return std::nullopt;
}

// Judges one number field on its own, so a form still being filled in is not scolded for what is
// missing. It returns nothing for a field the current kind does not use and leaves required but
// empty values to validationMessage(). Its limits repeat the ones there, so a change to either
// belongs in both.
std::optional<std::string> GoalEditorModel::refusal(NumberField field) const {
  const std::string valueFault = localized("Значение — число, например 79,5.");
  switch (field) {
    case NumberField::target: {
      if (kind != GoalKind::savings || isBlankText(targetText)) return std::nullopt;
      const std::int64_t digits = currencyDigits();
      if (auto fault = typedValueFault(targetText, digits, localized("Сумма — число, например 150 или 12,50."))) {
        return fault;
      }
      const auto target = Money::parseMinor(targetText, digits);
      if (!target || *target < 1) return localized("Укажите сумму цели.");
      return std::nullopt;
    }
    case NumberField::start: {
      // Left empty, the start is none; only spaces are refused, as the save refuses them.
      if (kind != GoalKind::savings || startText.empty()) return std::nullopt;
      const std::string startFault = localized("Стартовый остаток — число, например 150 или 12,50.");
      if (auto fault = typedValueFault(startText, currencyDigits(), startFault)) return fault;
      const auto start = parsedStartMinor();
      if (!start || *start < 0) return startFault;
      return std::nullopt;
    }
    case NumberField::startValue:
      if (!kind.isMeasured()) return std::nullopt;
      // Any readable starting value is accepted, negative ones included; blank text passes here
      // and is reported as missing by validationMessage().
      return typedValueFault(startValueText, 3, valueFault);
    case NumberField::goalValue: {
      if (!kind.isMeasured() || isBlankText(goalValueText)) return std::nullopt;
      if (auto fault = typedValueFault(goalValueText, 3, valueFault)) return fault;
      const auto goalValue = Money::parseMinor(goalValueText, 3);
      if (kind == GoalKind::change) {
        if (!goalValue || *goalValue <= 0) return localized("Укажите, на сколько изменить показатель.");
        return std::nullopt;
      }
      const auto start = Money::parseMinor(startValueText, 3);
      // Both numbers must be readable before they are compared, so a goal value typed before the
      // start raises no complaint.
      if (start && goalValue && *goalValue == *start) {
        return localized("Целевое значение должно отличаться от исходного.");
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Silent until load() has run. Wrong numbers are reported even in an untitled form, but an empty
// title by itself shows nothing, although validationMessage() still stops the save. A title of
// only spaces is not empty and does get the request for a title.
std::optional<std::string> GoalEditorModel::messageBar() const {
  if (!loaded_) return std::nullopt;
  for (const NumberField field : kNumberFields) {
    if (auto refused = refusal(field)) return refused;
  }
  if (title.empty()) return std::nullopt;
  return validationMessage();
}

void GoalEditorModel::load() {
  // Runs once: a second call would replace the user's edits with the stored values. The flag is
  // set first, so it also covers the path for a new goal, which returns early.
  if (loaded_) return;
  loaded_ = true;
  if (!goal_) {
    if (template_) applyTemplate(*template_);
    return;
  }
  const Goal& g = *goal_;
  title = g.title();
  details = g.details();
  const auto storedKind = GoalKind::fromRawValue(g.kindRaw());
  // A stored kind that cannot be recognised opens as steps, which needs no numbers to pass
  // validation.
  kind = storedKind.value_or(GoalKind::steps);
  currencyCode = g.currencyCode();
  // Taken after currencyCode is set, because the amounts below are formatted with the digits of
  // the goal's own currency.
  const std::int64_t digits = currencyDigits();
  // A target below 1 is shown as an empty field, which for savings makes validationMessage() ask
  // for the amount. A zero start is also shown empty, but that reads back as zero.
  targetText = g.targetMinor() < 1 ? std::string() : milliNumberText(g.targetMinor(), digits);
  startText = g.startMinor() == 0 ? std::string() : milliNumberText(g.startMinor(), digits);
  metricName = g.metricName();
  unit = g.unit();
  if (kind.isMeasured()) {
    startValueText = milliNumberText(g.startMilli(), 3);
    goalValueText = milliNumberText(g.goalMilli(), 3);
  }
  // Any stored direction other than "increase" is read as a decrease.
  direction = g.directionRaw() == "increase" ? ChangeDirection::increase : ChangeDirection::decrease;
  quickActionRaw = g.quickActionRaw();
  for (const auto& habit : context_.fetchAll<Habit>()) {
    // The stored quick action may name a habit that is a limit or is fed from health data, which
    // linkedHabits() would not offer. Clearing it falls back to the automatic choice, whose raw
    // value is empty.
    if (quickActionRaw == "habit:" + habit->id().toString() && cannotBeQuickAction(*habit)) {
      quickActionRaw.clear();
      break;
    }
  }
  isSport = g.isSport();
  sphere = g.sphere();
  customSphere = g.customSphere();
  imageData = g.imageData();
  widgetPhoto = g.widgetPhoto();
  if (const auto day = g.deadline()) {
    hasDeadline = true;
    deadline = *day;
  }
  priority = g.priority();
  reward = g.reward();
  status = g.status();
  // Kept so that write() can tell a status the user changed from one that was only loaded.
  loadedStatus_ = status;
  caption = g.caption();
  captionEnabled = g.captionEnabled();
  notes = g.notes();
  steps.clear();
  for (const auto& step : g.orderedSteps()) {
    steps.push_back({step->id(), step->title(), step->isDone(), step->isRequired()});
    // Remembers each done mark as it was on opening; write() compares it with the edited mark and
    // the stored one.
    loadedDone_[step->id()] = step->isDone();
  }
}

void GoalEditorModel::applyTemplate(const GoalTemplate& t) {
  kind = t.kind;
  sphere = LifeSphere::fromRawValue(t.sphereRaw).value_or(LifeSphere::growth);
  // The currency has to come before the target text, since currencyDigits() reads it to format the
  // amount.
  currencyCode = t.currencyCode;
  targetText = t.targetMinor >= 1 ? milliNumberText(t.targetMinor, currencyDigits()) : std::string();
  metricName = t.metricName;
  unit = t.unit;
  if (kind.isMeasured()) {
    startValueText = milliNumberText(t.startMilli, 3);
    goalValueText = milliNumberText(t.goalMilli, 3);
  }
  direction = t.direction;
  // Only the steps kind starts with the template's steps filled in, each marked required because
  // the result is counted from them. For other kinds the list starts without them, and
  // remainingTemplateSteps() offers them instead.
  if (kind == GoalKind::steps) {
    steps.clear();
    for (const auto& text : t.steps) steps.push_back({Uuid::generate(), text, false, true});
  }
}

bool GoalEditorModel::canAddStep(const std::string& text) { return !isBlankText(text); }

// Moves the text from the entry field into the list and clears the field; blank text changes
// nothing. A new step is required only under the steps kind. write() calls this as well, so text
// typed but not yet added is still saved.
void GoalEditorModel::addStep() {
  std::string text = Goal::trimmed(newStep);
  if (text.empty()) return;
  steps.push_back({Uuid::generate(), std::move(text), false, kind == GoalKind::steps});
  newStep.clear();
}

void GoalEditorModel::addTemplateStep(const std::string& text) {
  steps.push_back({Uuid::generate(), text, false, kind == GoalKind::steps});
}

std::vector<std::string> GoalEditorModel::remainingTemplateSteps() const {
  if (goal_ || !template_) return {};
  std::vector<std::string> remaining;
  for (const auto& text : template_->steps) {
    // Compares titles exactly, so removing or renaming a step brings its template offer back, and
    // a step typed by hand with the same words hides it.
    const bool present = std::any_of(steps.begin(), steps.end(), [&](const auto& s) { return s.title == text; });
    if (!present) remaining.push_back(text);
  }
  return remaining;
}

// Positions refer to the list as it is before anything is removed, which is why the rest is copied
// to a new list instead of erasing one by one. Repeated positions and ones past the end have no
// effect.
void GoalEditorModel::removeSteps(const std::vector<std::size_t>& positions) {
  std::vector<EditableStep> kept;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (std::find(positions.begin(), positions.end(), i) == positions.end()) kept.push_back(std::move(steps[i]));
  }
  steps = std::move(kept);
}

// `to` names the gap to insert at, counted before the step is taken out, so it may equal the list
// size to mean the end. The gaps on either side of the step leave it where it is and return early.
void GoalEditorModel::moveStep(std::size_t from, std::size_t to) {
  if (from >= steps.size() || to > steps.size() || to == from || to == from + 1) return;
  EditableStep moved = std::move(steps[from]);
  steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(from));
  // Taking the step out shifts later positions down by one. In A, B, C, D, moving 0 to 3 leaves B,
  // C, D, the target becomes 2, and the result is B, C, A, D.
  if (to > from) --to;
  steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
}

void GoalEditorModel::removePhoto() {
  imageData.reset();
  widgetPhoto = false;
  // Moving the number on makes a load still under way stale, so finishPhotoPick() cannot bring a
  // photo back after the user removed it.
  ++photoPick_;
}

// Applies a finished load only if its number is still the current one; false means it was
// overtaken and nothing changed. A file that could not be read returns true and keeps the present
// photo.
bool GoalEditorModel::finishPhotoPick(std::uint64_t pick, const PhotoLoad& load) {
  if (pick != photoPick_) return false;
  if (!load.read) return true;
  imageData = load.thumbnail;
  return true;
}

// Works from the path alone and touches no model state, so it can run away from the main thread;
// finishPhotoPick() then applies the result. The size limit is passed to the read itself, and an
// empty file is treated like a failed read.
PhotoLoad loadCoverPhoto(const std::string& path) {
  // A picked file is outside input: a pipe or a device in its place is
  // refused rather than waited on or read without end.
  const FileContents file = readFile(path, kMaxCoverPhotoBytes);
  if (!file.ok() || file.text.empty()) return {};
  const Bytes bytes(file.text.begin(), file.text.end());
  return {true, jpegThumbnail(bytes, 1200)};
}

std::shared_ptr<Goal> GoalEditorModel::createGoal() {
  const auto goals = context_.fetchAll<Goal>();
  std::int64_t order = 0;
  if (!goals.empty()) {
    // Starting from the lowest possible value lets negative orders count too: orders 3 and 7 give
    // 8, and a single -5 gives -4. With no goals the order stays 0.
    std::int64_t largest = std::numeric_limits<std::int64_t>::min();
    for (const auto& g : goals) largest = std::max(largest, g->sortOrder());
    // A restored backup may hold any order; the next one never overflows.
    order = largest == std::numeric_limits<std::int64_t>::max() ? largest : largest + 1;
  }
  auto goal = std::make_shared<Goal>(Uuid::generate(), Goal::trimmed(title), services_.clock().now());
  goal->setSortOrder(order);
  // The goal enters the context before its fields are filled in; write() sets them and then saves
  // or rolls back the whole context.
  context_.insert(goal);
  return goal;
}

// The checks stand here and not in write(), which falls back to zero for numbers it cannot parse.
// False means either refused input or a failed write.
bool GoalEditorModel::save() {
  if (validationMessage()) return false;
  return write();
}

bool GoalEditorModel::write() {
  // Comes first so that a step still in the entry field is part of the list stored below.
  addStep();
  const bool creating = goal_ == nullptr;
  if (!creating) {
    // The sheet may stay open across a reload of the store: it writes into
    // the goal the store holds now, and fails aloud when it holds none.
    auto stored = recordToChange<Goal>(goal_->id(), context_, services_);
    if (!stored) return false;
    goal_ = std::move(stored);
  }
  const std::shared_ptr<Goal> goal = creating ? createGoal() : goal_;
  Goal& g = *goal;

  g.setTitle(Goal::trimmed(title));
  g.setDetails(Goal::trimmed(details));
  g.setKind(kind);
  // Only the fields of the current kind are written, so a stored goal keeps the numbers of its
  // other kinds when the kind changes.
  if (kind == GoalKind::savings) {
    g.setCurrencyCode(currencyCode);
    g.setTargetMinor(Money::parseMinor(targetText, currencyDigits()).value_or(0));
    g.setStartMinor(parsedStartMinor().value_or(0));
  } else if (kind.isMeasured()) {
    g.setMetricName(Goal::trimmed(metricName));
    g.setUnit(Goal::trimmed(unit));
    g.setStartMilli(Money::parseMinor(startValueText, 3).value_or(0));
    std::int64_t goalMilli = Money::parseMinor(goalValueText, 3).value_or(0);
    // The amount of a change is kept without sign: the direction says which way.
    if (kind == GoalKind::change && goalMilli < 0) {
      // The lowest 64-bit value has no positive counterpart, so negating it would overflow; the
      // largest value is used instead.
      goalMilli = goalMilli == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max()
                                                                         : -goalMilli;
    }
    g.setGoalMilli(goalMilli);
    g.setDirectionRaw(direction == ChangeDirection::increase ? "increase" : "decrease");
  }
  g.setQuickActionRaw(quickActionRaw);
  g.setIsSport(isSport);
  g.setSphere(sphere);
  g.setCustomSphere(Goal::trimmed(customSphere));
  g.setImageData(imageData);
  // The widget flag is stored only together with a photo, so it cannot stay on for a goal that has
  // no picture.
  g.setWidgetPhoto(imageData.has_value() && widgetPhoto);
  g.setDeadline(hasDeadline ? std::optional<LocalDate>(deadline) : std::nullopt);
  g.setPriorityRaw(priority == GoalPriority::low ? 0 : priority == GoalPriority::high ? 2 : 1);
  g.setReward(Goal::trimmed(reward));
  // An untouched status is not set again, so the current time is not passed along with it and a
  // status changed in the store while the form was open is kept.
  if (status != loadedStatus_) g.setStatus(status, services_.clock().now());
  g.setCaption(Goal::trimmed(caption));
  g.setCaptionEnabled(captionEnabled);
  g.setNotes(notes);

  std::vector<EditableStep> kept;
  for (const auto& entry : steps) {
    // Clearing a step's title in the form amounts to deleting it: the entry is dropped here, and a
    // stored step with its id is removed below.
    if (!isBlankText(entry.title)) kept.push_back(entry);
  }
  for (const auto& stored : g.steps()) {
    const bool stays = std::any_of(kept.begin(), kept.end(), [&](const auto& e) { return e.id == stored->id(); });
    if (!stays) context_.remove(stored);
  }
  // Read again after the removals, so the search below runs over the steps the goal has now.
  const auto storedSteps = g.steps();
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const EditableStep& entry = kept[i];
    // The order is the position among the kept steps, so stored orders run from 0 without gaps
    // however the list was rearranged.
    const auto order = static_cast<std::int64_t>(i);
    const auto found = std::find_if(storedSteps.begin(), storedSteps.end(),
                                    [&](const auto& s) { return s->id() == entry.id; });
    if (found != storedSteps.end()) {
      GoalStep& step = **found;
      step.setTitle(trimSpaces(entry.title));
      const auto loaded = loadedDone_.find(entry.id);
      // A mark counts as the user's edit only if it differs from the one loaded. If a step was
      // open on loading, is untouched here and has been done in the store since, both values are
      // false and the stored done mark stays. An id that was not loaded counts as changed.
      const bool changedHere = loaded == loadedDone_.end() || loaded->second != entry.isDone;
      // When the store already holds the wanted mark nothing is written, so a step done earlier
      // keeps its own day instead of getting today's.
      if (changedHere && step.isDone() != entry.isDone) {
        // The day is the one the model was created with, not the clock's current one. Opening a
        // done step again clears its day.
        step.setDoneDayKey(entry.isDone ? std::optional<std::int64_t>(today_.dayKey()) : std::nullopt);
        step.setIsDone(entry.isDone);
      }
      step.setIsRequired(entry.isRequired);
      step.setSortOrder(order);
    } else {
      // The entry's id is reused for the stored step, so a later save finds it by id and updates
      // it instead of adding another.
      auto step = std::make_shared<GoalStep>(entry.id, trimSpaces(entry.title), entry.isDone, order);
      step->setIsRequired(entry.isRequired);
      context_.insert(step);
      goal->addStep(step);
    }
  }

  if (creating && template_) {
    // Counts only the chosen actions, so taking the first and third gives 0 and 1 and leaves no
    // gap for the second.
    std::int64_t made = 0;
    for (const auto& suggested : template_->actions) {
      if (!chosenActions.contains(suggested.id)) continue;
      // The goal's own currency counts, not the one the template was built in.
      const SuggestedAction action = inCurrency(suggested, *template_, currencyCode);
      auto tracker = std::make_shared<GoalTracker>(Uuid::generate(), g.id(), action.title, action.spec.unit, made++,
                                                   services_.clock().now());
      tracker->setSpec(action.spec);
      if (!action.quickValues.empty()) tracker->setQuickValues(action.quickValues);
      context_.insert(tracker);
    }
  }

  // Goal, steps and trackers are saved together. On failure the context is rolled back, and
  // created_ and the notification are skipped, so nobody is told of a goal that was not stored.
  if (!services_.savePath().saveOrRollback(context_)) return false;
  if (creating) {
    created_ = goal;
    services_.notifications().post(std::string(kGoalCreated));
  }
  return true;
}

bool GoalEditorModel::deleteGoal() {
  if (!goal_) return false;
  // Looks the goal up again by id, as write() does, because the store may have been reloaded while
  // the form was open. Without a stored goal nothing is deleted and the result is false.
  const auto stored = recordToChange<Goal>(goal_->id(), context_, services_);
  // The qualified name reaches the free function; unqualified, the name would find this method
  // instead.
  return stored && quelto::deleteGoal(stored, context_, services_);
}

std::string GoalEditorModel::deleteMessage() {
  return localized("Шаги, записи и действия цели будут удалены. Связанные привычки и их история сохранятся.");
}

}  // namespace quelto
