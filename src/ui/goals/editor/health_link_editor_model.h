#pragma once

#include <memory>
#include <optional>
#include <string>

#include "domain/health_metric.h"
#include "ui/goals/editor/health_link_draft.h"

namespace quelto {

class DataServices;
class Goal;
class HealthLink;
class ModelContext;

// The decisions of the sheet that changes or disconnects one health link
// of a goal. Until the first edit the form shows the stored link; from then
// on the user's draft. Saving and disconnecting write through the health
// link operations and record no undo; the sheet closes after either, even
// when the save failed (the window then shows the save-error notice).
// `context` and `services` must outlive the model. Main thread only.
class HealthLinkEditorModel {
 public:
  HealthLinkEditorModel(std::shared_ptr<HealthLink> link, std::shared_ptr<Goal> goal, ModelContext& context,
                        DataServices& services);

  const std::shared_ptr<HealthLink>& link() const { return link_; }
  HealthMetric metric() const;
  // The sheet's title: the stored title, whatever is typed.
  std::string title() const;
  // The form section's header: the metric's title.
  std::string sectionHeader() const;
  // The draft in effect.
  HealthLinkDraft draft() const;
  void setDraft(HealthLinkDraft draft) { draft_ = std::move(draft); }
  // Why the metric cannot be the goal's result, against the goal's other
  // links (never the edited one); none when it can.
  std::optional<std::string> resultProblem() const;
  bool canSave() const;
  // Writes the draft into the edited link itself and saves.
  void save();
  // Deletes the link with its derived logs and saves.
  void disconnect();
  // "Отключить «Шаги»?" with the stored title.
  std::string confirmationTitle() const;

 private:
  std::shared_ptr<HealthLink> link_;
  std::shared_ptr<Goal> goal_;
  ModelContext& context_;
  DataServices& services_;
  std::optional<HealthLinkDraft> draft_;
};

}  // namespace quelto
