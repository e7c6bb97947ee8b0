/*
 * Keeps the days of use as one JSON object in the settings. Noting a day is a full round: `load`
 * parses the stored bytes, `noteActiveDay` changes the result and `save` writes all of it back.
 * Reading is all or nothing, so a state with one bad field counts as empty and the next noted day
 * replaces it.
 */
#include "ui/settings/review_prompter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/json_integer.h"

namespace quelto {
namespace {

// One element that is not an integer refuses the whole array, so a list is never read with gaps.
// An empty array is valid and gives an empty list.
std::optional<std::vector<std::int64_t>> integers(const nlohmann::json& j) {
  if (!j.is_array()) return std::nullopt;
  std::vector<std::int64_t> values;
  for (const auto& element : j) {
    const auto value = jsonInteger(element);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

}  // namespace

ReviewPrompter::ReviewPrompter(Settings& settings) : settings_(settings) {}

ReviewPrompter::Stored ReviewPrompter::load() const {
  const SettingBytes bytes = settings_.get(kReviewState);
  // Parses without exceptions: bytes that are not JSON give a discarded value, which is no object
  // and so leads to the empty state.
  const auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!j.is_object()) return {};
  const auto active = j.find("activeDayKeys");
  const auto asks = j.find("askKeys");
  const auto version = j.find("lastAskVersion");
  if (active == j.end() || asks == j.end() || version == j.end() || !version->is_string()) return {};
  Stored state;
  const auto activeKeys = integers(*active);
  const auto askKeys = integers(*asks);
  if (!activeKeys || !askKeys) return {};
  state.activeDayKeys = *activeKeys;
  state.askKeys = *askKeys;
  state.lastAskVersion = version->get<std::string>();
  // This key alone is optional: missing or null leaves the first day unset, but a value that is no
  // integer voids the whole state.
  if (const auto first = j.find("firstLaunchKey"); first != j.end() && !first->is_null()) {
    const auto key = jsonInteger(*first);
    if (!key) return {};
    state.firstLaunchKey = *key;
  }
  return state;
}

void ReviewPrompter::save(const Stored& state) {
  memory_ = state;
  nlohmann::json j{{"activeDayKeys", state.activeDayKeys},
                   {"askKeys", state.askKeys},
                   {"lastAskVersion", state.lastAskVersion}};
  if (state.firstLaunchKey) j["firstLaunchKey"] = *state.firstLaunchKey;
  // The replace handler substitutes bytes that are not valid UTF-8, where the default one would
  // throw.
  const std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  settings_.set(kReviewState, SettingBytes(text.begin(), text.end()));
}

void ReviewPrompter::noteActiveDay(LocalDate today, bool demo) {
  if (demo) return;
  Stored state = load();
  const std::int64_t key = today.dayKey();
  // Set once and then kept, so the first day survives the trimming of the list below.
  if (!state.firstLaunchKey) state.firstLaunchKey = key;
  auto& days = state.activeDayKeys;
  if (std::find(days.begin(), days.end(), key) == days.end()) {
    days.push_back(key);
    // Drops the days noted earliest: a 31st entry erases the first and leaves 30.
    if (days.size() > kMostActiveDays) days.erase(days.begin(), days.end() - kMostActiveDays);
  }
  save(state);
}

}  // namespace quelto
