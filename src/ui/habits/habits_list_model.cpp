/*
 * Turns habits into list rows, keeps them in a Qt list model and paints them. habitsListRows
 * filters by section, sorts and computes the texts; setRows then changes the model step by step to
 * match. In the active section a dropped row number is decoded and passed to moveRows, which
 * reorders the rows at once and then tells the move handler, and that handler may call setRows
 * again. The delegate reads what it draws through the model's roles and shares the place of its
 * action button through actionRect.
 */
#include "ui/habits/habits_list_model.h"

#include <algorithm>

#include <QApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QPainter>

#include "domain/list_text.h"
#include "domain/localization.h"
#include "store/habit.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/symbol_icon.h"
#include "ui/habits/habit_history_figures.h"

namespace quelto {
namespace {

const QString kRowsMime = QStringLiteral("application/x-quelto-habit-rows");
constexpr int kBadge = 34;
// The badge with 8 pixels above and below, 50 in all; sizeHint gives this for each row, whatever
// the fonts.
constexpr int kRowHeight = kBadge + 8 + 8;
constexpr int kAction = 30;

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

std::vector<HabitsListRow> habitsListRows(const std::vector<std::shared_ptr<Habit>>& habits,
                                          HabitsListSection section, LocalDate today) {
  std::vector<std::shared_ptr<Habit>> shown;
  for (const auto& habit : habits) {
    if (habit->archivedFromKey().has_value() == (section == HabitsListSection::archived)) shown.push_back(habit);
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder() < b->sortOrder(); });
  std::vector<HabitsListRow> rows;
  rows.reserve(shown.size());
  for (const auto& habit : shown) {
    HabitsListRow row;
    row.habit = habit;
    row.id = habit->id();
    row.title = habit->title();
    row.subtitle = habitListSubtitle(*habit, today);
    row.icon = habit->iconName();
    row.color = habitColorFromName(habit->colorName()).value_or(HabitColor::gold);
    rows.push_back(std::move(row));
  }
  return rows;
}

HabitsListModel::HabitsListModel(HabitsListSection section, QObject* parent)
    : QAbstractListModel(parent), section_(section) {}

int HabitsListModel::rowOf(const Uuid& id) const {
  const auto found = std::find_if(rows_.begin(), rows_.end(), [&id](const HabitsListRow& r) { return r.id == id; });
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

// Answers null for a row out of range, including the -1 of an invalid index, so callers can pass
// index.row() and test the result.
std::shared_ptr<Habit> HabitsListModel::habitAt(int row) const {
  if (row < 0 || row >= rowCount()) return nullptr;
  return rows_[static_cast<std::size_t>(row)].habit;
}

// Works in two passes: rows whose id is gone are removed, then each position is filled in order by
// an insert or a move. From A, B, C to C, A, D: B is removed, C moves to 0, A is already at 1, D
// is inserted at 2. Separate signals instead of a reset let Qt carry persistent indexes along. The
// ids in the new rows must be distinct.
void HabitsListModel::setRows(const std::vector<HabitsListRow>& rows) {
  // Backwards, so an erase does not shift the rows still to be checked.
  for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i) {
    const Uuid& id = rows_[static_cast<std::size_t>(i)].id;
    if (std::any_of(rows.begin(), rows.end(), [&id](const HabitsListRow& r) { return r.id == id; })) continue;
    beginRemoveRows({}, i, i);
    rows_.erase(rows_.begin() + i);
    endRemoveRows();
  }
  for (std::size_t target = 0; target < rows.size(); ++target) {
    // Positions before target are final, so with distinct ids a row found here lies at target or
    // later and can only move up. That is why one number serves both as the destination for
    // beginMoveRows and as the insert position after the erase.
    const int current = rowOf(rows[target].id);
    const int to = static_cast<int>(target);
    if (current < 0) {
      beginInsertRows({}, to, to);
      rows_.insert(rows_.begin() + to, rows[target]);
      endInsertRows();
      continue;
    }
    if (current != to) {
      beginMoveRows({}, current, current, {}, to);
      HabitsListRow moved = rows_[static_cast<std::size_t>(current)];
      rows_.erase(rows_.begin() + current);
      rows_.insert(rows_.begin() + to, std::move(moved));
      endMoveRows();
    }
    // Row equality leaves out the habit pointer, so it is replaced separately: a row may look the
    // same yet has to hand out the new object. No signal is needed, as no role exposes the
    // pointer.
    rows_[target].habit = rows[target].habit;
    if (!(rows_[target] == rows[target])) {
      rows_[target] = rows[target];
      Q_EMIT dataChanged(index(to), index(to));
    }
  }
}

int HabitsListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant HabitsListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const HabitsListRow& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole: return qs(row.title);
    case ShownTitleRole: return qs(displayedName(row.title));
    case Qt::AccessibleTextRole: return qs(row.title + listSeparator() + row.subtitle);
    case HabitIdRole: return qs(row.id.toString());
    case SubtitleRole: return qs(row.subtitle);
    case IconRole: return qs(row.icon);
    case ColorRole: return static_cast<int>(row.color);
    default: return {};
  }
}

