#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QPointer>

#include "domain/local_date.h"

namespace quelto {

class DataServices;
class Habit;
class HabitHistoryView;
class ModelContext;
class NavigationStack;
class StatsEngine;
class UndoCenter;

// The open history pages of a screen, handed each new today and engine the
// window publishes, so every page redraws from the engine the save
// updated. Pages that closed are forgotten.
class HabitHistoryPages {
 public:
  // Follows `page` from now on and hands it the current inputs.
  void add(HabitHistoryView* page, LocalDate today, const StatsEngine& engine);
  // Pushes the history page of `habit` onto `stack` and follows it. Its
  // back button, or its habit being gone, takes it (and any page over it)
  // off the stack again; "Изменить" runs `onEdit`. The page shows no undo
  // bar of its own: the host shows the window's below the stack.
  // `stack`, `context`, `services` and `undo` must outlive the page.
  HabitHistoryView* push(NavigationStack& stack, const std::shared_ptr<Habit>& habit, ModelContext& context,
                         DataServices& services, UndoCenter& undo,
                         std::function<void(const std::shared_ptr<Habit>&)> onEdit, LocalDate today,
                         const StatsEngine& engine);
  void publish(LocalDate today, const StatsEngine& engine);
  // The pages still open, oldest first.
  std::vector<HabitHistoryView*> pages() const;

 private:
  std::vector<QPointer<HabitHistoryView>> pages_;
};

}  // namespace quelto
