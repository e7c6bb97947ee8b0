#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/uuid.h"
#include "platform/settings.h"

namespace quelto {

// The blocks of the statistics screen, in their default order.
enum class StatsBlock { now, comparison, daily, habits, stable, changes };

inline constexpr std::array<StatsBlock, 6> kAllStatsBlocks = {StatsBlock::now,    StatsBlock::comparison,
                                                              StatsBlock::daily,  StatsBlock::habits,
                                                              StatsBlock::stable, StatsBlock::changes};

// The stored text of a block, equal to its case name ("now" … "changes").
std::string_view rawValue(StatsBlock block);
// The block whose raw value is exactly `text` (case matters); none otherwise.
std::optional<StatsBlock> statsBlockFromRawValue(std::string_view text);
// The block's title in the interface language, looked up on every call.
std::string title(StatsBlock block);
// The symbol of a block in its drag preview and in the order sheet ("clock",
// "arrow.left.arrow.right", "chart.bar", "list.bullet", "rosette",
// "chart.line.uptrend.xyaxis").
std::string_view icon(StatsBlock block);

// The user's order of the statistics blocks: raw values joined by ","
// (empty: the default order).
inline const SettingKey<std::string> kStatsBlockOrder{"statsBlockOrder", ""};
// Whether the one-time hint about moving blocks was closed or a block moved.
inline const SettingKey<bool> kStatsHintSeen{"statsHintSeen", false};

// Reads an order text: always all six blocks, each once. Pieces that name
// no block (other case, spaces, unknown words) and repeats are ignored;
// missing blocks follow in default order. "changes" gives changes, now,
// comparison, daily, habits, stable.
std::vector<StatsBlock> parseStatsBlockOrder(std::string_view text);
// The stored form of an order: raw values joined by single commas; the
// empty text for an empty list.
std::string joinStatsBlockOrder(const std::vector<StatsBlock>& order);

// The optional blocks of a goal's card, in their default order.
enum class GoalBlock { reminders, maintenance, pace, review, plan, steps, history, notes };

inline constexpr std::array<GoalBlock, 8> kAllGoalBlocks = {
    GoalBlock::reminders, GoalBlock::maintenance, GoalBlock::pace,    GoalBlock::review,
    GoalBlock::plan,      GoalBlock::steps,       GoalBlock::history, GoalBlock::notes};

// The common block order of all goals: raw values joined by "," (empty: the
// default order).
inline const SettingKey<std::string> kGoalBlockOrder{"goalBlockOrder", ""};
// The orders of single goals: a JSON object from a goal's upper-case UUID
// text to an order text (empty: no own orders). See encodeOrders.
inline const SettingKey<std::string> kGoalBlockOwnOrders{"goalBlockOwnOrders", ""};

// The own orders of single goals, decoded: upper-case goal UUID text → order
// text in the form of "goalBlockOrder".
using GoalBlockOwnOrders = std::map<std::string, std::string>;

// The stored text of a block, equal to its case name ("reminders" … "notes").
std::string_view rawValue(GoalBlock block);
// The block whose raw value is exactly `text` (case matters); none otherwise.
std::optional<GoalBlock> goalBlockFromRawValue(std::string_view text);
// The block's title in the interface language, looked up on every call.
std::string title(GoalBlock block);

// Reads an order text: always all eight blocks, each once. Pieces that name
// no block (other case, spaces, unknown words) and repeats are ignored;
// missing blocks follow in default order. "steps,notes" gives steps, notes,
// reminders, maintenance, pace, review, plan, history.
std::vector<GoalBlock> parseGoalBlockOrder(std::string_view text);
// The stored form of an order: raw values joined by single commas; the
// empty text for an empty list.
std::string joinGoalBlockOrder(const std::vector<GoalBlock>& order);

// A goal's block order: its own entry when `ownOrders` holds one under the
// goal's upper-case UUID text (even an empty one, which gives the default
// order), else `commonOrder`.
std::vector<GoalBlock> orderFor(const Uuid& goal, std::string_view commonOrder, const GoalBlockOwnOrders& ownOrders);
// Whether `ownOrders` holds an entry under the goal's upper-case UUID text.
// A key in another case does not count.
bool hasOwnOrder(const Uuid& goal, const GoalBlockOwnOrders& ownOrders);
// How many entries of `ownOrders` belong to other goals (every key that is
// not the goal's upper-case UUID text).
std::size_t otherOrderCount(const Uuid& goal, const GoalBlockOwnOrders& ownOrders);

// Reads the text of "goalBlockOwnOrders". Empty text, text that is not a
// JSON object, or an object with any value that is not a text gives the
// empty map. Never fails.
GoalBlockOwnOrders decodeOrders(std::string_view text);
// The text to store in "goalBlockOwnOrders": the map as one compact JSON
// object, keys in ascending order; the empty text for an empty map, and
// also when a key or value is not UTF-8 and cannot be encoded.
std::string encodeOrders(const GoalBlockOwnOrders& ownOrders);

}  // namespace quelto
