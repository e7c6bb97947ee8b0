#pragma once

#include <string>

#include "backup/backup_file.h"

namespace quelto::test {

// The backup writer as it was before marks were written straight from the
// store: a streaming writer that appends every key, bracket and value on its
// own, over a document built in full first. It stays as the plain statement
// of the written form that the faster writer (makeBackupData and
// BackupEncoder) must give byte for byte.
std::string encodeBackupByStreamWriter(const BackupFile& file);

}  // namespace quelto::test
