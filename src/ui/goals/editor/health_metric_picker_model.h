#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "domain/health_metric.h"
#include "ui/goals/editor/health_link_draft.h"

namespace quelto {

class DataServices;
class Goal;
class ModelContext;

// One metric of the picker's list.
struct HealthMetricOption {
  HealthMetric metric;
  std::string title;
  std::string symbol;
  std::string detail;  // "Уже добавлен в эту цель" once linked, else what it counts
  bool linked = false;  // linked metrics cannot be chosen again
  bool chosen = false;

  friend bool operator==(const HealthMetricOption&, const HealthMetricOption&) = default;
};

// The decisions of the sheet that connects health metrics to a goal: the
// four metrics on offer, one draft per chosen metric (kept while the metric
// is switched off, so its edits come back), and connecting, which stores
// one link per chosen metric in the list's order, one save each. Connecting
// needs health data on this device (`healthAvailable`), which this computer
// never has, so nothing in the window opens the sheet. `context` and
// `services` must outlive the model. Main thread only.
class HealthMetricPickerModel {
 public:
  HealthMetricPickerModel(std::shared_ptr<Goal> goal, ModelContext& context, DataServices& services,
                          bool healthAvailable);

  // steps, sleep, activeEnergy, dietaryEnergy.
  static const std::array<HealthMetric, 4>& metrics();

  std::string title() const;
  std::string listHeader() const;
  std::string listFooter() const;
  bool showsNotice() const { return !healthAvailable_; }

  std::vector<HealthMetricOption> options() const;
  // Switching on a metric makes its draft when it has none; switching off
  // keeps the draft. A linked metric stays off.
  void setChosen(HealthMetric metric, bool chosen);
  // The chosen metrics in the list's order.
  std::vector<HealthMetric> chosen() const;
  HealthLinkDraft draft(HealthMetric metric) const;
  void setDraft(HealthMetric metric, HealthLinkDraft draft);
  // Why the metric cannot be the goal's result, against the stored links.
  std::optional<std::string> resultProblem(HealthMetric metric) const;
  bool canConnect() const;
  // Stores a link per chosen metric; the result of each save is not looked
  // at (a failure is reported by the save-error notice). Does nothing when
  // connecting is not possible.
  void connect();
  bool connecting() const { return connecting_; }

 private:
  bool isLinked(HealthMetric metric) const;

  std::shared_ptr<Goal> goal_;
  ModelContext& context_;
  DataServices& services_;
  bool healthAvailable_;
  std::set<HealthMetric> selected_;
  std::map<HealthMetric, HealthLinkDraft> drafts_;
  bool connecting_ = false;
};

}  // namespace quelto
