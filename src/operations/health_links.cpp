/*
 * Stores which health metrics feed a goal and keeps the goal logs derived from them in step.
 * saveHealthLink settles the role with validateHealthLink, writes the link and lets
 * deriveHealthLogs bring the logs of all result links up to date; deleteHealthLink takes away the
 * link, its logs and the stored days no link needs. The helpers only change rows in the context,
 * and each of these two operations ends in one saveOrRollback, so its row changes succeed or fail
 * together. Settings are outside that rollback and are removed after it.
 */
#include "operations/health_links.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "domain/goal_kind.h"
#include "domain/interface_language.h"
#include "domain/language_bundle.h"
#include "domain/local_date.h"
#include "domain/localization.h"
#include "domain/tracker_spec.h"
#include "domain/unit_words.h"
#include "operations/data_services.h"
#include "platform/settings.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/health_day.h"
#include "store/health_link.h"
#include "store/model_context.h"

namespace quelto {
namespace {

// The metrics whose stored days are pruned when no link uses them.
constexpr std::array<HealthMetric, 4> kLinkableMetrics = {HealthMetric::steps, HealthMetric::sleep,
                                                          HealthMetric::activeEnergy, HealthMetric::dietaryEnergy};

HealthMetric metricOf(const HealthLink& link) {
  return HealthMetric::fromRawValue(link.metricRaw()).value_or(HealthMetric::steps);
}

// Spaces and tabs off both ends; line breaks and other white space stay.
std::string trimSpacesAndTabs(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Text made only of spaces and tabs ends here; substr would throw if given npos as its start.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

using UnitWords = std::array<std::set<std::string>, HealthMetric::kCount>;

// Every metric's unit as written in each interface language that ships a
// table, compared lower-cased. A goal keeps the unit text of the language
// it was linked under; reading the tables once per table folder keeps the
// editor's repeated checks cheap.
const UnitWords& unitWordsOfAllLanguages() {
  // std::map leaves its elements in place when it grows, so a reference returned earlier stays
  // valid after another folder is added. The cache has no lock and relies on use from the main
  // thread.
  static std::map<std::filesystem::path, UnitWords> cache;
  // Without a table folder the words are cached under the empty path.
  const std::filesystem::path folder = LanguageBundle::lprojDirectory().value_or(std::filesystem::path());
  const auto cached = cache.find(folder);
  if (cached != cache.end()) return cached->second;

  std::vector<std::shared_ptr<const LanguageBundle>> bundles{LanguageBundle::mainBundle()};
  for (std::string_view code : supportedLanguageCodes()) {
    if (auto bundle = LanguageBundle::load(code)) bundles.push_back(std::move(bundle));
  }
  UnitWords words;
  for (HealthMetric metric : HealthMetric::allCases()) {
    // Each set merges the spellings of all bundles, so languages that write a unit alike share one
    // entry.
    for (const auto& bundle : bundles) words[metric].insert(normalizedUnitWord(metric.unit(*bundle)));
  }
  return cache.emplace(folder, std::move(words)).first->second;
}

bool unitNamesMetric(std::string_view unit, HealthMetric metric) {
  const std::string word = normalizedUnitWord(unit);
  // The direct comparison comes first, so the language tables are read only when it fails.
  return word == normalizedUnitWord(metric.unit()) || unitWordsOfAllLanguages()[metric].contains(word);
}

}  // namespace

std::vector<std::shared_ptr<HealthLink>> fetchHealthLinks(const Uuid& goalID, const ModelContext& context) {
  auto links = context.fetch<HealthLink>([&](const HealthLink& link) { return link.goalID() == goalID; });
  // The sort is stable: links with equal sort orders stay in the order the fetch gave them.
  std::stable_sort(links.begin(), links.end(), [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  return links;
}

std::vector<HealthDayValue> fetchHealthDays(HealthMetric metric, const ModelContext& context) {
  auto rows = context.fetch<HealthDay>([&](const HealthDay& row) { return row.metricRaw() == metric.rawValue(); });
  // Sorting uses the stored key, before conversion, so a row whose key is no day keeps the place
  // of its raw number although its date reads as 1970-01-01.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->dateKey() < b->dateKey(); });
  std::vector<HealthDayValue> values;
  values.reserve(rows.size());
  for (const auto& row : rows) {
    values.push_back(
        HealthDayValue{LocalDate::fromDayKey(row->dateKey()).value_or(LocalDate()), row->valueMilli(), row->sources()});
  }
  return values;
}

bool hasOtherResultLink(const std::vector<std::shared_ptr<HealthLink>>& others) {
  return std::any_of(others.begin(), others.end(), [](const auto& link) {
    return link->roleRaw() == HealthRole(HealthRole::result).rawValue();
  });
}

std::optional<std::string> validateHealthLink(HealthMetric metric, const Goal& goal,
                                              const std::vector<std::shared_ptr<HealthLink>>& links) {
  const auto kind = GoalKind::fromRawValue(goal.kindRaw());
  // A kind text that names no known kind is refused just like a kind that is not measured.
  if (!kind || !kind->isMeasured()) {
    return localized(
        "Результатом показатель может быть только у цели «Достичь значения» или «Изменить показатель».");
  }
  const std::string unit = trimSpacesAndTabs(goal.unit());
  // A blank unit passes, since saveHealthLink fills it with the metric's own.
  if (!unit.empty() && !unitNamesMetric(unit, metric)) {
    return localizedFormat("Единица цели «%@» отличается от «%@». Используйте показатель как действие плана.",
                           {unit, metric.unit()});
  }
  for (const auto& link : links) {
    // A result link of the same metric is no obstacle here; when a link is being edited,
    // saveHealthLink rules that case out with hasOtherResultLink.
    if (link->roleRaw() == HealthRole(HealthRole::result).rawValue() && metricOf(*link) != metric) {
      return localized("У цели уже есть результат из «Здоровья». Сначала уберите его.");
    }
  }
  return std::nullopt;
}

std::shared_ptr<HealthLink> saveHealthLink(Goal& goal, HealthMetric metric, HealthRole role, std::string_view title,
                                           const TrackerSpec& spec, ModelContext& context, DataServices& services,
                                           const std::shared_ptr<HealthLink>& edited) {
  const auto links = fetchHealthLinks(goal.id(), context);
  const auto isEdited = [&edited](const HealthLink& link) { return edited && link.id() == edited->id(); };
  // An `edited` link that is no longer among this goal's links is ignored, and the save then
  // matches by metric as if none had been given.
  const bool editsOwnLink =
      std::any_of(links.begin(), links.end(), [&](const auto& link) { return isEdited(*link); });
  // The link this save writes: the edited one, or the goal's link of the metric.
  const auto written = [&](const HealthLink& link) { return editsOwnLink ? isEdited(link) : metricOf(link) == metric; };
  if (role == HealthRole::result) {
    std::vector<std::shared_ptr<HealthLink>> others;
    for (const auto& link : links) {
      // Collects the links this save will not write. The link being written must stay out, or an
      // existing result could block its own update.
      if (editsOwnLink ? !isEdited(*link) : metricOf(*link) != metric) others.push_back(link);
    }
    // The reason text is dropped and the role lowered without a message. If steps is already the
    // goal's result, saving sleep as result stores it as reference.
    if (validateHealthLink(metric, goal, others)) role = HealthRole::reference;
    // Another link reading as the same metric may already be the result:
    // a second result would derive every day's measurement twice.
    if (editsOwnLink && hasOtherResultLink(others)) role = HealthRole::reference;
  }

  // The links are sorted, so when several read as this metric, the one with the lowest sort order
  // is updated.
  const auto found = std::find_if(links.begin(), links.end(), [&](const auto& link) { return written(*link); });
  std::shared_ptr<HealthLink> link;
  if (found != links.end()) {
    link = *found;
    // The existing row is reused and keeps its id, so logs derived earlier still belong to it.
    link->setRoleRaw(std::string(role.rawValue()));
  } else {
    link = std::make_shared<HealthLink>(Uuid::generate(), goal.id(), metric, role, services.now());
    std::int64_t sortOrder = 0;
    if (!links.empty()) {
      const auto largest = std::max_element(links.begin(), links.end(),
                                            [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
      // A new link goes last: after orders 0, 1 and 4 it gets 5, and a goal's first link gets 0.
      // At the largest value it shares that order, because adding one would overflow.
      sortOrder = (*largest)->sortOrder() == INT64_MAX ? INT64_MAX : (*largest)->sortOrder() + 1;
    }
    link->setSortOrder(sortOrder);
    context.insert(link);
  }
  const std::string trimmedTitle = Goal::trimmed(title);
  link->setTitle(trimmedTitle.empty() ? metric.title() : trimmedTitle);
  link->setSpec(spec);

  if (role == HealthRole::result) {
    // Runs after the role is settled, so a link lowered to reference does not touch the goal. Text
    // already present is kept.
    if (trimSpacesAndTabs(goal.unit()).empty()) goal.setUnit(metric.unit());
    if (trimSpacesAndTabs(goal.metricName()).empty()) goal.setMetricName(metric.title());
  } else {
    // The link may have been a result until now. deriveHealthLogs visits result links only and
    // would leave its old logs behind.
    deleteDerivedHealthLogs(link->id(), context);
  }
  // Must follow the changes to role and link: the fetch inside sees unsaved rows, so a new result
  // link gets its logs in the same save.
  deriveHealthLogs(context);
  if (!services.savePath().saveOrRollback(context)) return nullptr;
  return link;
}

bool deleteHealthLink(const std::shared_ptr<HealthLink>& link, ModelContext& context, DataServices& services) {
  const Uuid id = link->id();
  deleteDerivedHealthLogs(id, context);
  context.remove(link);
  // Passing the id keeps the link from counting as a user of its metric, whether or not the fetch
  // still returns the removed row.
  const std::vector<std::string> unused = pruneHealthMetrics(context, {id});
  if (!services.savePath().saveOrRollback(context)) return false;
  // Waits for the save, because a rollback brings the stored days back but could not restore a
  // setting.
  removeSettings(services.settings(), unused);
  return true;
}

void deleteDerivedHealthLogs(const Uuid& linkID, ModelContext& context) {
  for (const auto& log : context.fetch<GoalLog>([&](const GoalLog& log) { return log.healthLinkID() == linkID; })) {
    context.remove(log);
  }
}

void deriveHealthLogs(ModelContext& context) {
  const auto resultLinks = context.fetch<HealthLink>(
      [](const HealthLink& link) { return link.roleRaw() == HealthRole(HealthRole::result).rawValue(); });
  for (const auto& link : resultLinks) {
    // Starts with the logs the link already has; each stored day takes its own out, and what is
    // left has no day any more. With logs for days 1, 2, 3 and stored days 2, 3, 4, logs 2 and 3
    // are kept, 4 is created and 1 is removed.
    std::unordered_map<std::int64_t, std::shared_ptr<GoalLog>> byDay;
    for (const auto& log : context.fetch<GoalLog>([&](const GoalLog& log) { return log.healthLinkID() == link->id(); })) {
      byDay.emplace(log->dateKey(), log);  // the first of a day is the one kept in step
    }
    for (const HealthDayValue& value : fetchHealthDays(metricOf(*link), context)) {
      const std::int64_t key = value.date.dayKey();
      const auto held = byDay.find(key);
      if (held != byDay.end()) {
        if (held->second->value() != value.value) held->second->setValue(value.value);
        // Taking the entry out marks the log as matched; left in, the last loop would delete it.
        byDay.erase(held);
        continue;
      }
      auto log = std::make_shared<GoalLog>(Uuid::generate(), link->goalID(), value.date, value.value, "",
                                           value.date.date(systemTimeZoneId()));
      log->setSourceRaw(std::string(GoalLog::kHealthSource));
      // Later runs find the log by this id. Without it the next run would miss the log and add
      // another for the same day.
      log->setHealthLinkID(link->id());
      context.insert(log);
    }
    for (const auto& [key, stale] : byDay) context.remove(stale);
  }
}

std::vector<std::string> pruneHealthMetrics(ModelContext& context, const std::unordered_set<Uuid>& leaveOut) {
  std::vector<std::string> settingNames;
  std::set<std::string> used;
  for (const auto& link : context.fetchAll<HealthLink>()) {
    if (!leaveOut.contains(link->id())) used.insert(link->metricRaw());
  }
  // Looks at all four metrics, not just that of a link being deleted: if only a sleep link
  // remains, the days of the other three go.
  for (HealthMetric metric : kLinkableMetrics) {
    const std::string raw(metric.rawValue());
    if (used.contains(raw)) continue;
    for (const auto& row : context.fetch<HealthDay>([&](const HealthDay& row) { return row.metricRaw() == raw; })) {
      context.remove(row);
    }
    // Named even when no stored day was found, so a leftover update setting is cleared as well.
    settingNames.push_back(std::string(kHealthUpdatedPrefix) + raw);
  }
  return settingNames;
}

void removeSettings(Settings& settings, const std::vector<std::string>& names) {
  for (const auto& name : names) settings.remove(name);
}

}  // namespace quelto
