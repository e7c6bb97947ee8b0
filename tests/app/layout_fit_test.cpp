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
#include <QScrollBar>
#include <QTextDocument>
#include <QTextBoundaryFinder>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "app/main_window.h"
#include "catalogs/demo_store.h"
#include "domain/interface_language.h"
#include "domain/language_bundle.h"
#include "domain/localization.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/app_theme.h"
#include "ui/components/appearance_store.h"
#include "ui/components/word_breaking_label.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/editor/goal_editor_model.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/root/root_model.h"
#include "ui/root/root_view.h"

namespace quelto {
namespace {

// A text drawn wider than the room its widget has.
struct Overflow {
  std::string where;
  std::string text;
  int needed = 0;
  int room = 0;
};

// The widget's class and name, and the nearest named widget around it.
std::string describe(const QWidget& widget) {
  QString where = QString::fromLatin1(widget.metaObject()->className());
  if (!widget.objectName().isEmpty()) where += u' ' + widget.objectName();
  for (const QWidget* parent = widget.parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
    if (!parent->objectName().isEmpty()) return QString(where + QStringLiteral(" in ") + parent->objectName()).toStdString();
  }
  return where.toStdString();
}

// The text a label or button shows whole or not at all, and the width it
// asks for; none for a widget without such a text (a wrapping or rich-text
// label, an icon-only button).
std::optional<std::pair<QString, int>> shownText(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    const QString text = label->text();
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    // A label that breaks inside a word fits any width.
    if (text.isEmpty() || rich || qobject_cast<const WordBreakingLabel*>(label) != nullptr) return std::nullopt;
    // A wrapping label breaks where the script allows a line to break
    // (between words, and between most Chinese or Japanese characters): its
    // longest unbreakable piece must fit.
    int needed = 0;
    if (label->wordWrap()) {
      QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
      qsizetype start = 0;
      for (qsizetype at = lines.toNextBoundary(); at != -1; at = lines.toNextBoundary()) {
        needed = std::max(needed, label->fontMetrics().horizontalAdvance(text.mid(start, at - start).trimmed()));
        start = at;
      }
    } else {
      for (const QString& piece : text.split(QLatin1Char('\n'))) {
        needed = std::max(needed, label->fontMetrics().horizontalAdvance(piece));
      }
    }
    return std::make_pair(text, needed + label->width() - label->contentsRect().width() + 2 * label->margin() +
                                    std::max(0, label->indent()));
  }
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  if (button == nullptr || button->text().isEmpty()) return std::nullopt;
  if (const auto* tool = qobject_cast<const QToolButton*>(button);
      tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
    return std::nullopt;
  }
  return std::make_pair(button->text(), button->sizeHint().width());
}

// Whether `widget` is the viewport of a scroll area: what sticks out of it
// can be scrolled to (a row of cards scrolls sideways).
bool scrolls(const QWidget& widget) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
  return area != nullptr && area->viewport() == &widget;
}

// Every shown label and button under `root` whose text is cut off: narrower
// than its text (a label that neither wraps nor is elided, a button narrower
// than its text and icon), or pushed past the side of what holds it. A window
// that what it holds makes wider than `width` counts too, and so does a page
// that scrolls down and has to scroll sideways as well: what stands at its
// side is out of sight.
std::vector<Overflow> overflows(const QWidget& root, int width) {
  std::vector<Overflow> found;
  if (root.width() > width) found.push_back({describe(root), "(the window)", root.width(), width});
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    if (const auto* page = qobject_cast<const QAbstractScrollArea*>(widget);
        page != nullptr && page->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        page->horizontalScrollBar()->maximum() > 0) {
      found.push_back({describe(*widget), "(a page wider than its room)",
                       page->viewport()->width() + page->horizontalScrollBar()->maximum(), page->viewport()->width()});
    }
    if (widget->width() <= 0) {
      // A shown text given no room at all is lost, whether it wraps or not.
      const auto* label = qobject_cast<const QLabel*>(widget);
      if (label != nullptr && !label->text().isEmpty()) {
        found.push_back({describe(*widget), label->text().toStdString(), 1, widget->width()});
      }
      continue;
    }
    const auto text = shownText(*widget);
    if (!text) continue;
    if (text->second > widget->width() + 1) {
      found.push_back({describe(*widget), text->first.toStdString(), text->second, widget->width()});
      continue;
    }
    for (const QWidget* holder = widget->parentWidget(); holder != nullptr && !scrolls(*holder);
         holder = holder->parentWidget()) {
      const QRect placed(widget->mapTo(holder, QPoint(0, 0)), widget->size());
      if (placed.left() < -1 || placed.right() > holder->width() + 1) {
        std::string where = describe(*widget);
        where.append(" past ").append(describe(*holder));
        found.push_back({where, text->first.toStdString(), placed.right(), holder->width()});
        break;
      }
      if (holder == &root) break;
    }
  }
  return found;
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

  // What `look` finds on the goal editor and the habit editor, each opened
  // over the window.
  template <typename Found>
  std::map<std::string, Found> onEditors(const std::function<Found(const QWidget& sheet)>& look) {
    std::map<std::string, Found> found;
    ModelContext& demo = demoModelContainer(stores_);
    const auto goals = demo.fetch<Goal>([](const Goal& goal) { return goal.id() == demoUUID("goal-savings"); });
    if (!goals.empty()) {
      GoalEditorDialog goalEditor(std::make_unique<GoalEditorModel>(goals.front(), std::nullopt, demo, f_.services,
                                                                    today()),
                                  window_.get());
      goalEditor.show();
      settle();
      found["goal editor"] = look(goalEditor);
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

  // What `look` finds on each of the four tabs, by tab.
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

std::string report(const std::map<std::string, std::vector<Overflow>>& found) {
  QString text;
  for (const auto& [screen, items] : found) {
    for (const Overflow& item : items) {
      text += QStringLiteral("%1: %2: \"%3\" needs %4 px, has %5\n")
                  .arg(QString::fromStdString(screen), QString::fromStdString(item.where),
                       QString::fromStdString(item.text))
                  .arg(item.needed)
                  .arg(item.room);
    }
  }
  return text.toStdString();
}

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
  found.merge(screens.onEditors<std::vector<Overflow>>(
      [&](const QWidget& sheet) { return overflows(sheet, smallest.width()); }));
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
