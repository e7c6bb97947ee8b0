#include "commands/command_request.h"

#include <algorithm>
#include <array>
#include <memory>
#include <variant>

#include <nlohmann/json.hpp>

#include "commands/command_store.h"
#include "commands/habit_commands.h"
#include "commands/habit_name_matching.h"
#include "commands/habit_replies.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_failure_text.h"
#include "store/store_provider.h"

namespace quelto {

namespace {

constexpr std::array<std::string_view, 5> kStoreWords = {"mark", "log", "day", "timer-start", "timer-stop"};
// A typed habit name or amount longer than this is no habit's name.
constexpr std::size_t kMaxArgumentBytes = 1024;

std::optional<std::string> optionalString(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  return found->get<std::string>();
}

CommandResponse reply(std::string text) { return {CommandResponse::Kind::reply, std::move(text), {}, {}}; }

CommandResponse prompt(const char* text, const char* field, std::vector<HabitEntity> choices = {}) {
  return {CommandResponse::Kind::prompt, localized(text), field, std::move(choices)};
}

std::string noSuchHabit() { return localized("Такой привычки нет среди активных."); }

// The habit `typed` names among `options`: an identifier of one of them, or
// the best-ranked title. Several titles ranked first together, or nothing
// typed, ask `question`.
std::variant<Uuid, CommandResponse> pickHabit(const std::optional<std::string>& typed,
                                              const std::vector<std::shared_ptr<Habit>>& options, LocalDate today,
                                              const char* question) {
  if (!typed || typed->find_first_not_of(" \t") == std::string::npos) {
    return prompt(question, "habit");
  }
  if (const auto id = Uuid::parse(*typed)) {
    for (const auto& habit : options) {
      if (habit->id() == *id) return *id;
    }
  }
  std::vector<std::pair<Uuid, std::string>> pairs;
  for (const auto& habit : options) pairs.emplace_back(habit->id(), habit->title());
  const std::vector<Uuid> ranked = matchEntities(*typed, pairs);
  if (ranked.empty()) return reply(noSuchHabit());
  auto titleOf = [&](const Uuid& id) {
    return std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == id; })->second;
  };
  const std::optional<std::int64_t> best = matchesHabitName(*typed, titleOf(ranked.front()));
  std::vector<HabitEntity> tied;
  for (const Uuid& id : ranked) {
    if (matchesHabitName(*typed, titleOf(id)) != best) break;
    const auto habit = std::find_if(options.begin(), options.end(), [&](const auto& h) { return h->id() == id; });
    tied.push_back(makeHabitEntity(**habit, today));
  }
  if (tied.size() == 1) return tied.front().id;
  return prompt(question, "habit", std::move(tied));
}

}  // namespace

bool isStoreCommandWord(std::string_view word) {
  return std::find(kStoreWords.begin(), kStoreWords.end(), word) != kStoreWords.end();
}

std::string encodeCommandRequest(const CommandRequest& request) {
  nlohmann::json json{{"command", request.word}};
  if (request.habit) json["habit"] = *request.habit;
  if (request.amount) json["amount"] = *request.amount;
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<CommandRequest> decodeCommandRequest(std::string_view line) {
  if (line.size() > kMaxCommandMessageBytes) return std::nullopt;
  const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
  if (!json.is_object() || !json.contains("command") || !json["command"].is_string()) return std::nullopt;
  for (const auto& [key, value] : json.items()) {
    if (key != "command" && key != "habit" && key != "amount") return std::nullopt;
    if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxArgumentBytes) return std::nullopt;
  }
  CommandRequest request{json["command"].get<std::string>(), optionalString(json, "habit"),
                         optionalString(json, "amount")};
  if (!isStoreCommandWord(request.word)) return std::nullopt;
  return request;
}

