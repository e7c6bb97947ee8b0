/*
 * Covers linking a goal to a health metric: checking whether a metric can be the goal's result,
 * saving and deleting links, and deriving goal logs from stored health days. Saving a link also
 * rebuilds the derived logs, so tests that change days save a link again before looking at them.
 * Results are often read through a reopened store to prove that they were written and not merely
 * held in memory. The last two tests stand apart, covering the published sleep window and the
 * change announcements of HealthSource.
 */
#include "operations/health_links.h"

#include <gtest/gtest.h>

#include <map>

#include "domain/interface_language.h"
#include "domain/tracker_spec.h"
#include "operations/goal_deletion.h"
#include "operations/health_source.h"
#include "operations/operations_fixture.h"
#include "store/goal.h"
#include "store/goal_log.h"
#include "store/health_day.h"
#include "store/health_link.h"
#include "support/language_test_environment.h"

namespace quelto::test {
namespace {

class HealthLinksTest : public OperationsTest {
 protected:
  std::shared_ptr<Goal> addGoal(const std::string& kind, const std::string& unit = "") {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Цель", clock.now());
    goal->setKindRaw(kind);
    goal->setUnit(unit);
    context->insert(goal);
    context->save();
    return goal;
  }
  // Only stores the row. Derived logs do not react to it by themselves, so a test that needs them
  // saves a link afterwards.
  void addDay(const std::string& metric, std::int64_t key, std::int64_t value) {
    auto row = std::make_shared<HealthDay>();
    row->setMetricRaw(metric);
    row->setDateKey(key);
    row->setValueMilli(value);
    context->insert(row);
    context->save();
  }
  // Passes no edited link, so an existing link is found by goal and metric. The result is null
  // when the store refuses the write.
  std::shared_ptr<HealthLink> save(Goal& goal, HealthMetric metric, HealthRole role, std::string_view title = "") {
    return saveHealthLink(goal, metric, role, title, TrackerSpec{}, *context, services);
  }
  // (day key, value) of the goal's derived logs, by day.
  std::map<std::int64_t, std::int64_t> derivedOf(const Goal& goal) const {
    std::map<std::int64_t, std::int64_t> result;
    for (const auto& log : reopen()->fetchAll<GoalLog>()) {
      // A health link ID is what marks a log as derived; logs entered by hand have none and are
      // skipped.
      if (log->goalID() == goal.id() && log->healthLinkID()) result[log->dateKey()] = log->value();
    }
    return result;
  }
};

TEST_F(HealthLinksTest, ValidationProblems) {
  auto other = addGoal("target");
  // This link belongs to another goal, yet the last case expects it to block the metric.
  // Validation trusts the list it is given, so a caller has to pass only the links of the goal in
  // question.
  auto sleepResult = std::make_shared<HealthLink>(Uuid::generate(), other->id(), HealthMetric::sleep,
                                                  HealthRole::result, clock.now());
  const struct {
    const char* name;
    std::string kind;
    std::string unit;
    bool withSleepResult;
    // Empty means the metric may be the goal's result; otherwise it holds the exact text shown to
    // the user.
    std::optional<std::string> problem;
  } kCases[] = {
      {"savings goal", "savings", "", false,
       "Результатом показатель может быть только у цели «Достичь значения» или «Изменить показатель»."},
      {"unknown kind", "someday", "", false,
       "Результатом показатель может быть только у цели «Достичь значения» или «Изменить показатель»."},
      {"unit with spaces and capitals", "target", "  Шагов\t", false, std::nullopt},
      {"other unit", "change", " км ", false,
       "Единица цели «км» отличается от «шагов». Используйте показатель как действие плана."},
      {"another metric is the result", "target", "", true,
       "У цели уже есть результат из «Здоровья». Сначала уберите его."},
  };
  // Units are compared without outer whitespace and without regard to case, so "  Шагов\t" matches
  // the metric's unit. The message, too, shows " км " trimmed.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = addGoal(c.kind, c.unit);
    std::vector<std::shared_ptr<HealthLink>> links;
    if (c.withSleepResult) links.push_back(sleepResult);
    EXPECT_EQ(validateHealthLink(HealthMetric::steps, *goal, links), c.problem);
  }
}

TEST_F(HealthLinksTest, SavingCreatesOrUpdatesTheOneLinkOfAMetric) {
  auto goal = addGoal("target");
  auto first = save(*goal, HealthMetric::sleep, HealthRole::reference, "  ");
  ASSERT_TRUE(first);
  // A value that neither a new link nor an update would produce by chance, so the checks below can
  // tell whether it was preserved.
  first->setSortOrder(3);
  context->save();
  // A title of blanks only is replaced by the metric's own name.
  EXPECT_EQ(first->title(), "Сон");

  auto again = save(*goal, HealthMetric::sleep, HealthRole::action, " Ночь \n");
  // Saving the same metric again updates the existing object: title and role change, while the
  // sort order stays.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->sortOrder(), 3);
  EXPECT_EQ(again->title(), "Ночь");
  EXPECT_EQ(again->roleRaw(), "action");

  auto steps = save(*goal, HealthMetric::steps, HealthRole::result);
  // A new link goes after the goal's highest sort order, here 3 + 1.
  EXPECT_EQ(steps->sortOrder(), 4);
  EXPECT_EQ(steps->roleRaw(), "result");
  EXPECT_EQ(goal->unit(), "шагов") << "an empty goal unit takes the metric's";
  EXPECT_EQ(goal->metricName(), "Шаги");

  auto energy = save(*goal, HealthMetric::activeEnergy, HealthRole::result);
  // A result role that is not allowed does not make the save fail; the link is stored as a
  // reference instead. The savings goal below gets the same treatment because of its kind.
  EXPECT_EQ(energy->roleRaw(), "reference") << "the goal already has a result";
  auto savings = addGoal("savings");
  EXPECT_EQ(save(*savings, HealthMetric::steps, HealthRole::result)->roleRaw(), "reference");
  // Sleep, steps and energy on the first goal plus steps on the savings goal; the second save of
  // sleep added none.
  EXPECT_EQ(reopen()->count<HealthLink>(), 4u);
}

// Two links of one goal may read as one metric (a stored name no metric
// has reads as steps); the edited one is written, found by identity.
TEST_F(HealthLinksTest, SavingAnEditedLinkWritesThatLinkOnly) {
  auto goal = addGoal("target");
  auto steps = save(*goal, HealthMetric::steps, HealthRole::result, "Шаги");
  auto unknown = std::make_shared<HealthLink>(Uuid::generate(), goal->id(), HealthMetric::steps, HealthRole::reference,
                                              clock.now());
  unknown->setMetricRaw("pedometer");
  unknown->setSortOrder(1);
  context->insert(unknown);
  context->save();

  const struct {
    const char* name;
    std::shared_ptr<HealthLink> edited;
    HealthRole role;
    // The link expected to be changed. It differs from edited when the edited link belongs to
    // another goal, and the goal's own link of that metric is written instead.
    std::shared_ptr<HealthLink> written;
    const char* storedRole;
  } kCases[] = {
      {"the second link keeps the first untouched", unknown, HealthRole::action, unknown, "action"},
      {"the result of another link stays the result", unknown, HealthRole::result, unknown, "reference"},
      {"the result link does not count against itself", steps, HealthRole::result, steps, "result"},
      {"a link of another goal is not written", std::make_shared<HealthLink>(Uuid::generate(), Uuid::generate(),
                                                                             HealthMetric::steps, HealthRole::action,
                                                                             clock.now()),
       HealthRole::action, steps, "action"},
  };
  // The cases share their links and depend on their order: the steps link has to remain the result
  // until the last case turns it into an action.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string otherTitle = (c.written == steps ? unknown : steps)->title();
    // The case name doubles as the title, so the title check shows which of the two links this
    // very call wrote.
    const auto stored = saveHealthLink(*goal, HealthMetric::steps, c.role, c.name, TrackerSpec{}, *context, services,
                                       c.edited);
    EXPECT_EQ(stored, c.written);
    EXPECT_EQ(c.written->title(), c.name);
    EXPECT_EQ(c.written->roleRaw(), c.storedRole);
    EXPECT_EQ((c.written == steps ? unknown : steps)->title(), otherTitle);
  }
  // The link of the foreign goal was passed in but must not have been inserted.
  EXPECT_EQ(reopen()->count<HealthLink>(), 2u);
}

