/*
 * Builds the data that backup tests compare: a store filled with fixed rows, a text dump of a
 * store, and small backup documents in JSON. The filling code makes its ids from small numbers, so
 * rows can name one another by number and a second fill gives the same ids. The dump walks the
 * column table of a record type and sorts the resulting lines, so two stores can be compared as
 * two strings. The JSON builders splice their arguments in as raw text, which lets a test build a
 * broken document as easily as a good one.
 */
#include "backup/backup_fixture.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "store/completion.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/health_day.h"
#include "store/health_link.h"
#include "store/mark_clock.h"
#include "store/model_container.h"
#include "store/tracker_log.h"
#include "store/trophy_record.h"

namespace quelto::test {
namespace {

// The cast keeps the low eight bits of n, so ids differ for n from 0 to 255 and id(257) would
// equal id(1). fillFullStore uses 1 to 4 for habits, 50 to 54 for goals, 60 to 62 for steps, 70 to
// 72 for goal logs and 100 upwards for completions; a new row needs a free number.
Uuid id(int n) {
  Uuid::Bytes bytes{};
  bytes[15] = static_cast<std::uint8_t>(n);
  bytes[0] = 0xAB;
  return Uuid(bytes);
}

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A target that is not set gets no key at all, rather than a null. An empty list of rules gives
// "[]".
std::string rulesJson(const std::vector<ScheduleRule>& rules) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& rule : rules) {
    nlohmann::json j{{"cadence", std::string(rawValue(rule.cadence))},
                     {"weekdays", rule.weekdays},
                     {"effectiveFrom", rule.effectiveFrom.text()}};
    if (rule.weeklyTarget) j["weeklyTarget"] = *rule.weeklyTarget;
    if (rule.dayTarget) j["dayTarget"] = *rule.dayTarget;
    list.push_back(j);
  }
  return list.dump();
}

void put(std::ostringstream& out, const Uuid& value) { out << value.toString() << '|'; }
// The cast cuts the fraction, so 1.75 and 1.0 both print as 1; a backup keeps whole seconds too.
void put(std::ostringstream& out, Instant value) { out << static_cast<std::int64_t>(value.seconds) << '|'; }
void put(std::ostringstream& out, const Bytes& value) { out << std::string(value.begin(), value.end()) << '|'; }
void put(std::ostringstream& out, const InternedText& value) { out << value.str() << '|'; }
template <class T>
void put(std::ostringstream& out, const T& value) {
  out << value << '|';
}
// More specialised than the template above, so an optional comes here and its content goes back
// through the overloads. The word none keeps an empty optional apart from one that holds zero (0|)
// or empty text (|).
template <class T>
void put(std::ostringstream& out, const std::optional<T>& value) {
  if (value) {
    put(out, *value);
  } else {
    out << "none|";
  }
}

// Columns come from R::kColumns, so a column added to that table enters the comparison without a
// change here. The name at the start of a line keeps rows of different types apart once
// storeContents has sorted them together.
template <class R>
void putRecords(std::ostringstream& out, const ModelContext& context, const char* name) {
  if (!context.holds<R>()) return;
  for (const auto& row : context.fetchAll<R>()) {
    out << name << ':';
    for (const auto& column : R::kColumns) {
      // A step's link is its goal's store identity, which a restore renews.
      if (std::string_view(column.name) == "goal") continue;
      // The column holds a variant of pointers to members. The generic lambda is compiled for each
      // alternative, so the field keeps its own type and the matching put is chosen.
      std::visit([&](auto member) { put(out, row->fields().*member); }, column.member);
    }
    // The constexpr test keeps goal() from being compiled for other record types. The goal's own
    // id replaces the skipped link, and a step without a goal prints a default Uuid, so a lost
    // link shows as a difference.
    if constexpr (std::is_same_v<R, GoalStep>) put(out, row->goal() ? row->goal()->id() : Uuid());
    out << '\n';
  }
}

}  // namespace

