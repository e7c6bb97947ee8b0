/*
 * Holds the form for creating or editing a plan action, checks what is typed and writes it to the
 * store. load() fills the fields once, refusal() and shownValidationMessage() give messages while
 * the person is typing, and save() repeats the strict check of validationMessage() before writing.
 * Numbers are kept as text in the form and become whole thousandths when parsed, so "2,5" is 2500.
 * A null tracker_ means a new action, and this decides the title, what load() does and whether
 * save() updates or inserts.
 */
#include "ui/goals/plan/tracker_editor_model.h"

#include <algorithm>
#include <limits>

#include "domain/amount_reading.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "domain/text_context.h"
#include "domain/text_length.h"
#include "domain/tracker_spec.h"
#include "domain/white_space.h"
#include "operations/data_services.h"
#include "operations/goal_trackers.h"
#include "operations/held_record.h"
#include "operations/save_path.h"
#include "store/goal.h"
#include "store/goal_tracker.h"
#include "store/model_context.h"

namespace quelto {

TrackerEditorModel::TrackerEditorModel(std::shared_ptr<Goal> goal, std::shared_ptr<GoalTracker> tracker)
    : goal_(std::move(goal)), tracker_(std::move(tracker)) {}

std::string TrackerEditorModel::title() const { return localized(tracker_ ? "Действие" : "Новое действие"); }

bool TrackerEditorModel::load() {
  // A second call must not run, as it would overwrite what has been typed since. The result says
  // whether this was the first call, also for a new action that has nothing to fill in.
  if (loaded_) return false;
  loaded_ = true;
  if (!tracker_) return true;
  name = tracker_->title();
  quickText.clear();
  for (const std::int64_t value : tracker_->quickValues()) {
    // The space is one of the separators splitQuickValues() cuts at, so the joined text can be
    // read back into the same pieces.
    if (!quickText.empty()) quickText += ' ';
    quickText += milliNumberText(value, 3);
  }
  const TrackerSpec spec = tracker_->spec();
  unit = spec.unit;
  style = spec.style;
  aggregation = spec.aggregation;
  period = spec.period;
  threshold = spec.threshold;
  // The spec's fields are copied first, so that the questions about shown bounds are answered for
  // the stored action and not for the form's defaults. A bound that is not shown starts empty
  // instead of as a number nobody entered.
  lowText = showsLowBound() ? milliNumberText(spec.low, 3) : std::string();
  highText = showsHighBound() ? milliNumberText(spec.high, 3) : std::string();
  return true;
}

std::vector<std::string> TrackerEditorModel::splitQuickValues(std::string_view text) {
  // Both separators are single bytes that never occur inside a multi-byte
  // UTF-8 character, so cutting bytes cuts whole characters.
  std::vector<std::string> pieces;
  std::string piece;
  for (const char c : text) {
    if (c == ' ' || c == ';') {
      // Empty pieces are dropped, so "5; 10" gives "5" and "10" although two separators stand
      // between them. A number with a space inside, such as "1 000", is cut in two.
      if (!piece.empty()) pieces.push_back(std::move(piece));
      // A moved-from string has an unspecified value, so it is cleared before the next piece is
      // collected.
      piece.clear();
    } else {
      piece += c;
    }
  }
  // The last piece has no separator after it and would be lost without this step.
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

std::vector<std::int64_t> TrackerEditorModel::quickValues() const {
  std::vector<std::int64_t> values;
  for (const std::string& piece : splitQuickValues(quickText)) {
    // Unreadable pieces are skipped silently. While the quick values are shown, save() has already
    // refused such text; when they are hidden it is not checked, and the readable part is kept.
    if (const auto value = Money::parseMinor(piece, 3)) values.push_back(*value);
  }
  return values;
}

std::optional<std::string> TrackerEditorModel::validationMessage() const {
  // The name is checked trimmed exactly as the save trims it.
  if (Goal::trimmed(name).empty()) return localized("Введите название.");
  // Only the quick values go through refusal() here. It lets a blank bound pass, whereas a save
  // needs the bounds its threshold uses, so they are checked below.
  if (auto refused = refusal(NumberField::quickValues)) return refused;
  const auto tooLarge = [](const std::string& text) {
    return readTypedAmount(text, 3).fault == AmountReading::Fault::tooLarge;
  };
  // Comes before the bounds are parsed, so that a number that is too large is named as such and
  // not reported as missing. Bounds that are not shown cannot block the save.
  if ((showsLowBound() && tooLarge(lowText)) || (showsHighBound() && tooLarge(highText))) return amountTooLargeText();
  const auto low = Money::parseMinor(lowText, 3);
  const auto high = Money::parseMinor(highText, 3);
  switch (threshold) {
    case TrackerThreshold::none: return std::nullopt;
    case TrackerThreshold::min:
      if (!low) return localized("Укажите минимум.");
      return std::nullopt;
    case TrackerThreshold::max:
      if (!high) return localized("Укажите максимум.");
      return std::nullopt;
    case TrackerThreshold::range:
      if (!low || !high) return localized("Укажите обе границы диапазона.");
      // Equal bounds are accepted: from 5 to 5 passes, from 7 to 5 does not.
      if (*high < *low) return localized("Нижняя граница больше верхней.");
      return std::nullopt;
  }
  return std::nullopt;
}

// Judges one field during typing. A blank or hidden field is not refused, because the person may
// not have reached it yet; the strict check for missing bounds is in validationMessage().
std::optional<std::string> TrackerEditorModel::refusal(NumberField field) const {
  const bool range = threshold == TrackerThreshold::range;
  switch (field) {
    case NumberField::quickValues:
      if (!showsQuickValues()) return std::nullopt;
      // Stops at the first bad piece: in "10 abc 0" the message is about "abc", and the zero is
      // reported only once that is corrected.
      for (const std::string& piece : splitQuickValues(quickText)) {
        const AmountReading value = readTypedAmount(piece, 3);
        // Tested ahead of the general failure below, which would otherwise call an oversized
        // number "не число".
        if (value.fault == AmountReading::Fault::tooLarge) return amountTooLargeText();
        if (!value) {
          return localizedFormat("«%@» — не число. Назовите количество цифрами, например 2,5.", {elidedText(piece)});
        }
        if (value.value <= 0) return localized("Количество должно быть больше нуля.");
      }
      return std::nullopt;
    case NumberField::low:
      if (!showsLowBound() || isBlankText(lowText)) return std::nullopt;
      if (readTypedAmount(lowText, 3).fault == AmountReading::Fault::tooLarge) return amountTooLargeText();
      if (!Money::parseMinor(lowText, 3)) {
        return range ? localized("Укажите обе границы диапазона.") : localized("Укажите минимум.");
      }
      return std::nullopt;
    case NumberField::high: {
      if (!showsHighBound() || isBlankText(highText)) return std::nullopt;
      if (readTypedAmount(highText, 3).fault == AmountReading::Fault::tooLarge) return amountTooLargeText();
      const auto high = Money::parseMinor(highText, 3);
      if (!high) return range ? localized("Укажите обе границы диапазона.") : localized("Укажите максимум.");
      const auto low = Money::parseMinor(lowText, 3);
      // A reversed range is reported at the upper field only, and only once both bounds can be
      // read, so a lower bound typed first brings no complaint.
      if (range && low && *high < *low) return localized("Нижняя граница больше верхней.");
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<std::string> TrackerEditorModel::shownValidationMessage() const {
  if (!loaded_) return std::nullopt;
  // Number fields are judged even if the name is still empty, so a mistyped value is reported
  // straight away.
  for (const NumberField field : kNumberFields) {
    if (auto refused = refusal(field)) return refused;
  }
  // An untouched name brings no demand to fill it in. A name made only of spaces is not empty
  // here, goes on to the full check and is refused there after trimming.
  if (name.empty()) return std::nullopt;
  return validationMessage();
}

bool TrackerEditorModel::showsQuickValues() const {
  // Fixed amounts make sense only where entries add up or are counted; for the other aggregations
  // the field is hidden and its text is not checked.
  return style == TrackerStyle::number &&
         (aggregation == TrackerAggregation::sum || aggregation == TrackerAggregation::count);
}

std::string TrackerEditorModel::lowBoundLabel() const {
  return localized(threshold == TrackerThreshold::range ? "От" : "Не меньше");
}

std::string TrackerEditorModel::highBoundLabel() const {
  // "До" alone is the end of the quiet hours, a time of day.
  if (threshold == TrackerThreshold::range) return localizedInContext("До", "top of a range");
  return localized("Не больше");
}

// Check and counter actions are measured in events, so their bounds read "раз" whatever text the
// unit field still holds.
std::string TrackerEditorModel::boundUnit() const { return style == TrackerStyle::number ? unit : localized("раз"); }

std::string TrackerEditorModel::styleFooter() const {
  switch (style) {
    case TrackerStyle::check: return localized("Одна галочка в день. Подходит для «сделано / не сделано».");
    case TrackerStyle::counter: return localized("Каждое нажатие — одно событие: пробный тест, рабочая сессия.");
    case TrackerStyle::number: return localized("Записи с числом: минуты занятий, километры, калории, балл.");
  }
  return {};
}

bool TrackerEditorModel::save(ModelContext& context, DataServices& services) {
  if (validationMessage()) return false;
  TrackerSpec spec;
  spec.style = style;
  // The form may still hold an aggregation chosen while the style was a number; a check or a
  // counter is stored as a count regardless, and its unit is stored empty.
  spec.aggregation = style == TrackerStyle::number ? aggregation : TrackerAggregation::count;
  spec.period = period;
  spec.threshold = threshold;
  // Hidden bound rows still give the text last typed into them.
  spec.low = Money::parseMinor(lowText, 3).value_or(0);
  // A blank or unreadable bound becomes 0. Validation has already made sure that the bounds the
  // chosen threshold uses can be read.
  spec.high = Money::parseMinor(highText, 3).value_or(0);
  spec.unit = style == TrackerStyle::number ? Goal::trimmed(unit) : std::string();
  const std::string title = Goal::trimmed(name);
  const std::vector<std::int64_t> quick = quickValues();
  // The sheet may stay open across a reload of the store: it writes into
  // the records the store holds now, and fails aloud when it holds none.
  if (!recordToChange<Goal>(goal_->id(), context, services)) return false;
  if (tracker_) {
    auto stored = recordToChange<GoalTracker>(tracker_->id(), context, services);
    // The action may be gone from the store while its sheet is open; then nothing is written and
    // the sheet gets false.
    if (!stored) return false;
    // Later calls, remove() among them, then work with the record the store holds now and not with
    // the one the sheet was opened on.
    tracker_ = std::move(stored);
    tracker_->setTitle(title);
    tracker_->setSpec(spec);
    tracker_->setQuickValues(quick);
    return services.savePath().saveOrRollback(context);
  }
  // The first action of a goal gets order 0, a later one goes after the largest: with 0, 1 and 4
  // present, the new one gets 5.
  std::int64_t sortOrder = 0;
  const auto siblings = fetchGoalTrackers(goal_->id(), context);
  if (!siblings.empty()) {
    // Starting from the lowest possible value keeps negative orders right: -3 and -2 give -1,
    // where a start at 0 would give 1.
    std::int64_t largest = std::numeric_limits<std::int64_t>::min();
    for (const auto& sibling : siblings) largest = std::max(largest, sibling->sortOrder());
    // A restored backup may hold any order: the next one saturates.
    sortOrder = largest == std::numeric_limits<std::int64_t>::max() ? largest : largest + 1;
  }
  auto tracker =
      std::make_shared<GoalTracker>(Uuid::generate(), goal_->id(), title, spec.unit, sortOrder, services.now());
  tracker->setSpec(spec);
  if (!quick.empty()) tracker->setQuickValues(quick);
  // The record is inserted before the save, so saveOrRollback() covers it and its result tells the
  // caller whether the new action was stored.
  context.insert(tracker);
  return services.savePath().saveOrRollback(context);
}

bool TrackerEditorModel::remove(ModelContext& context, DataServices& services) {
  // A new action has no record yet, so there is nothing to delete. An existing one is looked up
  // again by id, and false is also returned if the store no longer has it.
  if (!tracker_) return false;
  const auto stored = recordToChange<GoalTracker>(tracker_->id(), context, services);
  return stored && deleteTracker(stored, context, services);
}

}  // namespace quelto
