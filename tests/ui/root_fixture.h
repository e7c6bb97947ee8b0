/*
 * Provides what a root window needs around it in tests. One recorder implements all the hook
 * interfaces and appends a short name per call to a shared log, so order can be checked across
 * interfaces. The fixture adds refresh counters and a store provider; a test passes hooks() to the
 * model, acts, then reads the log.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "store/store_provider.h"
#include "support/recording_services.h"
#include "support/services_fixture.h"
#include "ui/root/root_hooks.h"

namespace quelto::test {

// Writes every window-level call into one log, in order.
class RecordingRootHooks final : public RootMascot, public RootWidgets, public RootHealth, public RootDemoData,
                                 public RootReviewDays {
 public:
  void refreshLooks(Instant) override { log.push_back("looks"); }
  void collectEvents(ModelContext&, const StatsEngine&) override { log.push_back("collectEvents"); }
  void checkComeback(ModelContext&, LocalDate, bool) override { log.push_back("comeback"); }
  std::int64_t applyQueue(ModelContext&, const std::optional<std::filesystem::path>&) override {
    log.push_back("queue");
    return 0;
  }
  void refreshShortcutParameters() override { log.push_back("shortcuts"); }
  void healthTask(ModelContext&, LocalDate) override { log.push_back("health"); }
  bool refreshSleepFromHealth() override {
    log.push_back("sleep");
    return false;
  }
  void seedDemoDataIfNeeded(ModelContext&, DataServices&, LocalDate) override { log.push_back("seedDemo"); }
  void noteActiveDay(LocalDate, bool) override { log.push_back("activeDay"); }

  // The result holds pointers to this recorder, so the recorder must outlive whatever uses the
  // hooks.
  RootHooks hooks() {
    RootHooks all;
    all.mascot = this;
    all.widgets = this;
    all.health = this;
    all.demoData = this;
    all.reviewDays = this;
    return all;
  }
  long count(const std::string& name) const;

  std::vector<std::string> log;
};

// A window's surroundings: settings, clock and scheduler that move only
// when told, recorded refreshes and a store provider over a temporary folder.
struct RootFixture : ServicesFixture {
  RootFixture();

  RecordingRefreshes refreshes;
  RecordingRootHooks recorder;
  // Built over the base's folder, which outlives it because derived members are destroyed before
  // the base.
  std::unique_ptr<StoreProvider> stores;
};

}  // namespace quelto::test
