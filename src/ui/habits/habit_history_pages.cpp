#include "ui/habits/habit_history_pages.h"

#include <algorithm>

#include "domain/stats_engine.h"
#include "ui/habits/habit_history_view.h"

namespace quelto {

void HabitHistoryPages::add(HabitHistoryView* page, LocalDate today, const StatsEngine& engine) {
  page->setInputs(today, engine);
  pages_.emplace_back(page);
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
