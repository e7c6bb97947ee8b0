#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "domain/instant.h"
#include "domain/local_date.h"

namespace quelto {

class DataServices;
class HabitTimerCenter;
class ModelContext;
class StatsEngine;

// What a window's root asks of the mascot: outfit periods, event scans and
// the comeback check. The defaults do nothing until the mascot exists.
class RootMascot {
 public:
  virtual ~RootMascot();
  // Rebuilds the outfit periods for `now` when the sleep settings changed them.
  virtual void refreshLooks(Instant now);
  // Scans the store for new mascot events and presents the best one;
  // `engine` is the context's engine as the last save left it, with the
  // window's today and week rule.
  virtual void collectEvents(ModelContext& context, const StatsEngine& engine);
  // Records a comeback when more than 2 days passed since the last open day.
  virtual void checkComeback(ModelContext& context, LocalDate today, bool demo);
};

// The widgets' side: applying their queued actions and the voice and
// shortcut parameters. The defaults do nothing until the widget exchange exists.
class RootWidgets {
 public:
  virtual ~RootWidgets();
  // Applies the actions the widgets queued in `sharedFolder` (none: nothing
  // to apply) to `context` as one save batch; returns how many were applied.
  virtual std::int64_t applyQueue(ModelContext& context, const std::optional<std::filesystem::path>& sharedFolder);
  // Debounced refresh of the voice and shortcut parameters.
  virtual void refreshShortcutParameters();
};

// Health data. On this platform none is ever read: the defaults only stand
// where the health source will be made.
class RootHealth {
 public:
  virtual ~RootHealth();
  // Makes sure the shared health source exists (run once after start-up).
  virtual void ensureHealthSource();
  // Makes sure the shared health source exists and lets it look at the day.
  virtual void healthTask(ModelContext& context, LocalDate today);
  // Relearns the sleep window; true when a changed window was published.
  virtual bool refreshSleepFromHealth();
};

// The demo store's data set.
class RootDemoData {
 public:
  virtual ~RootDemoData();
  // Seeds the demo store of `context` unless it already holds the current
  // data set in the current interface language (the catalogue's gate).
  virtual void seedDemoDataIfNeeded(ModelContext& context, DataServices& services, LocalDate today);
};

// The review prompt's count of active days. The default does nothing.
class RootReviewDays {
 public:
  virtual ~RootReviewDays();
  // Outside demo mode notes `today` as a day the program was used.
  virtual void noteActiveDay(LocalDate today, bool demo);
};

// The services a window's root works with beyond the data operations. Each
// points to a do-nothing default unless the application installs its own;
// installed services must outlive every window.
struct RootHooks {
  RootHooks();

  RootMascot* mascot;
  RootWidgets* widgets;
  RootHealth* health;
  RootDemoData* demoData;
  RootReviewDays* reviewDays;
  // The process's habit timers; none: each window keeps its own.
  HabitTimerCenter* timers = nullptr;
};

}  // namespace quelto
