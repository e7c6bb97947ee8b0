/*
 * Turns each new list of goal rows into remove, insert, move and change signals, so an attached
 * view can keep its selection on the same goal instead of starting over after a reset. `setRows`
 * edits `rows_` step by step, announcing each structural step before and after it happens. The
 * delegate does not touch `rows_`: it asks for a row's values through the roles that `data`
 * answers, and paints ring, texts and pin from them. A role added to one side therefore needs its
 * counterpart on the other. Row height is fixed, while the text width depends on the row's width
 * and the pin.
 */
#include "ui/goals/goal_list_model.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "domain/list_text.h"
#include "domain/localization.h"
#include "ui/components/accessible_names.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/readable_ink.h"
#include "ui/components/rounded_fill.h"
#include "ui/components/symbol_icon.h"

namespace quelto {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

constexpr int kRing = 44;
// Used both for the selection fill and for computing readable ink on it; the two must stay equal,
// or the contrast is worked out for a tint that is not the one drawn.
constexpr double kSelectionOpacity = 0.18;
// The ring plus 8 above and 8 below: 44 + 16 = 60.
constexpr int kRowHeight = kRing + 8 + 8;

}  // namespace

GoalListModel::GoalListModel(QObject* parent) : QAbstractListModel(parent) {}

// A linear scan for the first match. Positions shift during `setRows`, so they are looked up
// afresh each time rather than kept in an index.
int GoalListModel::rowOf(const Uuid& id) const {
  const auto found = std::find_if(rows_.begin(), rows_.end(), [&id](const GoalRowContent& r) { return r.id == id; });
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

// Each id may occur only once in `rows`, since `rowOf` finds just the first match. For example, A
// B C becoming C A B takes one step: C moves from 2 to 0, after which A and B already stand at 1
// and 2.
void GoalListModel::setRows(const std::vector<GoalRowContent>& rows) {
  // Rows that left go first.
  for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i) {
    const Uuid& id = rows_[static_cast<std::size_t>(i)].id;
    const bool stays = std::any_of(rows.begin(), rows.end(), [&id](const GoalRowContent& r) { return r.id == id; });
    if (stays) continue;
    // Walking from the back keeps the indexes still to be visited valid after an erase.
    beginRemoveRows({}, i, i);
    rows_.erase(rows_.begin() + i);
    endRemoveRows();
  }
  // Then every target position is filled in order: by moving a row that
  // stays, or by inserting a new one.
  for (std::size_t target = 0; target < rows.size(); ++target) {
    // Positions below `target` are already final, so a row that stays is found at `target` or
    // further down, and moves only go upwards.
    const int current = rowOf(rows[target].id);
    const int to = static_cast<int>(target);
    if (current < 0) {
      beginInsertRows({}, to, to);
      rows_.insert(rows_.begin() + to, rows[target]);
      endInsertRows();
      // An inserted row already carries the new content, so neither a move nor a change signal is
      // needed.
      continue;
    }
    if (current != to) {
      // Qt's destination means "before this row" in the old numbering. For an upward move that
      // equals the final position, so `to` serves both this call and the insert after the erase.
      beginMoveRows({}, current, current, {}, to);
      GoalRowContent moved = rows_[static_cast<std::size_t>(current)];
      rows_.erase(rows_.begin() + current);
      rows_.insert(rows_.begin() + to, std::move(moved));
      endMoveRows();
    }
    // Compared after the move, so that `index(to)` names the row's final place; unchanged rows
    // cause no repaint signal.
    if (!(rows_[target] == rows[target])) {
      rows_[target] = rows[target];
      Q_EMIT dataChanged(index(to), index(to));
    }
  }
}

// A flat list has no children, so a valid parent must report 0, as Qt expects of list models.
int GoalListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant GoalListModel::data(const QModelIndex& index, int role) const {
  // Rejects invalid, foreign and out-of-range indexes before the row number is used to address
  // `rows_`.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const GoalRowContent& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole: return qs(row.title);
    case ShownTitleRole: return qs(displayedName(row.title));
    case Qt::AccessibleTextRole:
      // The parentheses keep the separator and the pinned word together, so an unpinned row ends
      // after its percentage without a trailing separator.
      return spokenText(row.title + listSeparator() + row.caption + listSeparator() + row.percent +
                        (row.pinned ? listSeparator() + localized("Закреплена") : std::string()));
    case GoalIdRole: return qs(row.id.toString());
    case CaptionRole: return qs(row.caption);
    case PercentRole: return qs(row.percent);
    // A goal without a share gives an invalid value rather than 0; `paint` tests `isValid` before
    // converting it.
    case FractionRole: return row.fraction ? QVariant(*row.fraction) : QVariant();
    case PinnedRole: return row.pinned;
    default: return {};
  }
}

void GoalRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // The view may use the same painter for further rows, so the pens, brush, font and hints set
  // below are undone by `restore` at the end; a return added in between would have to restore too.
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  const QRect box = option.rect.adjusted(4, 0, -4, 0);
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  // A selected row's texts keep their contrast on its tint.
  const auto ink = [selected](const QColor& plain) {
    return selected ? readableOnTint(plain, Color::accent(), kSelectionOpacity) : plain;
  };
  if (selected) {
    fillRoundedRect(*painter, box, 10, withOpacity(Color::accent(), kSelectionOpacity));
  } else if (option.state & QStyle::State_MouseOver) {
    fillRoundedRect(*painter, box, 10, Color::subtleFill());
  }
  const int left = box.left() + 8;
  // Inset by half of the 5-wide pen, so that the stroke's outer edge fits the 44-wide square: the
  // side is 39, and 39 + 5 = 44.
  const QRectF ring(left + 2.5, box.center().y() - kRing / 2.0 + 2.5, kRing - 5, kRing - 5);
  painter->setPen(QPen(withOpacity(Color::cardStroke(), 0.6), 5));
  painter->setBrush(Qt::NoBrush);
  painter->drawEllipse(ring);
  const QVariant fraction = index.data(GoalListModel::FractionRole);
  if (fraction.isValid()) {
    const double share = std::clamp(fraction.toDouble(), 0.0, 1.0);
    painter->setPen(QPen(Color::positive(), 5, Qt::SolidLine, Qt::RoundCap));
    if (share >= 1) {
      painter->drawEllipse(ring);
    } else if (share > 0) {
      // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. Starting at
      // 90 * 16 puts the start at the top, and the negative span runs clockwise: a share of 0.25
      // gives -1440, a quarter turn.
      painter->drawArc(ring, 90 * 16, -static_cast<int>(std::round(share * 360 * 16)));
    }
  }
  QFont percentFont = textFont(TextStyle::caption2, QFont::DemiBold);
  painter->setFont(percentFont);
  painter->setPen(ink(primaryTextColor()));
  painter->drawText(ring, Qt::AlignCenter, index.data(GoalListModel::PercentRole).toString());

  const bool pinned = index.data(GoalListModel::PinnedRole).toBool();
  const int pinWidth = pinned ? 20 : 0;
  const int textLeft = left + kRing + 12;
  // The pin's strip is taken off the text width, so a long title is cut before it reaches the
  // mark. In a 300-wide row starting at x = 0, `box.right()` is 295 and `textLeft` 68, leaving 219
  // for text, or 199 when pinned.
  const QRect textBox(textLeft, box.top() + 4, box.right() - 8 - pinWidth - textLeft, box.height() - 8);
  const QFont titleFont = textFont(TextStyle::body, QFont::Medium);
  const QFont captionFont = textFont(TextStyle::caption);
  const QFontMetrics titleMetrics(titleFont);
  const QFontMetrics captionMetrics(captionFont);
  const QString title = titleMetrics.elidedText(index.data(GoalListModel::ShownTitleRole).toString(), Qt::ElideRight,
                                                textBox.width());
  const QString caption =
      captionMetrics.elidedText(index.data(GoalListModel::CaptionRole).toString(), Qt::ElideRight, textBox.width());
  const int blockHeight = titleMetrics.height() + 2 + captionMetrics.height();
  // Title and caption are centred as one block with a gap of 2 between them.
  const int top = box.center().y() - blockHeight / 2;
  painter->setFont(titleFont);
  painter->setPen(ink(primaryTextColor()));
  painter->drawText(QRect(textBox.left(), top, textBox.width(), titleMetrics.height()), Qt::AlignLeading | Qt::AlignVCenter,
                    title);
  painter->setFont(captionFont);
  painter->setPen(ink(secondaryTextColor()));
  painter->drawText(QRect(textBox.left(), top + titleMetrics.height() + 2, textBox.width(), captionMetrics.height()),
                    Qt::AlignLeading | Qt::AlignVCenter, caption);
  if (pinned) {
    const double size = textPixelSize(TextStyle::caption);
    paintSymbol(*painter, QRectF(box.right() - 8 - size, box.center().y() - size / 2, size, size), "pin.fill",
                ink(Color::positive()), size);
  }
  painter->restore();
}

QSize GoalRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const {
  // Falls back to a width of 240 when the option carries no usable width.
  return {option.rect.width() > 0 ? option.rect.width() : 240, kRowHeight};
}

}  // namespace quelto
