/*
 * Builds the ready-made goal templates and the plan actions they suggest. Each template function
 * passes its Russian source texts to start, which looks them up in the current language and adds
 * the currency of the system locale, and then fills in the numbers, steps and actions its kind of
 * goal needs. inCurrency later moves a money action to another currency, recognizing it by the
 * currency symbol that purchaseTemplate put in its unit. Thresholds and quick values are in
 * thousandths throughout.
 */
#include "catalogs/goal_templates.h"

#include <string_view>

#include "domain/language_environment.h"
#include "domain/localization.h"
#include "domain/money.h"
#include "domain/system_locale.h"

namespace quelto {
namespace {

// The currency follows the system's own locale: a person reading the
// interface in English while living in Russia still saves in roubles.
std::string currentCurrencyCode() {
  return defaultCurrencyCode(languageEnvironment().systemLocale->currentLocaleIdentifier());
}

// Source texts for start, given in field order by the template functions. The id, symbol and
// sphereRaw are copied as they stand; the title, summary and example are looked up.
struct Texts {
  std::string_view id;
  std::string_view title;
  std::string_view symbol;
  std::string_view summary;
  GoalKind kind;
  std::string_view sphereRaw;
  std::string_view titleExample;
};

GoalTemplate start(const Texts& texts) {
  GoalTemplate result;
  result.id = std::string(texts.id);
  result.title = localized(texts.title);
  result.symbol = std::string(texts.symbol);
  result.summary = localized(texts.summary);
  result.kind = texts.kind;
  result.sphereRaw = std::string(texts.sphereRaw);
  result.titleExample = localized(texts.titleExample);
  // Set for templates without money too, so inCurrency can always look up the symbol of the
  // template it is given.
  result.currencyCode = currentCurrencyCode();
  return result;
}

void addSteps(GoalTemplate& result, std::initializer_list<std::string_view> titles) {
  // Looks the titles up at once, so the template keeps the language of the moment it was built.
  for (const std::string_view title : titles) result.steps.push_back(localized(title));
}

// `unit` is the shown text: already looked up, or a currency symbol.
SuggestedAction action(std::string_view id, std::string_view title, std::string unit, TrackerStyle style,
                       TrackerAggregation aggregation, PeriodKind period, TrackerThreshold threshold,
                       std::int64_t low, std::int64_t high, std::vector<std::int64_t> quickValues) {
  SuggestedAction result;
  result.id = std::string(id);
  result.title = localized(title);
  result.unit = unit;
  // The unit goes into both the action and its spec, which must stay equal. A min threshold uses
  // low and leaves high at 0; a range uses both; none leaves both at 0.
  result.spec = TrackerSpec{style, aggregation, period, threshold, low, high, unit};
  result.quickValues = std::move(quickValues);
  return result;
}

// Keeps an empty unit empty without looking it up.
std::string localizedUnit(std::string_view unit) { return unit.empty() ? std::string() : localized(unit); }

}  // namespace

// Saving suggests 50000 thousandths, or 50 currency units, a week, with quick values of 10 and 50.
// The check action has no unit, so inCurrency leaves it alone.
GoalTemplate purchaseTemplate() {
  GoalTemplate result = start({"purchase", "Крупная покупка", "bag",
                               "Накопить сумму к сроку: взносы, списания, вехи и темп в неделю.", GoalKind::savings,
                               "finance", "Купить iPhone"});
  result.targetMinor = 200000;
  addSteps(result, {"Выбрать модель", "Сравнить цены"});
  // Must come from result.currencyCode, because inCurrency compares the action's unit with the
  // symbol of that same code.
  const std::string symbol = Money::currency(result.currencyCode).symbol;
  result.actions = {
      action("save-weekly", "Откладывать", symbol, TrackerStyle::number, TrackerAggregation::sum, PeriodKind::week,
             TrackerThreshold::min, 50000, 0, {10000, 50000}),
      action("no-impulse", "Без импульсных покупок", "", TrackerStyle::check, TrackerAggregation::sum,
             PeriodKind::week, TrackerThreshold::min, 5000, 0, {}),
  };
  return result;
}

// Here goalMilli is the size of the change, not the value to reach: starting at 80 kg with the
// default direction, decrease, a change of 5 leads to 75. Sleep is averaged over the week and
// should lie between 7 and 9 hours, while food is summed by day with no threshold.
GoalTemplate metricTemplate() {
  GoalTemplate result = start({"metric", "Изменение показателя", "arrow.up.arrow.down",
                               "Изменить показатель на нужную величину: замеры отдельно, действия отдельно.",
                               GoalKind::change, "health", "Снизить вес на 5 кг"});
  result.metricName = localized("Вес");
  result.unit = localized("кг");
  result.startMilli = 80000;
  result.goalMilli = 5000;
  result.actions = {
      action("walk", "Ходьба", localizedUnit("км"), TrackerStyle::number, TrackerAggregation::sum, PeriodKind::week,
             TrackerThreshold::min, 30000, 0, {2000, 5000}),
      action("food", "Питание", localizedUnit("ккал"), TrackerStyle::number, TrackerAggregation::sum,
             PeriodKind::day, TrackerThreshold::none, 0, 0, {500000}),
      action("sleep", "Сон", localizedUnit("ч"), TrackerStyle::number, TrackerAggregation::average,
             PeriodKind::week, TrackerThreshold::range, 7000, 9000, {7000, 8000}),
  };
  return result;
}

// Unlike in metricTemplate, goalMilli is the final value itself, a score of 85, and startMilli
// stays 0. Study time adds up to 300 minutes a week, whereas practice scores use the last value,
// since adding scores would mean nothing.
GoalTemplate examTemplate() {
  GoalTemplate result = start({"exam", "Подготовка к экзамену", "graduationcap",
                               "Результат — итоговый балл. План — время занятий и пробные тесты.", GoalKind::target,
                               "growth", "Сдать IELTS на 7.0"});
  result.metricName = localized("Итоговый балл");
  result.unit = localized("баллов");
  result.goalMilli = 85000;
  addSteps(result, {"Записаться на экзамен", "Собрать материалы"});
  result.actions = {
      action("study", "Занятия", localizedUnit("мин"), TrackerStyle::number, TrackerAggregation::sum,
             PeriodKind::week, TrackerThreshold::min, 300000, 0, {30000, 60000}),
      action("tests", "Пробные тесты", "", TrackerStyle::counter, TrackerAggregation::sum, PeriodKind::week,
             TrackerThreshold::min, 2000, 0, {}),
      action("practice", "Балл пробного теста", localizedUnit("баллов"), TrackerStyle::number,
             TrackerAggregation::last, PeriodKind::week, TrackerThreshold::none, 0, 0, {}),
  };
  return result;
}

// Progress rests on the steps, so no metric or target is set. Sessions aim at 3 a week; hours are
// summed without a threshold.
GoalTemplate projectTemplate() {
  GoalTemplate result = start({"project", "Запуск проекта", "paperplane",
                               "Результат — пройденные обязательные этапы. План — рабочие сессии и часы.",
                               GoalKind::steps, "career", "Запустить сайт"});
  addSteps(result, {"Прототип", "Тестирование", "Запуск"});
  result.actions = {
      action("sessions", "Рабочие сессии", "", TrackerStyle::counter, TrackerAggregation::sum, PeriodKind::week,
             TrackerThreshold::min, 3000, 0, {}),
      action("hours", "Время работы", localizedUnit("ч"), TrackerStyle::number, TrackerAggregation::sum,
             PeriodKind::week, TrackerThreshold::none, 0, 0, {1000, 2000}),
  };
  return result;
}

// Leaves steps, actions and metric empty and the amounts at 0, but still carries the system
// currency.
GoalTemplate customTemplate() {
  return start({"custom", "Своя цель", "sparkles",
                "Пустая цель: выберите, как поймёте, что достигли её, и добавьте свои действия.", GoalKind::manual,
                "growth", "Моя цель"});
}

std::vector<GoalTemplate> goalTemplates() {
  return {purchaseTemplate(), metricTemplate(), examTemplate(), projectTemplate(), customTemplate()};
}

SuggestedAction inCurrency(const SuggestedAction& action, const GoalTemplate& from, std::string_view currencyCode) {
  // A money action is known by its unit: the catalog gives it the template
  // currency's symbol and no other action a symbol of the money table.
  if (action.unit.empty() || action.unit != Money::currency(from.currencyCode).symbol) return action;
  // Only the unit changes, in both places that hold it. The amounts are not converted: 50 a week
  // in dollars becomes 50 a week in the new currency.
  SuggestedAction result = action;
  result.unit = Money::currency(currencyCode).symbol;
  result.spec.unit = result.unit;
  return result;
}

}  // namespace quelto
