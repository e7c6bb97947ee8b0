#include "ui/habits/habit_history_pages.h"

#include <algorithm>

#include <QTimer>

#include "domain/stats_engine.h"
#include "ui/components/navigation_stack.h"
#include "ui/habits/habit_history_view.h"

namespace quelto {

void HabitHistoryPages::add(HabitHistoryView* page, LocalDate today, const StatsEngine& engine) {
  page->setInputs(today, engine);
  pages_.emplace_back(page);
}

HabitHistoryView* HabitHistoryPages::push(NavigationStack& stack, const std::shared_ptr<Habit>& habit,
                                          ModelContext& context, DataServices& services, UndoCenter& undo,
                                          std::function<void(const std::shared_ptr<Habit>&)> onEdit, LocalDate today,
                                          const StatsEngine& engine) {
  // Filled once the page exists; the back action needs to name it.
  auto self = std::make_shared<QPointer<HabitHistoryView>>();
  HabitHistoryView::Callbacks callbacks;
  // Left after the click (or the redraw that found the habit gone) is done.
  callbacks.onBack = [holder = QPointer<NavigationStack>(&stack), self] {
    if (!holder) return;
    QTimer::singleShot(0, holder.data(), [holder, self] {
      if (holder && *self) holder->dismiss(self->data());
    });
  };
  callbacks.onEdit = std::move(onEdit);
  callbacks.hostShowsUndo = true;
  auto* page = new HabitHistoryView(habit, context, services, undo, std::move(callbacks));
  *self = page;
  add(page, today, engine);
  stack.push(page);
  return page;
}

void HabitHistoryPages::publish(LocalDate today, const StatsEngine& engine) {
  std::erase_if(pages_, [](const QPointer<HabitHistoryView>& page) { return page.isNull(); });
  // A page may close while another redraws (its habit deleted elsewhere).
  const std::vector<QPointer<HabitHistoryView>> open = pages_;
  for (const QPointer<HabitHistoryView>& page : open) {
    if (page) page->setInputs(today, engine);
  }
}

std::vector<HabitHistoryView*> HabitHistoryPages::pages() const {
  std::vector<HabitHistoryView*> open;
  for (const QPointer<HabitHistoryView>& page : pages_) {
    if (page) open.push_back(page.data());
  }
  return open;
}

}  // namespace quelto
