#pragma once

#include <string_view>

#include "backup/backup_file.h"

namespace quelto::test {

// The backup reader as it first was: the whole text parsed into a tree of
// JSON values by the JSON library (each number kept as its written text),
// then every record taken from the tree.
// Too slow for a long-used store's backup, it stays as the plain statement
// of the reading rules that the one-pass reader (decodeBackupFile) must
// follow exactly: same records, same failures, same messages.
BackupFile decodeBackupFileByTree(std::string_view bytes);

}  // namespace quelto::test
