// The main screens, laid out at the window's default size in every
// interface language, show every label and button whole:
// a text wider than its room must wrap or be elided, never be cut off; at
// the window's smallest size every tab still fits the window. And in a
// language not written in Cyrillic they show no Russian word.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "app/layout_checks.h"
#include "app/main_window.h"
#include "catalogs/demo_store.h"
#include "domain/interface_language.h"
#include "domain/language_bundle.h"
#include "domain/localization.h"
#include "catalogs/goal_templates.h"
#include "operations/habit_timer_center.h"
#include "store/goal.h"
#include "store/goal_step.h"
#include "store/goal_tracker.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/calendar/day_sheet.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/calendar/month_year_picker.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/app_theme.h"
#include "ui/components/appearance_store.h"
#include "ui/components/word_breaking_label.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/editor/goal_editor_model.h"
#include "ui/goals/editor/goal_template_picker.h"
#include "ui/goals/logs/goal_log_sheet.h"
#include "ui/goals/logs/tracker_log_sheet.h"
#include "ui/goals/maintenance/maintenance_editor.h"
#include "ui/goals/plan/tracker_editor_sheet.h"
#include "ui/goals/step_day_picker.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_ideas_dialog.h"
#include "ui/habits/habit_share_sheet.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"
#include "ui/settings/language_picker_view.h"
#include "ui/settings/time_zone_picker.h"
#include "ui/stats/stats_order_sheet.h"
#include "ui/stats/stats_screen.h"
#include "ui/today/habit_amount_sheet.h"
#include "ui/today/habit_timer_sheet.h"

