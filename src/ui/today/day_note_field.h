#pragma once

#include <optional>
#include <string>

#include <QPlainTextEdit>

#include "domain/local_date.h"

namespace quelto {

class DataServices;
class ModelContext;

// The note of the shown day as the field holds it: the text and the day it
// was loaded for. Loading sets the day before the text, so a change is
// always stored under the day whose text was last loaded. Loading itself
// stores nothing; only a changed text is stored. Main thread only.
class DayNoteFieldModel {
 public:
  // `noteDate` becomes `date`, and the text the day's note (empty without one).
  void load(LocalDate date, const ModelContext& context);
  // The text now in the field: stored under `noteDate` when it differs from
  // the text held (nothing before the first load). Returns whether it stored.
  bool edit(std::string text, ModelContext& context, DataServices& services);

  const std::string& text() const { return text_; }
  const std::optional<LocalDate>& noteDate() const { return noteDate_; }

 private:
  std::string text_;
  std::optional<LocalDate> noteDate_;
};

// The editor of one day's note with the placeholder "Как прошёл день?": it
// grows from one to six lines and scrolls beyond. Every change of the text
// is stored at once; there is no save button. The owner sets the day with
// `setDate` (the note reloads when the day differs). `context` and
// `services` must outlive the field. Main thread only.
class DayNoteField : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr int kMaxLines = 6;

  DayNoteField(ModelContext& context, DataServices& services, QWidget* parent = nullptr);

  // Shows `date`'s note; loads it on the first call and when the day changes.
  void setDate(LocalDate date);
  const DayNoteFieldModel& model() const { return model_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  void textEdited();
  int heightForLines() const;

  ModelContext& context_;
  DataServices& services_;
  DayNoteFieldModel model_;
  bool loading_ = false;
};

}  // namespace quelto
