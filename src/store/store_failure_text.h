#pragma once

#include <string>
#include <string_view>

namespace quelto {

// What the store-failure screen says about the failure: a Russian
// description in the interface language, and the database's own text as a
// details line (empty when the failure text is already the description).
struct StoreFailureText {
  std::string description;
  std::string details;

  friend bool operator==(const StoreFailureText&, const StoreFailureText&) = default;
};

// Describes the failure text the store recorded when it could not open:
// SQLite's known messages ("database or disk is full", also where the store
// named an I/O error so (kDiskFullMessage), "file is not a database",
// "database disk image is malformed", "unable to open database file",
// "database is locked", "disk I/O error") by what they mean, anything else
// as a failure to open; the store's own texts (Russian already) are looked
// up as they are.
StoreFailureText storeFailureText(std::string_view failure);

// What a full disk means to the person, in the interface language: "На
// диске не осталось места, поэтому ничего не изменено. Освободите место и
// попробуйте снова."
std::string diskFullText();

}  // namespace quelto
