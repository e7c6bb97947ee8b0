#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "domain/uuid.h"

namespace quelto {

// A congratulation for a quarter step of a goal's progress, remembered by
// the goal under `key` ("m25", "m50", "m75", "m100") so it is shown once.
struct CelebrationEvent {
  std::string key;
  std::string text;              // in the interface language
  std::optional<Uuid> goalID;    // left empty by `make`; the caller fills it

  struct Result {
    std::vector<CelebrationEvent> celebrations;  // none or one
    std::set<std::string> newKeys;               // crossed keys not yet celebrated
  };

  // Decides what a goal at progress `fraction` deserves, given the keys
  // already `celebrated`. A step counts as crossed from one millionth below
  // it. Only the highest crossed step is congratulated, and only when it is
  // new; every new crossed key is returned, so the caller can remember the
  // lower steps too and never congratulate them later. Without a fraction:
  // nothing.
  static Result make(const std::string& title, std::optional<double> fraction,
                     const std::set<std::string>& celebrated);

  friend bool operator==(const CelebrationEvent&, const CelebrationEvent&) = default;
};

}  // namespace quelto
