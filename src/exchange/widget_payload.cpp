/*
 * Turns a WidgetPayload into one compact JSON text and names the enum values used in it.
 * encodeWidgetPayload builds the parts first, goals through goalToJson with its states and action,
 * day lists through habitToJson, and then joins them with the top-level fields. The fractions and
 * dates of the records pass through number(), which throws NotFinite for a value JSON has no form
 * for. The encoder catches that at the top, so one such value means no text at all and never a
 * partial one.
 */
#include "exchange/widget_payload.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace quelto {

namespace {

// Thrown inside the encoder for a value JSON cannot hold.
struct NotFinite : std::runtime_error {
  NotFinite() : std::runtime_error("not a finite number") {}
};

nlohmann::json number(double value) {
  // The library would write NaN or infinity as null, and this format leaves a missing value out
  // instead of writing null.
  if (!std::isfinite(value)) throw NotFinite();
  // A whole value is written as an integer: 0 and 86400, never 0.0.
  constexpr double kLimit = 9.0e15;
  // Below this limit, which lies under 2^53, a double holds whole numbers exactly and the cast
  // cannot overflow. So 3.0 becomes 3 and -0.0 becomes 0, while 0.5 and larger values stay
  // doubles.
  if (value == std::floor(value) && std::fabs(value) < kLimit) return static_cast<std::int64_t>(value);
  return value;
}

nlohmann::json date(Instant instant) { return number(instant.seconds); }

// The mascot's forms write their dates as any number; here a whole date is
// an integer like every other date of the file.
void wholeDate(nlohmann::json& object, const char* key) {
  // Changes the object in place. A value that is no object, a missing key or an entry that is no
  // number is left as it is, but a number that is not finite still throws.
  if (!object.is_object()) return;
  const auto found = object.find(key);
  if (found != object.end() && found->is_number()) *found = number(found->get<double>());
}

nlohmann::json stateToJson(const WidgetGoalState& state) {
  // The braces make an object only because each element is a pair beginning with a text; an
  // element of another shape would turn the whole into an array.
  nlohmann::json json{{"headline", state.headline}, {"pose", std::string(rawValue(state.pose))}, {"hatTrick", state.hatTrick}};
  if (state.fraction) json["fraction"] = number(*state.fraction);
  if (state.value) json["value"] = *state.value;
  if (state.nextStep) json["nextStep"] = *state.nextStep;
  return json;
}

nlohmann::json actionToJson(const WidgetAction& action) {
  // Made an array explicitly: a default json value is null, and an action without logs would then
  // be written as null instead of [].
  nlohmann::json logIDs = nlohmann::json::array();
  for (const Uuid& id : action.logIDs) logIDs.push_back(id.toString());
  nlohmann::json json{{"kind", std::string(rawValue(action.kind))},
                      {"label", action.label},
                      {"doneNow", action.doneNow},
                      {"logIDs", std::move(logIDs)}};
  if (action.targetID) json["targetID"] = action.targetID->toString();
  if (action.flipped) json["flipped"] = stateToJson(*action.flipped);
  return json;
}

nlohmann::json goalToJson(const WidgetGoal& goal) {
  nlohmann::json json{{"id", goal.id.toString()}, {"title", goal.title},       {"sphere", goal.sphere},
                      {"kind", goal.kind},        {"headline", goal.headline}, {"hasPhoto", goal.hasPhoto}};
  if (goal.fraction) json["fraction"] = number(*goal.fraction);
  if (goal.value) json["value"] = *goal.value;
  if (goal.caption) json["caption"] = *goal.caption;
  // `paused`, `achieved` and `sport` are written only when true, so a reader must take a missing
  // key as false. `hasPhoto` is always written.
  if (goal.paused) json["paused"] = true;
  if (goal.achieved) json["achieved"] = true;
  if (goal.current) json["current"] = stateToJson(*goal.current);
  if (goal.action) json["action"] = actionToJson(*goal.action);
  if (goal.sport) json["sport"] = true;
  if (goal.sphereKey) json["sphereKey"] = *goal.sphereKey;
  return json;
}

nlohmann::json habitToJson(const WidgetDayHabit& habit) {
  nlohmann::json json{{"id", habit.id.toString()}, {"title", habit.title},
                      {"icon", habit.icon},        {"color", habit.color},
                      {"state", std::string(rawValue(habit.state))}, {"unit", habit.unit}};
  if (habit.measure) json["measure"] = *habit.measure;
  if (habit.target) json["target"] = *habit.target;
  if (habit.amount) json["amount"] = *habit.amount;
  if (habit.measureUnit) json["measureUnit"] = *habit.measureUnit;
  if (habit.step) json["step"] = *habit.step;
  if (habit.timed) json["timed"] = true;
  // The key in the file is shorter than the field's name; a reader has to look for "auto".
  if (habit.automatic) json["auto"] = true;
  if (habit.span) {
    json["span"] = nlohmann::json{
        {"start", habit.span->start}, {"end", habit.span->end}, {"target", habit.span->target}, {"marked", habit.span->marked}};
  }
  if (habit.stamp) json["stamp"] = nlohmann::json{{"timestamp", date(habit.stamp->timestamp)}, {"deviceID", habit.stamp->deviceID}};
  return json;
}

}  // namespace

