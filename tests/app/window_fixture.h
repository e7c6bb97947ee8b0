#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QStringList>
#include <QtCore/qnamespace.h>

#include "app/app_mascot.h"
#include "app/app_test_support.h"
#include "app/main_window.h"
#include "domain/local_date.h"
#include "platform/subscription.h"
#include "store/store_provider.h"
#include "support/services_fixture.h"

class QAbstractButton;

namespace quelto {

class Goal;
class GoalStep;
class Habit;
class ModelContext;

namespace test {

// The program as it runs, on the test's clock and scheduler: the
// application's mascot and the real main window over a store in a temporary
// folder, in the time zone "UTC" with the sleep window 23:00 to 07:00.
struct WindowFixture : ServicesFixture {
  // `now`: the clock's start, by default a Wednesday noon (2025-03-12).
  explicit WindowFixture(Instant now = Instant(763'473'600));

  ModelContext& context();
  LocalDate today() const;
  // A saved daily habit that began on 2025-01-01.
  std::shared_ptr<Habit> addHabit(const std::string& title);
  // A saved daily habit that began on 2025-01-01 and counts `unit` toward
  // at least `dayTargetMilli` thousandths a day.
  std::shared_ptr<Habit> addAmountHabit(const std::string& title, const std::string& unit,
                                        std::int64_t dayTargetMilli);
  // A saved goal of `kind` ("steps", "change", …).
  std::shared_ptr<Goal> addGoal(const std::string& title, const std::string& kind);
  // A saved step at the end of `goal`'s list.
  std::shared_ptr<GoalStep> addStep(Goal& goal, const std::string& title, bool done = false);

  // Makes the window without showing it.
  void make();
  // Shows the window, makes it active and lets its first-frame work run.
  void open();
  // The shown button that marks the day of the habit `title` (its row's
  // mark, named "<title>: <state>"), or null.
  QAbstractButton* markOf(const std::string& title) const;
  RootHooks hooks();
  AppRouter& router();

  // Screens that find the data folder from the environment (Settings' safety
  // copies, a goal's calendar export) use this window's own, so nothing one
  // test leaves there reaches the next.
  ScopedVariable home{"QUELTO_HOME", folder.path().string()};
  AppMascot mascot{settings, clock, scheduler};
  StoreProvider stores{folder.path()};
  std::unique_ptr<MainWindow> window;
};

// Runs the events waiting, the deletion of closed sheets included.
void settle();
// Makes `window` the active window; whether it became so in time.
bool activate(QWidget* window);
// A key as the keyboard gives it: to the focused widget, else to the active
// window.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The widget's class, its accessible name and a button's words, for a
// failure message; "nothing" for null.
std::string describe(const QWidget* w);

// Presses, in the next message box, the button that reads the first of
// `texts`, and in each box after it the next text's, while `texts` lasts.
void answerBoxes(QStringList texts);

// What a screen reader is told to speak of the notices as they come: the
// words of each notification element as it shows or is announced again,
// in order, from the fixture's making on.
struct HeardNotices {
  HeardNotices();
  std::vector<std::string> words;
  Subscription watch;
};

}  // namespace test
}  // namespace quelto