namespace quelto {
namespace {

using test::describe;
using test::Overflow;
using test::overflows;
using test::report;

// The record of type T with `id` in `context`, or null.
template <class T>
std::shared_ptr<T> recordOf(ModelContext& context, const Uuid& id) {
  const auto found = context.fetch<T>([&id](const T& record) { return record.id() == id; });
  return found.empty() ? nullptr : found.front();
}

void settle() {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The window with the demo data, in `language`, at its default size.
class ScreensInALanguage {
 public:
  explicit ScreensInALanguage(const std::string& language) {
    test::ensureApplication();
    (void)f_.settings.set(RootModel::kLanguageChosen, true);
    (void)f_.settings.set(kDemoMode, true);
    test::storeLanguageIn(f_.settings);
    setAppLanguage(language);
    // The program's own style and palette, which size its controls.
    theme_ = std::make_unique<AppTheme>(f_.settings, AppearanceStore::shared());
    window_ = std::make_unique<MainWindow>(f_.services, stores_, RootHooks{});
    window_->show();
    settle();
  }

  // What `look` finds on each main screen (the four tabs, a goal's page,
  // the goal and habit editors, the settings), by screen.
  template <typename Found>
  std::map<std::string, Found> onEachScreen(const std::function<Found(const QWidget& screen)>& look) {
    std::map<std::string, Found> found = onEachTab(look);
    AppRouter& router = *window_->rootView()->router();
    ModelContext& demo = demoModelContainer(stores_);
    if (!demo.fetch<Goal>([](const Goal& goal) { return goal.id() == demoUUID("goal-savings"); }).empty()) {
      router.openGoal(demoUUID("goal-savings"), std::nullopt);
      settle();
      found["goal page"] = look(*window_);
    }
    found.merge(onEditors(look));
    found["settings"] = onSettings(look);
    return found;
  }

  // What `look` finds on the goal editor of every kind, for a demo goal of
  // the kind and for a new goal from the kind's template, and on the habit
  // editor, each opened over the window.
  template <typename Found>
  std::map<std::string, Found> onEditors(const std::function<Found(const QWidget& sheet)>& look) {
    std::map<std::string, Found> found;
    ModelContext& demo = demoModelContainer(stores_);
    const auto lookAt = [&](const std::string& name, std::unique_ptr<GoalEditorModel> model) {
      GoalEditorDialog goalEditor(std::move(model), window_.get());
      goalEditor.show();
      settle();
      found[name] = look(goalEditor);
    };
    for (const GoalKind kind : GoalKind::allCases()) {
      const std::string raw(kind.rawValue());
      const auto goals = demo.fetch<Goal>([&raw](const Goal& goal) { return goal.kindRaw() == raw; });
      if (!goals.empty()) {
        lookAt("goal editor of " + raw,
               std::make_unique<GoalEditorModel>(goals.front(), std::nullopt, demo, f_.services, today()));
      }
      for (const GoalTemplate& goalTemplate : goalTemplates()) {
        if (goalTemplate.kind != kind) continue;
        lookAt("new goal editor of " + raw,
               std::make_unique<GoalEditorModel>(nullptr, goalTemplate, demo, f_.services, today()));
        break;
      }
    }
    const auto habits = demo.fetch<Habit>([](const Habit& habit) { return habit.id() == demoUUID("habit-5"); });
    if (!habits.empty()) {
      HabitEditorDialog habitEditor({habits.front()}, demo, f_.services, nullptr, today(), 1, window_.get());
      habitEditor.show();
      settle();
      found["habit editor"] = look(habitEditor);
    }
    return found;
  }

  // What `look` finds on each of the four tabs, by tab, and on the
  // calendar's month view.
  template <typename Found>
  std::map<std::string, Found> onEachTab(const std::function<Found(const QWidget& screen)>& look) {
    std::map<std::string, Found> found;
    AppRouter& router = *window_->rootView()->router();
    const std::pair<const char*, AppTab> tabs[] = {
        {"today", AppTab::today}, {"calendar", AppTab::calendar}, {"goals", AppTab::goals}, {"stats", AppTab::stats}};
    for (const auto& [name, tab] : tabs) {
      router.setTab(tab);
      settle();
      found[name] = look(*window_);
    }
    router.setTab(AppTab::calendar);
    auto* calendar = window_->findChild<CalendarScreen*>();
    const CalendarScreenModel::Mode mode = calendar->model().mode();
    calendar->setMode(CalendarScreenModel::Mode::calendar);
    settle();
    found["calendar's month"] = look(*window_);
    calendar->setMode(mode);
    return found;
  }

  // What `look` finds on each sheet the screens open (the settings and the
  // editors apart), each opened over the window with the demonstration data.
  template <typename Found>
  std::map<std::string, Found> onSheets(const std::function<Found(const QWidget& sheet)>& look) {
    ModelContext& demo = demoModelContainer(stores_);
    RootModel& root = *window_->rootView()->model();
    DataServices& services = f_.services;
    UndoCenter& undo = root.undo();
    QWidget* over = window_.get();
    const LocalDate day = today();
    const auto goal = [&demo](const char* key) { return recordOf<Goal>(demo, demoUUID(key)); };
    const auto tracker = [&demo](const char* key) { return recordOf<GoalTracker>(demo, demoUUID(key)); };
    const auto counted = [&demo]() -> std::shared_ptr<Habit> {
      for (const auto& habit : demo.fetchAll<Habit>()) {
        if (habit->measureRaw() == "atLeast") return habit;
      }
      return nullptr;
    };
    const auto step = [&demo]() -> std::shared_ptr<GoalStep> {
      const auto steps = demo.fetchAll<GoalStep>();
      return steps.empty() ? nullptr : steps.front();
    };
    HabitTimerCenter timers(services);
    const struct {
      const char* name;
      std::function<QDialog*()> make;
    } kSheets[] = {
        {"amount sheet", [&] { return new HabitAmountSheet(counted(), day, day, demo, services, undo, over); }},
        {"timer sheet",
         [&] {
           return new HabitTimerSheet(counted(), timers, demo, services, undo,
                                      [&] { return HabitTimerSheet::Inputs{day, root.makeEngine()}; }, over);
         }},
        {"day sheet",
         [&] {
           return new DaySheet(day, demo, services, undo, TodayHooks{},
                               [&] { return DaySheet::Inputs{day, root.makeEngine(), root.periodCalendar()}; },
                               over);
         }},
        {"month picker", [&] { return new MonthYearPicker(day, day, [](LocalDate) {}, over); }},
        {"habit share sheet", [&] { return new HabitShareSheet(counted(), root.makeEngine(), over); }},
        {"habit ideas", [&] { return new HabitIdeasDialog([](const HabitPreset&) {}, over); }},
        {"goal templates", [&] { return new GoalTemplatePicker(goalTemplates(), [](const GoalTemplate&) {}, over); }},
        {"contribution sheet",
         [&] { return new GoalLogSheet(goal("goal-savings"), nullptr, day, demo, services, undo, over); }},
        {"measurement sheet",
         [&] { return new GoalLogSheet(goal("goal-weight"), nullptr, day, demo, services, undo, over); }},
        {"plan action sheet",
         [&] { return new TrackerLogSheet(tracker("tracker-walking"), nullptr, day, demo, services, undo, over); }},
        {"plan action editor",
         [&] { return new TrackerEditorSheet(goal("goal-weight"), tracker("tracker-walking"), demo, services, over); }},
        {"maintenance editor", [&] { return new MaintenanceEditor(goal("goal-weight"), day, demo, services, over); }},
        {"step day picker", [&] { return new StepDayPicker(step(), day, 1, demo, services, over); }},
        {"stats order", [&] { return new StatsOrderSheet(window_->findChild<StatsScreen*>()->model(), over); }},
        {"time zone picker", [&] { return new TimeZonePicker(f_.settings, over); }},
        {"language picker", [&] { return new LanguagePickerView(over); }},
    };
    std::map<std::string, Found> found;
    for (const auto& sheet : kSheets) {
      const std::unique_ptr<QDialog> shown(sheet.make());
      shown->show();
      settle();
      found[sheet.name] = look(*shown);
    }
    return found;
  }

  // What `look` finds on the settings sheet.
  template <typename Found>
  Found onSettings(const std::function<Found(const QWidget& sheet)>& look) {
    AppRouter& router = *window_->rootView()->router();
    router.setShowSettings(true);
    settle();
    Found found{};
    for (QDialog* sheet : window_->findChildren<QDialog*>()) {
      if (sheet->isVisible()) found = look(*sheet);
    }
    router.setShowSettings(false);
    settle();
    return found;
  }

  // Shows the calendar's table a month on: a month of four weeks and one of
  // five lie within two months, whichever day starts the week.
  void showNextMonthInTheCalendar() {
    window_->rootView()->router()->setTab(AppTab::calendar);
    settle();
    auto* grid = window_->findChild<HabitGridView*>();
    ASSERT_NE(grid, nullptr);
    QAbstractButton* forward = nullptr;
    for (QAbstractButton* each : grid->findChildren<QAbstractButton*>()) {
      if (each->accessibleName() == QString::fromStdString(localized("Вперёд"))) forward = each;
    }
    ASSERT_NE(forward, nullptr);
    forward->click();
    settle();
  }

  // Makes the window as small as it can be.
  void shrink() {
    window_->resize(1, 1);
    settle();
  }
  const QWidget& window() const { return *window_; }

  // What is cut off on each main screen, by screen.
  std::map<std::string, std::vector<Overflow>> cutOff() {
    return onEachScreen<std::vector<Overflow>>(
        [](const QWidget& screen) { return overflows(screen, MainWindow::kDefaultWidth); });
  }

  ~ScreensInALanguage() { window_.reset(); }

 private:
  LocalDate today() const { return *LocalDate::fromDayKey(20231026); }

  test::ServicesFixture f_{Instant(720'000'000)};
  // Restores the default environment and bundle when it ends.
  test::ScopedLanguageEnvironment scope_{"ru_RU", {"ru"}};
  StoreProvider stores_{f_.folder.path()};
  std::unique_ptr<AppTheme> theme_;
  std::unique_ptr<MainWindow> window_;
};

class LayoutFitInEveryLanguageTest : public ::testing::TestWithParam<std::string_view> {};

// Every interface language's texts fit the main screens, the source
// language's included.
TEST_P(LayoutFitInEveryLanguageTest, TextsFitTheMainScreens) {
  const std::string language(GetParam());
  if (!LanguageBundle::load(language)) GTEST_SKIP() << "no table for " << language << " yet";
  ScreensInALanguage screens(language);
  EXPECT_EQ(report(screens.cutOff()), "");
}

// At the window's smallest size every tab, the settings and both editors fit
// the window in every language: nothing scrolls sideways or stands past its
// side, and the settings sheet is no larger than the window it belongs to.
TEST_P(LayoutFitInEveryLanguageTest, EveryTabFitsTheSmallestWindow) {
  const std::string language(GetParam());
  if (!LanguageBundle::load(language)) GTEST_SKIP() << "no table for " << language << " yet";
  ScreensInALanguage screens(language);
  screens.shrink();
  const QSize smallest = screens.window().size();
  ASSERT_LE(smallest.width(), 480);
  auto found = screens.onEachTab<std::vector<Overflow>>(
      [&](const QWidget& screen) { return overflows(screen, smallest.width()); });
  screens.showNextMonthInTheCalendar();
  found["calendar a month on"] = overflows(screens.window(), smallest.width());
  found["settings"] = screens.onSettings<std::vector<Overflow>>([&](const QWidget& sheet) {
    std::vector<Overflow> cut = overflows(sheet, smallest.width());
    if (sheet.height() > smallest.height()) {
      cut.push_back({describe(sheet), "(the sheet's height)", sheet.height(), smallest.height()});
    }
    return cut;
  });
  const auto onSheet = [&](const QWidget& sheet) { return overflows(sheet, smallest.width()); };
  found.merge(screens.onEditors<std::vector<Overflow>>(onSheet));
  found.merge(screens.onSheets<std::vector<Overflow>>(onSheet));
  EXPECT_EQ(report(found), "");
}

// The check finds a text that is cut off: a test table whose texts are far
// longer than their Russian sources.
TEST(LayoutFitTest, TheCheckFindsATextThatIsCutOff) {
  const test::ScopedLprojFolder tables(std::map<std::string, std::string>{
      {"de.lproj/long.json",
       R"({"Добавить взнос": "Einzahlung hinzufügen und gleich verbuchen",
           "Сегодня": "Heute, morgen, übermorgen und an jedem weiteren Tag der kommenden Wochen, Monate und Jahre, solange es die Gewohnheit gibt"})"}});
  ScreensInALanguage screens("de");
  const std::string found = report(screens.cutOff());
  // A button of fixed width, and a title that pushes the day's header past
  // the window's side.
  EXPECT_NE(found.find("\"Einzahlung hinzufügen und gleich verbuchen\""), std::string::npos) << found;
  EXPECT_NE(found.find("\"Heute, morgen"), std::string::npos) << found;
}

// The texts a person reads in the shown widgets under `root` that hold a
// Cyrillic letter: labels, buttons, pickers' choices, fields' texts and
// placeholders, and the window's title.
std::vector<std::string> cyrillicTexts(const QWidget& root) {
  static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
  std::vector<std::string> found;
  const auto keep = [&](const QWidget& widget, const QString& text) {
    if (text.contains(cyrillic)) found.push_back(describe(widget) + ": " + text.toStdString());
  };
  keep(root, root.windowTitle());
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) keep(*widget, label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) keep(*widget, button->text());
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
      keep(*widget, field->text());
      keep(*widget, field->placeholderText());
    }
    if (const auto* picker = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < picker->count(); ++i) keep(*widget, picker->itemText(i));
    }
  }
  return found;
}