// The goal stores its unit as text in the language of the moment, here "Steps". After a switch the
// metric's unit reads "Schritte" or "шагов", so a plain comparison would refuse the result role;
// the stored text must still be recognised as the same unit.
TEST_F(HealthLinksTest, ResultLinkKeepsItsRoleWhenTheLanguageChanges) {
  const ScopedLprojFolder folder(std::map<std::string, std::string>{
      {"en.lproj/Localizable.json", R"({"шагов": "Steps", "Шаги": "Steps"})"},
      {"de.lproj/Localizable.json", R"({"шагов": "Schritte"})"}});
  const ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  setAppLanguage("en");
  auto goal = addGoal("target");
  ASSERT_EQ(save(*goal, HealthMetric::steps, HealthRole::result)->roleRaw(), "result");
  ASSERT_EQ(goal->unit(), "Steps");

  for (const char* language : {"de", "ru"}) {
    SCOPED_TRACE(language);
    setAppLanguage(language);
    EXPECT_EQ(validateHealthLink(HealthMetric::steps, *goal, {}), std::nullopt);
    // The link saved here is already the goal's result, so it must not be counted as a competing
    // one either.
    EXPECT_EQ(save(*goal, HealthMetric::steps, HealthRole::result, "Шаги за день")->roleRaw(), "result");
  }
  setAppLanguage("de");
  EXPECT_TRUE(validateHealthLink(HealthMetric::sleep, *goal, {})) << "another metric's unit still differs";
}

