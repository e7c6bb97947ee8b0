/*
 * Answers what the edit sheet of one stored health link shows, and carries out its save and
 * disconnect. Form values come from the draft once one has been set and from the stored link
 * before that, while the sheet's title and the confirmation name the stored link. The goal's links
 * are fetched anew for each result check, so its answer follows the store.
 */
#include "ui/goals/editor/health_link_editor_model.h"

#include <vector>

#include "domain/localization.h"
#include "operations/health_links.h"
#include "store/goal.h"
#include "store/health_link.h"

namespace quelto {

HealthLinkEditorModel::HealthLinkEditorModel(std::shared_ptr<HealthLink> link, std::shared_ptr<Goal> goal,
                                             ModelContext& context, DataServices& services)
    : link_(std::move(link)), goal_(std::move(goal)), context_(context), services_(services) {}

HealthMetric HealthLinkEditorModel::metric() const { return healthLinkMetric(*link_); }

std::string HealthLinkEditorModel::title() const { return link_->title(); }

std::string HealthLinkEditorModel::sectionHeader() const { return metric().title(); }

HealthLinkDraft HealthLinkEditorModel::draft() const { return draft_ ? *draft_ : HealthLinkDraft::fromLink(*link_); }

std::optional<std::string> HealthLinkEditorModel::resultProblem() const {
  std::vector<std::shared_ptr<HealthLink>> others;
  for (const auto& link : fetchHealthLinks(goal_->id(), context_)) {
    // The edited link is left out, or a link that already is the result would stand in its own
    // way.
    if (link->id() != link_->id()) others.push_back(link);
  }
  if (auto problem = validateHealthLink(metric(), *goal_, others)) return problem;
  if (hasOtherResultLink(others)) return localized("У цели уже есть результат из «Здоровья». Сначала уберите его.");
  return std::nullopt;
}

bool HealthLinkEditorModel::canSave() const { return !draft().thresholdProblem(); }

void HealthLinkEditorModel::save() {
  const HealthLinkDraft current = draft();
  // Passing link_ last makes this an update of that link instead of a new one.
  saveHealthLink(*goal_, metric(), current.role, current.title, current.spec(metric()), context_, services_, link_);
}

void HealthLinkEditorModel::disconnect() { deleteHealthLink(link_, context_, services_); }

std::string HealthLinkEditorModel::confirmationTitle() const {
  return localizedFormat("Отключить «%@»?", {link_->title()});
}

}  // namespace quelto
