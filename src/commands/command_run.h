#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "domain/local_date.h"
#include "domain/uuid.h"

namespace quelto {

class DataServices;
class Habit;
class HabitTimerCenter;
class ModelContext;
class StoreProvider;
class WidgetPublisher;

// What a command's operation answers: the reply sentence, whether it
// changed stored habit data, and whether it refused (or failed to save):
// did not do what it was asked, so that the front end can say so.
struct CommandOutcome {
  std::string reply;
  bool changed = false;
  bool refused = false;

  friend bool operator==(const CommandOutcome&, const CommandOutcome&) = default;
};

// The habit a command acts on, or the finished reply refusing it.
using HabitResolution = std::variant<std::shared_ptr<Habit>, std::string>;

// The habit `id` names: refused when no habit has it, when it is archived
// (from any day, also a later one) or when its plan is not active on `day`.
// The schedule is not consulted: a day the habit skips still resolves.
HabitResolution resolveIntentHabit(const Uuid& id, const ModelContext& context, LocalDate day);

// Whether any of the habit's rows on `day` is done.
bool isMarkedOnDay(const Habit& habit, LocalDate day, const ModelContext& context);
// Whether a weekly or monthly habit already met the obligation of the week
// (from `firstWeekday`) or month that holds `day`; false for day cadences.
bool isPeriodSatisfied(const Habit& habit, LocalDate day, std::int64_t firstWeekday, const ModelContext& context);

// Everything a command runs against.
struct CommandServices {
  StoreProvider& stores;
  DataServices& services;
  WidgetPublisher& publisher;
  HabitTimerCenter& timers;
  std::optional<std::filesystem::path> sharedFolder;
};

// What the frame hands an operation.
struct CommandScope {
  ModelContext& context;
  LocalDate today;
  std::int64_t firstWeekday;
};

// Runs one command: applies the widget queue to the main store (not in demo
// mode), takes today and the week rule, runs `operation` and, when it
// changed data or the queue applied something, asks for a reminder refresh
// and (outside demo mode) a widget publish. An operation that returns none
// was cancelled at a prompt: then no after-change work runs and none is
// returned.
std::optional<CommandOutcome> runCommand(
    CommandServices& command, const std::function<std::optional<CommandOutcome>(const CommandScope&)>& operation);

}  // namespace quelto
