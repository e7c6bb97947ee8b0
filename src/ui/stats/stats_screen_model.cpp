/*
 * Holds what the statistics page shows and derives its periods, labels and block rules from it.
 * The selection is three values: a kind, an offset counted in periods of that kind from today, and
 * an optional manual target; periods are computed from them on demand. Block order and the hint
 * flag live in settings and are read again on each use. Nothing here redraws: a caller that
 * changes the selection must refresh the view itself, while stored changes can be observed through
 * settings.
 */
#include "ui/stats/stats_screen_model.h"

#include <algorithm>
#include <utility>

#include "domain/date_texts.h"
#include "domain/localization.h"
#include "platform/settings.h"
#include "store/habit.h"
#include "ui/stats/stats_block_drag.h"

namespace quelto {

StatsScreenModel::StatsScreenModel(Settings& settings) : settings_(settings) {}

// The selection survives new inputs. Since the offset counts from today, -1 moves on to a later
// week once today enters the next one.
void StatsScreenModel::setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar) {
  today_ = today;
  engine_ = std::move(engine);
  calendar_ = calendar;
}

void StatsScreenModel::setHabits(std::vector<std::shared_ptr<Habit>> habits) { habits_ = std::move(habits); }

// With month as kind, a day in March and offset -2 this gives January.
Period StatsScreenModel::selectedPeriod() const {
  return Period::containing(kind_, today_, calendar_).shifted(offset_, calendar_);
}

bool StatsScreenModel::isCurrent() const { return selectedPeriod().range().contains(today_); }

// The manual target if there is one, otherwise the period just before the selected one.
Period StatsScreenModel::comparisonTarget() const {
  if (manualTarget_) return *manualTarget_;
  const Period selected = selectedPeriod();
  const LocalDate first = selected.range().start();
  switch (selected.kind()) {
    case PeriodKind::week:
      // Seven days before the first day is the first day of the week before: from the 10th to the
      // 3rd, giving the 3rd to the 9th.
      return Period(PeriodKind::week, calendar_.weekRange(LocalDate::fromDayNumber(first.dayNumber() - 7)));
    case PeriodKind::month:
      // Starts from the first of the month, which exists in every month, so stepping back cannot
      // hit a missing day such as 30 February.
      return Period::containing(PeriodKind::month, first.addingMonths(-1), calendar_);
    case PeriodKind::day:
      break;
  }
  return Period(PeriodKind::day, DayRange(LocalDate::fromDayNumber(first.dayNumber() - 1)));
}

std::string StatsScreenModel::currentLabel() const {
  const bool week = kind_ == PeriodKind::week;
  if (isCurrent()) return localized(week ? "Эта неделя" : "Этот месяц");
  return localized(week ? "Выбранная неделя" : "Выбранный месяц");
}

// A manual target is named by its own dates, since it need not be the preceding period.
std::string StatsScreenModel::targetLabel() const {
  if (manualTarget_) return quelto::periodTitle(*manualTarget_);
  const bool week = kind_ == PeriodKind::week;
  if (isCurrent()) return localized(week ? "Прошлая неделя" : "Прошлый месяц");
  return localized(week ? "Предыдущая неделя" : "Предыдущий месяц");
}

// Units no longer than the period itself, so a week offers no monthly group.
std::vector<PeriodKind> StatsScreenModel::groupUnits() const {
  if (kind_ == PeriodKind::week) return {PeriodKind::day, PeriodKind::week};
  return {PeriodKind::day, PeriodKind::week, PeriodKind::month};
}

// Empty when the two periods differ in kind, for example a week against a manually chosen month.
std::optional<PeriodComparison> StatsScreenModel::comparison() const {
  const Period selected = selectedPeriod();
  const Period target = comparisonTarget();
  if (selected.kind() != target.kind()) return std::nullopt;
  return PeriodComparison::make(selected, commonOnly_, std::nullopt, engine_, target);
}

std::string StatsScreenModel::periodTitle() const { return quelto::periodTitle(selectedPeriod()); }

std::string StatsScreenModel::previousButtonLabel() const {
  return localized(kind_ == PeriodKind::week ? "Предыдущая неделя" : "Предыдущий месяц");
}

