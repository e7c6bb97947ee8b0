#include "operations/health_source.h"

#include <nlohmann/json.hpp>

namespace quelto {

void HealthSource::setHabitProblem(std::optional<std::string> text) {
  if (text == habitProblem_) return;
  habitProblem_ = std::move(text);
  changed_.emit("habitProblem");
}

void HealthSource::setSleepNotice(std::optional<std::string> text) {
  if (text == sleepNotice_) return;
  sleepNotice_ = std::move(text);
  changed_.emit("sleepNotice");
}

Subscription HealthSource::observe(std::string name, std::function<void()> onChange) {
  return changed_.connect(std::move(name), [onChange = std::move(onChange)] { onChange(); });
}

bool refreshSleepFromHealth(Settings& settings, const std::optional<std::pair<std::int64_t, std::int64_t>>& window) {
  // Relearning needs health data, which this computer never has: the
  // attempt reads nothing, so neither the check time nor the window changes.
  nlohmann::ordered_json json = nullptr;
  if (window) json = {{"start", window->first}, {"end", window->second}};
  const std::string text = json.dump();
  const SettingBytes encoded(text.begin(), text.end());

  const auto previous = settings.find(kSleepPublishedWindow);
  const bool changed = !previous || *previous != encoded;
  settings.set(kSleepPublishedWindow, encoded);
  return changed;
}

}  // namespace quelto