Qt::ItemFlags HabitsListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractListModel::flags(index);
  if (section_ != HabitsListSection::active) return flags;
  // Rows are dragged, and dropped between rows, never onto one.
  return index.isValid() ? flags | Qt::ItemIsDragEnabled : flags | Qt::ItemIsDropEnabled;
}

// destinationChild names a gap in the list as it stands before the move, from 0 to the row count.
// Moves with a parent, empty or out-of-range ones and those in the archived section are refused
// before anything changes. A completed move returns true with or without a handler.
bool HabitsListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                               const QModelIndex& destinationParent, int destinationChild) {
  const int size = rowCount();
  if (section_ != HabitsListSection::active || sourceParent.isValid() || destinationParent.isValid() || count <= 0 ||
      sourceRow < 0 || sourceRow + count > size || destinationChild < 0 || destinationChild > size) {
    return false;
  }
  // A move onto itself changes nothing and saves nothing.
  if (destinationChild >= sourceRow && destinationChild <= sourceRow + count) return false;
  // Taken before the rows change: the handler gets the old order, in which the offsets and the
  // destination are counted.
  std::vector<std::shared_ptr<Habit>> shown;
  shown.reserve(rows_.size());
  for (const HabitsListRow& row : rows_) shown.push_back(row.habit);
  std::vector<std::int64_t> offsets;
  for (int i = sourceRow; i < sourceRow + count; ++i) offsets.push_back(i);
  beginMoveRows({}, sourceRow, sourceRow + count - 1, {}, destinationChild);
  std::vector<HabitsListRow> moved(rows_.begin() + sourceRow, rows_.begin() + sourceRow + count);
  rows_.erase(rows_.begin() + sourceRow, rows_.begin() + sourceRow + count);
  // Erasing the moved rows shifts a gap that lies below them. Moving row 1 to gap 4 in A, B, C, D,
  // E inserts at 4 - 1 = 3 and gives A, C, D, B, E.
  const int insertAt = destinationChild > sourceRow ? destinationChild - count : destinationChild;
  rows_.insert(rows_.begin() + insertAt, moved.begin(), moved.end());
  endMoveRows();
  // Called only after endMoveRows, since a handler that leads back to setRows starts row changes
  // of its own, which must not be nested in an open move.
  if (onMove_) onMove_(shown, offsets, destinationChild);
  return true;
}

Qt::DropActions HabitsListModel::supportedDropActions() const { return Qt::MoveAction; }

QStringList HabitsListModel::mimeTypes() const { return {kRowsMime}; }

// Carries bare row numbers, which are meaningful only while the rows keep their places. The caller
// takes over the returned object.
QMimeData* HabitsListModel::mimeData(const QModelIndexList& indexes) const {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  for (const QModelIndex& index : indexes) {
    if (index.isValid()) stream << index.row();
  }
  auto* mime = new QMimeData;
  mime->setData(kRowsMime, bytes);
  return mime;
}

bool HabitsListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int /*row*/, int /*column*/,
                                      const QModelIndex& parent) const {
  return section_ == HabitsListSection::active && action == Qt::MoveAction && !parent.isValid() &&
         data != nullptr && data->hasFormat(kRowsMime);
}

bool HabitsListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent) {
  if (!canDropMimeData(data, action, row, column, parent)) return false;
  QByteArray bytes = data->data(kRowsMime);
  QDataStream stream(&bytes, QIODevice::ReadOnly);
  int source = -1;
  stream >> source;
  // Moves a single row, the first number in the payload. A negative row means the drop hit no
  // particular gap, so the row goes to the end: with 6 rows, to gap 6.
  moveRows({}, source, 1, {}, row < 0 ? rowCount() : row);
  // The rows are moved here already: the view must not remove the dragged row.
  return false;
}

