/*
 * Edits a goal's notes in place, writing each change to the store and sizing the field to its
 * text. User typing and `setPlainText` both arrive through `textChanged`, and `loading_` tells
 * them apart: either one refits the height, but only the user's changes are saved.
 */
#include "ui/goals/goal_notes_field.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextDocument>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/held_record.h"
#include "operations/save_path.h"
#include "store/goal.h"
#include "ui/components/accessible_names.h"
#include "ui/components/fonts.h"

namespace quelto {

GoalNotesField::GoalNotesField(std::shared_ptr<Goal> goal, ModelContext& context, DataServices& services,
                               QWidget* parent)
    : QPlainTextEdit(parent), goal_(std::move(goal)), context_(context), services_(services) {
  setPlaceholderText(QString::fromStdString(localized("Мысли, идеи, препятствия")));
  setSpokenName(*this, QString::fromStdString(localized("Заметки")));
  setFont(textFont(TextStyle::body));
  setFrameShape(QFrame::NoFrame);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    fitHeight();
    if (loading_) return;
    // The page may not have followed a reload of the store yet: the notes
    // go to the goal the store holds now.
    auto goal = recordToChange<Goal>(goal_->id(), context_, services_);
    if (!goal) return;
    // Kept so that a later `refresh` reads the same record that was just written.
    goal_ = std::move(goal);
    goal_->setNotes(toPlainText().toStdString());
    services_.savePath().saveOrRollback(context_);
  });
  refresh();
}

void GoalNotesField::refresh(std::shared_ptr<Goal> goal) {
  if (goal) goal_ = std::move(goal);
  refresh();
}

void GoalNotesField::refresh() {
  const QString stored = QString::fromStdString(goal_->notes());
  // Replacing the text would reset the cursor and the undo history, so it is skipped while the
  // user is in the field or when nothing differs.
  if (hasFocus() || toPlainText() == stored) {
    fitHeight();
    return;
  }
  // `setPlainText` emits `textChanged` at once; without the flag, showing the stored text would
  // save it again. The height is still fitted by that handler.
  loading_ = true;
  setPlainText(stored);
  loading_ = false;
}

// Estimates wrapped lines from each paragraph's unwrapped width: 450 in a 200-wide viewport counts
// as 1 + 450 / 200 = 3 lines, and an empty paragraph as 1. The width is held at 1 or more to avoid
// dividing by zero.
void GoalNotesField::fitHeight() {
  const int lineHeight = fontMetrics().lineSpacing();
  int lines = 0;
  const int width = std::max(1, viewport()->width());
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const int blockWidth = fontMetrics().horizontalAdvance(block.text());
    lines += std::max(1, 1 + blockWidth / width);
  }
  const int shown = std::clamp(lines, 2, 8);
  const QMargins margins = contentsMargins();
  setFixedHeight(shown * lineHeight + static_cast<int>(document()->documentMargin() * 2) + margins.top() +
                 margins.bottom());
}

}  // namespace quelto
