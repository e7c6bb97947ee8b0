#pragma once

#include <map>
#include <memory>

#include <QWidget>

#include "domain/cadence.h"
#include "domain/uuid.h"
#include "ui/habits/habit_reminder_section_model.h"

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace quelto {

class CardSection;
class InkLabel;
class LocalNotificationCenter;

// The reminder section of the habit editor: the switch, one time field per
// row (rows kept by identity, so a field being edited stays), the add
// button, the footer, and the place a habit already carries.
class HabitReminderSection : public QWidget {
  Q_OBJECT

 public:
  // `draft` and `center` must outlive the section; `onChange` runs after
  // every change of the draft.
  HabitReminderSection(HabitReminderDraft& draft, LocalNotificationCenter& center, std::function<void()> onChange,
                       QWidget* parent = nullptr);
  // Redraws for the editor's current cadence and weekly target.
  void sync(Cadence cadence, std::int64_t weeklyTarget);
  HabitReminderSectionModel& model() { return model_; }

 private:
  void changed();

  HabitReminderSectionModel model_;
  LocalNotificationCenter& center_;
  std::function<void()> onChange_;
  Cadence cadence_ = Cadence::daily;
  std::int64_t weeklyTarget_ = 1;
  QCheckBox* enabled_;
  QWidget* rowsBox_;
  QVBoxLayout* rowsLayout_;
  std::map<Uuid, QWidget*> rowWidgets_;
  QPushButton* add_;
  InkLabel* footer_;
  CardSection* place_;
  InkLabel* placeName_;
};

}  // namespace quelto
