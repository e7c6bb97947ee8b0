/*
 * Holds the habit editor's draft apart from the widgets: fields are filled from a stored habit or
 * a preset, changed by the form, checked, and gathered into one HabitEdit for saving. load() comes
 * first, since the constructor sets only the dates. Norm and step stay as typed text and are
 * parsed on each question, so the footers, the save check and the edit read the same values.
 * Saving, archiving, restoring and deleting look the habit up again by id and hand the work to the
 * lifecycle operations.
 */
#include "ui/habits/habit_editor_model.h"

#include <algorithm>

#include "domain/amount_reading.h"
#include "domain/habit_plan.h"
#include "domain/habit_quantity.h"
#include "domain/health_metric.h"
#include "domain/list_text.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "domain/schedule_rule.h"
#include "operations/habit_lifecycle.h"
#include "operations/held_record.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_context.h"

namespace quelto {
namespace {

std::string trimmed(const std::string& text) { return Goal::trimmed(text); }

// Amounts are whole thousandths, so "2,5" becomes 2500. An empty result does not say why the text
// was refused, which is why isTooLarge reads the text separately.
std::optional<std::int64_t> parsedAmount(const std::string& text) { return Money::parseMinor(text, 3); }

bool isTooLarge(const std::string& text) {
  return readTypedAmount(text, 3).fault == AmountReading::Fault::tooLarge;
}

}  // namespace

std::vector<std::string> defaultHabitCategories() {
  return {localized("Здоровье"), localized("Спорт"),  localized("Сон"),    localized("Развитие"),
          localized("Работа"),   localized("Дом"),    localized("Финансы")};
}

std::vector<std::string> habitUnitSuggestions() {
  return {localized("стаканов"), localized("страниц"), localized("шагов"),
          localized("раз"),      localized("мл"),      localized("км")};
}

const std::vector<std::string>& habitIconChoices() {
  // Built on the first call and shared by reference afterwards. The order here is the order in
  // which icons are offered.
  static const std::vector<std::string> kIcons = {
      "sparkles", "sunrise.fill", "figure.run", "dumbbell.fill", "figure.mind.and.body", "figure.walk", "bicycle",
      "drop.fill", "bed.double.fill", "leaf.fill", "heart.fill", "pills.fill", "book.fill", "pencil",
      "brain.head.profile", "graduationcap.fill", "globe", "music.note", "paintbrush.fill", "camera.fill",
      "fork.knife", "cup.and.saucer.fill", "house.fill", "cart.fill", "banknote.fill", "briefcase.fill",
      "phone.fill", "person.2.fill", "star.fill", "moon.fill", "sun.max.fill", "figure.flexibility", "figure.yoga",
      "figure.pool.swim", "alarm.fill", "bag.fill", "wind", "carrot.fill", "frying.pan.fill",
      "takeoutbag.and.cup.and.straw.fill", "checklist", "headphones", "lightbulb.fill", "timer", "envelope.fill",
      "calendar", "laptopcomputer", "chart.line.uptrend.xyaxis", "doc.text.fill", "washer.fill", "trash.fill",
      "pawprint.fill", "iphone", "creditcard.fill", "chart.pie.fill", "message.fill",
      "figure.2.and.child.holdinghands", "gift.fill", "lungs.fill", "face.smiling", "wineglass.fill",
      "birthday.cake.fill", "hand.raised.fill", "bolt.fill", "tv.fill", "gamecontroller.fill"};
  return kIcons;
}

std::vector<std::string> habitIconOffer(const std::string& held) {
  const std::vector<std::string>& choices = habitIconChoices();
  std::vector<std::string> offer;
  offer.reserve(choices.size() + 1);
  // A held icon outside the list goes in front, so a habit keeps its icon among the choices. An
  // icon already listed is not repeated, and an empty one adds nothing.
  if (!held.empty() && std::find(choices.begin(), choices.end(), held) == choices.end()) offer.push_back(held);
  offer.insert(offer.end(), choices.begin(), choices.end());
  return offer;
}

std::string kindHint(HabitKindChoice kind) {
  switch (kind) {
    case HabitKindChoice::check: return localized("Один щелчок — день отмечен.");
    case HabitKindChoice::count:
      return localized(
          "День засчитан, когда набрана норма. На экране «Сегодня» кнопка «+» прибавляет порцию, а клетка закрывает "
          "день целиком.");
    case HabitKindChoice::time:
      return localized("День засчитан, когда набраны минуты. Есть таймер: время идёт и при закрытом приложении.");
    case HabitKindChoice::limit:
      return localized(
          "0 — полный отказ: день чистый, пока вы не записали срыв. Число больше нуля — предел: день засчитан, пока "
          "вы его не превысили.");
  }
  return std::string();
}

std::vector<std::int64_t> weekdayPickerDays(std::int64_t firstWeekday) {
  // A first weekday outside 1 to 7 falls back to 1.
  const std::int64_t first = firstWeekday >= 1 && firstWeekday <= 7 ? firstWeekday : 1;
  std::vector<std::int64_t> days;
  // Shifting to a zero base before the remainder makes the week wrap from 7 to 1. With first = 2
  // the days run 2, 3, 4, 5, 6, 7, 1.
  for (std::int64_t i = 0; i < 7; ++i) days.push_back((first + i - 1) % 7 + 1);
  return days;
}

HabitEditorModel::HabitEditorModel(HabitEditorInputs inputs, ModelContext& context, LocalDate today)
    : startDate(today), effectiveDate(today), inputs_(std::move(inputs)), context_(context), today_(today) {}

std::string HabitEditorModel::windowTitle() const {
  return localized(isNew() ? "Новая привычка" : "Привычка");
}

// Fills the draft once. A repeated call returns at the top, so it cannot overwrite what has been
// typed since. kind_ is assigned directly here, because setKind would be a user's choice with its
// own adjustments.
void HabitEditorModel::load() {
  if (loaded_) return;
  if (const std::shared_ptr<Habit>& habit = inputs_.habit) {
    title = habit->title();
    details = habit->details();
    category = habit->category();
    color = habitColorOrGold(habit->colorName());
    icon = habit->iconName();
    // A start key that cannot be read as a day becomes 1 January 1970 and does not stop the load.
    startDate = LocalDate::fromDayKey(habit->startKey()).value_or(LocalDate(1970, 1, 1));
    const ScheduleRule rule = habit->latestRule();
    cadence = rule.cadence;
    // Only a weekly rule carries a target into the draft, held to 1 to 7, with 1 when the rule has
    // none. Other cadences start from 1, ready for a switch to weekly.
    weeklyTarget = cadence == Cadence::weekly ? std::clamp<std::int64_t>(rule.weeklyTarget.value_or(1), 1, 7) : 1;
    if (cadence == Cadence::weekdays) weekdays = {rule.weekdays.begin(), rule.weekdays.end()};
    // Changes take effect today, or on the start day for a habit that has not begun yet.
    effectiveDate = std::max(startDate, today_);
    reminder = HabitReminderDraft(*habit);
    healthMetric = habit->healthMetricRaw();
    goalID = habit->goalID();
    kind_ = kindOfHabit(*habit);
    if (habit->measureRaw() == "atLeast" || habit->measureRaw() == "atMost") {
      targetText = milliNumberText(habit->plan().currentDayTarget(), 3);
      unitText = habit->unit();
      // A step below one thousandth is shown as a blank field, which parsedStep turns back into 0,
      // so an automatic step survives opening and saving.
      stepText = habit->stepMilli() >= 1 ? milliNumberText(habit->stepMilli(), 3) : std::string();
    }
  } else {
    startDate = inputs_.initialStart.value_or(today_);
    effectiveDate = startDate;
    goalID = inputs_.presetGoalID;
    // The preset comes last, over the defaults. It touches neither the dates nor the goal set
    // above.
    if (inputs_.preset) applyPreset(*inputs_.preset);
  }
  loaded_ = true;
}

void HabitEditorModel::applyPreset(const HabitPreset& preset) {
  title = preset.title;
  category = preset.category;
  color = habitColorOrGold(preset.colorName);
  icon = preset.icon;
  cadence = preset.cadence;
  // A weekday preset without days leaves the draft's current days in place, since an empty set
  // would block saving.
  if (preset.cadence == Cadence::weekdays && !preset.weekdays.empty()) {
    weekdays = {preset.weekdays.begin(), preset.weekdays.end()};
  }
  weeklyTarget = std::clamp<std::int64_t>(preset.weeklyTarget, 1, 7);
  switch (preset.measure) {
    case HabitMeasure::check: kind_ = HabitKindChoice::check; break;
    // Time and count share the measure atLeast; the timed flag alone tells them apart.
    case HabitMeasure::atLeast: kind_ = preset.timed ? HabitKindChoice::time : HabitKindChoice::count; break;
    case HabitMeasure::atMost: kind_ = HabitKindChoice::limit; break;
  }
  if (kind_ != HabitKindChoice::check) {
    targetText = milliNumberText(preset.target, 3);
    unitText = preset.timed ? std::string() : preset.unit;
  }
  healthMetric.clear();
  if (preset.reminderMinutes) reminder.times = {*preset.reminderMinutes};
}

// Changes the kind and brings dependent fields in line. kind_ must be set first, because
// parsedTarget and showsHealthSection answer for the current kind. Before load() only the kind
// itself changes.
void HabitEditorModel::setKind(HabitKindChoice kind) {
  if (kind == kind_) return;
  kind_ = kind;
  if (!loaded_) return;
  // Moving from a limit with a blank norm to time fills in 30: the blank counted as 0 for the
  // limit but is no target for time. Text that parses is kept, even when its value is zero.
  if (kind == HabitKindChoice::time && !parsedTarget()) targetText = "30";
  // A limit offers only daily and weekday schedules, so a weekly or monthly one falls back to
  // daily; otherwise the draft would hold a cadence missing from cadenceOptions.
  if (kind == HabitKindChoice::limit && (cadence == Cadence::weekly || cadence == Cadence::monthly)) {
    cadence = Cadence::daily;
  }
  if (showsHealthSection()) clearMismatchedHealthMetric();
}

// A new habit may take any kind. A stored limit stays a limit, and a stored habit of another
// measure may move between the other three kinds but cannot become a limit.
std::vector<HabitKindChoice> HabitEditorModel::availableKinds() const {
  if (isNew()) return {std::begin(kAllHabitKindChoices), std::end(kAllHabitKindChoices)};
  if (inputs_.habit->measureRaw() == "atMost") return {HabitKindChoice::limit};
  return {HabitKindChoice::check, HabitKindChoice::count, HabitKindChoice::time};
}

std::vector<Cadence> HabitEditorModel::cadenceOptions() const {
  if (kind_ == HabitKindChoice::limit) return {Cadence::daily, Cadence::weekdays};
  return {kAllCadences.begin(), kAllCadences.end()};
}

void HabitEditorModel::setCadence(Cadence value) { cadence = value; }

// Categories already in use come first, then the defaults. The first occurrence of a text wins,
// which keeps that order; the comparison is exact, so texts differing in case or spaces both stay.
std::vector<std::string> HabitEditorModel::categorySuggestions() const {
  std::vector<std::string> all;
  for (const auto& habit : context_.fetchAll<Habit>()) {
    if (!habit->category().empty()) all.push_back(habit->category());
  }
  for (std::string& fallback : defaultHabitCategories()) all.push_back(std::move(fallback));
  std::vector<std::string> unique;
  for (std::string& text : all) {
    if (std::find(unique.begin(), unique.end(), text) == unique.end()) unique.push_back(std::move(text));
  }
  return unique;
}

// The suggested step follows the typed norm; a blank or unreadable norm counts as 0 here.
std::string HabitEditorModel::autoStepText() const {
  return milliValueText(HabitQuantity::defaultStep(parsedTarget().value_or(0), 0, kind_ == HabitKindChoice::time), "");
}

std::string HabitEditorModel::kindSectionFooter() const {
  // A refusal takes the place of the hint, so the two are not shown together.
  if (auto message = validationMessage()) return *message;
  if (!isNew() && inputs_.habit->measureRaw() == "atMost") {
    return joinedSentences(
        {kindHint(kind_), localized("Тип «Не больше» выбирается при создании и потом не меняется.")});
  }
  return kindHint(kind_);
}

// A blank norm means 0 for a limit, which is full abstinence, and no value for other kinds. Text
// that is present but unreadable also gives no value, even for a limit.
std::optional<std::int64_t> HabitEditorModel::parsedTarget() const {
  if (trimmed(targetText).empty()) {
    return kind_ == HabitKindChoice::limit ? std::optional<std::int64_t>(0) : std::nullopt;
  }
  return parsedAmount(targetText);
}

// Blank gives 0, the mark of an automatic step, while unreadable text gives no value. Callers rely
// on this difference to accept the first and refuse the second.
std::optional<std::int64_t> HabitEditorModel::parsedStep() const {
  if (trimmed(stepText).empty()) return 0;
  return parsedAmount(stepText);
}

bool HabitEditorModel::normIsValid() const {
  const std::optional<std::int64_t> target = parsedTarget();
  const std::optional<std::int64_t> step = parsedStep();
  switch (kind_) {
    case HabitKindChoice::check: return true;
    case HabitKindChoice::count: return target && *target > 0 && step && *step >= 0;
    // The step is not checked for time, so text left in that field from another kind does not
    // block saving.
    case HabitKindChoice::time: return target && *target > 0;
    case HabitKindChoice::limit: return target && *target >= 0 && step && *step >= 0;
  }
  return false;
}

// The gate for save(): a title with more than whitespace, at least one day for a weekday schedule,
// and a valid norm.
bool HabitEditorModel::canSave() const {
  if (trimmed(title).empty()) return false;
  if (cadence == Cadence::weekdays && weekdays.empty()) return false;
  return normIsValid();
}

// One message at a time, the norm's before the step's.
std::optional<std::string> HabitEditorModel::validationMessage() const {
  if (auto refused = targetRefusal()) return refused;
  return stepRefusal();
}

std::optional<std::string> HabitEditorModel::targetRefusal() const {
  // A blank norm gets no message, though for count and time normIsValid still refuses it.
  if (kind_ == HabitKindChoice::check || trimmed(targetText).empty()) return std::nullopt;
  const std::optional<std::int64_t> target = parsedTarget();
  // Size is tested before readability, so an oversized number is called too large and not mistaken
  // for text that is no number.
  if (isTooLarge(targetText)) return amountTooLargeText();
  if (!target) return localized("Количество — число, например 3 или 2,5.");
  if (kind_ != HabitKindChoice::limit && *target < 1) return localized("Норма должна быть больше нуля.");
  return std::nullopt;
}

std::optional<std::string> HabitEditorModel::stepRefusal() const {
  if (kind_ == HabitKindChoice::check || kind_ == HabitKindChoice::time) return std::nullopt;
  const std::optional<std::int64_t> step = parsedStep();
  if (isTooLarge(stepText)) return amountTooLargeText();
  if (!step || *step < 0) {
    return localized("Шаг кнопки «+» — число, например 1 или 0,5. Пустое поле — шаг подберётся сам.");
  }
  return std::nullopt;
}

// The qualifier is needed: inside the class the plain name finds this method and hides the free
// function. A new habit is passed as null.
bool HabitEditorModel::planChanged() const { return quelto::planChanged(edit(), inputs_.habit.get()); }

std::optional<std::string> HabitEditorModel::titleFooter() const {
  // Speaks up only for a title made of whitespace. A fully empty one shows nothing here, but
  // canSave refuses both.
  if (loaded_ && !title.empty() && trimmed(title).empty()) return localized("Название не может быть пустым.");
  return std::nullopt;
}

std::string HabitEditorModel::scheduleFooter() const {
  switch (cadence) {
    case Cadence::monthly:
      return localized(
          "Одна отметка за месяц, в любой день. Невыполненным месяц считается только после его окончания.");
    case Cadence::weekly:
      return localized(
          "Выберите удобные дни сами. Засчитывается одно выполнение в день. Итог подводится в конце недели.");
    case Cadence::daily:
    case Cadence::weekdays: break;
  }
  return planChanged() ? localized("Прошлые результаты не изменятся.")
                       : localized("Дни до даты начала не учитываются в статистике.");
}

std::string HabitEditorModel::weeklyTargetLabel() const {
  return localizedFormat("Выполнений за неделю: %lld", {weeklyTarget});
}

std::vector<std::shared_ptr<Goal>> HabitEditorModel::goals() const {
  std::vector<std::shared_ptr<Goal>> all = context_.fetchAll<Goal>();
  // The stable sort keeps goals with equal sort order in the order they were fetched.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  return all;
}

// Warns only when a stored habit already has a goal and the draft differs from it. Going from goal
// A to B names both; going from A to none says the link will be removed. Linking a habit that had
// no goal gives no message.
std::optional<std::string> HabitEditorModel::relinkMessage() const {
  if (isNew() || !inputs_.habit->goalID() || goalID == inputs_.habit->goalID()) return std::nullopt;
  const std::vector<std::shared_ptr<Goal>> all = goals();
  const auto named = [&](const Uuid& id) {
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& goal) { return goal->id() == id; });
    return found == all.end() ? nullptr : *found;
  };
  const std::shared_ptr<Goal> current = named(*inputs_.habit->goalID());
  // If the current goal is no longer stored there is no title to name, so no message is given.
  if (!current) return std::nullopt;
  const std::shared_ptr<Goal> next = goalID ? named(*goalID) : nullptr;
  if (!next) {
    return localizedFormat("Связь с целью «%@» будет снята. Привычка и её история сохранятся.", {current->title()});
  }
  return localizedFormat(
      "Сейчас привычка связана с целью «%@». После сохранения связь перейдёт к «%@». Привычка и её история "
      "сохранятся.",
      {current->title(), next->title()});
}