// Members are built in the order of their declaration, not of this list. The store provider
// therefore exists before main binds to its context, and the counters exist before the
// subscriptions whose callbacks raise them; moving a member in the class can break this.
BackupTest::BackupTest()
    : ServicesFixture(Instant(790'000'000)),
      main(stores.container(false).mainContext()),
      onSaved_(notifications.subscribe(std::string(kProgressDataSaved), [this](const auto&) { ++dataSaved; })),
      onFailed_(notifications.subscribe(std::string(kProgressSaveFailed), [this](const auto&) { ++saveFailed; })) {
  services.setReminderRefresher(reminders);
  services.setHabitTimers(reminders);
}

void fillFullStore(ModelContext& context, bool withHealthDay) {
  const char* measures[] = {"check", "atLeast", "atMost", "atLeast"};
  for (int i = 0; i < 4; ++i) {
    HabitFields h;
    h.id = id(i + 1);
    // The quotes here and the line break in the details must be escaped in JSON, so a writer that
    // copies text raw is found out.
    h.title = "Привычка \"" + std::to_string(i) + "\"/;";
    h.details = "подробно\nстрока";
    h.category = "Здоровье";
    h.colorName = "mint";
    h.iconName = "figure.walk";
    h.startKey = 20240105 + i;
    h.rulesData = bytesOf(rulesJson({ScheduleRule{Cadence::weekdays, {1, 3, 5}, LocalDate(2024, 1, 5), std::nullopt, 2000},
                                     ScheduleRule{Cadence::weekly, {}, LocalDate(2024, 3, 1), 3, std::nullopt}}));
    h.pausesData = bytesOf(R"([{"end":"2024-02-10","start":"2024-02-01"}])");
    h.archivedFromKey = i == 2 ? std::optional<std::int64_t>(20241201) : std::nullopt;
    h.sortOrder = 4 - i;
    h.reminderEnabled = i % 2 == 0;
    h.reminderMinutes = 480;
    h.extraRemindersData = bytesOf(i == 0 ? "[1200,1260]" : "");
    // The second habit names the first goal, which is inserted further down. The link is a plain
    // id, so it can be set before the goal exists.
    h.goalID = i == 1 ? std::optional(id(50)) : std::nullopt;
    h.createdAt = Instant(700'000'000 + i);
    h.measureRaw = measures[i];
    h.unit = i == 0 ? "" : "стаканов";
    h.stepMilli = i == 1 ? 250 : 0;
    h.timed = i == 3;
    h.healthMetricRaw = i == 1 ? "water" : "";
    // Radius 200 and placeOnArrive false differ from the defaults of 150 and true, so a place
    // value lost on the way is not hidden by a default.
    if (i == 2) {
      h.placeOn = true;
      h.placeName = "Спортзал";
      h.placeLatitude = 55.751244;
      h.placeLongitude = 37.618423;
      h.placeRadius = 200;
      h.placeOnArrive = false;
    }
    context.insert(std::make_shared<Habit>(h));
    for (int d = 0; d < 3; ++d) {
      // Three days per habit, 20240110 to 20240112, with amounts 0, 1500 and 3000 and the middle
      // day not done. The third habit (i = 2) gets the id numbers 120, 121 and 122.
      context.insert(std::make_shared<Completion>(CompletionFields{id(100 + i * 10 + d), h.id, 20240110 + d, d != 1,
                                                                  Instant(710'000'000 + d), d * 1500, ""}));
    }
  }
  // Health-fed rows stay out of a backup.
  context.insert(std::make_shared<Completion>(
      CompletionFields{id(199), id(2), 20240120, true, Instant(710'000'100), 3000, "health"}));
  context.insert(std::make_shared<DayNote>(DayNoteFields{20240110, "Хороший день", Instant(710'000'050)}));
  context.insert(std::make_shared<DayNote>(DayNoteFields{20240111, "", Instant(710'000'060)}));

  const char* kinds[] = {"steps", "savings", "change", "target", "manual"};
  for (int i = 0; i < 5; ++i) {
    GoalFields g;
    g.id = id(50 + i);
    g.title = std::string("Цель ") + kinds[i];
    g.details = "описание";
    g.sphereRaw = i == 4 ? "custom" : "finance";
    g.customSphere = i == 4 ? "Своё" : "";
    // Seven bytes that are not text, with a zero among them. Seven is not a multiple of three, so
    // their Base64 form needs padding.
    if (i == 0) g.imageData = Bytes{0xFF, 0xD8, 0xFF, 0x00, 0x2F, 0x3F, 0xFE};
    g.deadlineKey = i == 1 ? std::optional<std::int64_t>(20251231) : std::nullopt;
    g.priorityRaw = i % 3;
    g.reward = "отпуск";
    g.statusRaw = i == 3 ? "achieved" : "inProgress";
    g.notes = "заметки";
    g.sortOrder = i;
    g.createdAt = Instant(705'000'000 + i);
    g.achievedAt = i == 3 ? std::optional(Instant(720'000'000)) : std::nullopt;
    g.kindRaw = kinds[i];
    g.currencyCode = i == 1 ? "RUB" : "USD";
    g.targetMinor = i == 1 ? 15'000'000 : 0;
    g.startMinor = i == 1 ? 100 : 0;
    g.metricName = i == 2 ? "Вес" : "";
    g.unit = i == 2 ? "кг" : "";
    g.startMilli = i == 2 ? 90'000 : 0;
    g.goalMilli = i == 2 ? 80'000 : 0;
    g.directionRaw = i == 3 ? "increase" : "decrease";
    g.caption = "подпись";
    g.captionEnabled = i != 2;
    g.pinnedOrder = i == 0 ? std::optional<std::int64_t>(1) : std::nullopt;
    g.widgetPhoto = i == 0;
    g.celebratedData = i == 3 ? std::optional(bytesOf(R"(["achieved"])")) : std::nullopt;
    g.reviewNotesData = bytesOf(R"({"20240115":"неделя"})");
    g.quickActionRaw = i == 2 ? "log" : "";
    g.isSport = i == 2;
    g.maintenanceOn = i == 3;
    g.maintRule = i == 3 ? "range" : "";
    g.maintLowMilli = i == 3 ? std::optional<std::int64_t>(79'000) : std::nullopt;
    g.maintHighMilli = i == 3 ? std::optional<std::int64_t>(81'000) : std::nullopt;
    g.maintEveryDays = i == 3 ? 14 : 7;
    g.maintReminder = i == 3;
    g.maintReminderMinutes = i == 3 ? 540 : 600;
    g.maintStartKey = i == 3 ? std::optional<std::int64_t>(20240601) : std::nullopt;
    g.maintLastCheckKey = i == 3 ? std::optional<std::int64_t>(20240615) : std::nullopt;
    auto goal = std::make_shared<Goal>(g);
    context.insert(goal);
    if (i == 0) {
      // Inserted as 2, 0, 1, so code that relies on the order of insertion instead of sortOrder
      // gives a wrong order.
      for (const int order : {2, 0, 1}) {
        auto step = std::make_shared<GoalStep>(GoalStepFields{id(60 + order), "Шаг " + std::to_string(order),
                                                              order == 0, order, std::nullopt,
                                                              order == 1 ? std::optional<std::int64_t>(20240301)
                                                                         : std::nullopt,
                                                              order == 0 ? std::optional<std::int64_t>(20240201)
                                                                         : std::nullopt,
                                                              order != 2});
        context.insert(step);
        goal->addStep(step);
      }
    }
  }
  context.insert(std::make_shared<GoalLog>(
      GoalLogFields{id(70), id(51), 20240201, 50'000, "зарплата", Instant(711'000'000), "", std::nullopt}));
  context.insert(std::make_shared<GoalLog>(
      GoalLogFields{id(71), id(52), 20240202, 89'500, "", Instant(711'000'001), "", std::nullopt}));
  context.insert(std::make_shared<GoalLog>(
      GoalLogFields{id(72), id(52), 20240203, 89'000, "", Instant(711'000'002), "health", id(90)}));
  context.insert(std::make_shared<GoalTracker>(GoalTrackerFields{id(80), id(52), "Бег", "км", 0, Instant(712'000'000),
                                                                 "counter", "average", "month", "range", 1000, 5000,
                                                                 bytesOf("[1000,2500]")}));
  context.insert(std::make_shared<TrackerLog>(
      TrackerLogFields{id(81), id(80), 20240205, 2500, "утром", Instant(712'000'001)}));
  context.insert(std::make_shared<HealthLink>(HealthLinkFields{id(90), id(52), "steps", "Шаги", "action", "sum",
                                                               "day", "min", 8000'000, 0, 0, Instant(713'000'000)}));
  context.insert(std::make_shared<TrophyRecord>(TrophyRecordFields{"streak|" + id(1).toString() + "|7", "streak",
                                                                   "Серия", "7 дней", 20240117, Instant(714'000'000),
                                                                   id(1), 7, "day", 20240111}));
  context.insert(std::make_shared<TrophyRecord>(
      TrophyRecordFields{"shown|x", "regularMark", "", "", 20240118, Instant(714'000'001), std::nullopt, 0, "", 0}));
  // A backup carries no health days but storeContents prints them, so a store restored from a
  // backup into an empty one would differ by this row. Passing false avoids that.
  if (withHealthDay) context.insert(std::make_shared<HealthDay>(HealthDayFields{"steps", 20240120, 9000'000, "", Instant(715'000'000)}));
  context.insert(std::make_shared<MarkClock>(MarkClockFields{"log|" + id(70).toString(), Instant(716'000'000), "mac-A"}));
  context.save();
}

std::string storeContents(const ModelContext& context) {
  std::ostringstream out;
  // Rows in a stable order: by their text within each type.
  const auto sortedLines = [](const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    std::string sorted;
    for (const auto& line : lines) sorted += line + "\n";
    return sorted;
  };
  // A new record type has to be added to this list, or a difference in it goes unnoticed.
  putRecords<Habit>(out, context, "habit");
  putRecords<Completion>(out, context, "completion");
  putRecords<DayNote>(out, context, "note");
  putRecords<Goal>(out, context, "goal");
  putRecords<GoalStep>(out, context, "step");
  putRecords<GoalLog>(out, context, "goalLog");
  putRecords<GoalTracker>(out, context, "tracker");
  putRecords<TrackerLog>(out, context, "trackerLog");
  putRecords<HealthLink>(out, context, "healthLink");
  putRecords<HealthDay>(out, context, "healthDay");
  putRecords<TrophyRecord>(out, context, "trophy");
  return sortedLines(out.str());
}

// The text in extra follows the closing bracket of goals, so it has to start with a comma. It may
// repeat an earlier key, and the later value then counts: , "version": "6" turns a good document
// bad. The result must go on starting with a brace, since tests cut off that first character to
// put keys in front.
std::string minimalBackup(const std::string& habits, const std::string& completions, const std::string& goals,
                          const std::string& extra) {
  return R"({"app": "Квелто", "version": 6, "exportedAt": "2025-01-01T10:00:00Z", "habits": [)" + habits +
         R"(], "completions": [)" + completions + R"(], "notes": [], "goals": [)" + goals + "]" + extra + "}";
}

// The text in extra comes behind the required keys, so it can replace one of them by repeating it,
// for example , "sortOrder": 5.5. The id is not checked or escaped.
std::string habitJson(const std::string& id, const std::string& extra) {
  return R"({"id": ")" + id +
         R"(", "title": "t", "details": "", "category": "", "colorName": "mint", "iconName": "star",
            "startDate": "2024-01-01", "rules": [], "pauses": [], "sortOrder": 0, "reminderEnabled": false,
            "reminderMinutes": 540, "createdAt": "2024-01-01T00:00:00Z")" +
         extra + "}";
}

}  // namespace quelto::test
