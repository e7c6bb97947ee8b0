#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/goal_kind.h"

namespace quelto {

// Ready captions for a goal, fitting its kind and how far it has come, in
// the interface language and without duplicates ("Половина пути позади",
// "Сумма на велосипед собрана").
//
// `fraction` is the goal's progress share (none while the goal is being
// created); `hasEntries` tells whether the goal has at least one log entry
// (it has no effect for steps goals). Never fails.
std::vector<std::string> goalProgressPhrase(std::string_view title, GoalKind kind, std::optional<double> fraction,
                                            bool hasEntries);

// The purchase verbs a savings goal's title may begin with, in the order
// they are tried ("купить", "накопить на", "накопить", …), in the interface
// language.
std::vector<std::string> savingsVerbs();

// What a savings goal is for: the title (trimmed) without its leading
// purchase verb, as typed ("КУПИТЬ Машину" gives "Машину"); none when no
// verb followed by a space begins the title, or nothing follows the verb.
std::optional<std::string> savingsObject(std::string_view title);

// The two phrases about a collected sum for `object`.
std::vector<std::string> savingsObjectPhrases(const std::string& object);

}  // namespace quelto