bool HabitEditorModel::showsHealthSection() const { return kind_ != HabitKindChoice::check; }

void HabitEditorModel::clearMismatchedHealthMetric() {
  const std::optional<HealthMetric> metric = HealthMetric::fromRawValue(healthMetric);
  // An empty or unrecognised metric is left as it stands; only a known metric measured by another
  // kind is cleared.
  if (!metric) return;
  if (metric->habitKind() == healthKind(kind_)) return;
  healthMetric.clear();
}

bool HabitEditorModel::isArchived() const { return inputs_.habit && inputs_.habit->archivedFromKey().has_value(); }

// A snapshot of the draft as it stands, with texts untrimmed. planChanged calls it on unfinished
// input too, so target and step may be empty; save() asks for it only after canSave has passed.
HabitEdit HabitEditorModel::edit() const {
  HabitEdit edit;
  edit.title = title;
  edit.details = details;
  edit.category = category;
  edit.colorName = std::string(rawName(color));
  edit.icon = icon;
  edit.startDay = startDate;
  edit.effectiveDay = effectiveDate;
  edit.cadence = cadence;
  edit.weekdays = weekdays;
  edit.weeklyTarget = weeklyTarget;
  edit.kind = kind_;
  edit.target = parsedTarget();
  edit.unit = unitText;
  edit.step = parsedStep();
  edit.reminder = reminder;
  edit.healthMetric = healthMetric;
  edit.goalID = goalID;
  return edit;
}

