#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "domain/instant.h"
#include "platform/keyed_signal.h"
#include "platform/settings.h"

namespace quelto {

// The mascot's sleep window as last published for the widgets: JSON
// {"start": minutes, "end": minutes}, or null when the mascot has none.
inline const SettingKey<SettingBytes> kSleepPublishedWindow{"tovi.sleepPublishedWindow", {}};

// The state of the permission to read health data, as the habit editor
// keeps it.
enum class HealthAccessState { unavailable, notAsked, asked };

// What the screens learn about health data. This computer has no health
// data: nothing is ever collected, no refresh runs and only the two texts
// the interface writes change. One per process, created at start.
// Observers of a field hear of a change only when its value differs.
// Main thread only.
class HealthSource {
 public:
  // Whether health data can be read here: never on this computer.
  static constexpr bool isAvailable() { return false; }

  HealthSource() = default;
  HealthSource(const HealthSource&) = delete;
  HealthSource& operator=(const HealthSource&) = delete;

  bool isRefreshing() const { return false; }
  const std::optional<std::string>& problem() const { return problem_; }
  const std::optional<std::string>& habitProblem() const { return habitProblem_; }
  const std::optional<std::string>& sleepNotice() const { return sleepNotice_; }
  const std::optional<Instant>& lastRefresh() const { return lastRefresh_; }

  // The habit editor's problem text for a health-fed habit.
  void setHabitProblem(std::optional<std::string> text);
  // The notice the mascot settings show about the learned sleep window.
  void setSleepNotice(std::optional<std::string> text);

  // Calls `onChange` after each change of the field `name` ("habitProblem",
  // "sleepNotice"), until the token goes.
  [[nodiscard]] Subscription observe(std::string name, std::function<void()> onChange);

 private:
  std::optional<std::string> problem_;
  std::optional<std::string> habitProblem_;
  std::optional<std::string> sleepNotice_;
  std::optional<Instant> lastRefresh_;
  KeyedSignal<> changed_;
};

// The sleep refresh: relearning the mascot's window from health data is
// attempted at most every 12 hours and always fails here without changing
// anything; then the mascot's current window (`window`: start and end
// minutes after midnight, none when its sleep mode is off) is published to
// "tovi.sleepPublishedWindow". Returns true when the published value changed
// (or exactly one of the old and new values is absent), so the widgets need
// new data. Never fails.
bool refreshSleepFromHealth(Settings& settings, const std::optional<std::pair<std::int64_t, std::int64_t>>& window);

}  // namespace quelto