// These texts are part of the file format, so changing one changes what readers must understand.
// The switch has no default, which lets a compiler warn about an enumerator added without a text.
std::string_view rawValue(WidgetAction::Kind kind) {
  switch (kind) {
    case WidgetAction::Kind::habit:
      return "habit";
    case WidgetAction::Kind::check:
      return "check";
    case WidgetAction::Kind::step:
      return "step";
    case WidgetAction::Kind::result:
      return "result";
    case WidgetAction::Kind::number:
      return "number";
    case WidgetAction::Kind::counter:
      return "counter";
  }
  // Reached only by a value outside the enumerators; it takes the default kind of WidgetAction.
  return "habit";
}

std::string_view rawValue(WidgetDayHabit::State state) {
  switch (state) {
    case WidgetDayHabit::State::done:
      return "done";
    case WidgetDayHabit::State::pending:
      return "pending";
    case WidgetDayHabit::State::skipped:
      return "skipped";
  }
  // As above, a value outside the enumerators reads as the default state.
  return "pending";
}

std::optional<std::string> encodeWidgetPayload(const WidgetPayload& payload) {
  try {
    nlohmann::json goals = nlohmann::json::array();
    for (const auto& goal : payload.goals) goals.push_back(goalToJson(goal));
    nlohmann::json processed = nlohmann::json::array();
    for (const Uuid& id : payload.processed) processed.push_back(id.toString());
    nlohmann::json days = nlohmann::json::array();
    for (const auto& list : payload.days) {
      nlohmann::json habits = nlohmann::json::array();
      for (const auto& habit : list.habits) habits.push_back(habitToJson(habit));
      days.push_back(nlohmann::json{
          {"dayKey", list.dayKey}, {"habits", std::move(habits)}, {"done", list.done}, {"planned", list.planned}});
    }
    nlohmann::json json{{"version", WidgetPayload::kVersion},
                        {"generatedAt", date(payload.generatedAt)},
                        {"goals", std::move(goals)},
                        {"dayKey", payload.dayKey},
                        {"timeZoneID", payload.timeZoneID},
                        {"toviEnabled", payload.toviEnabled},
                        {"processed", std::move(processed)},
                        {"language", payload.language},
                        {"days", std::move(days)}};
    if (payload.toviSleep) json["toviSleep"] = *payload.toviSleep;
    if (payload.toviLastAction) json["toviLastAction"] = date(*payload.toviLastAction);
    if (payload.toviRating) {
      // A copy is changed, since the payload is const and its owner's record must stay as the
      // mascot wrote it.
      nlohmann::json rating = *payload.toviRating;
      wholeDate(rating, "wake");
      json["toviRating"] = std::move(rating);
    }
    if (payload.toviLooks) {
      nlohmann::json looks = *payload.toviLooks;
      // The key is checked before it is indexed, because [] on an object that is not const would
      // add a missing "segments" as null and so write it to the file.
      if (looks.is_object() && looks.contains("segments") && looks["segments"].is_array()) {
        for (auto& segment : looks["segments"]) wholeDate(segment, "start");
      }
      json["toviLooks"] = std::move(looks);
    }
    if (payload.demo) json["demo"] = true;
    // Texts that are no UTF-8 (a damaged title) are written with the
    // replacement character rather than failing the whole file.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const NotFinite&) {
    // Only the refused number ends here; other exceptions go on to the caller.
    return std::nullopt;
  }
}

}  // namespace quelto