class ScreensWithoutCyrillicTest : public ::testing::TestWithParam<std::string_view> {};

// A language not written in Cyrillic shows no Russian word on the main
// screens once its table exists: every text, the demo data's included, comes
// from its table.
TEST_P(ScreensWithoutCyrillicTest, NoRussianWordOnTheMainScreens) {
  const std::string language(GetParam());
  if (!LanguageBundle::load(language)) GTEST_SKIP() << "no table for " << language << " yet";
  ScreensInALanguage screens(language);
  const auto found = screens.onEachScreen<std::vector<std::string>>(cyrillicTexts);
  std::string report;
  for (const auto& [screen, texts] : found) {
    for (const std::string& text : texts) report += screen + ": " + text + "\n";
  }
  EXPECT_EQ(report, "");
}

// Every interface language but those written in Cyrillic.
std::vector<std::string_view> languagesNotInCyrillic() {
  std::vector<std::string_view> codes;
  for (const std::string_view code : supportedLanguageCodes()) {
    if (code != "ru" && code != "uk" && code != "bg" && code != "be" && code != "kk") codes.push_back(code);
  }
  return codes;
}

// A test name for a language code ("pt-BR" → "pt_BR").
std::string languageTestName(const ::testing::TestParamInfo<std::string_view>& info) {
  std::string name(info.param);
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreensWithoutCyrillicTest, ::testing::ValuesIn(languagesNotInCyrillic()),
                         languageTestName);
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LayoutFitInEveryLanguageTest,
                         ::testing::ValuesIn(supportedLanguageCodes()), languageTestName);

}  // namespace
}  // namespace quelto
