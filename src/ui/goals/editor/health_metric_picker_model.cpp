/*
 * Keeps which metrics are picked for a goal and a draft for each, and stores the picked ones as
 * health links on connect. Whether a metric is already linked is read from the store at each
 * question and not cached. Selection and drafts are held apart, so a metric can leave the
 * selection while its draft stays. The order of metrics() decides both the list and the order of
 * saving.
 */
#include "ui/goals/editor/health_metric_picker_model.h"

#include "domain/localization.h"
#include "operations/health_links.h"
#include "store/goal.h"
#include "store/health_link.h"

namespace quelto {

HealthMetricPickerModel::HealthMetricPickerModel(std::shared_ptr<Goal> goal, ModelContext& context,
                                                 DataServices& services, bool healthAvailable)
    : goal_(std::move(goal)), context_(context), services_(services), healthAvailable_(healthAvailable) {}

// The array is built on the first call, and the reference stays valid from then on.
const std::array<HealthMetric, 4>& HealthMetricPickerModel::metrics() {
  static const std::array<HealthMetric, 4> kMetrics = {HealthMetric::steps, HealthMetric::sleep,
                                                       HealthMetric::activeEnergy, HealthMetric::dietaryEnergy};
  return kMetrics;
}

std::string HealthMetricPickerModel::title() const { return localized("Показатели из «Здоровья»"); }

std::string HealthMetricPickerModel::listHeader() const {
  return localizedFormat("Показатели для «%@»", {goal_->title()});
}

std::string HealthMetricPickerModel::listFooter() const {
  return localized("Показатель появится только в этой цели. Доступ к «Здоровью» запрашивается для выбранных "
                   "показателей после нажатия «Подключить». Данные читаются на этом компьютере и никуда не "
                   "выгружаются.");
}

bool HealthMetricPickerModel::isLinked(HealthMetric metric) const {
  for (const auto& link : fetchHealthLinks(goal_->id(), context_)) {
    if (healthLinkMetric(*link) == metric) return true;
  }
  return false;
}

std::vector<HealthMetricOption> HealthMetricPickerModel::options() const {
  std::vector<HealthMetricOption> options;
  for (HealthMetric metric : metrics()) {
    const bool linked = isLinked(metric);
    options.push_back({metric, metric.title(), std::string(metric.symbol()),
                       linked ? localized("Уже добавлен в эту цель") : metric.details(), linked,
                       selected_.contains(metric)});
  }
  return options;
}

void HealthMetricPickerModel::setChosen(HealthMetric metric, bool chosen) {
  if (!chosen) {
    // Only the selection is cleared. The draft remains, so switching the metric on again brings
    // back what was typed.
    selected_.erase(metric);
    return;
  }
  // Picking a metric the goal already has leaves the selection unchanged.
  if (isLinked(metric)) return;
  selected_.insert(metric);
  // try_emplace() keeps an existing draft, where an assignment would reset it to the defaults.
  drafts_.try_emplace(metric, HealthLinkDraft::forMetric(metric));
}

std::vector<HealthMetric> HealthMetricPickerModel::chosen() const {
  std::vector<HealthMetric> chosen;
  // Goes through metrics() and not the selection, so picking sleep and then steps still gives
  // steps, sleep.
  for (HealthMetric metric : metrics()) {
    if (selected_.contains(metric)) chosen.push_back(metric);
  }
  return chosen;
}

HealthLinkDraft HealthMetricPickerModel::draft(HealthMetric metric) const {
  const auto found = drafts_.find(metric);
  // A metric without a draft gets the defaults, and nothing is stored by asking.
  return found != drafts_.end() ? found->second : HealthLinkDraft::forMetric(metric);
}

void HealthMetricPickerModel::setDraft(HealthMetric metric, HealthLinkDraft draft) {
  drafts_[metric] = std::move(draft);
}

std::optional<std::string> HealthMetricPickerModel::resultProblem(HealthMetric metric) const {
  // All links of the goal are passed, since no link is being edited that would have to be left
  // out.
  return validateHealthLink(metric, *goal_, fetchHealthLinks(goal_->id(), context_));
}

bool HealthMetricPickerModel::canConnect() const { return !selected_.empty() && !connecting_ && healthAvailable_; }

void HealthMetricPickerModel::connect() {
  if (!canConnect()) return;
  // Stays set after the loop, so a second call ends at the check above and does not store the
  // links twice.
  connecting_ = true;
  for (HealthMetric metric : chosen()) {
    const HealthLinkDraft current = draft(metric);
    saveHealthLink(*goal_, metric, current.role, current.title, current.spec(metric), context_, services_);
  }
}

}  // namespace quelto
