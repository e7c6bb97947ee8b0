/*
 * Supplies the default services behind RootHooks. Most do nothing and report no work done, with 0
 * or false; the demo data default is the exception and really seeds the store.
 */
#include "ui/root/root_hooks.h"

#include "catalogs/demo_store.h"

namespace quelto {

RootMascot::~RootMascot() = default;
void RootMascot::refreshLooks(Instant) {}
void RootMascot::collectEvents(ModelContext&, const StatsEngine&) {}
void RootMascot::checkComeback(ModelContext&, LocalDate, bool) {}

RootWidgets::~RootWidgets() = default;
std::int64_t RootWidgets::applyQueue(ModelContext&, const std::optional<std::filesystem::path>&) { return 0; }
void RootWidgets::refreshShortcutParameters() {}

RootHealth::~RootHealth() = default;
void RootHealth::ensureHealthSource() {}
void RootHealth::healthTask(ModelContext&, LocalDate) {}
bool RootHealth::refreshSleepFromHealth() { return false; }

RootDemoData::~RootDemoData() = default;
void RootDemoData::seedDemoDataIfNeeded(ModelContext& context, DataServices& services, LocalDate today) {
  // The qualification is needed: inside the member, the plain name would find the member itself.
  // The free function also takes `today` before `services`.
  quelto::seedDemoDataIfNeeded(context, today, services);
}

RootReviewDays::~RootReviewDays() = default;
void RootReviewDays::noteActiveDay(LocalDate, bool) {}

namespace {

// One set serves every RootHooks in the process, so these defaults must stay without per-window
// state.
RootMascot defaultMascot;
RootWidgets defaultWidgets;
RootHealth defaultHealth;
RootDemoData defaultDemoData;
RootReviewDays defaultReviewDays;

}  // namespace

RootHooks::RootHooks()
    : mascot(&defaultMascot),
      widgets(&defaultWidgets),
      health(&defaultHealth),
      demoData(&defaultDemoData),
      reviewDays(&defaultReviewDays) {}

}  // namespace quelto
