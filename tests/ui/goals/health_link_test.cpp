/*
 * Follows a goal's link to a health metric from draft to stored record and to the row that shows
 * it. A draft comes from a metric or a stored link, holds the bounds as typed text and yields both
 * a spec in thousandths and a possible problem text. The editor and picker models take drafts and
 * write links, and the dialogs are then driven through their switches and buttons. Results are
 * read back through reopen(), so an unsaved change in memory cannot pass for a stored one.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "domain/money.h"
#include "operations/health_links.h"
#include "store/goal.h"
#include "store/health_link.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/goals/editor/health_link_editor.h"
#include "ui/goals/editor/health_metric_picker.h"
#include "ui/qt_app.h"
#include "ui/goals/editor/health_link_draft.h"
#include "ui/goals/editor/health_link_editor_model.h"
#include "ui/goals/editor/health_link_row_model.h"
#include "ui/goals/editor/health_metric_picker_model.h"

namespace quelto {
namespace {

using Threshold = TrackerThreshold;

// Goals and links made by the helpers stay in the shared context, and the returned objects can be
// changed in place. Code that reads the object sees such a change at once; a reopened store sees
// it after a save.
class HealthLinkTest : public test::StoreTest {
 protected:
  HealthLinkTest() { test::ensureQApplication(); }

  std::shared_ptr<Goal> saveGoal(const std::string& kind = "target") {
    auto goal = std::make_shared<Goal>(Uuid::generate(), "Ходить больше", clock.now());
    goal->setKindRaw(kind);
    context->insert(goal);
    context->save();
    return goal;
  }
  // The link is built as steps and then given the raw metric text, which lets a test store names
  // that no known metric has, such as "pedometer". A role that cannot be read becomes reference
  // here, so a test that needs an unknown role text must set it afterwards.
  std::shared_ptr<HealthLink> saveLink(const Goal& goal, const std::string& metricRaw, const std::string& role,
                                       std::int64_t sortOrder = 0) {
    auto link = std::make_shared<HealthLink>(Uuid::generate(), goal.id(), HealthMetric::steps,
                                             HealthRole::fromRawValue(role).value_or(HealthRole::reference),
                                             clock.now());
    link->setMetricRaw(metricRaw);
    link->setTitle("Связь " + metricRaw);
    link->setSortOrder(sortOrder);
    context->insert(link);
    context->save();
    return link;
  }

  // Titles, problems and decimals are compared as Russian text, such as "1,5" with a comma, so the
  // language is fixed instead of taken from the computer.
  test::ScopedLanguageEnvironment environment_{"ru_RU", {"ru-RU"}};
};

TEST_F(HealthLinkTest, DraftForANewMetric) {
  const struct {
    HealthMetric metric;
    const char* title;
    TrackerAggregation aggregation;
    Threshold threshold;
    // Bounds are text in the metric's own unit, as a person would type them: "7000" steps or "7"
    // for sleep. The side that the threshold does not use stays empty.
    const char* low;
    const char* high;
  } kCases[] = {
      {HealthMetric::steps, "Ходьба", TrackerAggregation::sum, Threshold::min, "7000", ""},
      {HealthMetric::sleep, "Сон", TrackerAggregation::average, Threshold::min, "7", ""},
      {HealthMetric::dietaryEnergy, "Калории из еды", TrackerAggregation::sum, Threshold::max, "", "2000"},
      {HealthMetric::alcohol, "Алкоголь", TrackerAggregation::sum, Threshold::min, "0", ""},
      {HealthMetric::walkRunDistance, "Ходьба и бег", TrackerAggregation::sum, Threshold::min, "5", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.metric.rawValue()));
    const HealthLinkDraft draft = HealthLinkDraft::forMetric(c.metric);
    EXPECT_EQ(draft.title, c.title);
    EXPECT_EQ(draft.role, HealthRole::action);
    EXPECT_EQ(draft.period, PeriodKind::day);
    EXPECT_EQ(draft.aggregation, c.aggregation);
    EXPECT_EQ(draft.threshold, c.threshold);
    EXPECT_EQ(draft.lowText, c.low);
    EXPECT_EQ(draft.highText, c.high);
    // A new draft is valid as it stands. That includes alcohol with its minimum of "0": a typed
    // zero is a number, and only a stored zero reads as a missing bound.
    EXPECT_EQ(draft.thresholdProblem(), std::nullopt);
  }
  // The sleep draft counts a day as a sum until a longer period is chosen.
  HealthLinkDraft sleep = HealthLinkDraft::forMetric(HealthMetric::sleep);
  EXPECT_EQ(sleep.spec(HealthMetric::sleep).aggregation, TrackerAggregation::sum);
  sleep.period = PeriodKind::week;
  // The draft's own aggregation was average from the start. spec() puts sum in its place while the
  // period is a day, so choosing a week brings the average back.
  EXPECT_EQ(sleep.spec(HealthMetric::sleep).aggregation, TrackerAggregation::average);
}

TEST_F(HealthLinkTest, DraftOfAStoredLink) {
  const auto goal = saveGoal();
  const struct {
    const char* name;
    const char* role;
    const char* period;
    const char* aggregation;
    const char* threshold;
    // Stored bounds are thousandths: 1500 reopens as "1,5" and 9000 as "9". Zero and negative
    // values reopen as empty text, so an action that needs that bound then reports it as missing.
    std::int64_t low;
    std::int64_t high;
    HealthRole expectedRole;
    TrackerAggregation expectedAggregation;
    const char* lowText;
    const char* highText;
    std::optional<std::string> problem;
  } kCases[] = {
      {"a stored 0 reopens empty", "action", "day", "sum", "min", 0, 0, HealthRole::action, TrackerAggregation::sum, "",
       "", "Укажите минимум."},
      {"a negative bound reopens empty", "action", "day", "sum", "max", 0, -5000, HealthRole::action,
       TrackerAggregation::sum, "", "", "Укажите максимум."},
      {"bounds as numbers", "action", "week", "sum", "range", 1500, 9000, HealthRole::action,
       TrackerAggregation::sum, "1,5", "9", std::nullopt},
      {"a count is kept for a week", "reference", "week", "count", "none", 0, 0, HealthRole::reference,
       TrackerAggregation::count, "", "", std::nullopt},
      {"a day reads as a sum", "reference", "day", "last", "none", 0, 0, HealthRole::reference,
       TrackerAggregation::sum, "", "", std::nullopt},
      {"an unknown role reads as reference", "boss", "day", "sum", "min", 0, 0, HealthRole::reference,
       TrackerAggregation::sum, "", "", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto link = saveLink(*goal, "steps", "action");
    // These setters are not followed by a save; fromLink() reads the object itself. Raw texts are
    // used so that values no enum holds, such as the role "boss", can be tried.
    link->setRoleRaw(c.role);
    link->setPeriodRaw(c.period);
    link->setAggregationRaw(c.aggregation);
    link->setThresholdRaw(c.threshold);
    link->setLowMilli(c.low);
    link->setHighMilli(c.high);
    const HealthLinkDraft draft = HealthLinkDraft::fromLink(*link);
    EXPECT_EQ(draft.title, link->title());
    EXPECT_EQ(draft.role, c.expectedRole);
    EXPECT_EQ(draft.aggregation, c.expectedAggregation);
    EXPECT_EQ(draft.lowText, c.lowText);
    EXPECT_EQ(draft.highText, c.highText);
    // The unknown role has a minimum threshold and no bound, yet reports no problem: it reads as
    // reference, and a missing bound matters only to an action.
    EXPECT_EQ(draft.thresholdProblem(), c.problem);
  }
}

TEST_F(HealthLinkTest, SpecAndThresholdCheck) {
  const struct {
    const char* name;
    HealthRole role;
    PeriodKind period;
    Threshold threshold;
    const char* low;
    const char* high;
    // The spec is filled even when the draft has a problem. A range from "6" to "5" still gives
    // 6000 and 5000, and text that is no number gives 0, so a caller must ask thresholdProblem()
    // before using the spec.
    PeriodKind specPeriod;
    Threshold specThreshold;
    std::int64_t specLow;
    std::int64_t specHigh;
    std::optional<std::string> problem;
  } kCases[] = {
      {"equal range bounds pass", HealthRole::action, PeriodKind::day, Threshold::range, "5", "5", PeriodKind::day,
       Threshold::range, 5000, 5000, std::nullopt},
      {"a reversed range", HealthRole::action, PeriodKind::day, Threshold::range, "6", "5", PeriodKind::day,
       Threshold::range, 6000, 5000, "Нижняя граница больше верхней."},
      {"a range without its upper end", HealthRole::action, PeriodKind::week, Threshold::range, "5", "",
       PeriodKind::week, Threshold::range, 5000, 0, "Укажите обе границы."},
      {"four decimals are no number", HealthRole::action, PeriodKind::day, Threshold::min, "1,2345", "",
       PeriodKind::day, Threshold::min, 0, 0, "Укажите минимум."},
      {"an unused bound is not looked at", HealthRole::action, PeriodKind::day, Threshold::max, "x", "3",
       PeriodKind::day, Threshold::max, 0, 3000, std::nullopt},
      {"a reference drops its condition", HealthRole::reference, PeriodKind::month, Threshold::min, "", "",
       PeriodKind::month, Threshold::none, 0, 0, std::nullopt},
      {"a result counts the day without condition", HealthRole::result, PeriodKind::week, Threshold::range, "1", "2",
       PeriodKind::day, Threshold::none, 0, 0, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HealthLinkDraft draft;
    draft.role = c.role;
    draft.period = c.period;
    // The average is set in all cases so that its replacement shows. A day must give sum, and the
    // result role turns a chosen week into a day, so it gives sum too.
    draft.aggregation = TrackerAggregation::average;
    draft.threshold = c.threshold;
    draft.lowText = c.low;
    draft.highText = c.high;
    const TrackerSpec spec = draft.spec(HealthMetric::walkRunDistance);
    EXPECT_EQ(spec.style, TrackerStyle::number);
    EXPECT_EQ(spec.period, c.specPeriod);
    EXPECT_EQ(spec.aggregation, c.specPeriod == PeriodKind::day ? TrackerAggregation::sum : TrackerAggregation::average);
    EXPECT_EQ(spec.threshold, c.specThreshold);
    EXPECT_EQ(spec.low, c.specLow);
    EXPECT_EQ(spec.high, c.specHigh);
    EXPECT_EQ(spec.unit, HealthMetric(HealthMetric::walkRunDistance).unit());
    EXPECT_EQ(draft.thresholdProblem(), c.problem);
  }
}

TEST_F(HealthLinkTest, RowLines) {
  const auto goal = saveGoal();
  const LocalDate today(2025, 6, 20);
  const std::vector<HealthDayValue> threeDaysBack = {{LocalDate(2025, 6, 17), 4'000'000, ""}};
  // The value of 22 June lies two days after the row's today. It must not appear in the row,
  // neither as the latest value nor in a sum.
  const std::vector<HealthDayValue> todayAndYesterday = {{LocalDate(2025, 6, 19), 6'500'000, ""},
                                                         {today, 8'000'000, ""},
                                                         {LocalDate(2025, 6, 22), 9'000'000, ""}};
  const TrackerSpec steps{TrackerStyle::number, TrackerAggregation::sum, PeriodKind::day, Threshold::none, 0, 0,
                          HealthMetric(HealthMetric::steps).unit()};
  // Expected amounts are made with the same valueText() the spec offers, so these cases check the
  // wording and choice of days, not the number format.
  const std::string stepsToday = steps.valueText(8'000'000);
  const std::string stepsYesterday = steps.valueText(6'500'000);
  const struct {
    const char* name;
    const char* metricRaw;
    const char* role;
    const char* period;
    std::vector<HealthDayValue> days;
    std::string value;
    HealthLinkRowContent::Tone tone;
    std::string roleLine;
  } kCases[] = {
      {"a result without values", "steps", "result", "day", {}, "Нет данных", HealthLinkRowContent::Tone::primary,
       "Результат цели: значение за день записывается как замер"},
      {"a result shows its last day as a date", "steps", "result", "day", {{today, 8'000'000, ""}},
       "Последнее значение: " + stepsToday + " · 20 июня", HealthLinkRowContent::Tone::primary,
       "Результат цели: значение за день записывается как замер"},
      {"today and yesterday", "steps", "reference", "day", todayAndYesterday,
       "Сегодня: " + stepsToday + " · вчера " + stepsYesterday, HealthLinkRowContent::Tone::primary,
       "Справочно · в день"},
      {"nothing today, a value three days back", "steps", "reference", "day", threeDaysBack,
       "Сегодня: нет данных · 17 июня " + steps.valueText(4'000'000), HealthLinkRowContent::Tone::primary,
       "Справочно · в день"},
      {"a week shows no earlier value", "steps", "reference", "week", threeDaysBack,
       "Эта неделя: " + steps.valueText(4'000'000), HealthLinkRowContent::Tone::primary, "Справочно · в неделю"},
      {"an action met today is green", "bogus", "action", "day", todayAndYesterday,
       "Сегодня: " + stepsToday + " — порог набран · вчера " + stepsYesterday, HealthLinkRowContent::Tone::positive,
       "Действие плана · в день · не меньше " + steps.valueText(7'000'000)},
      {"an action without data is muted", "steps", "action", "month", {}, "Этот месяц: нет данных",
       HealthLinkRowContent::Tone::secondary, "Действие плана · в месяц · не меньше " + steps.valueText(7'000'000)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto link = saveLink(*goal, c.metricRaw, c.role);
    // All cases get the same minimum of 7'000'000 thousandths, that is 7000 steps, but only an
    // action shows it. Today's 8'000'000 reaches it, hence the positive tone; a reference with the
    // same days stays primary.
    link->setPeriodRaw(c.period);
    link->setThresholdRaw("min");
    link->setLowMilli(7'000'000);
    // 20 June 2025 is a Friday and 17 June the Tuesday before it, so the value three days back
    // belongs to this week. The weekly row counts it as the current value and shows no earlier
    // one.
    const auto row = healthLinkRowContent(*link, c.days, today, PeriodCalendar(1));
    // The metric "bogus" gets the walking symbol as well, because an unknown metric reads as
    // steps.
    EXPECT_EQ(row.symbol, "figure.walk");
    EXPECT_EQ(row.valueLine, c.value);
    EXPECT_EQ(row.valueTone, c.tone);
    EXPECT_EQ(row.roleLine, c.roleLine);
    EXPECT_EQ(row.notice, noHealthDataNotice());
  }
}

TEST_F(HealthLinkTest, EditorChangesTheEditedLinkOnly) {
  const auto goal = saveGoal();
  const auto first = saveLink(*goal, "steps", "reference", 0);
  const auto unknown = saveLink(*goal, "pedometer", "reference", 1);  // reads as steps too
  HealthLinkEditorModel editor(unknown, goal, *context, services);
  EXPECT_EQ(editor.sectionHeader(), "Шаги");
  HealthLinkDraft draft = editor.draft();
  draft.title = "Шагомер";
  draft.role = HealthRole::action;
  draft.threshold = Threshold::min;
  // An action with a minimum threshold and no minimum cannot be saved. With "9000" it can, and the
  // store then holds 9'000'000 thousandths.
  draft.lowText = "";
  editor.setDraft(draft);
  EXPECT_FALSE(editor.canSave());
  draft.lowText = "9000";
  editor.setDraft(draft);
  EXPECT_TRUE(editor.canSave());
  editor.save();
  EXPECT_EQ(editor.title(), "Шагомер");

  const auto stored = reopen()->fetchAll<HealthLink>();
  ASSERT_EQ(stored.size(), 2u);
  for (const auto& link : stored) {
    SCOPED_TRACE(link->metricRaw());
    // The two links are told apart by id, since both read as steps. The untouched one must keep
    // its title, role and threshold.
    if (link->id() == first->id()) {
      EXPECT_EQ(link->title(), "Связь steps");
      EXPECT_EQ(link->roleRaw(), "reference");
      EXPECT_EQ(link->thresholdRaw(), "none");
    } else {
      EXPECT_EQ(link->title(), "Шагомер");
      EXPECT_EQ(link->roleRaw(), "action");
      EXPECT_EQ(link->lowMilli(), 9'000'000);
    }
  }
  // The edited link never counts against its own result role.
  const auto result = saveLink(*saveGoal(), "steps", "result");
  // The goal's pointer was not kept above, so the owner is looked up by the id stored in the link.
  const auto owner = context->fetch<Goal>([&](const Goal& g) { return g.id() == result->goalID(); }).front();
  EXPECT_EQ(HealthLinkEditorModel(result, owner, *context, services).resultProblem(), std::nullopt);
  // Another link of the goal that is the result, even of the same metric,
  // withholds the result role.
  first->setRoleRaw("result");
  context->save();
  EXPECT_EQ(editor.resultProblem(), "У цели уже есть результат из «Здоровья». Сначала уберите его.");
  EXPECT_EQ(editor.confirmationTitle(), "Отключить «Шагомер»?");
  editor.disconnect();
  // Three links existed before this: two on the first goal and one on the second. disconnect()
  // writes the removal itself, as no save follows it here.
  EXPECT_EQ(reopen()->fetchAll<HealthLink>().size(), 2u);
}

TEST_F(HealthLinkTest, PickerOffersFourMetricsAndConnectsOnlyWhereHealthDataExists) {
  const auto goal = saveGoal();
  // Sort order 4 leaves a gap on purpose for the check below: new links continue after the highest
  // order in use, with 5 and 6, not after the number of links.
  saveLink(*goal, "walking", "reference", 4);  // an unknown metric marks steps as linked
  HealthMetricPickerModel unavailable(goal, *context, services, false);
  const auto options = unavailable.options();
  ASSERT_EQ(options.size(), 4u);
  EXPECT_TRUE(options[0].linked);
  EXPECT_EQ(options[0].detail, "Уже добавлен в эту цель");
  // A metric the goal already has cannot be chosen again; the call is ignored and the choice stays
  // empty.
  unavailable.setChosen(HealthMetric::steps, true);
  EXPECT_TRUE(unavailable.chosen().empty());
  unavailable.setChosen(HealthMetric::sleep, true);
  EXPECT_TRUE(unavailable.showsNotice());
  EXPECT_FALSE(unavailable.canConnect());
  // Without health data a metric can still be chosen, which brings up the notice, but connect()
  // adds nothing and the store keeps its one link.
  unavailable.connect();
  EXPECT_EQ(reopen()->fetchAll<HealthLink>().size(), 1u);

  HealthMetricPickerModel picker(goal, *context, services, true);
  picker.setChosen(HealthMetric::dietaryEnergy, true);
  picker.setChosen(HealthMetric::sleep, true);
  HealthLinkDraft sleep = picker.draft(HealthMetric::sleep);
  sleep.title = "  ";
  sleep.role = HealthRole::result;
  picker.setDraft(HealthMetric::sleep, sleep);
  // Switching a metric off and on again must keep the draft typed for it, including the blank
  // title.
  picker.setChosen(HealthMetric::sleep, false);
  picker.setChosen(HealthMetric::sleep, true);
  EXPECT_EQ(picker.draft(HealthMetric::sleep), sleep);
  HealthLinkDraft food = picker.draft(HealthMetric::dietaryEnergy);
  // Both drafts now claim the result role, of which a goal may have one. On connecting, sleep
  // comes first and keeps it, while dietary energy is stored as a reference.
  food.role = HealthRole::result;
  picker.setDraft(HealthMetric::dietaryEnergy, food);
  // The chosen metrics come in the picker's order, not in the order of choosing: dietary energy
  // was switched on first. This order also decides the sort orders and who keeps the result role.
  EXPECT_EQ(picker.chosen(), (std::vector<HealthMetric>{HealthMetric::sleep, HealthMetric::dietaryEnergy}));
  ASSERT_TRUE(picker.canConnect());
  picker.connect();
  EXPECT_FALSE(picker.canConnect());

  const auto stored = fetchHealthLinks(goal->id(), *reopen());
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[1]->metricRaw(), "sleep");
  EXPECT_EQ(stored[1]->sortOrder(), 5);
  // The draft's title was only spaces, so the metric's own title is stored instead.
  EXPECT_EQ(stored[1]->title(), "Сон");
  EXPECT_EQ(stored[1]->roleRaw(), "result");
  EXPECT_EQ(stored[2]->metricRaw(), "dietaryEnergy");
  EXPECT_EQ(stored[2]->sortOrder(), 6);
  EXPECT_EQ(stored[2]->roleRaw(), "reference");
}

TEST_F(HealthLinkTest, EditorClosesAfterAFailedSaveAndTheLinkStaysAsItWas) {
  const auto goal = saveGoal();
  const auto link = saveLink(*goal, "steps", "reference");
  HealthLinkEditor editor(std::make_unique<HealthLinkEditorModel>(link, goal, *context, services));
  editor.show();
  int failures = 0;
  auto counter = notifications.subscribe("progressSaveFailed", [&failures](const Notification&) { ++failures; });
  HealthLinkDraft draft = editor.model().draft();
  draft.role = HealthRole::action;
  editor.model().setDraft(draft);
  // Writes fail only from here on, so the link itself is already stored and the one failure
  // counted comes from the button.
  failWrites(true);
  editor.saveButton()->click();
  // The dialog closes as accepted even though nothing was written; the failure is told through the
  // notification, once.
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(failures, 1);
  failWrites(false);
  // The role chosen in the draft must not have reached the store: the link is still a reference.
  EXPECT_EQ(reopen()->fetchAll<HealthLink>().front()->roleRaw(), "reference");
}

TEST_F(HealthLinkTest, PickerSheetOnThisComputer) {
  const auto goal = saveGoal();
  HealthMetricPicker picker(std::make_unique<HealthMetricPickerModel>(goal, *context, services, false));
  picker.metricSwitch(HealthMetric::dietaryEnergy)->setChecked(true);
  picker.metricSwitch(HealthMetric::steps)->setChecked(true);
  // Fields exist for a metric that is switched on, while sleep, which was never switched on, has
  // none.
  EXPECT_NE(picker.fields(HealthMetric::steps), nullptr);
  EXPECT_EQ(picker.fields(HealthMetric::sleep), nullptr);
  EXPECT_FALSE(picker.connectButton()->isEnabled());
  // Qt ignores click() on a disabled button, so the store must stay empty whatever has been
  // chosen.
  picker.connectButton()->click();
  EXPECT_TRUE(reopen()->fetchAll<HealthLink>().empty());
}

}  // namespace
}  // namespace quelto
