#pragma once

#include <memory>

#include <QPlainTextEdit>

namespace quelto {

class DataServices;
class Goal;
class ModelContext;

// The goal's notes, saved on every change as they are typed (no delay, no
// undo). It grows from 2 to 8 lines before it scrolls. It is never
// recreated: `refresh` takes the stored text only while the field has no
// focus. Everything passed must outlive the field.
class GoalNotesField : public QPlainTextEdit {
  Q_OBJECT

 public:
  GoalNotesField(std::shared_ptr<Goal> goal, ModelContext& context, DataServices& services, QWidget* parent = nullptr);

  // Shows `goal`'s stored notes, as `refresh` does; `goal` is the record
  // the field saves into from now on (the same goal's record after a
  // restore replaced it).
  void refresh(std::shared_ptr<Goal> goal);
  void refresh();

 private:
  void fitHeight();

  std::shared_ptr<Goal> goal_;
  ModelContext& context_;
  DataServices& services_;
  bool loading_ = false;
};

}  // namespace quelto
