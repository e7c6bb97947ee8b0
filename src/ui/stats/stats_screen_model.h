#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/local_date.h"
#include "domain/period.h"
#include "domain/period_calendar.h"
#include "domain/period_comparison.h"
#include "domain/period_kind.h"
#include "domain/stats_engine.h"
#include "ui/components/screen_blocks.h"

namespace quelto {

class Habit;
class Settings;

// What an entry of a block's context menu does.
enum class BlockMenuAction { moveUp, moveToTop, moveDown, editOrder };

// One entry of a block's context menu: its looked-up title and symbol.
struct BlockMenuItem {
  BlockMenuAction action;
  std::string title;
  std::string_view icon;
  friend bool operator==(const BlockMenuItem&, const BlockMenuItem&) = default;
};

// The decisions of the statistics tab: the selected week or month and the
// period it is compared with, the labels of both, what each navigation
// action resets, the comparison of the two, which blocks show, and the
// user's block order with its moves, drops and one-time hint. Reads the
// window's today, engine and week rule and the habit list handed in; writes
// only "statsBlockOrder" and "statsHintSeen". Main thread only.
//
//   StatsScreenModel model(settings);
//   model.setInputs(today, engine, calendar);
//   model.previous();                        // last week, against the one before
//   auto comparison = model.comparison();    // once per redraw
class StatsScreenModel {
 public:
  // `settings` must outlive the model.
  explicit StatsScreenModel(Settings& settings);

  // ----- Inputs -----
  void setInputs(LocalDate today, StatsEngine engine, PeriodCalendar calendar);
  // Every habit, archived ones included, by sort order.
  void setHabits(std::vector<std::shared_ptr<Habit>> habits);
  const std::vector<std::shared_ptr<Habit>>& habits() const { return habits_; }
  const StatsEngine& engine() const { return engine_; }
  LocalDate today() const { return today_; }
  const PeriodCalendar& calendar() const { return calendar_; }

  // ----- State -----
  PeriodKind kind() const { return kind_; }
  std::int64_t offset() const { return offset_; }
  const std::optional<Period>& manualTarget() const { return manualTarget_; }
  bool commonOnly() const { return commonOnly_; }

  // ----- Periods and labels -----
  // The period of `kind` containing today, moved by `offset` periods.
  Period selectedPeriod() const;
  // Whether the selected period contains today.
  bool isCurrent() const;
  // The manual target, else the period just before the selected one.
  Period comparisonTarget() const;
  // "Эта неделя", "Выбранный месяц", …
  std::string currentLabel() const;
  // The manual target's title, else "Прошлая неделя", "Предыдущий месяц", …
  std::string targetLabel() const;
  // The cadence groups shown: day and week for a week; day, week and month
  // for a month.
  std::vector<PeriodKind> groupUnits() const;
  // The selected period against the target over aligned windows; none when
  // their kinds differ or no completed day can be compared. Build it once
  // per redraw and hand it to the blocks.
  std::optional<PeriodComparison> comparison() const;

  // ----- Period bar and target row -----
  std::string periodTitle() const;
  // "Предыдущая неделя" / "Предыдущий месяц" and "Следующая неделя" /
  // "Следующий месяц": the arrows' accessible names.
  std::string previousButtonLabel() const;
  std::string nextButtonLabel() const;
  // The forward arrow stops at the current period.
  bool nextEnabled() const { return offset_ < 0; }
  // "К текущей неделе" / "К текущему месяцу" while another period is shown.
  std::optional<std::string> backToCurrentTitle() const;
  std::string targetTitle() const;
  // "Предыдущий" without a manual target, "Выбран вручную" with one.
  std::string targetModeText() const;

  // ----- Empty and absent states -----
  bool hasHabits() const { return !habits_.empty(); }
  // The note that replaces the comparison block when there is none:
  // "Этот период ещё не начался." before the selected period, else the note
  // that results come tomorrow.
  std::string noComparisonText() const { return noComparisonText(today_, selectedPeriod()); }
  static std::string noComparisonText(LocalDate today, const Period& selected);
  // Whether `block` shows anything given this redraw's comparison.
  bool isBlockShown(StatsBlock block, const std::optional<PeriodComparison>& comparison) const;

  // ----- Comparison header -----
  // "Сравниваются периоды целиком: …" or the partial wording, naming the
  // two windows.
  static std::string spanText(const PeriodComparison& comparison);
  // The note on differing habits; none when both windows have the same ones.
  static std::optional<std::string> compositionText(const PeriodComparison& comparison);

  // ----- Actions (none is animated) -----
  // Each of these clears the manual target.
  void setKind(PeriodKind kind);
  void previous();
  void next();  // does nothing at the current period
  void backToCurrent();
  // A pick in the period picker; none is the automatic choice.
  void pickTarget(std::optional<Period> target) { manualTarget_ = std::move(target); }
  // Never reset by navigation.
  void setCommonOnly(bool on) { commonOnly_ = on; }

  // ----- Block order -----
  std::vector<StatsBlock> order() const;
  // Writes the joined order into "statsBlockOrder".
  void storeOrder(const std::vector<StatsBlock>& order);
  // One place up (−1) or down (+1); false and nothing written when it would
  // leave the list. A move marks the hint seen.
  bool moveBlock(StatsBlock block, int delta);
  // Always writes, also for the first block; marks the hint seen.
  void moveBlockToTop(StatsBlock block);
  // The dragged block takes the target's place; false and nothing written
  // for a self-drop.
  bool dropBlock(StatsBlock dragged, StatsBlock target);
  // The entries that apply to the block at its place; the last one always
  // opens the order sheet.
  std::vector<BlockMenuItem> blockMenu(StatsBlock block) const;
  bool hintShown() const;
  void closeHint();
  // A move in the order sheet: stores the sheet's order and marks the hint seen.
  void sheetMoved(const std::vector<StatsBlock>& order);
  // The sheet's reset: the empty text (the default order); the hint stays.
  void resetOrder();

  // ----- Drag and drop -----
  // Whether a drag offering these formats carries a block; anything else
  // is refused and highlights nothing.
  static bool acceptsDrag(const std::vector<std::string>& formats);
  // The block a drag of a block hovers over.
  const std::optional<StatsBlock>& dropTarget() const { return dropTarget_; }
  // A drag entered `block`'s frame; only drags of the block format count.
  void dropEntered(StatsBlock block) { dropTarget_ = block; }
  // A drag left `block`'s frame: clears the highlight unless it moved on.
  void dropExited(StatsBlock block);
  // A drop onto `block` with the dragged payload: clears the highlight,
  // reads the payload and drops the named block onto `block`. False when
  // the payload names no block or the order did not change.
  bool performDrop(StatsBlock block, std::string_view payload);

 private:
  Settings& settings_;
  LocalDate today_;
  StatsEngine engine_;
  PeriodCalendar calendar_;
  std::vector<std::shared_ptr<Habit>> habits_;
  PeriodKind kind_ = PeriodKind::week;
  std::int64_t offset_ = 0;
  std::optional<Period> manualTarget_;
  bool commonOnly_ = false;
  std::optional<StatsBlock> dropTarget_;
};

}  // namespace quelto