TEST_F(HealthLinksTest, DerivedLogsFollowTheStoredDays) {
  auto goal = addGoal("target");
  auto otherGoal = addGoal("change");
  addDay("steps", 20250302, 8000);
  addDay("steps", 20250301, 5000);
  addDay("sleep", 20250301, 7000);
  auto link = save(*goal, HealthMetric::steps, HealthRole::result);
  save(*otherGoal, HealthMetric::sleep, HealthRole::result);
  // The sleep day shares a date with a steps day but stays out, since a goal's logs come from the
  // metric of its own result link.
  EXPECT_EQ(derivedOf(*goal), (std::map<std::int64_t, std::int64_t>{{20250301, 5000}, {20250302, 8000}}));

  auto log = context->fetch<GoalLog>([](const GoalLog& l) { return l.dateKey() == 20250302 && l.healthLinkID(); }).at(0);
  // The note and creation time are later used to tell an updated log from one that was deleted and
  // created again with the same value.
  log->setNote("вручную");
  const Instant createdAt = log->createdAt();
  EXPECT_EQ(log->sourceRaw(), "health");
  auto changed = context->fetch<HealthDay>([](const HealthDay& d) { return d.dateKey() == 20250302; }).at(0);
  changed->setValueMilli(9000);
  // The metric has to be part of the filter, because the sleep day has the same date and must stay
  // for the other goal.
  context->remove(context->fetch<HealthDay>([](const HealthDay& d) { return d.dateKey() == 20250301 && d.metricRaw() == "steps"; }).at(0));
  save(*goal, HealthMetric::steps, HealthRole::result);
  // The removed day loses its log and the changed day's log takes the new value, 9000.
  EXPECT_EQ(derivedOf(*goal), (std::map<std::int64_t, std::int64_t>{{20250302, 9000}}));
  EXPECT_EQ(log->note(), "вручную");
  EXPECT_EQ(log->createdAt(), createdAt);

  save(*goal, HealthMetric::steps, HealthRole::reference);
  EXPECT_TRUE(derivedOf(*goal).empty()) << "only a result link derives";
  // Taking the result role from one goal leaves the other goal's single sleep log in place.
  EXPECT_EQ(derivedOf(*otherGoal).size(), 1u);
  EXPECT_EQ(link->roleRaw(), "reference");

  for (const auto& day : context->fetchAll<HealthDay>()) context->remove(day);
  // The link saved here is only an action of the first goal, yet the other goal's logs disappear,
  // so the rebuild covers every goal and not just the one being saved.
  save(*goal, HealthMetric::activeEnergy, HealthRole::action);
  EXPECT_TRUE(derivedOf(*otherGoal).empty()) << "no stored days: no derived logs of any goal";
}

TEST_F(HealthLinksTest, DeletingTheLastLinkOfAMetricPrunesItsDays) {
  auto goal = addGoal("target");
  auto sleep = save(*goal, HealthMetric::sleep, HealthRole::result);
  auto steps = save(*goal, HealthMetric::steps, HealthRole::reference);
  addDay("sleep", 20250301, 7000);
  addDay("steps", 20250301, 5000);
  addDay("water", 20250301, 2000);
  // Saved again so that the sleep day added above gets a derived log; otherwise the check that
  // deletion removes it would pass with nothing to remove.
  save(*goal, HealthMetric::sleep, HealthRole::result);
  for (const char* metric : {"sleep", "steps", "water"}) {
    settings.set(SettingKey<double>{std::string(kHealthUpdatedPrefix) + metric, 0}, 1.0);
  }

  // Pruning is limited to the metric of the deleted link. Steps stay because a link still uses
  // them, and water stays although no link ever did.
  ASSERT_TRUE(deleteHealthLink(sleep, *context, services));

  const auto stored = reopen();
  std::vector<std::string> metrics;
  for (const auto& day : stored->fetchAll<HealthDay>()) metrics.push_back(day->metricRaw());
  // Sorted because the order in which the store returns rows is not part of what is tested.
  std::sort(metrics.begin(), metrics.end());
  EXPECT_EQ(metrics, (std::vector<std::string>{"steps", "water"}));
  EXPECT_FALSE(settings.contains("healthUpdated.sleep"));
  EXPECT_TRUE(settings.contains("healthUpdated.steps"));
  EXPECT_TRUE(settings.contains("healthUpdated.water"));
  EXPECT_TRUE(derivedOf(*goal).empty());
  EXPECT_EQ(stored->count<HealthLink>(), 1u);
}

