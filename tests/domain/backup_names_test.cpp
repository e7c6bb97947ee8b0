/*
 * Checks that backups are ordered by file name alone, whatever their folder: /z/a-1.json stays
 * ahead of /y/a-1.json because it came first.
 */
#include "domain/backup_names.h"

#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(BackupNamesTest, SortsByFileNameDescendingAndKeepsEqualNamesInOrder) {
  std::vector<std::filesystem::path> files{"/z/a-1.json", "/a/b-2.json", "/y/a-1.json", "/b/c-0.json"};
  sortBackupsNewestFirst(files);
  EXPECT_EQ(files, (std::vector<std::filesystem::path>{"/b/c-0.json", "/a/b-2.json", "/z/a-1.json", "/y/a-1.json"}));
}

}  // namespace
}  // namespace quelto
