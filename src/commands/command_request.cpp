#include "commands/command_request.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <variant>

#include <nlohmann/json.hpp>

#include "commands/command_store.h"
#include "commands/habit_commands.h"
#include "commands/habit_name_matching.h"
#include "commands/habit_replies.h"
#include "domain/amount_reading.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_failure_text.h"
#include "store/store_provider.h"

namespace quelto {

namespace {

constexpr std::array<std::string_view, 5> kStoreWords = {"mark", "log", "day", "timer-start", "timer-stop"};
// The words of CommandResponse::Kind, in its order.
constexpr std::array<std::string_view, 4> kResponseKinds = {"reply", "prompt", "error", "refusal"};
// A typed habit name or amount longer than this is no habit's name.
constexpr std::size_t kMaxArgumentBytes = 1024;

std::optional<std::string> optionalString(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  return found->get<std::string>();
}

CommandResponse refusal(std::string text) { return {CommandResponse::Kind::refusal, std::move(text), {}, {}, {}}; }

CommandResponse prompt(const char* text, const char* field, std::vector<HabitEntity> choices = {}) {
  return {CommandResponse::Kind::prompt, localized(text), field, std::move(choices), {}};
}

using Pick = std::variant<Uuid, CommandResponse>;

// The best-ranked title of `habits` for `typed`; several ranked first
// together ask `question` with them as choices; none when no title matches.
std::optional<Pick> pickAmong(const std::string& typed, const std::vector<std::shared_ptr<Habit>>& habits,
                              LocalDate today, const char* question) {
  std::vector<std::pair<Uuid, std::string>> pairs;
  for (const auto& habit : habits) pairs.emplace_back(habit->id(), habit->title());
  const std::vector<Uuid> ranked = matchEntities(typed, pairs);
  if (ranked.empty()) return std::nullopt;
  auto habitOf = [&](const Uuid& id) {
    return *std::find_if(habits.begin(), habits.end(), [&](const auto& h) { return h->id() == id; });
  };
  const std::optional<std::int64_t> best = matchesHabitName(typed, habitOf(ranked.front())->title());
  std::vector<HabitEntity> tied;
  for (const Uuid& id : ranked) {
    const auto& habit = habitOf(id);
    if (matchesHabitName(typed, habit->title()) != best) break;
    tied.push_back(makeHabitEntity(*habit, today));
  }
  if (tied.size() == 1) return tied.front().id;
  return prompt(question, "habit", std::move(tied));
}

// The habit `typed` names for a command that acts on `options`: the
// identifier of any habit, archived ones included (the command refuses what
// it cannot act on); else the best-ranked title among the options, then
// among the other active habits, then among the archived ones. Nothing
// typed asks `question`.
Pick pickHabit(const std::optional<std::string>& typed, const std::vector<std::shared_ptr<Habit>>& options,
               const ModelContext& context, LocalDate today, const char* question) {
  if (!typed) return prompt(question, "habit");
  const auto all = fetchIntentHabits(context);
  if (const auto id = Uuid::parse(*typed)) {
    if (std::any_of(all.begin(), all.end(), [&](const auto& habit) { return habit->id() == *id; })) return *id;
  }
  // A name with no letter or digit (blank, white space, control or
  // punctuation only) matches no title; ranked, it would list every habit.
  if (normalizeCommandText(*typed).empty()) return refusal(habitReplyNoSuchHabit());
  std::vector<std::shared_ptr<Habit>> active;
  std::vector<std::shared_ptr<Habit>> archived;
  for (const auto& habit : all) {
    if (std::find(options.begin(), options.end(), habit) != options.end()) continue;
    (habit->archivedFromKey() ? archived : active).push_back(habit);
  }
  const std::vector<std::shared_ptr<Habit>>* tiers[] = {&options, &active, &archived};
  for (const auto* habits : tiers) {
    if (auto picked = pickAmong(*typed, *habits, today, question)) return std::move(*picked);
  }
  return refusal(habitReplyNoSuchHabit());
}

// Whether `picked` is a habit, or a choice among habits; a question with
// nothing to choose from names none.
bool namesHabit(const Pick& picked) {
  const auto* response = std::get_if<CommandResponse>(&picked);
  return response == nullptr || (response->kind == CommandResponse::Kind::prompt && !response->choices.empty());
}

// The habit `picked` chose (or the first of its choices); `picked` names a
// habit (namesHabit).
std::shared_ptr<Habit> pickedHabit(const Pick& picked, const ModelContext& context) {
  const auto* response = std::get_if<CommandResponse>(&picked);
  const Uuid id = response ? response->choices.front().id : std::get<Uuid>(picked);
  for (const auto& habit : fetchIntentHabits(context)) {
    if (habit->id() == id) return habit;
  }
  return nullptr;
}

// How closely `typed` names the habit `picked` chose (or the first of its
// choices): 0 for an identifier. `picked` names a habit (namesHabit).
std::int64_t closeness(const Pick& picked, const std::string& typed, const ModelContext& context) {
  const auto habit = pickedHabit(picked, context);
  return habit ? matchesHabitName(typed, habit->title()).value_or(0) : 0;
}

// The words of `typed`, split at blanks.
std::vector<std::string> wordsOf(std::string_view typed) {
  std::vector<std::string> words;
  for (std::size_t start = 0; start <= typed.size();) {
    std::size_t end = typed.find(' ', start);
    if (end == std::string_view::npos) end = typed.size();
    if (end > start) words.emplace_back(typed.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// How many of the last words are written as numbers (isNumberWord).
std::size_t trailingNumberWords(const std::vector<std::string>& words) {
  std::size_t count = 0;
  while (count < words.size() && isNumberWord(words[words.size() - 1 - count])) ++count;
  return count;
}

// Whether the title of the habit `picked` chose holds every number word that
// ends the name `typed`: "зал 24" may name «Зал 24», but "вода 1" never names
// «Вода», as its "1" belongs to the amount.
bool titleHoldsNumberWords(const Pick& picked, const std::string& typed, const ModelContext& context) {
  const std::vector<std::string> words = wordsOf(typed);
  const std::size_t numbers = trailingNumberWords(words);
  if (numbers == 0) return true;
  const auto habit = pickedHabit(picked, context);
  if (!habit) return true;
  const std::vector<std::string> titleWords = wordsOf(normalizeCommandText(habit->title()));
  for (std::size_t i = words.size() - numbers; i < words.size(); ++i) {
    for (const std::string& piece : wordsOf(normalizeCommandText(words[i]))) {
      if (std::find(titleWords.begin(), titleWords.end(), piece) == titleWords.end()) return false;
    }
  }
  return true;
}

// The score from which a spoken text holds words the title lacks.
constexpr std::int64_t kLooseMatch = 4;

// The habit and the amount the log command's words name: of the readings
// whose name matches a habit, the closest match, and of equally close ones
// the longest amount ("зал 24 500" is "Зал 24" and 500 when that habit
// exists, "вода 1 000" is "Вода" and 1 000, never «Вода» named by "вода 1").
std::pair<Pick, std::optional<std::string>> logHabitAndAmount(const std::string& typed,
                                                              const std::vector<std::shared_ptr<Habit>>& options,
                                                              const ModelContext& context, LocalDate today,
                                                              const char* question) {
  const std::vector<HabitAndAmount> readings = habitAndAmountReadings(typed);
  std::optional<std::pair<Pick, std::optional<std::string>>> chosen;
  std::int64_t chosenCloseness = 0;
  for (const HabitAndAmount& reading : readings) {
    if (reading.habit.empty()) continue;
    Pick picked = pickHabit(reading.habit, options, context, today, question);
    if (!namesHabit(picked)) continue;
    if (reading.amount && !titleHoldsNumberWords(picked, reading.habit, context)) continue;
    const std::int64_t close = closeness(picked, reading.habit, context);
    if (!chosen || close < chosenCloseness) {
      chosen.emplace(std::move(picked), reading.amount);
      chosenCloseness = close;
    }
  }
  // Read whole, the words named no habit, or one only with words its title
  // lacks: when a habit's name is left without the number words at the end
  // ("вода 1 5"), or else without the last word ("вода abc"), those were
  // meant as the amount.
  const HabitAndAmount& whole = readings.back();
  const bool loose = !chosen || (!chosen->second && chosenCloseness >= kLooseMatch);
  if (const std::vector<std::string> words = wordsOf(whole.habit); loose && words.size() > 1) {
    const std::size_t amountWords = std::clamp<std::size_t>(trailingNumberWords(words), 1, words.size() - 1);
    std::string name;
    std::string amount;
    for (std::size_t i = 0; i < words.size(); ++i) {
      std::string& part = i < words.size() - amountWords ? name : amount;
      if (!part.empty()) part += ' ';
      part += words[i];
    }
    if (namesHabit(pickHabit(name, options, context, today, question))) {
      return {refusal(habitReplyAmountUnreadable(amount)), std::nullopt};
    }
  }
  if (chosen) return std::move(*chosen);
  return {pickHabit(whole.habit, options, context, today, question), std::nullopt};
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
  nlohmann::json choices = nlohmann::json::array();
  for (const HabitEntity& entity : response.choices) {
    choices.push_back({{"id", entity.id.toString()}, {"title", entity.title}, {"norm", entity.norm}});
  }
  nlohmann::json json{{"kind", kResponseKinds[static_cast<std::size_t>(response.kind)]},
                      {"text", response.text},
                      {"field", response.field},
                      {"choices", choices}};
  if (response.amount) json["amount"] = *response.amount;
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<CommandResponse> decodeCommandResponse(std::string_view line) {
  if (line.size() > kMaxCommandAnswerBytes) return std::nullopt;
  const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  try {
    CommandResponse response;
    const std::string kind = json.at("kind").get<std::string>();
    const auto known = std::find(kResponseKinds.begin(), kResponseKinds.end(), kind);
    if (known == kResponseKinds.end()) return std::nullopt;
    response.kind = static_cast<CommandResponse::Kind>(known - kResponseKinds.begin());
    response.text = json.at("text").get<std::string>();
    response.field = json.at("field").get<std::string>();
    for (const auto& choice : json.at("choices")) {
      const auto id = Uuid::parse(choice.at("id").get<std::string>());
      if (!id) return std::nullopt;
      response.choices.push_back({*id, choice.at("title").get<std::string>(), choice.at("norm").get<std::string>()});
    }
    response.amount = optionalString(json, "amount");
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
  // A pick that is no habit ends the command: a prompt asks (keeping the
  // amount read so far), a refusal answers.
  const auto notAHabit = [&](Pick& picked, const std::optional<std::string>& amount = std::nullopt)
      -> std::optional<std::optional<CommandOutcome>> {
    auto* response = std::get_if<CommandResponse>(&picked);
    if (response == nullptr) return std::nullopt;
    if (response->kind != CommandResponse::Kind::prompt) return CommandOutcome{response->text, false, true};
    response->amount = amount;
    return ask(std::move(*response));
  };
  const auto operation = [&](const CommandScope& scope) -> std::optional<CommandOutcome> {
    ModelContext& context = scope.context;
    const LocalDate today = scope.today;
    if (request.word == "day") return CommandOutcome{dayStatusReply(context, today, scope.firstWeekday), false};
    if (request.word == "mark" || request.word == "log") {
      const bool mark = request.word == "mark";
      const char* question = mark ? "Какую привычку отметить?" : "Для какой привычки записать?";
      const auto active = activeIntentHabits(context);
      auto [picked, amountText] = !mark && request.habit && !request.amount
                                      ? logHabitAndAmount(*request.habit, active, context, today, question)
                                      : std::pair(pickHabit(request.habit, active, context, today, question),
                                                  request.amount);
      if (auto ended = notAHabit(picked, amountText)) return *ended;
      const Uuid id = std::get<Uuid>(picked);
      if (mark) return markHabitFromIntent(id, context, today, scope.firstWeekday, services);
      if (amountText) {
        const AmountReading amount = readTypedAmount(*amountText, 3);
        if (amount.fault == AmountReading::Fault::notANumber) {
          return CommandOutcome{habitReplyAmountUnreadable(*amountText), false, true};
        }
        // A number beyond every bound is refused as too large, after the
        // habit's own refusals.
        const double units = amount ? static_cast<double>(amount.value) / 1000 : std::numeric_limits<double>::max();
        return logAmountFromIntent(id, context, today, units, services);
      }
      HabitResolution resolved = resolveIntentHabit(id, context, today);
      if (auto* refused = std::get_if<std::string>(&resolved)) return CommandOutcome{std::move(*refused), false, true};
      const Habit& habit = *std::get<std::shared_ptr<Habit>>(resolved);
      if (habit.isHealthFed()) return CommandOutcome{habitReplyHealthFed(habit.title()), false, true};
      if (habit.quantity(today).measure != HabitMeasure::check) return ask(prompt("Сколько записать?", "amount"));
      return markHabitFromIntent(id, context, today, scope.firstWeekday, services);
    }
    const Instant now = services.now();
    if (request.word == "timer-start") {
      Pick picked = pickHabit(request.habit, timedIntentHabits(context, today), context, today,
                              "Для какой привычки запустить таймер?");
      if (auto ended = notAHabit(picked)) return *ended;
      return startTimerFromIntent(std::get<Uuid>(picked), context, today, now, command.timers);
    }
    const auto running = runningTimerHabits(context, command.timers);
    if (!request.habit) {
      if (running.empty()) return CommandOutcome{localized("Сейчас ни один таймер не запущен."), false, true};
      if (running.size() == 1) return stopTimerFromIntent(running.front()->id(), context, today, now, command.timers);
      std::vector<HabitEntity> choices;
      for (const auto& habit : running) choices.push_back(makeHabitEntity(*habit, today));
      return ask(prompt("Какой таймер остановить?", "habit", std::move(choices)));
    }
    Pick picked = pickHabit(request.habit, running, context, today, "Какой таймер остановить?");
    if (auto ended = notAHabit(picked)) return *ended;
    return stopTimerFromIntent(std::get<Uuid>(picked), context, today, now, command.timers);
  };
  if (!isStoreCommandWord(request.word)) {
    return {CommandResponse::Kind::error, localized("Unknown command"), {}, {}, {}};
  }
  const std::optional<CommandOutcome> outcome = runCommand(command, operation);
  if (outcome) {
    return {outcome->refused ? CommandResponse::Kind::refusal : CommandResponse::Kind::reply, outcome->reply, {}, {}, {}};
  }
  return asked ? std::move(*asked) : CommandResponse{CommandResponse::Kind::error, {}, {}, {}, {}};
}

}  // namespace quelto
