/*
 * Maps the blocks of two screens to stored texts, titles and symbols, and reads and writes their
 * order. Parsing and joining go through the shared raw value helpers, given the list of all blocks
 * of that kind. A goal's order comes from its own entry or the common text, and both take the same
 * parser. The own orders travel as a JSON object: decodeOrders turns it into a map, the lookups
 * work on that map by the goal's UUID text, and encodeOrders writes it back.
 */
#include "ui/components/screen_blocks.h"

#include <nlohmann/json.hpp>

#include "domain/localization.h"
#include "domain/raw_value_order.h"
#include "platform/json_text.h"

namespace quelto {

std::string_view rawValue(StatsBlock block) {
  switch (block) {
    case StatsBlock::now:
      return "now";
    case StatsBlock::comparison:
      return "comparison";
    case StatsBlock::daily:
      return "daily";
    case StatsBlock::habits:
      return "habits";
    case StatsBlock::stable:
      return "stable";
    case StatsBlock::changes:
      return "changes";
  }
  // Reached only by a value outside the enum. The switch has no default case, which lets a
  // compiler warn when a new block is not handled.
  return "now";
}

// Searches with rawValue itself, so the two directions cannot disagree. A new block is recognised
// only once it is in kAllStatsBlocks.
std::optional<StatsBlock> statsBlockFromRawValue(std::string_view text) {
  for (StatsBlock block : kAllStatsBlocks) {
    if (rawValue(block) == text) return block;
  }
  return std::nullopt;
}

std::string title(StatsBlock block) {
  switch (block) {
    case StatsBlock::now:
      return localized("Сейчас");
    case StatsBlock::comparison:
      return localized("Сравнение");
    case StatsBlock::daily:
      return localized("Ежедневные результаты");
    case StatsBlock::habits:
      return localized("Привычки по периодам");
    case StatsBlock::stable:
      return localized("Самые стабильные");
    case StatsBlock::changes:
      return localized("Изменения по привычкам");
  }
  return localized("Сейчас");
}

std::string_view icon(StatsBlock block) {
  switch (block) {
    case StatsBlock::now:
      return "clock";
    case StatsBlock::comparison:
      return "arrow.left.arrow.right";
    case StatsBlock::daily:
      return "chart.bar";
    case StatsBlock::habits:
      return "list.bullet";
    case StatsBlock::stable:
      return "rosette";
    case StatsBlock::changes:
      return "chart.line.uptrend.xyaxis";
  }
  return "clock";
}

std::vector<StatsBlock> parseStatsBlockOrder(std::string_view text) { return parseRawValueOrder(text, kAllStatsBlocks); }

std::string joinStatsBlockOrder(const std::vector<StatsBlock>& order) { return joinRawValueOrder(order); }

std::string_view rawValue(GoalBlock block) {
  switch (block) {
    case GoalBlock::reminders:
      return "reminders";
    case GoalBlock::maintenance:
      return "maintenance";
    case GoalBlock::pace:
      return "pace";
    case GoalBlock::review:
      return "review";
    case GoalBlock::plan:
      return "plan";
    case GoalBlock::steps:
      return "steps";
    case GoalBlock::history:
      return "history";
    case GoalBlock::notes:
      return "notes";
  }
  return "reminders";
}

// As with the statistics blocks, a block missing from kAllGoalBlocks would not be found here.
std::optional<GoalBlock> goalBlockFromRawValue(std::string_view text) {
  for (GoalBlock block : kAllGoalBlocks) {
    if (rawValue(block) == text) return block;
  }
  return std::nullopt;
}

std::string title(GoalBlock block) {
  switch (block) {
    case GoalBlock::reminders:
      return localized("Не забыть");
    case GoalBlock::maintenance:
      return localized("Поддержание результата");
    case GoalBlock::pace:
      return localized("План к сроку и вехи");
    case GoalBlock::review:
      return localized("Недельный обзор");
    case GoalBlock::plan:
      return localized("План: что помогает достичь цели");
    case GoalBlock::steps:
      return localized("Шаги");
    case GoalBlock::history:
      return localized("История записей");
    case GoalBlock::notes:
      return localized("Заметки");
  }
  return localized("Не забыть");
}

std::vector<GoalBlock> parseGoalBlockOrder(std::string_view text) { return parseRawValueOrder(text, kAllGoalBlocks); }

std::string joinGoalBlockOrder(const std::vector<GoalBlock>& order) { return joinRawValueOrder(order); }

std::vector<GoalBlock> orderFor(const Uuid& goal, std::string_view commonOrder, const GoalBlockOwnOrders& ownOrders) {
  const auto own = ownOrders.find(goal.toString());
  // The entry's presence decides, not its content: an own entry of "" wins over a common
  // "steps,notes". The view points into the map or the caller's text, both of which outlast this
  // call.
  return parseGoalBlockOrder(own != ownOrders.end() ? std::string_view(own->second) : commonOrder);
}

bool hasOwnOrder(const Uuid& goal, const GoalBlockOwnOrders& ownOrders) { return ownOrders.contains(goal.toString()); }

std::size_t otherOrderCount(const Uuid& goal, const GoalBlockOwnOrders& ownOrders) {
  // One is taken off only when the goal has an entry, so the unsigned result cannot wrap: three
  // entries give 2 with its own among them, 3 without.
  return ownOrders.size() - (hasOwnOrder(goal, ownOrders) ? 1 : 0);
}

GoalBlockOwnOrders decodeOrders(std::string_view text) {
  const nlohmann::json decoded = parseJsonText(text);
  if (!decoded.is_object()) return {};
  GoalBlockOwnOrders orders;
  for (const auto& [key, value] : decoded.items()) {
    // One bad value drops the whole map, including entries already read: {"A":"steps","B":1} gives
    // no orders at all.
    if (!value.is_string()) return {};
    orders[key] = value.get<std::string>();
  }
  return orders;
}

std::string encodeOrders(const GoalBlockOwnOrders& ownOrders) {
  // Without this an empty map would be stored as "{}" rather than as the setting's default, the
  // empty text.
  if (ownOrders.empty()) return {};
  // nlohmann's objects keep their keys sorted by byte, which is the
  // ascending order of the upper-case UUID keys.
  const nlohmann::json object(ownOrders);
  // dump() throws on text that is not valid UTF-8; catching it here keeps the exception from the
  // caller, who gets the empty text.
  try {
    return object.dump();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

}  // namespace quelto