std::string StatsScreenModel::nextButtonLabel() const {
  return localized(kind_ == PeriodKind::week ? "Следующая неделя" : "Следующий месяц");
}

std::optional<std::string> StatsScreenModel::backToCurrentTitle() const {
  if (isCurrent()) return std::nullopt;
  return localized(kind_ == PeriodKind::week ? "К текущей неделе" : "К текущему месяцу");
}

std::string StatsScreenModel::targetTitle() const { return quelto::periodTitle(comparisonTarget()); }

std::string StatsScreenModel::targetModeText() const {
  return localized(manualTarget_ ? "Выбран вручную" : "Предыдущий");
}

// A period starting after today has not begun; one starting today or earlier gets the text about
// finished days, as on the first day of a week.
std::string StatsScreenModel::noComparisonText(LocalDate today, const Period& selected) {
  if (today.dayKey() < selected.range().start().dayKey()) return localized("Этот период ещё не начался.");
  return localized("Пока нет завершённых дней для сравнения. Итоги появятся завтра.");
}

// The comparison block stays even without a comparison, because it shows the explanation from
// noComparisonText(). The last three need the comparison's data.
bool StatsScreenModel::isBlockShown(StatsBlock block, const std::optional<PeriodComparison>& comparison) const {
  switch (block) {
    case StatsBlock::now:
      return isCurrent();
    case StatsBlock::comparison:
    case StatsBlock::daily:
      return true;
    case StatsBlock::habits:
    case StatsBlock::stable:
    case StatsBlock::changes:
      return comparison.has_value();
  }
  return false;
}

// Prints the compared windows, which for a partial comparison cover only finished days.
std::string StatsScreenModel::spanText(const PeriodComparison& comparison) {
  const std::string current = dayRangeText(comparison.current.window);
  const std::string previous = dayRangeText(comparison.previous.window);
  if (comparison.isPartial) {
    return localizedFormat(
        "Сравниваются одинаковые завершённые отрезки: %@ и %@. Сегодняшний день не входит — его итог ещё "
        "предварительный.",
        {current, previous});
  }
  return localizedFormat("Сравниваются периоды целиком: %@ и %@.", {current, previous});
}

// Empty when no habit was added or removed. With 2 added and 0 removed only the count of new ones
// is named.
std::optional<std::string> StatsScreenModel::compositionText(const PeriodComparison& comparison) {
  const auto added = static_cast<std::int64_t>(comparison.addedHabits.size());
  const auto removed = static_cast<std::int64_t>(comparison.removedHabits.size());
  if (added > 0 && removed > 0) {
    return localizedFormat("Состав привычек отличается: новых — %lld, нет в этом периоде — %lld.", {added, removed});
  }
  if (added > 0) return localizedFormat("Состав привычек отличается: новых — %lld.", {added});
  if (removed > 0) return localizedFormat("Состав привычек отличается: нет в этом периоде — %lld.", {removed});
  return std::nullopt;
}

// The offset counts in units of the kind, so -3 weeks would turn into -3 months if kept. A manual
// target of the old kind would leave no comparison.
void StatsScreenModel::setKind(PeriodKind kind) {
  kind_ = kind;
  offset_ = 0;
  manualTarget_.reset();
}

void StatsScreenModel::previous() {
  --offset_;
  manualTarget_.reset();
}

// Checks the limit itself, so a call while the button is disabled changes nothing and keeps the
// manual target.
void StatsScreenModel::next() {
  if (!nextEnabled()) return;
  ++offset_;
  manualTarget_.reset();
}

void StatsScreenModel::backToCurrent() {
  offset_ = 0;
  manualTarget_.reset();
}

std::vector<StatsBlock> StatsScreenModel::order() const {
  return parseStatsBlockOrder(settings_.get(kStatsBlockOrder));
}

void StatsScreenModel::storeOrder(const std::vector<StatsBlock>& order) {
  settings_.set(kStatsBlockOrder, joinStatsBlockOrder(order));
}

