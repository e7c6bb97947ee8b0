// How sheets and pages are laid out in the real window: the icon grid keeps
// a habit's own symbol, fields and buttons line up, titles stand centred, and
// every sheet has its buttons at the bottom.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEnterEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/components/app_tab.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/habit_badge.h"
#include "ui/components/ink_label.h"
#include "ui/components/navigation_stack.h"
#include "ui/components/page_header.h"
#include "ui/components/segmented_picker.h"
#include "ui/goals/editor/goal_editor_dialog.h"
#include "ui/goals/goal_card.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/goals/goals_screen.h"
#include "ui/habits/habit_editor_dialog.h"
#include "ui/habits/habit_editor_pickers.h"
#include "ui/settings/settings_screen.h"
#include "ui/today/day_row_frame.h"
#include "ui/today/habit_amount_sheet.h"

namespace quelto {
namespace {

using test::activate;
using test::settle;

// Where `widget` stands in its window.
QRect inWindow(const QWidget* widget) {
  return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

// The fields a person types or picks in: text fields, pickers, date and
// number fields (not the inner text field of a picker).
std::vector<QWidget*> fieldsOf(const QWidget& sheet) {
  std::vector<QWidget*> fields;
  for (QWidget* each : sheet.findChildren<QWidget*>()) {
    if (!each->isVisible()) continue;
    const bool inner = qobject_cast<QAbstractSpinBox*>(each->parentWidget()) != nullptr ||
                       qobject_cast<QComboBox*>(each->parentWidget()) != nullptr;
    if (inner) continue;
    if (qobject_cast<QLineEdit*>(each) != nullptr || qobject_cast<QComboBox*>(each) != nullptr ||
        qobject_cast<QAbstractSpinBox*>(each) != nullptr || qobject_cast<QPlainTextEdit*>(each) != nullptr) {
      fields.push_back(each);
    }
  }
  return fields;
}

class WindowLayoutTest : public ::testing::Test, public test::WindowFixture {
 protected:
  // Chooses `item` in the menu of `habit`'s row on Today, opened as the
  // menu key opens it; whether the row was there.
  bool chooseInRowMenu(const Habit& habit, const QString& item) {
    router().setTab(AppTab::today);
    QApplication::processEvents();
    DayRowFrame* row = nullptr;
    for (DayRowFrame* each : window->findChildren<DayRowFrame*>()) {
      if (each->isVisible() && each->row()->findChild<QLabel*>() != nullptr) {
        for (const QLabel* label : each->findChildren<QLabel*>()) {
          if (label->text() == QString::fromStdString(habit.title())) row = each;
        }
      }
    }
    if (row == nullptr) return false;
    QTimer::singleShot(0, [item] {
      QWidget* popup = QApplication::activePopupWidget();
      if (popup == nullptr) return;
      QAction* chosen = nullptr;
      for (QAction* action : popup->actions()) {
        if (action->text() == item) chosen = action;
      }
      popup->close();
      if (chosen != nullptr) chosen->trigger();
    });
    QContextMenuEvent key(QContextMenuEvent::Keyboard, row->rect().center(), row->mapToGlobal(row->rect().center()));
    QApplication::sendEvent(row, &key);
    QApplication::processEvents();
    return true;
  }
  // Opens the editor of `habit` from its row's menu on Today.
  HabitEditorDialog* editHabit(const Habit& habit) {
    if (!chooseInRowMenu(habit, QStringLiteral("Изменить"))) return nullptr;
    auto* editor = qobject_cast<HabitEditorDialog*>(QApplication::activeModalWidget());
    if (editor != nullptr) activate(editor);
    return editor;
  }
  // Opens the amount sheet of `habit` from its row's menu on Today.
  HabitAmountSheet* enterAmount(const Habit& habit) {
    if (!chooseInRowMenu(habit, QStringLiteral("Ввести количество…"))) return nullptr;
    auto* sheet = qobject_cast<HabitAmountSheet*>(QApplication::activeModalWidget());
    if (sheet != nullptr) activate(sheet);
    return sheet;
  }
  // Opens the editor of `goal` from the «Изменить» item of its page's menu.
  GoalEditorDialog* editGoal(const Goal& goal) {
    router().openGoal(goal.id(), std::nullopt);
    QApplication::processEvents();
    auto* page = window->findChild<GoalDetailView*>();
    if (page == nullptr) return nullptr;
    QToolButton* actions = nullptr;
    for (QToolButton* each : page->findChildren<QToolButton*>()) {
      if (each->accessibleName() == QStringLiteral("Действия с целью")) actions = each;
    }
    if (actions == nullptr || actions->menu() == nullptr) return nullptr;
    Q_EMIT actions->menu()->aboutToShow();
    for (QAction* action : actions->menu()->actions()) {
      if (action->text() == QStringLiteral("Изменить")) action->trigger();
    }
    QApplication::processEvents();
    auto* editor = qobject_cast<GoalEditorDialog*>(page->openSheet());
    if (editor != nullptr) activate(editor);
    return editor;
  }

  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
};

// A habit holding a symbol the grid does not list (the demonstration data's
// and an idea's) or listed shows it chosen when edited; choosing another
// and then it again, with two clicks in a row, keeps it.
TEST_F(WindowLayoutTest, TheIconGridShowsTheHabitsOwnSymbolChosenAndTakesItBack) {
  const struct {
    const char* name;
    const char* symbol;
  } kCases[] = {
      {"the demonstration journal", "square.and.pencil"},
      {"the demonstration bedtime", "moon.stars.fill"},
      {"an idea's walk", "figure.walk.motion"},
      {"a listed symbol", "figure.yoga"},
  };
  std::vector<std::shared_ptr<Habit>> habits;
  for (const auto& c : kCases) {
    habits.push_back(addHabit(c.name));
    habits.back()->setIconName(c.symbol);
  }
  context().save();
  open();
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(c.name);
    const auto& habit = habits[i];
    HabitEditorDialog* editor = editHabit(*habit);
    ASSERT_NE(editor, nullptr);
    for (QPushButton* button : editor->findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("Дополнительно: оформление и категория")) QTest::mouseClick(button, Qt::LeftButton);
    }
    auto* grid = editor->findChild<IconGrid*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    const QList<QToolButton*> tiles = grid->findChildren<QToolButton*>();
    const auto chosen = [&tiles] {
      std::vector<int> at;
      for (int i = 0; i < tiles.size(); ++i) {
        if (tiles[i]->isChecked()) at.push_back(i);
      }
      return at;
    };
    ASSERT_EQ(chosen().size(), 1U);
    const int own = chosen().front();
    QToolButton* other = tiles[own == 0 ? 1 : 0];
    QTest::mouseClick(other, Qt::LeftButton);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_NE(chosen(), std::vector<int>{own});
    QTest::mouseClick(tiles[own], Qt::LeftButton);
    QTest::mouseClick(tiles[own], Qt::LeftButton);
    EXPECT_EQ(chosen(), std::vector<int>{own});
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("saveHabit")), Qt::LeftButton);
    settle();
    EXPECT_EQ(habit->iconName(), c.symbol);
  }
}