std::string encodeCommandResponse(const CommandResponse& response) {
  static constexpr std::array<const char*, 3> kKinds = {"reply", "prompt", "error"};
  nlohmann::json choices = nlohmann::json::array();
  for (const HabitEntity& entity : response.choices) {
    choices.push_back({{"id", entity.id.toString()}, {"title", entity.title}, {"norm", entity.norm}});
  }
  const nlohmann::json json{{"kind", kKinds[static_cast<std::size_t>(response.kind)]},
                            {"text", response.text},
                            {"field", response.field},
                            {"choices", choices}};
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<CommandResponse> decodeCommandResponse(std::string_view line) {
  if (line.size() > kMaxCommandAnswerBytes) return std::nullopt;
  const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  try {
    CommandResponse response;
    const std::string kind = json.at("kind").get<std::string>();
    if (kind == "reply") {
      response.kind = CommandResponse::Kind::reply;
    } else if (kind == "prompt") {
      response.kind = CommandResponse::Kind::prompt;
    } else if (kind == "error") {
      response.kind = CommandResponse::Kind::error;
    } else {
      return std::nullopt;
    }
    response.text = json.at("text").get<std::string>();
    response.field = json.at("field").get<std::string>();
    for (const auto& choice : json.at("choices")) {
      const auto id = Uuid::parse(choice.at("id").get<std::string>());
      if (!id) return std::nullopt;
      response.choices.push_back({*id, choice.at("title").get<std::string>(), choice.at("norm").get<std::string>()});
    }
    return response;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

CommandResponse performCommand(CommandServices& command, const CommandRequest& request) {
  // A store that did not open is an empty one in memory: any answer from it
  // would be untrue, any change lost.
  if (command.stores.didFailToOpen(intentModelContext(command.stores))) {
    const StoreFailureText failure = storeFailureText(command.stores.failedToOpen().at(false));
    return {CommandResponse::Kind::error, localizedFormat("Данные не открылись. %@", {failure.description}), {}, {}};
  }
  std::optional<CommandResponse> asked;
  DataServices& services = command.services;
  const auto ask = [&](CommandResponse question) -> std::optional<CommandOutcome> {
    asked = std::move(question);
    return std::nullopt;
  };
  const auto operation = [&](const CommandScope& scope) -> std::optional<CommandOutcome> {
    ModelContext& context = scope.context;
    const LocalDate today = scope.today;
    if (request.word == "day") return CommandOutcome{dayStatusReply(context, today, scope.firstWeekday), false};
    if (request.word == "mark" || request.word == "log") {
      const bool mark = request.word == "mark";
      auto picked = pickHabit(request.habit, activeIntentHabits(context), today,
                              mark ? "Какую привычку отметить?" : "Для какой привычки записать?");
      if (auto* response = std::get_if<CommandResponse>(&picked)) {
        if (response->kind == CommandResponse::Kind::prompt) return ask(std::move(*response));
        return CommandOutcome{response->text, false};
      }
      const Uuid id = std::get<Uuid>(picked);
      if (mark) return markHabitFromIntent(id, context, today, scope.firstWeekday, services);
      if (request.amount) {
        const std::optional<double> amount = parseCommandAmount(*request.amount);
        if (!amount) return ask(prompt("Сколько записать?", "amount"));
        return logAmountFromIntent(id, context, today, *amount, services);
      }
      HabitResolution resolved = resolveIntentHabit(id, context, today);
      if (auto* refusal = std::get_if<std::string>(&resolved)) return CommandOutcome{std::move(*refusal), false};
      const Habit& habit = *std::get<std::shared_ptr<Habit>>(resolved);
      if (habit.isHealthFed()) return CommandOutcome{habitReplyHealthFed(habit.title()), false};
      if (habit.quantity(today).measure != HabitMeasure::check) return ask(prompt("Сколько записать?", "amount"));
      return markHabitFromIntent(id, context, today, scope.firstWeekday, services);
    }
    const Instant now = services.now();
    if (request.word == "timer-start") {
      auto picked = pickHabit(request.habit, timedIntentHabits(context, today), today,
                              "Для какой привычки запустить таймер?");
      if (auto* response = std::get_if<CommandResponse>(&picked)) {
        if (response->kind == CommandResponse::Kind::prompt) return ask(std::move(*response));
        return CommandOutcome{response->text, false};
      }
      return startTimerFromIntent(std::get<Uuid>(picked), context, today, now, command.timers);
    }
    const auto running = runningTimerHabits(context, command.timers);
    if (!request.habit) {
      if (running.empty()) return CommandOutcome{localized("Сейчас ни один таймер не запущен."), false};
      if (running.size() == 1) return stopTimerFromIntent(running.front()->id(), context, today, now, command.timers);
      std::vector<HabitEntity> choices;
      for (const auto& habit : running) choices.push_back(makeHabitEntity(*habit, today));
      return ask(prompt("Какой таймер остановить?", "habit", std::move(choices)));
    }
    auto picked = pickHabit(request.habit, running, today, "Какой таймер остановить?");
    if (auto* response = std::get_if<CommandResponse>(&picked)) {
      if (response->kind == CommandResponse::Kind::prompt) return ask(std::move(*response));
      return CommandOutcome{response->text, false};
    }
    return stopTimerFromIntent(std::get<Uuid>(picked), context, today, now, command.timers);
  };
  if (!isStoreCommandWord(request.word)) return {CommandResponse::Kind::error, localized("unknown command"), {}, {}};
  std::optional<std::string> text = runCommand(command, operation);
  if (text) return reply(std::move(*text));
  return asked ? std::move(*asked) : CommandResponse{CommandResponse::Kind::error, {}, {}, {}};
}

}  // namespace quelto
