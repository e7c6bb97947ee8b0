#pragma once

#include <vector>

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include "ui/goals/goal_card_model.h"

namespace quelto {

// The goal rows of the split layout's list, one per listed goal, each
// carrying its goal's identifier. New rows are reconciled by identifier:
// rows that stay keep their place in the view's selection and emit
// dataChanged, others are inserted, removed or moved.
class GoalListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role {
    GoalIdRole = Qt::UserRole + 1,  // the goal's identifier text
    CaptionRole,
    PercentRole,
    FractionRole,  // a double, or invalid without a share
    PinnedRole,
    // The title as the row draws it, read in its own direction
    // (`displayedName`); the display role keeps the title itself, which
    // typing its first letters finds.
    ShownTitleRole,
  };

  explicit GoalListModel(QObject* parent = nullptr);

  void setRows(const std::vector<GoalRowContent>& rows);
  const std::vector<GoalRowContent>& rows() const { return rows_; }
  // The row of a goal; -1 when it is not listed.
  int rowOf(const Uuid& id) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<GoalRowContent> rows_;
};

// Draws a goal row: progress ring with its percentage, title, caption and
// the pin mark.
class GoalRowDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace quelto
