#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "domain/instant.h"
#include "domain/uuid.h"
#include "store/distant_past.h"

namespace quelto {

// The outcome of preparing a first cloud sync. Nothing in this program
// produces one: no cloud is used; screens only ever see none.
struct FirstSyncOutcome {
  struct Prepared {
    std::optional<std::filesystem::path> backup;  // the safety copy, if one was made
    friend bool operator==(const Prepared&, const Prepared&) = default;
  };
  struct Failed {
    std::string problem;
    friend bool operator==(const Failed&, const Failed&) = default;
  };
  struct AlreadyPrepared {
    friend bool operator==(const AlreadyPrepared&, const AlreadyPrepared&) = default;
  };
  struct EmptyStore {
    friend bool operator==(const EmptyStore&, const EmptyStore&) = default;
  };

  std::variant<Prepared, Failed, AlreadyPrepared, EmptyStore> value;

  friend bool operator==(const FirstSyncOutcome&, const FirstSyncOutcome&) = default;
};

// The state of a cloud sync as screens show it. No cloud is ever used, so
// after construction nothing changes these values: screens always see the
// initial state. Used on the main thread only.
class CloudSync {
 public:
  enum class Account { unknown, available, noAccount, restricted, temporarilyUnavailable, undetermined };

  // The one shared state, created on first use.
  static CloudSync& shared();

  Account account = Account::unknown;
  std::optional<Instant> lastExport;
  std::optional<Instant> lastImport;
  std::optional<std::string> lastProblem;
  bool isExchanging = false;
  std::optional<FirstSyncOutcome> firstSync;
  std::optional<std::string> storeProblem;
  bool isDeliveringRemoteChanges = false;
  bool started = false;
  Instant lastSettle = kDistantPast;
  bool importPending = false;
  Instant lastImportSuccess = kDistantPast;
  std::optional<Instant> goalDuplicatesSeen;
  std::map<Uuid, Instant> runningImports;
  std::set<Uuid> runningEvents;
};

// The link to a phone: no state and no operations; nothing is ever sent.
class PhoneSync {
 public:
  static PhoneSync& shared();
};

// The safety copies made before a first cloud sync that lie in `folder`:
// files named "Tovi-before-iCloud-…" with the extension exactly "json",
// newest (greatest name) first. A folder that cannot be read gives an empty
// list; nothing is reported.
std::vector<std::filesystem::path> listPreSyncCopies(const std::filesystem::path& folder);

}  // namespace quelto