// The fields of the goal editor line up, whatever the result: a field
// beside its label ends where the others end, one alone on its line starts
// where the others start.
TEST_F(WindowLayoutTest, TheGoalEditorsFieldsLineUp) {
  open();
  for (const char* kind : {"savings", "change", "target", "steps", "manual"}) {
    SCOPED_TRACE(kind);
    auto goal = addGoal("Отпуск", kind);
    GoalEditorDialog* editor = editGoal(*goal);
    ASSERT_NE(editor, nullptr);
    const std::vector<QWidget*> fields = fieldsOf(*editor);
    ASSERT_FALSE(fields.empty());
    int start = inWindow(fields.front()).left();
    int end = inWindow(fields.front()).right();
    for (QWidget* field : fields) {
      start = std::min(start, inWindow(field).left());
      end = std::max(end, inWindow(field).right());
    }
    for (QWidget* field : fields) {
      const QRect placed = inWindow(field);
      EXPECT_TRUE(placed.left() == start || placed.right() == end)
          << field->metaObject()->className() << " «" << field->accessibleName().toStdString() << "» at "
          << placed.left() << "–" << placed.right() << ", the others from " << start << " to " << end;
    }
    editor->reject();
    settle();
  }
}

// Both editors show their parts the one way: every field, box and list
// stands on a card, and a label names its field on the field's own line, not
// above it.
TEST_F(WindowLayoutTest, BothEditorsShowTheirPartsOnCards) {
  open();
  auto habit = addAmountHabit("Вода", "стаканов", 8000);
  const struct {
    const char* name;
    const char* goalKind;  // none for the habit editor
  } kCases[] = {
      {"habit editor", nullptr},
      {"a savings goal", "savings"},
      {"a goal of stages", "steps"},
      {"a change", "change"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QDialog* sheet = nullptr;
    if (c.goalKind == nullptr) {
      sheet = editHabit(*habit);
    } else {
      sheet = editGoal(*addGoal("Отпуск", c.goalKind));
    }
    ASSERT_NE(sheet, nullptr);
    std::vector<QWidget*> controls = fieldsOf(*sheet);
    for (QWidget* each : sheet->findChildren<QWidget*>()) {
      const bool boxOrList = qobject_cast<QCheckBox*>(each) != nullptr || qobject_cast<QListWidget*>(each) != nullptr;
      if (each->isVisible() && boxOrList) controls.push_back(each);
    }
    EXPECT_GT(controls.size(), 4U);
    for (QWidget* each : controls) {
      const CardSection* card = nullptr;
      for (QWidget* up = each->parentWidget(); up != nullptr && card == nullptr; up = up->parentWidget()) {
        card = qobject_cast<CardSection*>(up);
      }
      EXPECT_NE(card, nullptr) << each->metaObject()->className() << " «" << each->accessibleName().toStdString()
                               << "» stands on no card";
    }
    for (QLabel* label : sheet->findChildren<QLabel*>()) {
      QWidget* field = label->buddy();
      if (field == nullptr || !label->isVisible() || !field->isVisible()) continue;
      const QRect named = inWindow(field);
      const int middle = inWindow(label).center().y();
      // A card's heading names the text area of many lines beneath it, and
      // a switch of several words stands across the row under its name.
      const bool beneath =
          qobject_cast<QPlainTextEdit*>(field) != nullptr || qobject_cast<SegmentedPicker*>(field) != nullptr;
      if (beneath && inWindow(label).bottom() < named.top()) continue;
      EXPECT_TRUE(middle >= named.top() && middle <= named.bottom())
          << "«" << label->text().toStdString() << "» stands off the line of its field";
    }
    sheet->reject();
    settle();
  }
}

// The amount sheet is as high as what it shows, and its hint «Сколько»
// reads as a hint in the body's type while typed digits stand large, however
// often the field is emptied and filled again.
TEST_F(WindowLayoutTest, TheAmountSheetFitsItsContentAndHintsInBodyType) {
  auto habit = addAmountHabit("Вода", "стаканов", 8000);
  open();
  HabitAmountSheet* sheet = enterAmount(*habit);
  ASSERT_NE(sheet, nullptr);
  QLineEdit* field = sheet->field();
  ASSERT_TRUE(field->text().isEmpty());

  // What stands lowest above the buttons.
  const DialogButtons* row = DialogButtons::of(sheet);
  ASSERT_NE(row, nullptr);
  int lowest = 0;
  for (QWidget* each : sheet->findChildren<QWidget*>()) {
    if (each->isVisible() && each != row && !row->isAncestorOf(each) && each->parentWidget() == sheet) {
      lowest = std::max(lowest, inWindow(each).bottom());
    }
  }
  EXPECT_LE(inWindow(row).top() - lowest, 24) << "an empty band above the buttons";

  const int body = QFontInfo(textFont(TextStyle::body)).pixelSize();
  const int height = field->height();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(QFontInfo(field->font()).pixelSize(), body);
    EXPECT_LT(QFontInfo(field->font()).weight(), QFont::DemiBold);
    QTest::keyClicks(field, QStringLiteral("3"));
    EXPECT_GT(QFontInfo(field->font()).pixelSize(), body);
    EXPECT_GE(QFontInfo(field->font()).weight(), QFont::DemiBold);
    EXPECT_EQ(field->height(), height) << "the field keeps its height";
    QTest::keyClick(field, Qt::Key_Backspace);
  }
  sheet->reject();
  settle();
}

