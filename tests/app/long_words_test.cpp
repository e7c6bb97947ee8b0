// What a person types may be one word of any length (a pasted link, a made-up
// word): every page that shows such a text keeps its rows inside the window,
// at the smallest window and at a large one. The text breaks or is cut short,
// never widening its page.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/layout_checks.h"
#include "app/window_fixture.h"
#include "domain/schedule_rule.h"
#include "platform/deep_link.h"
#include "store/day_note.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/disclosure_button.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/plan/plan_tracker_row.h"
#include "ui/goals/plan/tracker_history_view.h"
#include "ui/habits/habit_history_view.h"
#include "ui/today/today_screen.h"

namespace quelto {
namespace {

using test::settle;

// One word of 5,000 letters, far beyond any limit an editor sets.
std::string longWord() {
  std::string word;
  while (word.size() < 5000) word += "Длинноесловобезпробелов";
  return word;
}

// The window with two habits (one ticked, one counted), two pinned goals
// (one of steps with a plan action, one of a measured change) and a note
// for today, every text short but the one a case makes long.
class Scene : public test::WindowFixture {
 public:
  Scene() {
    check = addHabit("Зарядка");
    check->setCategory("Утро");
    water = addAmountHabit("Вода", "стаканов", 8000);
    water->setCategory("Здоровье");
    water->setDetails("Перед едой");
    // A weekly habit fills the calendar's period tables too.
    ScheduleRule weekly;
    weekly.cadence = Cadence::weekly;
    weekly.effectiveFrom = LocalDate(2025, 1, 1);
    weekly.weeklyTarget = 3;
    auto pool = addHabit("Бассейн");
    pool->setRules({weekly});
    steps = addGoal("Выучить испанский", "steps");
    steps->setPinnedOrder(0);
    steps->setCaption("Ради поездки");
    steps->setNotes("Учебник на полке");
    step = addStep(*steps, "Найти учебник");
    tracker = std::make_shared<GoalTracker>(Uuid::generate(), steps->id(), "Занятия", "мин", 0, clock.now());
    context().insert(tracker);
    change = addGoal("Сбросить вес", "change");
    change->setPinnedOrder(1);
    change->setMetricName("Вес");
    change->setUnit("кг");
    note = std::make_shared<DayNote>(today(), "Хороший день", clock.now());
    context().insert(note);
    context().save();
  }

