/*
 * Pins the values a default-made sync record holds, how first-sync outcomes compare, and which
 * files the listing of pre-sync copies returns.
 */
#include "store/cloud_sync.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/files.h"

namespace quelto {
namespace {

TEST(CloudSyncTest, StartsInTheInitialState) {
  const CloudSync sync;
  EXPECT_EQ(sync.account, CloudSync::Account::unknown);
  EXPECT_EQ(sync.firstSync, std::nullopt);
  EXPECT_FALSE(sync.isExchanging);
  EXPECT_EQ(sync.lastSettle, kDistantPast);
  EXPECT_EQ(sync.lastImportSuccess, kDistantPast);
  EXPECT_TRUE(sync.runningImports.empty());
  EXPECT_TRUE(sync.runningEvents.empty());
}

TEST(CloudSyncTest, FirstSyncOutcomesCompareByCaseAndPayload) {
  using O = FirstSyncOutcome;
  EXPECT_EQ(O{O::Prepared{}}, O{O::Prepared{}});
  // Both sides are the same case, so the path alone has to make them unequal.
  EXPECT_NE(O{O::Prepared{}}, O{O::Prepared{"/b/x.json"}});
  EXPECT_NE(O{O::Failed{"a"}}, O{O::Failed{"b"}});
  EXPECT_NE(O{O::AlreadyPrepared{}}, O{O::EmptyStore{}});
}

TEST(CloudSyncTest, ListsOnlyPreSyncCopiesNewestFirst) {
  test::TempFolder folder;
  for (const char* name : {"Tovi-before-iCloud-2024-01-01.json", "Tovi-before-iCloud-2025-06-01.json",
                           "Tovi-before-iCloud-2026-01-01.JSON", "Tovi-before-restore-2025.json", "other.json"}) {
    std::ofstream(folder.path() / name) << "{}";
  }
  // The 2026 copy would lead this list if the extension were matched without regard to case. Its
  // .JSON keeps it out, and Tovi-before-restore-2025.json fails on the prefix.
  EXPECT_EQ(listPreSyncCopies(folder.path()),
            (std::vector<std::filesystem::path>{folder.path() / "Tovi-before-iCloud-2025-06-01.json",
                                                folder.path() / "Tovi-before-iCloud-2024-01-01.json"}));
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(listPreSyncCopies(folder.path() / "missing").empty());
}

}  // namespace
}  // namespace quelto
