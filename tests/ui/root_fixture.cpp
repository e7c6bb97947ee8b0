/*
 * Counts logged calls by exact name and wires the fixture so that reminder and widget refreshes
 * land in one recorder.
 */
#include "root_fixture.h"

#include <algorithm>

namespace quelto::test {

long RecordingRootHooks::count(const std::string& name) const { return std::count(log.begin(), log.end(), name); }

RootFixture::RootFixture()
    : ServicesFixture(Instant(700'000'000)), stores(std::make_unique<StoreProvider>(folder.path())) {
  services.setReminderRefresher(refreshes);
  services.setWidgetDataPublisher(refreshes);
}

}  // namespace quelto::test