// Pinned cards share a height, and their buttons stand on one line when a
// title takes two lines.
TEST_F(WindowLayoutTest, PinnedCardsButtonsStandOnOneLine) {
  std::int64_t order = 0;
  for (const char* title : {"Отпуск", "Накопить на долгое путешествие по всему побережью Средиземного моря", "Ноутбук"}) {
    auto goal = addGoal(title, "savings");
    goal->setPinnedOrder(order++);
  }
  context().save();
  open();
  router().setTab(AppTab::today);
  QApplication::processEvents();
  const QList<QPushButton*> buttons = window->findChildren<QPushButton*>(QStringLiteral("quickAction"));
  ASSERT_EQ(buttons.size(), 3);
  for (QPushButton* button : buttons) {
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(inWindow(button).top(), inWindow(buttons.front()).top());
  }
}

// The window's smallest size and its default one.
constexpr QSize kWindowSizes[] = {{480, 545}, {1100, 760}};

QString sizeName(QSize size) { return QStringLiteral("%1×%2").arg(size.width()).arg(size.height()); }

// Pinned cards put their values and their bars on one line whether a title
// takes one line, two, or is cut after two; a title is cut only after the
// two lines it may take.
TEST_F(WindowLayoutTest, PinnedCardsValuesAndBarsShareTheirLines) {
  std::int64_t order = 0;
  for (const char* title : {"Отпуск", "Накопить подушку безопасности",
                            "Накопить на долгое путешествие по всему побережью Средиземного моря"}) {
    auto goal = addGoal(title, "savings");
    goal->setPinnedOrder(order++);
  }
  context().save();
  open();
  router().setTab(AppTab::today);
  for (const QSize size : kWindowSizes) {
    SCOPED_TRACE(sizeName(size).toStdString());
    window->resize(size);
    settle();
    const QList<QWidget*> details = window->findChildren<QWidget*>(QStringLiteral("pinnedDetail"));
    const QList<QWidget*> bars = window->findChildren<QWidget*>(QStringLiteral("pinnedBar"));
    ASSERT_EQ(details.size(), 3);
    ASSERT_EQ(bars.size(), 3);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(inWindow(details[i]).top(), inWindow(details.front()).top());
      EXPECT_EQ(inWindow(bars[i]).top(), inWindow(bars.front()).top());
    }
    for (QLabel* title : window->findChildren<QLabel*>(QStringLiteral("pinnedTitle"))) {
      SCOPED_TRACE(title->text().toStdString());
      EXPECT_GE(title->height(), title->heightForWidth(title->width()));
    }
  }
}

