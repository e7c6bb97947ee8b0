/*
 * Puts a real main window on top of the services fixture and gives tests the means to fill its
 * store, find its controls and answer its dialogs. Settings are written when the fixture is made,
 * records can be added before or after the window exists, and make() or open() builds the window
 * over the same stores. The free helpers act on whatever window, focus or modal box the
 * application currently has, so they depend on the event loop having run.
 */
#include "app/window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "domain/schedule_rule.h"
#include "mascot/tovi_settings.h"
#include "platform/time_setting_keys.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "ui/components/accessible_events.h"
#include "ui/root/root_model.h"

namespace quelto::test {

WindowFixture::WindowFixture(Instant now) : ServicesFixture(now) {
  ensureApplication();
  (void)settings.set(RootModel::kLanguageChosen, true);
  (void)settings.set(kTimeZoneIdKey, std::string("UTC"));
  (void)settings.set(kToviSleepModeKey, std::string("manual"));
  (void)settings.set(kToviSleepStartKey, std::int64_t{1380});
  (void)settings.set(kToviSleepEndKey, std::int64_t{420});
  services.setMascot(mascot.center());
  // The stores member is declared after the mascot and so is constructed later; it can be handed
  // over only here, once both exist.
  mascot.setStores(stores);
}

ModelContext& WindowFixture::context() { return stores.container(false).mainContext(); }

LocalDate WindowFixture::today() const { return LocalDate::fromDate(clock.now(), "UTC"); }

std::shared_ptr<Habit> WindowFixture::addHabit(const std::string& title) {
  ScheduleRule rule;
  rule.cadence = Cadence::daily;
  rule.effectiveFrom = LocalDate(2025, 1, 1);
  // The count is read before the insert, so the first habit gets 0 and the second 1.
  auto habit = std::make_shared<Habit>(Uuid::generate(), title, LocalDate(2025, 1, 1), rule,
                                       static_cast<std::int64_t>(context().count<Habit>()), Instant(0));
  context().insert(habit);
  context().save();
  return habit;
}

std::shared_ptr<Habit> WindowFixture::addAmountHabit(const std::string& title, const std::string& unit,
                                                     std::int64_t dayTargetMilli) {
  ScheduleRule rule;
  rule.effectiveFrom = LocalDate(2025, 1, 1);
  rule.dayTarget = dayTargetMilli;
  auto habit = std::make_shared<Habit>(Uuid::generate(), title, LocalDate(2025, 1, 1), rule,
                                       static_cast<std::int64_t>(context().count<Habit>()), clock.now());
  habit->setMeasureRaw("atLeast");
  habit->setUnit(unit);
  context().insert(habit);
  context().save();
  return habit;
}

std::shared_ptr<Goal> WindowFixture::addGoal(const std::string& title, const std::string& kind) {
  auto goal = std::make_shared<Goal>(Uuid::generate(), title, clock.now());
  goal->setKindRaw(kind);
  goal->setStatusRaw("inProgress");
  context().insert(goal);
  context().save();
  return goal;
}

std::shared_ptr<GoalStep> WindowFixture::addStep(Goal& goal, const std::string& title, bool done) {
  // The size before the step is linked is its index at the end: a goal with two steps gives the
  // third 2.
  auto step =
      std::make_shared<GoalStep>(Uuid::generate(), title, done, static_cast<std::int64_t>(goal.steps().size()));
  context().insert(step);
  goal.addStep(step);
  context().save();
  return step;
}

void WindowFixture::make() { window = std::make_unique<MainWindow>(services, stores, hooks()); }

void WindowFixture::open() {
  make();
  window->show();
  window->activateWindow();
  // A failed assertion returns from open() alone; the calling test carries on unless it checks for
  // the failure.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // The comeback check, the last of the first-frame work, writes the day.
  ASSERT_TRUE(QTest::qWaitFor([this] { return settings.get(kToviLastOpenKey) == today().dayKey(); }));
}

QAbstractButton* WindowFixture::markOf(const std::string& title) const {
  // The separator is part of the prefix, so "Read" matches "Read: done" but not "Reading: done".
  // With duplicate titles the first visible button wins.
  const QString name = QString::fromStdString(title) + QStringLiteral(": ");
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->accessibleName().startsWith(name)) return button;
  }
  return nullptr;
}

// The callback captures this object, so it must stay at its address while the subscription lives.
HeardNotices::HeardNotices() {
  watch = watchAccessibleEvents([this](QAccessibleEvent& event) {
    QAccessibleInterface* element = event.accessibleInterface();
    if (event.type() != QAccessible::ObjectShow || element == nullptr || element->role() != QAccessible::Notification) {
      return;
    }
    words.push_back(element->text(QAccessible::Name).toStdString());
  });
}

RootHooks WindowFixture::hooks() {
  RootHooks all;
  // The window gets a pointer to the fixture's own mascot; the window is declared last and so is
  // destroyed first.
  all.mascot = &mascot;
  return all;
}

// Dereferences the window, so make() or open() must have run.
AppRouter& WindowFixture::router() { return *window->rootView()->router(); }

void settle() {
  QApplication::processEvents();
  // processEvents() leaves deferred deletions waiting, so they are sent explicitly; the last pass
  // handles what the destructors posted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

std::string describe(const QWidget* w) {
  if (w == nullptr) return "nothing";
  std::string out = w->metaObject()->className();
  if (!w->accessibleName().isEmpty()) out += " «" + w->accessibleName().toStdString() + "»";
  if (const auto* button = qobject_cast<const QAbstractButton*>(w); button != nullptr && !button->text().isEmpty()) {
    out += " «" + button->text().toStdString() + "»";
  }
  return out;
}

// Call this before the action that opens the box: the timer fires inside the box's own event loop,
// while the caller is blocked.
void answerBoxes(QStringList texts) {
  QTimer::singleShot(0, [texts]() mutable {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || texts.isEmpty()) {
      // No message box is up yet, so the unchanged list is tried again after 10 ms.
      if (!texts.isEmpty()) QTimer::singleShot(10, [texts] { answerBoxes(texts); });
      return;
    }
    const QString wanted = texts.takeFirst();
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == wanted) {
        // The next answer is queued before the click, because the click may open another modal box
        // and not return until that one closes.
        if (!texts.isEmpty()) answerBoxes(texts);
        button->click();
        return;
      }
    }
    ADD_FAILURE() << "no button " << wanted.toStdString() << " in «" << box->text().toStdString() << "»";
    // Closing the box lets the blocked caller go on after the failure; the remaining texts are
    // dropped.
    box->reject();
  });
}

bool activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : QApplication::activeWindow();
  ASSERT_NE(target, nullptr) << "no window has the keyboard";
  QTest::keyClick(target, key, modifiers);
}

}  // namespace quelto::test
