/*
 * Edits a day's note and stores each change as it is typed. The model pairs the text with its day,
 * and the widget passes edits to it and fits its own height to the wrapped lines. `setDate` has to
 * come first, because edits made before any load are not stored.
 */
#include "ui/today/day_note_field.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>

#include "domain/localization.h"
#include "operations/day_notes.h"
#include "store/day_note.h"
#include "ui/components/accessible_names.h"
#include "ui/components/fonts.h"

namespace quelto {

void DayNoteFieldModel::load(LocalDate date, const ModelContext& context) {
  noteDate_ = date;
  const auto note = fetchDayNote(date, context);
  text_ = note ? note->text() : std::string();
}

bool DayNoteFieldModel::edit(std::string text, ModelContext& context, DataServices& services) {
  // Unchanged text ends here, so a repeated signal with the same content writes nothing.
  if (!noteDate_ || text == text_) return false;
  text_ = std::move(text);
  saveDayNote(text_, *noteDate_, context, services);
  return true;
}

DayNoteField::DayNoteField(ModelContext& context, DataServices& services, QWidget* parent)
    : QPlainTextEdit(parent), context_(context), services_(services) {
  setObjectName(QStringLiteral("dayNote"));
  setPlaceholderText(QString::fromStdString(localized("Как прошёл день?")));
  setSpokenName(*this, QString::fromStdString(localized("Заметка дня")));
  setFont(textFont(TextStyle::body));
  setFrameShape(QFrame::NoFrame);
  setTabChangesFocus(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  viewport()->setAutoFillBackground(false);
  setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
  // Loading skips the save but still refits the height, since the new note may have a different
  // number of lines.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!loading_) textEdited();
    updateGeometry();
    setFixedHeight(heightForLines());
  });
  setFixedHeight(heightForLines());
}

void DayNoteField::setDate(LocalDate date) {
  // Showing the same day again leaves the editor alone, which keeps the cursor and undo history
  // that `setPlainText` would reset. Before the first load the held date is empty and equals no
  // day.
  if (model_.noteDate() == date) return;
  model_.load(date, context_);
  // The editor may hand text back altered, for example with "\r\n" turned into "\n"; without the
  // flag, merely opening such a note would store it again.
  loading_ = true;
  setPlainText(QString::fromStdString(model_.text()));
  loading_ = false;
}

void DayNoteField::textEdited() { model_.edit(toPlainText().toStdString(), context_, services_); }

int DayNoteField::heightForLines() const {
  // Wrapped lines count: the layout knows how many lines each block takes.
  int lines = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    // A block not yet laid out reports zero lines, so each block counts as at least one.
    lines += std::max(1, block.layout() != nullptr ? block.layout()->lineCount() : 1);
  }
  // Nine wrapped lines give the height of six, and the scroll bar covers the rest.
  lines = std::clamp(lines, 1, kMaxLines);
  const QMargins margins = contentsMargins();
  const int padding = static_cast<int>(document()->documentMargin() * 2);
  return lines * fontMetrics().lineSpacing() + padding + margins.top() + margins.bottom() + 2;
}

QSize DayNoteField::sizeHint() const { return {QPlainTextEdit::sizeHint().width(), heightForLines()}; }

QSize DayNoteField::minimumSizeHint() const { return {80, heightForLines()}; }

}  // namespace quelto