// A habit row's title has the row's width up to the control at its end,
// which stands at the row's end; the quick buttons the pointer brings take
// no room of their own, leave that control free and lay nothing out again.
TEST_F(WindowLayoutTest, HabitRowTitlesUseTheRowsWidth) {
  addHabit("Проверить бюджет и платёж по кредитке перед выходными");
  addAmountHabit("Выпить восемь стаканов воды за день", "стаканов", 8000);
  open();
  router().setTab(AppTab::today);
  for (const QSize size : kWindowSizes) {
    SCOPED_TRACE(sizeName(size).toStdString());
    window->resize(size);
    settle();
    const QList<DayRowFrame*> frames = window->findChildren<DayRowFrame*>();
    ASSERT_EQ(frames.size(), 2);
    for (DayRowFrame* frame : frames) {
      QWidget* open = frame->row()->findChild<QWidget*>(QStringLiteral("open"));
      ASSERT_NE(open, nullptr);
      QWidget* trailing = frame->row()->findChild<QWidget*>(QStringLiteral("plus"));
      if (trailing == nullptr) trailing = open->findChild<HabitBadge*>();
      ASSERT_NE(trailing, nullptr);
      const QRect row = inWindow(frame);
      EXPECT_EQ(inWindow(trailing).right(), row.right());
      auto* title = open->findChild<QLabel*>();
      ASSERT_NE(title, nullptr);
      SCOPED_TRACE(title->text().toStdString());
      EXPECT_GE(title->height(), title->heightForWidth(title->width()));

      const QRect before = inWindow(title);
      QEnterEvent enter(QPointF(4, 4), frame->mapTo(window.get(), QPointF(4, 4)), frame->mapToGlobal(QPointF(4, 4)));
      QApplication::sendEvent(frame, &enter);
      settle();
      ASSERT_TRUE(frame->quickButtonsShown());
      const QRect buttons = inWindow(frame->quickButtons());
      EXPECT_TRUE(row.contains(buttons));
      EXPECT_LE(buttons.right(), inWindow(trailing).left());
      EXPECT_EQ(inWindow(title), before);
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(frame, &leave);
    }
  }
}

// The goal's page ends where the list of goals does: beside the list at the
// default size, over it at the smallest.
TEST_F(WindowLayoutTest, TheGoalPageEndsWhereTheListEnds) {
  const auto goal = addGoal("Выучить испанский", "steps");
  open();
  for (const QSize size : kWindowSizes) {
    SCOPED_TRACE(sizeName(size).toStdString());
    window->resize(size);
    router().setTab(AppTab::goals);
    settle();
    auto* goals = window->findChild<GoalsScreen*>();
    ASSERT_NE(goals, nullptr);
    QWidget* list = nullptr;
    GoalDetailView* page = nullptr;
    if (goals->isSplit()) {
      goals->model().setSelectedGoalID(goal->id());
      settle();
      list = goals->listView();
      while (list != nullptr && qobject_cast<QScrollArea*>(list) == nullptr) list = list->parentWidget();
      page = goals->detailPage();
    } else {
      list = goals->cardStack()->root();
      QTest::mouseClick(goals->cards().at(goal->id()), Qt::LeftButton);
      settle();
      page = goals->pushedPage();
    }
    ASSERT_NE(list, nullptr);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    QScrollArea* content = page->findChild<QScrollArea*>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(inWindow(content).bottom(), inWindow(list).bottom());
    if (!goals->isSplit()) goals->cardStack()->popToRoot();
  }
}