// Swaps the block with the one `delta` places away: -1 moves it up, 1 down. Past either end it
// returns false and stores nothing.
bool StatsScreenModel::moveBlock(StatsBlock block, int delta) {
  std::vector<StatsBlock> blocks = order();
  const auto i = std::find(blocks.begin(), blocks.end(), block) - blocks.begin();
  const auto j = i + delta;
  if (j < 0 || j >= static_cast<std::ptrdiff_t>(blocks.size())) return false;
  std::swap(blocks[static_cast<std::size_t>(i)], blocks[static_cast<std::size_t>(j)]);
  storeOrder(blocks);
  settings_.set(kStatsHintSeen, true);
  return true;
}

// A block already on top stays there, but the hint still counts as seen.
void StatsScreenModel::moveBlockToTop(StatsBlock block) {
  std::vector<StatsBlock> blocks = order();
  std::erase(blocks, block);
  blocks.insert(blocks.begin(), block);
  storeOrder(blocks);
  settings_.set(kStatsHintSeen, true);
}

bool StatsScreenModel::dropBlock(StatsBlock dragged, StatsBlock target) {
  if (dragged == target) return false;
  std::vector<StatsBlock> blocks = order();
  const auto from = std::find(blocks.begin(), blocks.end(), dragged);
  const auto to = std::find(blocks.begin(), blocks.end(), target);
  if (from == blocks.end() || to == blocks.end()) return false;
  // The target's index is taken before the removal, so a block dragged
  // downwards lands just after the target and one dragged upwards just before.
  const auto toIndex = to - blocks.begin();
  // With A, B, C, D: A dropped on C has index 2 and gives B, C, A, D; D dropped on B has index 1
  // and gives A, D, B, C. The index still fits after the removal, at most as the new end.
  blocks.erase(from);
  blocks.insert(blocks.begin() + toIndex, dragged);
  storeOrder(blocks);
  settings_.set(kStatsHintSeen, true);
  return true;
}

// The first block gets no upward items and the last no downward one; the order sheet is offered
// for each block.
std::vector<BlockMenuItem> StatsScreenModel::blockMenu(StatsBlock block) const {
  const std::vector<StatsBlock> blocks = order();
  const auto i = std::find(blocks.begin(), blocks.end(), block) - blocks.begin();
  const auto n = static_cast<std::ptrdiff_t>(blocks.size());
  std::vector<BlockMenuItem> items;
  if (i >= 1) {
    items.push_back({BlockMenuAction::moveUp, localized("Поднять выше"), "arrow.up"});
    items.push_back({BlockMenuAction::moveToTop, localized("В начало"), "arrow.up.to.line"});
  }
  if (i < n - 1) items.push_back({BlockMenuAction::moveDown, localized("Опустить ниже"), "arrow.down"});
  items.push_back({BlockMenuAction::editOrder, localized("Порядок блоков…"), "arrow.up.arrow.down"});
  return items;
}

bool StatsScreenModel::hintShown() const { return hasHabits() && !settings_.get(kStatsHintSeen); }

void StatsScreenModel::closeHint() { settings_.set(kStatsHintSeen, true); }

void StatsScreenModel::sheetMoved(const std::vector<StatsBlock>& order) {
  storeOrder(order);
  settings_.set(kStatsHintSeen, true);
}

// Unlike a move, this leaves the hint flag as it was.
void StatsScreenModel::resetOrder() { settings_.set(kStatsBlockOrder, std::string()); }

// Looks at the format names only; the payload is checked in performDrop().
bool StatsScreenModel::acceptsDrag(const std::vector<std::string>& formats) {
  return std::find(formats.begin(), formats.end(), StatsBlockDrag::kMimeType) != formats.end();
}

void StatsScreenModel::dropExited(StatsBlock block) {
  // Clears only its own mark: if the drag has already entered another block, a late exit must not
  // remove that one's highlight.
  if (dropTarget_ == block) dropTarget_.reset();
}

bool StatsScreenModel::performDrop(StatsBlock block, std::string_view payload) {
  // Cleared before decoding, so a rejected payload does not leave the block highlighted.
  dropTarget_.reset();
  const auto drag = StatsBlockDrag::decode(payload);
  if (!drag) return false;
  return dropBlock(drag->block, block);
}

}  // namespace quelto
