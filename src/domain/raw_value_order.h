#pragma once

#include <cstddef>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace quelto {

// The stored form of a user's order of enumeration cases (tabs, screen
// blocks): the cases' raw values joined by "," with nothing else.
//
// Reads `text` as such an order and always returns every case of `allCases`
// exactly once: the text is split at every "," (empty pieces dropped); each
// piece that is exactly the raw value of a case not taken yet (no trimming,
// case-sensitive) is taken in stored order; every other piece is ignored;
// then the missing cases follow in the order of `allCases`. Never fails: any
// damaged text still gives a full order.
//
//   parseRawValueOrder("today,,today,Goals", kAllAppTabs)  // today, calendar, goals, stats
//
// `rawValue(Case)` must be found for `Case` by argument-dependent lookup, and
// `allCases` must list each case once.
template <std::ranges::forward_range AllCases>
std::vector<std::ranges::range_value_t<AllCases>> parseRawValueOrder(std::string_view text, const AllCases& allCases) {
  using Case = std::ranges::range_value_t<AllCases>;
  std::vector<Case> order;
  std::vector<bool> taken(std::ranges::size(allCases), false);
  auto takeFirst = [&](std::string_view piece) {
    std::size_t index = 0;
    for (const Case& candidate : allCases) {
      if (!taken[index] && rawValue(candidate) == piece) {
        taken[index] = true;
        order.push_back(candidate);
        return;
      }
      ++index;
    }
  };
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
    if (end > start) takeFirst(text.substr(start, end - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  std::size_t index = 0;
  for (const Case& candidate : allCases) {
    if (!taken[index]) order.push_back(candidate);
    ++index;
  }
  return order;
}

// The stored form of `order`: the raw values in the given order joined by
// single commas; the empty text for an empty list.
template <typename Case>
std::string joinRawValueOrder(const std::vector<Case>& order) {
  std::string text;
  bool first = true;
  for (const Case& item : order) {
    if (!first) text += ',';
    text += rawValue(item);
    first = false;
  }
  return text;
}

}  // namespace quelto
