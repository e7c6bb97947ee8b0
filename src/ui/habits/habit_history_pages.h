#pragma once

#include <vector>

#include <QPointer>

#include "domain/local_date.h"

namespace quelto {

class HabitHistoryView;
class StatsEngine;

// The open history pages of a screen, handed each new today and engine the
// window publishes, so every page redraws from the engine the save
// updated. Pages that closed are forgotten.
class HabitHistoryPages {
 public:
  // Follows `page` from now on and hands it the current inputs.
  void add(HabitHistoryView* page, LocalDate today, const StatsEngine& engine);
  void publish(LocalDate today, const StatsEngine& engine);
  // The pages still open, oldest first.
  std::vector<HabitHistoryView*> pages() const;

 private:
  std::vector<QPointer<HabitHistoryView>> pages_;
};

}  // namespace quelto