  std::shared_ptr<Habit> check;
  std::shared_ptr<Habit> water;
  std::shared_ptr<Goal> steps;
  std::shared_ptr<GoalStep> step;
  std::shared_ptr<GoalTracker> tracker;
  std::shared_ptr<Goal> change;
  std::shared_ptr<DayNote> note;
};

// The shown widget of type T in the window, or null.
template <class T>
T* shown(QWidget& window) {
  for (T* each : window.findChildren<T*>()) {
    if (each->isVisible()) return each;
  }
  return nullptr;
}

// The shown button under `root` named or labelled `name`, or null.
QAbstractButton* buttonNamed(QWidget& root, const QString& name) {
  for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
    if (button->isVisible() && (button->accessibleName() == name || button->text() == name)) return button;
  }
  return nullptr;
}

// A page of the window: how a person gets there, and what it shows (the
// window, or the sheet it opened).
struct Page {
  const char* name;
  std::function<QWidget*(Scene&)> open;
};

void showTab(Scene& s, AppTab tab) {
  s.router().setTab(AppTab::goals);
  settle();
  s.router().setTab(tab);
  settle();
}

QWidget* historyOf(Scene& s, const Habit& habit) {
  s.router().openScreen(DeepLink::Screen::habit(habit.id()));
  settle();
  return shown<HabitHistoryView>(*s.window) != nullptr ? s.window.get() : nullptr;
}

QWidget* calendarIn(Scene& s, CalendarScreenModel::Mode mode) {
  showTab(s, AppTab::calendar);
  auto* calendar = s.window->findChild<CalendarScreen*>();
  if (calendar == nullptr) return nullptr;
  calendar->setMode(mode);
  settle();
  return s.window.get();
}

QWidget* goalPageOf(Scene& s, const Goal& goal) {
  s.router().openGoal(goal.id(), std::nullopt);
  settle();
  return shown<GoalDetailView>(*s.window) != nullptr ? s.window.get() : nullptr;
}

// The habit editor opened from the habit's history, its appearance and
// category shown.
QWidget* habitEditorOf(Scene& s, const Habit& habit) {
  if (historyOf(s, habit) == nullptr) return nullptr;
  auto* page = shown<HabitHistoryView>(*s.window);
  auto* edit = page->findChild<QAbstractButton*>(QStringLiteral("historyEdit"));
  if (edit == nullptr) return nullptr;
  QTest::mouseClick(edit, Qt::LeftButton);
  settle();
  auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (editor == nullptr) return nullptr;
  for (DisclosureButton* more : editor->findChildren<DisclosureButton*>()) more->setExpanded(true);
  settle();
  return editor;
}

// The goal editor opened from the «Изменить» item of the goal page's menu.
QWidget* goalEditorOf(Scene& s, const Goal& goal) {
  if (goalPageOf(s, goal) == nullptr) return nullptr;
  auto* page = shown<GoalDetailView>(*s.window);
  auto* actions = qobject_cast<QToolButton*>(buttonNamed(*page, QStringLiteral("Действия с целью")));
  if (actions == nullptr || actions->menu() == nullptr) return nullptr;
  Q_EMIT actions->menu()->aboutToShow();
  for (QAction* action : actions->menu()->actions()) {
    if (action->text() == QStringLiteral("Изменить")) action->trigger();
  }
  settle();
  return page->openSheet();
}

// The plan action's history, pushed from its row on the goal of steps' page.
// A history left open by the page before is closed first, as its back
// button closes it.
TrackerHistoryView* planActionHistory(Scene& s) {
  if (auto* open = shown<TrackerHistoryView>(*s.window)) {
    if (QAbstractButton* back = buttonNamed(*open, QStringLiteral("Назад"))) QTest::mouseClick(back, Qt::LeftButton);
    settle();
  }
  if (goalPageOf(s, *s.steps) == nullptr) return nullptr;
  auto* row = shown<PlanTrackerRow>(*s.window);
  if (row == nullptr) return nullptr;
  row->openHistory();
  settle();
  return shown<TrackerHistoryView>(*s.window);
}

// The sheet the plan action's history opens with its button `name`.
QWidget* planActionSheet(Scene& s, const char* name) {
  TrackerHistoryView* history = planActionHistory(s);
  if (history == nullptr) return nullptr;
  QAbstractButton* button = buttonNamed(*history, QString::fromUtf8(name));
  if (button == nullptr) return nullptr;
  QTest::mouseClick(button, Qt::LeftButton);
  settle();
  return history->openSheet();
}

const Page kPages[] = {
    {"Today",
     [](Scene& s) {
       showTab(s, AppTab::today);
       return s.window.get();
     }},
    {"the counted habit's history", [](Scene& s) { return historyOf(s, *s.water); }},
    {"the ticked habit's history", [](Scene& s) { return historyOf(s, *s.check); }},
    {"all habits",
     [](Scene& s) -> QWidget* {
       showTab(s, AppTab::today);
       for (QToolButton* more : s.window->findChild<TodayScreen*>()->findChildren<QToolButton*>()) {
         if (more->accessibleName() != QStringLiteral("Ещё") || more->menu() == nullptr) continue;
         for (QAction* action : more->menu()->actions()) {
           if (action->text() == QStringLiteral("Все привычки и архив")) action->trigger();
         }
       }
       settle();
       return s.window.get();
     }},
    {"the calendar's table", [](Scene& s) { return calendarIn(s, CalendarScreenModel::Mode::grid); }},
    {"the calendar's month", [](Scene& s) { return calendarIn(s, CalendarScreenModel::Mode::calendar); }},
    {"the goals",
     [](Scene& s) {
       showTab(s, AppTab::goals);
       return s.window.get();
     }},
    {"the goal of steps", [](Scene& s) { return goalPageOf(s, *s.steps); }},
    {"the goal of a change", [](Scene& s) { return goalPageOf(s, *s.change); }},
    {"the statistics",
     [](Scene& s) {
       showTab(s, AppTab::stats);
       return s.window.get();
     }},
    {"the counted habit's editor", [](Scene& s) { return habitEditorOf(s, *s.water); }},
    {"the ticked habit's editor", [](Scene& s) { return habitEditorOf(s, *s.check); }},
    {"the goal of steps' editor", [](Scene& s) { return goalEditorOf(s, *s.steps); }},
    {"the goal of a change's editor", [](Scene& s) { return goalEditorOf(s, *s.change); }},
    {"the goal of a change's measurement sheet",
     [](Scene& s) -> QWidget* {
       if (goalPageOf(s, *s.change) == nullptr) return nullptr;
       auto* page = shown<GoalDetailView>(*s.window);
       QAbstractButton* log = buttonNamed(*page, QStringLiteral("Записать замер"));
       if (log == nullptr) return nullptr;
       QTest::mouseClick(log, Qt::LeftButton);
       settle();
       return page->openSheet();
     }},
    {"the plan action's history",
     [](Scene& s) -> QWidget* { return planActionHistory(s) != nullptr ? s.window.get() : nullptr; }},
    {"the plan action's editor", [](Scene& s) { return planActionSheet(s, "Настроить"); }},
    {"the plan action's entry sheet", [](Scene& s) { return planActionSheet(s, "Записать"); }},
};

// Every text a person types, one word of 5,000 letters, on every page at the
// smallest window and at a large one: each page keeps its rows inside the
// window, nothing past its side and no page scrolling sideways.
TEST(LongWordsTest, NoWordWidensAPage) {
  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  const std::string word = longWord();
  const struct {
    const char* name;
    std::function<void(Scene&, const std::string&)> give;
  } kCases[] = {
      {"a habit's title",
       [](Scene& s, const std::string& w) {
         s.check->setTitle(w);
         s.water->setTitle(w);
       }},
      {"a habit's unit", [](Scene& s, const std::string& w) { s.water->setUnit(w); }},
      {"a habit's category",
       [](Scene& s, const std::string& w) {
         s.check->setCategory(w);
         s.water->setCategory(w);
       }},
      {"a habit's notes",
       [](Scene& s, const std::string& w) {
         s.check->setDetails(w);
         s.water->setDetails(w);
       }},
      {"the day's note", [](Scene& s, const std::string& w) { s.note->setText(w); }},
      {"a goal's title",
       [](Scene& s, const std::string& w) {
         s.steps->setTitle(w);
         s.change->setTitle(w);
       }},
      {"a goal's caption",
       [](Scene& s, const std::string& w) {
         s.steps->setCaption(w);
         s.change->setCaption(w);
       }},
      {"a goal's notes",
       [](Scene& s, const std::string& w) {
         s.steps->setNotes(w);
         s.change->setNotes(w);
       }},
      {"a goal's details",
       [](Scene& s, const std::string& w) {
         s.steps->setDetails(w);
         s.change->setDetails(w);
       }},
      {"a step's title", [](Scene& s, const std::string& w) { s.step->setTitle(w); }},
      {"a goal's metric", [](Scene& s, const std::string& w) { s.change->setMetricName(w); }},
      {"a goal's unit", [](Scene& s, const std::string& w) { s.change->setUnit(w); }},
      {"a plan action's name", [](Scene& s, const std::string& w) { s.tracker->setTitle(w); }},
      {"a plan action's unit", [](Scene& s, const std::string& w) { s.tracker->setUnit(w); }},
  };
  const QSize kSizes[] = {{480, 545}, {1400, 1000}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Scene s;
    c.give(s, word);
    s.context().save();
    s.open();
    for (const QSize size : kSizes) {
      SCOPED_TRACE(size.width());
      s.window->resize(size);
      settle();
      std::map<std::string, std::vector<test::Overflow>> found;
      for (const Page& page : kPages) {
        QWidget* shownPage = page.open(s);
        if (shownPage == nullptr) {
          ADD_FAILURE() << "could not open " << page.name;
          continue;
        }
        // What the long text pushes out, or makes wider than its room.
        for (const test::Overflow& each : test::overflows(*shownPage, size.width())) {
          if (each.text.starts_with("(") || each.text.find(word.substr(0, 40)) != std::string::npos) {
            found[page.name].push_back(each);
          }
        }
        if (auto* sheet = qobject_cast<QDialog*>(shownPage)) {
          sheet->reject();
          settle();
        }
      }
      EXPECT_EQ(s.window->size(), size) << "the window grew";
      EXPECT_EQ(test::report(found), "");
    }
  }
}

}  // namespace
}  // namespace quelto