TEST_F(HealthLinksTest, AFailedDeletionKeepsTheMetricsDaysAndSettings) {
  const struct {
    const char* name;
    // Lets one test body run both ways of losing a metric's last link: deleting the link itself or
    // deleting the goal that owns it.
    bool (*remove)(const std::shared_ptr<Goal>&, const std::shared_ptr<HealthLink>&, ModelContext&, DataServices&);
  } kCases[] = {
      {"the link", [](const auto&, const auto& link, ModelContext& c, DataServices& s) {
         return deleteHealthLink(link, c, s);
       }},
      {"its goal", [](const auto& goal, const auto&, ModelContext& c, DataServices& s) {
         return deleteGoal(goal, c, s);
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto goal = addGoal("target");
    auto link = save(*goal, HealthMetric::sleep, HealthRole::result);
    addDay("sleep", 20250301, 7000);
    settings.set(SettingKey<double>{"healthUpdated.sleep", 0}, 1.0);

    // The day and its setting may go only once the deletion is stored. Clearing the setting
    // earlier would leave it missing while link and days still exist.
    failWrites(true);
    EXPECT_FALSE(c.remove(goal, link, *context, services));
    failWrites(false);
    EXPECT_TRUE(settings.contains("healthUpdated.sleep"));
    EXPECT_EQ(reopen()->count<HealthDay>(), 1u);

    // The same objects are used again, so a failed attempt must leave goal and link in a state
    // from which deletion can be repeated.
    ASSERT_TRUE(c.remove(goal, link, *context, services));
    EXPECT_FALSE(settings.contains("healthUpdated.sleep"));
    EXPECT_EQ(reopen()->count<HealthDay>(), 0u);
  }
}

TEST_F(HealthLinksTest, FailedSaveReturnsNothing) {
  auto goal = addGoal("target");
  failWrites(true);
  EXPECT_FALSE(save(*goal, HealthMetric::steps, HealthRole::result));
  // Saving a result link fills an empty unit on the goal, so a failed save has to take back the
  // change to the goal along with the link.
  EXPECT_EQ(goal->unit(), "") << "rolled back";
  EXPECT_EQ(saveFailed(), 1);
}

TEST_F(HealthLinksTest, SleepWindowIsPublishedOnChangeOnly) {
  using Window = std::optional<std::pair<std::int64_t, std::int64_t>>;
  // The return value tells whether the window differs from the one last published, which is kept
  // in settings; the second identical call therefore returns false.
  EXPECT_TRUE(refreshSleepFromHealth(settings, Window({1380, 420}))) << "nothing published yet";
  EXPECT_FALSE(refreshSleepFromHealth(settings, Window({1380, 420})));
  const auto stored = settings.get(kSleepPublishedWindow);
  EXPECT_EQ(std::string(stored.begin(), stored.end()), R"({"start":1380,"end":420})");
  EXPECT_TRUE(refreshSleepFromHealth(settings, std::nullopt)) << "sleep mode off";
  const auto off = settings.get(kSleepPublishedWindow);
  // Sleep mode being off is stored as the JSON text null, so it can be told from nothing having
  // been published, and repeating it is no change.
  EXPECT_EQ(std::string(off.begin(), off.end()), "null");
  EXPECT_FALSE(refreshSleepFromHealth(settings, std::nullopt));
}

TEST(HealthSourceTest, TextsAnnounceOnlyRealChanges) {
  HealthSource source;
  int changes = 0;
  // The observer is bound to one property name, so the sleep notice set below does not reach it.
  const auto watch = source.observe("habitProblem", [&] { ++changes; });
  source.setHabitProblem("Нет доступа");
  source.setHabitProblem("Нет доступа");
  source.setSleepNotice("Окно сна обновлено");
  // Three texts were set, but one repeats the current value and one belongs to another property,
  // which leaves a single announcement.
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(HealthSource::isAvailable());
  EXPECT_FALSE(source.isRefreshing());
}

}  // namespace
}  // namespace quelto::test
