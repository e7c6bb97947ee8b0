#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/local_date.h"
#include "platform/settings.h"
#include "ui/root/root_hooks.h"

namespace quelto {

// The memory of the days the program was used: JSON under "review.state".
inline const SettingKey<SettingBytes> kReviewState{"review.state", {}};

// Keeps the days on which the person used the program (the first one and
// the last 30, in the order first noted), as the basis of a request for a
// review. Nothing raises the ask counter, and the review request itself does
// nothing on this desktop. Main thread only.
class ReviewPrompter final : public RootReviewDays {
 public:
  struct Stored {
    std::optional<std::int64_t> firstLaunchKey;
    std::vector<std::int64_t> activeDayKeys;
    std::vector<std::int64_t> askKeys;
    std::string lastAskVersion;

    friend bool operator==(const Stored&, const Stored&) = default;
  };

  static constexpr std::size_t kMostActiveDays = 30;

  explicit ReviewPrompter(Settings& settings);

  // The stored state; the empty state when there is none or it does not
  // read (all of "activeDayKeys", "askKeys", "lastAskVersion" are required).
  Stored load() const;
  // Keeps `state` as `memory` and stores it.
  void save(const Stored& state);
  // Outside demo mode: the day joins the noted days (once), the first day is
  // kept, and the state is stored again. In demo mode nothing is read.
  void noteActiveDay(LocalDate today, bool demo) override;

  const Stored& memory() const { return memory_; }
  // Changes would ask for a review; nothing changes it.
  std::int64_t askToken() const { return askToken_; }

 private:
  Settings& settings_;
  Stored memory_;
  std::int64_t askToken_ = 0;
};

}  // namespace quelto
