#pragma once

#include <set>
#include <string>
#include <vector>

#include "domain/uuid.h"
#include "ui/components/screen_blocks.h"

namespace quelto {

class Settings;

// The decisions of the block-order sheet: the working order, for whom it is
// saved, the texts and what is stored. Nothing is stored before `save` or
// `removeOwnOrder`. `settings` must outlive the model. Main thread only.
class GoalBlocksSheetModel {
 public:
  enum class Scope { goal, all };

  // `pruneDeleted`: the sheet edits the main store's orders, so own orders
  // of goals not in `existing` are dropped on save (never for the demo store).
  GoalBlocksSheetModel(Settings& settings, Uuid goalID, std::string goalTitle, std::vector<GoalBlock> visible,
                       std::set<Uuid> existing, bool pruneDeleted);

  static std::string title(Scope scope);
  // The symbol of a block in the sheet.
  static std::string symbol(GoalBlock block);

  const std::vector<GoalBlock>& draft() const { return draft_; }
  Scope scope() const { return scope_; }
  void setScope(Scope scope) { scope_ = scope; }
  bool isVisible(GoalBlock block) const;
  std::string scopeNote() const;
  // Moves the blocks at `sources` (positions in the draft) before
  // `destination` (a position of the draft before the move).
  void moveBlocks(const std::vector<std::size_t>& sources, std::size_t destination);
  // Replaces the draft (a list that reordered itself, every block once).
  void setDraft(std::vector<GoalBlock> draft);
  bool canReset() const;
  void reset();
  // The stored orders hold an entry for this goal.
  bool hasOwnOrder() const;
  // Stores the draft for this goal or for all goals.
  void save();
  // Removes this goal's own order (the draft is not used).
  void removeOwnOrder();

 private:
  void storeOrders(const std::string& common, const GoalBlockOwnOrders& own);

  Settings& settings_;
  Uuid goalID_;
  std::string goalTitle_;
  std::vector<GoalBlock> visible_;
  std::set<Uuid> existing_;
  bool pruneDeleted_;
  std::vector<GoalBlock> draft_;
  Scope scope_ = Scope::all;
};

}  // namespace quelto
