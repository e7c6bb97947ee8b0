/*
 * Turns a list of goals into the counts and localized texts of the summary, picks the widest bar
 * with which a sphere row still fits, and tracks which row is selected and which has its card
 * open. The selection and the open card are two optional titles, and each change of selection goes
 * through one setter, which drops a card left on another row.
 */
#include "ui/goals/goals_summary_model.h"

#include <algorithm>

#include "domain/localization.h"
#include "store/goal.h"

namespace quelto {

GoalsSummary goalsSummary(const std::vector<std::shared_ptr<Goal>>& goals) {
  GoalsSummary summary;
  summary.count = static_cast<int>(goals.size());
  summary.achieved =
      static_cast<int>(std::count_if(goals.begin(), goals.end(), [](const auto& g) { return g->statusRaw() == "achieved"; }));
  // Leaving here avoids a division by zero and keeps the fraction, footnote and groups unset.
  if (summary.count == 0) {
    summary.ringLabel = "—";
    summary.sentence = localized("Целей пока нет");
    return summary;
  }
  summary.fraction = static_cast<double>(summary.achieved) / static_cast<double>(summary.count);
  summary.ringLabel = localizedFormat("%lld/%lld", {std::int64_t{summary.achieved}, std::int64_t{summary.count}});
  summary.sentence =
      localizedFormat("Достигнуто целей: %lld из %lld", {std::int64_t{summary.achieved}, std::int64_t{summary.count}});
  summary.footnote = localized(summary.achieved == summary.count ? "Все цели достигнуты" : "Каждый шаг приближает к цели");
  summary.groups = sphereGroups(goals);
  return summary;
}

std::optional<int> sphereGridBarWidth(double available, SphereRowWidths widths, bool toviEnabled) {
  constexpr double kSymbol = 22;
  constexpr double kSpacing = 10;
  constexpr double kToggle = 44;
  constexpr double kMinCount = 40;
  // The toggle column reaches 12 points into the card's margin.
  const double room = available + (toviEnabled ? 12 : 0);
  // Title 100, count 30 and the toggle give 192 + 54 = 246. With 300 available the room is 312:
  // bar 72 needs 318, bar 52 needs 298, so 52 is returned.
  double fixed = kSymbol + kSpacing + widths.title + kSpacing + kSpacing + std::max(kMinCount, widths.count);
  if (toviEnabled) fixed += kSpacing + kToggle;
  for (int bar : {72, 52, 36, 24}) {
    if (fixed + bar <= room) return bar;
  }
  return std::nullopt;
}

void SphereToviState::toggle(const std::string& title) {
  const bool shown = isShown(title);
  setSelected(shown ? std::nullopt : std::optional<std::string>(title));
  cardCategory_ = shown ? std::nullopt : std::optional<std::string>(title);
}

void SphereToviState::hide(const std::string& title) {
  cardCategory_.reset();
  setSelected(selected_ == title ? std::nullopt : std::optional<std::string>(title));
}

void SphereToviState::cardDismissed(const std::string& title) {
  // A dismissal that names another row leaves the open card alone.
  if (cardCategory_ == title) cardCategory_.reset();
}

void SphereToviState::closeCard() { cardCategory_.reset(); }

void SphereToviState::groupsChanged(const std::vector<SphereGroup>& groups) {
  if (!selected_) return;
  const bool present =
      std::any_of(groups.begin(), groups.end(), [this](const SphereGroup& g) { return g.title == *selected_; });
  if (!present) setSelected(std::nullopt);
}

SphereToviState::Emotion SphereToviState::emotion(const SphereGroup& group) {
  // Without the total check an empty group, 0 of 0, would count as proud.
  if (group.total > 0 && group.achieved == group.total) return Emotion::proud;
  if (group.achieved > 0) return Emotion::happy;
  return Emotion::neutral;
}

void SphereToviState::setSelected(std::optional<std::string> title) {
  if (title == selected_) return;
  selected_ = std::move(title);
  // An open card closes when the mascot moves elsewhere or hides.
  if (cardCategory_ != selected_) cardCategory_.reset();
}

}  // namespace quelto
