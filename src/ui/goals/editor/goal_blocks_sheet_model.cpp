/*
 * Keeps a working copy of the block order for one goal and decides what goes into the settings.
 * The constructor fills the draft from the stored orders; moveBlocks, setDraft and reset change
 * that copy alone, and the scope decides whether save writes it as the common order or as this
 * goal's own. The stored orders are read afresh by the methods that need them later, so the model
 * holds no copy of them that could go stale. Both writing paths end in storeOrders, which sets the
 * two keys together.
 */
#include "ui/goals/editor/goal_blocks_sheet_model.h"

#include <algorithm>

#include "domain/localization.h"
#include "platform/settings.h"

namespace quelto {

namespace {

std::vector<GoalBlock> defaultOrder() { return {kAllGoalBlocks.begin(), kAllGoalBlocks.end()}; }

}  // namespace

GoalBlocksSheetModel::GoalBlocksSheetModel(Settings& settings, Uuid goalID, std::string goalTitle,
                                           std::vector<GoalBlock> visible, std::set<Uuid> existing, bool pruneDeleted)
    : settings_(settings),
      goalID_(goalID),
      goalTitle_(std::move(goalTitle)),
      visible_(std::move(visible)),
      existing_(std::move(existing)),
      pruneDeleted_(pruneDeleted) {
  const GoalBlockOwnOrders own = decodeOrders(settings_.get(kGoalBlockOwnOrders));
  draft_ = orderFor(goalID_, settings_.get(kGoalBlockOrder), own);
  // A goal with its own order opens in the goal scope, so saving straight away leaves the common
  // order alone.
  scope_ = quelto::hasOwnOrder(goalID_, own) ? Scope::goal : Scope::all;
}

std::string GoalBlocksSheetModel::title(Scope scope) {
  return localized(scope == Scope::goal ? "Только эта цель" : "Все цели");
}

std::string GoalBlocksSheetModel::symbol(GoalBlock block) {
  switch (block) {
    case GoalBlock::reminders: return "bell";
    case GoalBlock::maintenance: return "arrow.triangle.2.circlepath";
    case GoalBlock::pace: return "flag.checkered";
    case GoalBlock::review: return "calendar.badge.clock";
    case GoalBlock::plan: return "list.bullet.clipboard";
    case GoalBlock::steps: return "checklist";
    case GoalBlock::history: return "clock.arrow.circlepath";
    case GoalBlock::notes: return "note.text";
  }
  return "checklist";
}

bool GoalBlocksSheetModel::isVisible(GoalBlock block) const {
  return std::find(visible_.begin(), visible_.end(), block) != visible_.end();
}

std::string GoalBlocksSheetModel::scopeNote() const {
  if (scope_ == Scope::goal) {
    return localizedFormat("Порядок сохранится только для цели «%@». Общий порядок на неё действовать не будет.",
                           {goalTitle_});
  }
  const GoalBlockOwnOrders own = decodeOrders(settings_.get(kGoalBlockOwnOrders));
  std::string note = localized("Порядок сохранится для всех целей. У целей со своим порядком он не изменится.");
  const std::size_t others = otherOrderCount(goalID_, own);
  if (others >= 1) {
    note.append(" ");
    note.append(localizedFormat("Целей со своим порядком: %lld.", {static_cast<std::int64_t>(others)}));
  }
  // Mirrors save: under the all scope this goal's entry is erased, so the note says so where there
  // is one.
  if (quelto::hasOwnOrder(goalID_, own)) {
    note.append(" ");
    note.append(localized("Свой порядок этой цели будет убран."));
  }
  return note;
}

void GoalBlocksSheetModel::moveBlocks(const std::vector<std::size_t>& sources, std::size_t destination) {
  std::vector<GoalBlock> moved;
  std::vector<GoalBlock> rest;
  std::size_t insertAt = 0;
  for (std::size_t i = 0; i < draft_.size(); ++i) {
    const bool dragged = std::find(sources.begin(), sources.end(), i) != sources.end();
    if (dragged) {
      moved.push_back(draft_[i]);
    } else {
      // insertAt counts the blocks that stay and stood before destination, because positions shift
      // once the dragged ones are out. Draft A B C D with source 0 and destination 3: rest is B C
      // D, insertAt is 2 (B and C), and the result is B C A D.
      if (i < destination) ++insertAt;
      rest.push_back(draft_[i]);
    }
  }
  rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(std::min(insertAt, rest.size())), moved.begin(), moved.end());
  draft_ = std::move(rest);
}

void GoalBlocksSheetModel::setDraft(std::vector<GoalBlock> draft) {
  // Anything but each block once is refused: the stored order must stay whole.
  std::vector<GoalBlock> sorted = draft;
  std::sort(sorted.begin(), sorted.end());
  // A sorted draft can equal the default order only while kAllGoalBlocks lists the blocks in
  // ascending enum order; listed otherwise, each draft would be refused here.
  if (sorted != defaultOrder()) return;
  draft_ = std::move(draft);
}

bool GoalBlocksSheetModel::canReset() const { return draft_ != defaultOrder(); }

void GoalBlocksSheetModel::reset() { draft_ = defaultOrder(); }

bool GoalBlocksSheetModel::hasOwnOrder() const {
  return quelto::hasOwnOrder(goalID_, decodeOrders(settings_.get(kGoalBlockOwnOrders)));
}

void GoalBlocksSheetModel::save() {
  std::string common = settings_.get(kGoalBlockOrder);
  GoalBlockOwnOrders own = decodeOrders(settings_.get(kGoalBlockOwnOrders));
  const std::string key = goalID_.toString();
  if (pruneDeleted_) {
    // This goal's key is kept even where existing_ lacks it.
    std::set<std::string> keep{key};
    for (const Uuid& id : existing_) keep.insert(id.toString());
    std::erase_if(own, [&keep](const auto& entry) { return !keep.contains(entry.first); });
  }
  if (scope_ == Scope::all) {
    common = draft_ == defaultOrder() ? std::string() : joinGoalBlockOrder(draft_);
    own.erase(key);
  } else {
    // Stored even when it equals the default order: it is the entry itself that makes this an own
    // order.
    own[key] = joinGoalBlockOrder(draft_);
  }
  storeOrders(common, own);
}

void GoalBlocksSheetModel::removeOwnOrder() {
  GoalBlockOwnOrders own = decodeOrders(settings_.get(kGoalBlockOwnOrders));
  own.erase(goalID_.toString());
  storeOrders(settings_.get(kGoalBlockOrder), own);
}

void GoalBlocksSheetModel::storeOrders(const std::string& common, const GoalBlockOwnOrders& own) {
  (void)settings_.set(kGoalBlockOrder, common);
  (void)settings_.set(kGoalBlockOwnOrders, encodeOrders(own));
}

}  // namespace quelto
