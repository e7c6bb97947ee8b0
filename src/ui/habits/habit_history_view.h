#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "domain/local_date.h"
#include "domain/stats_engine.h"
#include "ui/habits/habit_history_model.h"
#include "ui/habits/habit_obligation_rows.h"

class QLabel;
class QToolButton;

namespace quelto {

class CardSection;
class DataServices;
class DeltaBadge;
class Habit;
class HabitAmountSheet;
class HabitBadge;
class HabitMonthGrid;
class HabitShareSheet;
class HabitYearGrid;
class InkLabel;
class KeyedRows;
class ModelContext;
class MonthSwitcher;
class StatLine;
class UndoBar;
class UndoCenter;

// A habit's history page ("История"): the header card with its figures,
// "Показатели" with the month switcher and the shown month against the one
// before, "Отметки" with the month grid, the weekly and monthly obligation
// rows and a hint, "Год" with the last 53 weeks of tiles, and the undo bar
// at the bottom unless the host shows one. The toolbar shares the progress picture and opens the
// editor.
//
// The host hands in the inputs after every save (`setInputs`); the page
// then redraws in place: cards, lines and rows that stay keep their
// widgets. `context`, `services` and `undo` must outlive the page.
class HabitHistoryView : public QWidget {
  Q_OBJECT

 public:
  struct Callbacks {
    // The back action; without one there is no back button.
    std::function<void()> onBack;
    // "Изменить": opens the habit editor for the habit.
    std::function<void(const std::shared_ptr<Habit>&)> onEdit;
    // The host shows the window's undo bar below the page (a tab, a sheet);
    // the page then shows none. A page in a window of its own shows its own.
    bool hostShowsUndo = false;
  };

  HabitHistoryView(std::shared_ptr<Habit> habit, ModelContext& context, DataServices& services, UndoCenter& undo,
                   Callbacks callbacks, QWidget* parent = nullptr);
  ~HabitHistoryView() override;

  // Today and the engine of the last save; redraws.
  void setInputs(LocalDate today, StatsEngine engine);
  // Shows the month of `day` (the month switcher hands the first day).
  void setMonth(LocalDate day);
  // The first day of the shown month.
  LocalDate shownMonth() const;
  void refresh();

  const std::shared_ptr<Habit>& habit() const { return habit_; }
  const HistoryHeader& header() const { return header_; }
  const HistoryIndicators& indicators() const { return indicators_; }
  const std::vector<ObligationRow>& obligations() const { return obligations_; }
  bool showsMonthGrid() const;
  QString markHintText() const;
  HabitMonthGrid* monthGrid() const { return grid_; }
  MonthSwitcher* monthSwitcher() const { return switcher_; }
  HabitYearGrid* yearGrid() const { return year_; }
  // The page's own undo bar; null when the host shows one.
  UndoBar* undoBar() const { return undoBar_; }
  // The widget of an obligation row; null when the row is not shown.
  QWidget* obligationWidget(std::size_t index) const;
  // Clicks an obligation row as a person would (nothing when disabled).
  void clickObligation(std::size_t index);
  // "Ввести количество…" on a day of the grid: the amount sheet, open.
  HabitAmountSheet* enterAmount(LocalDate day);
  // "Поделиться": the share sheet, open.
  HabitShareSheet* openShare();

 private:
  // Moves the page onto the habit's record in the store now (a restore
  // replaces every record); false when the store holds the habit no more.
  bool followStore();
  // followStore for an action that changes the habit: a habit gone fails
  // the change aloud.
  bool followStoreToChange();
  void buildPage();
  void showHeader();
  void showIndicators();
  void showMarks();

  std::shared_ptr<Habit> habit_;
  ModelContext& context_;
  DataServices& services_;
  UndoCenter& undo_;
  Callbacks callbacks_;
  LocalDate today_;
  std::optional<StatsEngine> engine_;
  std::optional<LocalDate> month_;

  HistoryHeader header_;
  HistoryIndicators indicators_;
  std::vector<ObligationRow> obligations_;

  HabitBadge* badge_ = nullptr;
  InkLabel* title_ = nullptr;
  InkLabel* subtitle_ = nullptr;
  InkLabel* details_ = nullptr;
  KeyedRows* headerLines_ = nullptr;
  MonthSwitcher* switcher_ = nullptr;
  InkLabel* note_ = nullptr;
  StatLine* currentLine_ = nullptr;
  StatLine* previousLine_ = nullptr;
  QWidget* changeRow_ = nullptr;
  DeltaBadge* delta_ = nullptr;
  HabitMonthGrid* grid_ = nullptr;
  KeyedRows* obligationRows_ = nullptr;
  InkLabel* hint_ = nullptr;
  HabitYearGrid* year_ = nullptr;
  UndoBar* undoBar_ = nullptr;
  QPointer<HabitAmountSheet> amountSheet_;
  QPointer<HabitShareSheet> shareSheet_;
};

}  // namespace quelto