// Draws in layers: the style's panel, the badge, the action button while hovered, then two text
// lines in the width left over. Horizontal positions are mirrored for a right-to-left layout.
void HabitsListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyleOptionViewItem background = option;
  initStyleOption(&background, index);
  background.text.clear();
  background.icon = {};
  // Only the row's panel (hover, selection) comes from the style: the base
  // class would fill the text back in from the model.
  const QWidget* view = option.widget;
  QStyle* style = view != nullptr ? view->style() : QApplication::style();
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, view);

  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  const QRect rect = option.rect.adjusted(16, 0, -16, 0);
  const bool rtl = option.direction == Qt::RightToLeft;
  const QRectF badge(rtl ? rect.right() - kBadge : rect.left(), rect.center().y() - kBadge / 2.0, kBadge, kBadge);
  const RowInks inks = listRowInks((option.state & QStyle::State_Selected) != 0);
  // A selected row stands on the accent: its badge takes the row's ink, as
  // the habit's own colour could all but vanish there.
  const QColor color = (option.state & QStyle::State_Selected) != 0
                           ? inks.title
                           : habitColor(static_cast<HabitColor>(index.data(HabitsListModel::ColorRole).toInt()));
  painter->setPen(Qt::NoPen);
  painter->setBrush(withOpacity(color, 0.16));
  painter->drawEllipse(badge);
  paintSymbol(*painter, badge, index.data(HabitsListModel::IconRole).toString().toStdString(), color, 0.46 * kBadge,
              SymbolWeight::semibold);

  // Under the pointer the row offers its action at the trailing end.
  const bool hovered = (option.state & QStyle::State_MouseOver) != 0;
  const int actionWidth = hovered ? kAction + 8 : 0;
  if (hovered) {
    const auto* model = qobject_cast<const HabitsListModel*>(index.model());
    // An index from another kind of model, such as a proxy, is drawn as active.
    const bool active = model == nullptr || model->section() == HabitsListSection::active;
    const QRectF action = actionRect(option.rect, option.direction);
    const QColor tint = (option.state & QStyle::State_Selected) != 0 ? inks.title
                        : active                                     ? Color::mutedInk()
                                                                     : Color::positive();
    painter->setPen(Qt::NoPen);
    painter->setBrush(withOpacity(tint, 0.16));
    painter->drawEllipse(action);
    paintSymbol(*painter, action, active ? "archivebox" : "arrow.uturn.backward", tint, 0.5 * kAction,
                SymbolWeight::semibold);
  }
  // The button takes room from the text only while it shows. In a row 400 pixels wide the text
  // gets 400 - 32 - 34 - 12 = 322, or 284 when hovered.
  const int textWidth = rect.width() - kBadge - 12 - actionWidth;
  const QRect text = rtl ? QRect(rect.left() + actionWidth, rect.top(), textWidth, rect.height())
                         : QRect(rect.left() + kBadge + 12, rect.top(), textWidth, rect.height());
  const QFont titleFont = textFont(TextStyle::body);
  const QFont subtitleFont = textFont(TextStyle::footnote);
  const int titleHeight = QFontMetrics(titleFont).height();
  const int subtitleHeight = QFontMetrics(subtitleFont).height();
  // Centres both lines and the 2 pixel gap between them as one block: heights of 20 and 16 make
  // 38, so the title starts 19 above the centre.
  const int top = text.center().y() - (titleHeight + 2 + subtitleHeight) / 2;
  const Qt::Alignment align = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  painter->setFont(titleFont);
  painter->setPen(inks.title);
  painter->drawText(QRect(text.left(), top, text.width(), titleHeight), align,
                    QFontMetrics(titleFont).elidedText(index.data(HabitsListModel::ShownTitleRole).toString(),
                                                       Qt::ElideRight, text.width()));
  painter->setFont(subtitleFont);
  painter->setPen(inks.secondary);
  painter->drawText(QRect(text.left(), top + titleHeight + 2, text.width(), subtitleHeight), align,
                    QFontMetrics(subtitleFont).elidedText(index.data(HabitsListModel::SubtitleRole).toString(),
                                                          Qt::ElideRight, text.width()));
  painter->restore();
}

// Painting and the list view's mouse handling both use this, so the area that reacts is where the
// button is drawn. QRect::right() is the last pixel inside, hence the + 1: in a row that starts at
// 0 and is 400 wide, the button spans 354 to 383.
QRect HabitsListDelegate::actionRect(const QRect& row, Qt::LayoutDirection direction) {
  const QRect inner = row.adjusted(16, 0, -16, 0);
  const int top = inner.center().y() - kAction / 2;
  return direction == Qt::RightToLeft ? QRect(inner.left(), top, kAction, kAction)
                                      : QRect(inner.right() - kAction + 1, top, kAction, kAction);
}

QSize HabitsListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const {
  return {option.rect.width(), kRowHeight};
}

}  // namespace quelto
