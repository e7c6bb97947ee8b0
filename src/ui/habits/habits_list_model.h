#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include "domain/local_date.h"
#include "domain/uuid.h"
#include "ui/components/habit_color.h"

namespace quelto {

class Habit;

// What one row of the list of all habits shows.
struct HabitsListRow {
  std::shared_ptr<Habit> habit;
  Uuid id;
  std::string title;
  std::string subtitle;
  std::string icon;
  HabitColor color = HabitColor::gold;

  bool operator==(const HabitsListRow& other) const {
    return id == other.id && title == other.title && subtitle == other.subtitle && icon == other.icon &&
           color == other.color;
  }
};

// The active habits (no archive day) or the archived ones (any archive day,
// even tomorrow's), in ascending sort order, ties kept in the given order.
enum class HabitsListSection { active, archived };
std::vector<HabitsListRow> habitsListRows(const std::vector<std::shared_ptr<Habit>>& habits,
                                          HabitsListSection section, LocalDate today);

// One section of the list of all habits. Rows are reconciled by habit, so
// the selection and the focus stay on their habit across saves. The active
// section moves rows by dragging: a move hands the shown habits, the moved
// offsets and the destination (an offset of the unmoved list) to `onMove`,
// which reorders and saves.
class HabitsListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role {
    HabitIdRole = Qt::UserRole + 1,  // the habit's identifier text
    SubtitleRole,
    IconRole,
    ColorRole,  // the habit colour's index
    // The title as the row draws it, read in its own direction
    // (`displayedName`); the display role keeps the title itself, which
    // typing its first letters finds.
    ShownTitleRole,
  };
  using MoveHandler = std::function<void(const std::vector<std::shared_ptr<Habit>>& shown,
                                         const std::vector<std::int64_t>& offsets, std::int64_t destination)>;

  explicit HabitsListModel(HabitsListSection section, QObject* parent = nullptr);

  void setRows(const std::vector<HabitsListRow>& rows);
  const std::vector<HabitsListRow>& rows() const { return rows_; }
  void setOnMove(MoveHandler onMove) { onMove_ = std::move(onMove); }
  HabitsListSection section() const { return section_; }
  std::shared_ptr<Habit> habitAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                int destinationChild) override;
  Qt::DropActions supportedDropActions() const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

 private:
  int rowOf(const Uuid& id) const;

  HabitsListSection section_;
  std::vector<HabitsListRow> rows_;
  MoveHandler onMove_;
};

// Draws a habit row: the badge, the title and the subtitle below it; under
// the pointer, the row's action button at the trailing end ("В архив" in
// the active section, "Восстановить" in the archive).
class HabitsListDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Where the action button of the row at `row` sits.
  static QRect actionRect(const QRect& row, Qt::LayoutDirection direction);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace quelto