HabitSaveResult HabitEditorModel::save(DataServices& services) {
  if (!canSave()) return HabitSaveResult::failed;
  const auto habit = isNew() ? nullptr : storedHabit(services);
  // An existing habit that the store no longer holds fails the save; passing null on would make it
  // look like a new habit.
  if (!isNew() && !habit) return HabitSaveResult::failed;
  HabitSaveOutcome outcome = saveHabitEdit(edit(), habit, context_, services);
  // saved_ is set only on success, so a failed save leaves the draft and any earlier result
  // untouched.
  if (outcome.result == HabitSaveResult::saved) saved_ = std::move(outcome.habit);
  return outcome.result;
}

// Acts on the stored habit and does not write the draft's edits. When the store holds no such
// habit, nothing happens; restore and remove follow the same rule.
void HabitEditorModel::archive(DataServices& services, HabitTimerCenter& timers) {
  if (const auto habit = storedHabit(services)) archiveHabit(*habit, today_, context_, services, timers);
}

void HabitEditorModel::restore(DataServices& services) {
  if (const auto habit = storedHabit(services)) unarchiveHabit(*habit, today_, context_, services);
}

void HabitEditorModel::remove(DataServices& services, HabitTimerCenter& timers) {
  if (const auto habit = storedHabit(services)) deleteHabit(habit, context_, services, timers);
}

std::shared_ptr<Habit> HabitEditorModel::storedHabit(DataServices& services) const {
  // The sheet may stay open across a reload of the store (a restore, a
  // deletion of everything): it changes the habit the store holds now, and
  // says so when the store holds none.
  if (isNew()) return nullptr;
  // The habit given at opening supplies only its id; changes go to the record returned here, which
  // may be null.
  return recordToChange<Habit>(inputs_.habit->id(), context_, services);
}

}  // namespace quelto