// The settings' title stands centred in its sheet, on its first page and on
// a page with the back button beside it.
TEST_F(WindowLayoutTest, TheSettingsTitleStandsCentred) {
  open();
  router().setShowSettings(true);
  QApplication::processEvents();
  auto* sheet = qobject_cast<SettingsScreen*>(QApplication::activeModalWidget());
  ASSERT_NE(sheet, nullptr);
  activate(sheet);
  auto* title = sheet->findChild<QLabel*>(QStringLiteral("settingsPageTitle"));
  ASSERT_NE(title, nullptr);
  const auto offCentre = [&] {
    const QRect drawn = QStyle::alignedRect(title->layoutDirection(), title->alignment(),
                                            title->fontMetrics().size(0, title->text()), title->rect());
    return std::abs(title->mapTo(sheet, drawn.center()).x() - sheet->width() / 2);
  };
  EXPECT_LE(offCentre(), 3);
  QAbstractButton* about = nullptr;
  for (QAbstractButton* each : sheet->findChildren<QAbstractButton*>()) {
    if (each->isVisible() && (each->text().contains(QStringLiteral("О сервисе")) ||
                              each->accessibleName().contains(QStringLiteral("О сервисе")))) {
      about = each;
    }
  }
  ASSERT_NE(about, nullptr);
  QTest::mouseClick(about, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(sheet->findChild<QPushButton*>(QStringLiteral("settingsBack"))->isVisible());
  EXPECT_LE(offCentre(), 3);
  sheet->reject();
  settle();
}

// Both editors lay out the same way: the title on top, then the fields,
// then the buttons at the bottom, the primary one filled with the accent,
// the default and not focused first.
TEST_F(WindowLayoutTest, BothEditorsHaveTheirButtonsAtTheBottomFilledPrimaryLast) {
  open();
  auto habit = addHabit("Прогулка");
  auto goal = addGoal("Отпуск", "savings");
  const struct {
    const char* name;
    std::function<QDialog*()> open;
  } kCases[] = {
      {"habit editor", [&] { return editHabit(*habit); }},
      {"goal editor", [&] { return editGoal(*goal); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QDialog* sheet = c.open();
    ASSERT_NE(sheet, nullptr);
    DialogButtons* row = DialogButtons::of(sheet);
    ASSERT_NE(row, nullptr);
    QPushButton* primary = row->primaryButton();
    ASSERT_NE(primary, nullptr);
    EXPECT_TRUE(primary->isDefault());
    EXPECT_NE(QApplication::focusWidget(), primary);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(QApplication::focusWidget()), nullptr) << "a field has the first focus";
    EXPECT_GT(inWindow(row).top(), sheet->height() * 3 / 4) << "the buttons stand at the bottom";
    EXPECT_NE(sheet->findChild<SheetHeading*>(), nullptr);

    const QImage drawn = primary->grab().toImage();
    const QColor accent = Color::accent();
    int filled = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QColor pixel = drawn.pixelColor(x, y);
        if (std::abs(pixel.red() - accent.red()) + std::abs(pixel.green() - accent.green()) +
                std::abs(pixel.blue() - accent.blue()) <= 12) {
          ++filled;
        }
      }
    }
    EXPECT_GT(filled, drawn.width() * drawn.height() / 2) << "the primary action is filled with the accent";

    sheet->reject();
    settle();
  }
}

// The four tabs share one header build: the same kind of header with its
// title at one place in one type.
TEST_F(WindowLayoutTest, TheFourTabsShareOneHeader) {
  open();
  std::set<std::pair<int, int>> places;
  std::set<int> sizes;
  for (const AppTab tab : {AppTab::today, AppTab::goals, AppTab::stats, AppTab::calendar}) {
    router().setTab(tab);
    QApplication::processEvents();
    PageHeader* header = nullptr;
    for (PageHeader* each : window->findChildren<PageHeader*>()) {
      if (each->isVisible()) header = each;
    }
    ASSERT_NE(header, nullptr) << static_cast<int>(tab);
    const QRect title = inWindow(header->titleLabel());
    places.insert({title.left(), title.top()});
    sizes.insert(QFontInfo(header->titleLabel()->font()).pixelSize());
  }
  EXPECT_EQ(places.size(), 1U);
  EXPECT_EQ(sizes.size(), 1U);
}

}  // namespace
}  // namespace quelto
