// What an open window shows after the data, the language or the look
// changed under it: the same as a window made afresh over the same store
// and settings, with the same screens open.
#include <filesystem>
#include <fstream>
#include <functional>

#include <QAbstractButton>
#include <QAbstractSeries>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "backup/backup_maker.h"
#include "domain/interface_language.h"
#include "domain/localization.h"
#include "store/completion.h"
#include "store/goal.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/calendar/calendar_screen.h"
#include "ui/calendar/day_sheet.h"
#include "ui/calendar/habit_grid_view.h"
#include "ui/components/app_router.h"
#include "ui/components/app_theme.h"
#include "ui/components/appearance_store.h"
#include "ui/components/palette.h"
#include "ui/components/symbol_label.h"
#include "ui/components/undo_bar.h"
#include "ui/goals/goal_detail_view.h"
#include "ui/habits/habit_history_view.h"
#include "ui/root/root_view.h"
#include "ui/settings/settings_data_model.h"
#include "ui/settings/settings_screen.h"
#include "ui/today/today_screen.h"
#include "ui/today/today_screen_model.h"

namespace quelto {
namespace {

using test::answerBoxes;
using test::WindowFixture;

QString colorText(const QColor& color) { return color.name(QColor::HexArgb); }

// Every visible text of `top` and its open sheets with the colour it is
// drawn in (and each window's direction), sorted, so that two windows made
// in another order compare.
QStringList shownTexts(QWidget& top, bool places = true) {
  QStringList shown;
  QList<QWidget*> widgets = top.findChildren<QWidget*>();
  widgets << &top;
  for (QWidget* widget : widgets) {
    if (!widget->isVisible()) continue;
    const QString kind = QString::fromLatin1(widget->metaObject()->className());
    const QPalette palette = widget->palette();
    QString text;
    QColor ink;
    if (widget->isWindow()) {
      shown << QStringLiteral("window «%1» %2").arg(widget->windowTitle()).arg(widget->layoutDirection());
    }
    // A colour given by a style sheet is in the sheet, not the palette.
    if (!widget->styleSheet().isEmpty()) shown << QStringLiteral("%1 sheet %2").arg(kind, widget->styleSheet());
    if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
      // Where a list or table is scrolled to (the habit table opens at today).
      if (bar->value() != 0) shown << QStringLiteral("scrolled to %1").arg(bar->value());
      continue;
    }
    // The habit table's names stand in line with their rows.
    QString place;
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
      if (places && qobject_cast<HabitGridView*>(up) != nullptr) {
        place = QStringLiteral(" at %1").arg(widget->mapTo(up, QPoint()).y());
        break;
      }
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      text = label->text();
      ink = palette.color(label->foregroundRole());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      text = button->text();
      ink = palette.color(button->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
      text = field->text() + QStringLiteral(" / ") + field->placeholderText();
      ink = palette.color(field->text().isEmpty() ? QPalette::PlaceholderText : QPalette::Text);
    } else if (auto* note = qobject_cast<QPlainTextEdit*>(widget)) {
      text = note->toPlainText() + QStringLiteral(" / ") + note->placeholderText();
      ink = palette.color(note->toPlainText().isEmpty() ? QPalette::PlaceholderText : QPalette::Text);
    } else if (auto* view = qobject_cast<QChartView*>(widget)) {
      // A chart takes its colours when it is drawn: its axes and series.
      QChart* chart = view->chart();
      for (QAbstractAxis* axis : chart->axes()) {
        shown << QStringLiteral("axis %1 %2").arg(colorText(axis->labelsColor()), colorText(axis->gridLineColor()));
      }
      for (QAbstractSeries* series : chart->series()) {
        if (auto* bars = qobject_cast<QBarSeries*>(series)) {
          for (QBarSet* set : bars->barSets()) shown << QStringLiteral("bars %1").arg(colorText(set->color()));
        } else if (auto* dots = qobject_cast<QScatterSeries*>(series)) {
          shown << QStringLiteral("dots %1").arg(colorText(dots->color()));
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
          shown << QStringLiteral("line %1").arg(colorText(line->pen().color()));
        }
      }
      continue;
    } else {
      continue;
    }
    if (text.isEmpty()) continue;
    shown << QStringLiteral("%1 «%2» %3%4").arg(kind, text, colorText(ink), place);
  }
  shown.sort();
  return shown;
}

// The entries of `a` that `b` lacks, one a line.
QString missingFrom(const QStringList& a, const QStringList& b) {
  QStringList rest = b;
  QStringList missing;
  for (const QString& entry : a) {
    if (!rest.removeOne(entry)) missing << entry;
  }
  return missing.join(QLatin1Char('\n'));
}

struct Records {
  Uuid habit;
  Uuid goal;
  std::filesystem::path backup;
};

// A habit with a mark, a goal whose one step is done (so its page offers to
// finish it), and a backup of both.
Records addRecords(WindowFixture& f) {
  const auto habit = f.addHabit("Зарядка");
  f.context().insert(std::make_shared<Completion>(Uuid::generate(), habit->id(), f.today(), f.clock.now()));
  const auto goal = f.addGoal("Пробежать марафон", "steps");
  f.addStep(*goal, "Купить кроссовки", true);
  const auto backup = f.folder.path() / "copy.json";
  std::ofstream(backup) << makeBackupData(f.context(), f.clock.now());
  return {habit->id(), goal->id(), backup};
}

SettingsScreen* settingsSheet(WindowFixture& f) {
  f.router().setShowSettings(true);
  QApplication::processEvents();
  return f.window->findChild<SettingsScreen*>();
}

template <class T>
std::shared_ptr<T> record(WindowFixture& f, const Uuid& id) {
  for (const auto& found : f.context().fetchAll<T>()) {
    if (found->id() == id) return found;
  }
  return nullptr;
}

// What is open when the change comes: one tab, the goal page (in the goals
// tab, or in Today from a pinned card), the habit's history (in the
// calendar, or in Today from a link) or the settings sheet.
// A record that is gone opens nothing.
struct Scene {
  const char* name;
  std::function<void(WindowFixture&, const Records&)> open;
  // Its page leaves the stack for good when its goal is deleted, and a
  // restore brings the goal back without it.
  bool leavesWithItsGoal = false;
};

void showTab(WindowFixture& f, AppTab tab) {
  f.router().setTab(tab);
  QApplication::processEvents();
}

const Scene kScenes[] = {
    {"today", [](WindowFixture& f, const Records&) { showTab(f, AppTab::today); }},
    {"statistics", [](WindowFixture& f, const Records&) { showTab(f, AppTab::stats); }},
    {"calendar", [](WindowFixture& f, const Records&) { showTab(f, AppTab::calendar); }},
    {"habit table",
     [](WindowFixture& f, const Records&) {
       showTab(f, AppTab::calendar);
       f.window->findChild<CalendarScreen*>()->setMode(CalendarScreenModel::Mode::grid);
     }},
    {"goal page",
     [](WindowFixture& f, const Records& r) {
       showTab(f, AppTab::goals);
       if (record<Goal>(f, r.goal)) f.router().openGoal(r.goal, std::nullopt);
     }},
    {"goal page in Today",
     [](WindowFixture& f, const Records& r) {
       showTab(f, AppTab::today);
       if (const auto goal = record<Goal>(f, r.goal)) f.window->findChild<TodayScreen*>()->model().openGoal(goal);
     },
     true},
    {"habit history",
     [](WindowFixture& f, const Records& r) {
       showTab(f, AppTab::calendar);
       if (const auto habit = record<Habit>(f, r.habit)) f.window->findChild<CalendarScreen*>()->openHistory(habit);
     }},
    {"habit history in Today",
     [](WindowFixture& f, const Records& r) {
       f.window->rootView()->openLink(QStringLiteral("quelto://habit/") + QString::fromStdString(r.habit.toString()));
     }},
    {"settings", [](WindowFixture& f, const Records&) { settingsSheet(f); }},
};

// A change made while the scene is open; the settings sheet it opens is
// closed again unless the scene is the sheet.
struct Change {
  const char* name;
  std::function<void(WindowFixture&, const Records&)> make;
  // It deletes the records: a habit's history closes for good, while the
  // goals list keeps its choice by identifier.
  bool deletes = false;
  // It makes the tabs' screens anew, in the new language: the pages opened
  // over them close, and the habit table is laid out again.
  bool rebuildsTabs = false;
};

void restoreFrom(SettingsScreen& sheet, const std::filesystem::path& file) {
  answerBoxes({QString::fromStdString(localized("Восстановить")), QStringLiteral("OK")});
  sheet.runDataAction([&sheet, file] { sheet.data().offerRestore(file); });
  // The file is read away from the window; its confirmation and notice
  // follow the reading.
  EXPECT_TRUE(QTest::qWaitFor(
      [&sheet] {
        return !sheet.data().readingBackup && qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr;
      },
      10000));
}

const Change kChanges[] = {
    {"restore", [](WindowFixture& f, const Records& r) { restoreFrom(*settingsSheet(f), r.backup); }},
    {"undo of a restore",
     [](WindowFixture& f, const Records& r) {
       SettingsScreen& sheet = *settingsSheet(f);
       restoreFrom(sheet, r.backup);
       ASSERT_TRUE(sheet.data().safetyCopy.has_value());
       restoreFrom(sheet, *sheet.data().safetyCopy);
     }},
    {"delete all data",
     [](WindowFixture& f, const Records&) {
       SettingsScreen& sheet = *settingsSheet(f);
       answerBoxes({QString::fromStdString(localized("Продолжить")), QString::fromStdString(localized("Удалить всё")),
                    QStringLiteral("OK")});
       sheet.runDataAction([&sheet] { sheet.data().confirmDelete = true; });
     },
     true},
    {"delete all data, then restore",
     [](WindowFixture& f, const Records& r) {
       SettingsScreen& sheet = *settingsSheet(f);
       answerBoxes({QString::fromStdString(localized("Продолжить")), QString::fromStdString(localized("Удалить всё")),
                    QStringLiteral("OK")});
       sheet.runDataAction([&sheet] { sheet.data().confirmDelete = true; });
       restoreFrom(sheet, r.backup);
     },
     true},
    {"language German",
     [](WindowFixture& f, const Records&) {
       settingsSheet(f);
       setAppLanguage("de");
     },
     false,
     true},
    {"language Arabic",
     [](WindowFixture& f, const Records&) {
       settingsSheet(f);
       setAppLanguage("ar");
     },
     false,
     true},
    {"language German, Arabic, then English",
     [](WindowFixture& f, const Records&) {
       settingsSheet(f);
       for (const char* code : {"de", "ar", "en"}) {
         setAppLanguage(code);
         QApplication::processEvents();
       }
     },
     false,
     true},
    {"look dark", [](WindowFixture& f, const Records&) { (void)f.settings.set(kAppearanceKey, std::string("dark")); }},
    {"look dark, then light",
     [](WindowFixture& f, const Records&) {
       for (const char* look : {"dark", "light"}) {
         (void)f.settings.set(kAppearanceKey, std::string(look));
         QApplication::processEvents();
       }
     }},
    {"accent", [](WindowFixture&, const Records&) { AppearanceStore::shared().setAccentTone(AccentTone::rose); }},
};

TEST(WindowFollowTest, AnOpenWindowShowsWhatAFreshOneShowsAfterAChange) {
  const test::ScopedLanguageEnvironment scope("ru_RU", {"ru"});
  AppearanceStore& appearance = AppearanceStore::shared();
  const AccentTone accentBefore = appearance.accentTone();
  for (const Change& change : kChanges) {
    for (const Scene& scene : kScenes) {
      SCOPED_TRACE(std::string(change.name) + " with " + scene.name);
      WindowFixture f;
      test::storeLanguageIn(f.settings);
      (void)f.settings.set(kAppearanceKey, std::string("light"));
      appearance.setAccentTone(AccentTone::tovi);
      AppTheme theme(f.settings, appearance);
      const Records records = addRecords(f);
      f.open();
      scene.open(f, records);
      change.make(f, records);
      const bool keepSheet = std::string(scene.name) == "settings";
      if (!keepSheet) f.router().setShowSettings(false);
      QApplication::processEvents();
      const QStringList changed = shownTexts(*f.window, !change.rebuildsTabs);

      f.window.reset();
      f.open();
      Records reopened = records;
      if (change.deletes || change.rebuildsTabs) reopened.habit = Uuid::generate();
      if (change.rebuildsTabs || (change.deletes && scene.leavesWithItsGoal)) reopened.goal = Uuid::generate();
      scene.open(f, reopened);
      QApplication::processEvents();
      const QStringList fresh = shownTexts(*f.window, !change.rebuildsTabs);
      const QString lacking = missingFrom(fresh, changed);
      const QString extra = missingFrom(changed, fresh);
      const std::string name = std::string(change.name) + " with " + scene.name;
      EXPECT_TRUE(lacking.isEmpty()) << name << ", shown fresh, not after the change:\n" << lacking.toStdString();
      EXPECT_TRUE(extra.isEmpty()) << name << ", shown after the change, not fresh:\n" << extra.toStdString();
      f.window.reset();
      setAppLanguage("ru");
    }
  }
  appearance.setAccentTone(accentBefore);
}

// The undo bars on screen, in every window, with what each offers.
QStringList shownUndoOffers() {
  QSet<UndoBar*> bars;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    for (UndoBar* bar : top->findChildren<UndoBar*>()) bars.insert(bar);
  }
  QStringList offers;
  for (UndoBar* bar : bars) {
    if (!bar->isVisible() || bar->message().isEmpty()) continue;
    const auto* icon = bar->findChild<SymbolLabel*>();
    offers << bar->message() + QStringLiteral(" ") + QString::fromStdString(icon ? icon->symbol() : std::string());
  }
  return offers;
}

// A mark in the calendar's day sheet is offered for undo once, by the
// sheet's bar; a relapse is not shown with a tick. After the sheet closes
// the tab's bar offers the entry.
TEST(WindowFollowTest, TheDaySheetOffersEachMarkForUndoOnce) {
  const struct {
    const char* name;
    const char* measure;
    const char* first;
    const char* second;
  } kCases[] = {
      {"habit", "atLeast", "Выполнено: Зарядка checkmark.circle", "Отметка снята: Зарядка checkmark.circle"},
      {"limit habit", "atMost", "Срыв записан: Зарядка xmark.circle", "Срыв снят: Зарядка checkmark.circle"},
  };
  const test::ScopedLanguageEnvironment russian("ru_RU", {"ru"});
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    const auto habit = f.addHabit("Зарядка");
    habit->setMeasureRaw(c.measure);
    f.context().save();
    f.open();
    showTab(f, AppTab::calendar);
    auto* screen = f.window->findChild<CalendarScreen*>();
    screen->openDay(f.today());
    DaySheet* sheet = screen->daySheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    for (const char* expected : {c.first, c.second}) {
      QWidget* row = sheet->findChild<QWidget*>(QString::fromStdString(habit->id().toString()));
      ASSERT_NE(row, nullptr);
      auto* mark = row->findChild<QAbstractButton*>(QStringLiteral("mark"));
      ASSERT_NE(mark, nullptr);
      QTest::mouseClick(mark, Qt::LeftButton);
      QApplication::processEvents();
      // After a click the bar waits a double click's time before it comes.
      EXPECT_TRUE(QTest::qWaitFor([&] { return !shownUndoOffers().isEmpty(); }, 2000));
      EXPECT_EQ(shownUndoOffers().join(QStringLiteral("\n")).toStdString(), expected);
    }
    sheet->accept();
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownUndoOffers() == QStringList{QString::fromUtf8(c.second)}; }, 1000));
  }
}

// A saved backup says so; the delete-all confirmation, whose message offers
// a backup, makes one and then asks again.
TEST(WindowFollowTest, BackupsAreOfferedBeforeDeletingAndConfirmedWhenSaved) {
  const struct {
    const char* name;
    bool beforeDeleting;
  } kCases[] = {{"from its row", false}, {"from the delete-all confirmation", true}};
  const test::ScopedLanguageEnvironment russian("ru_RU", {"ru"});
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    f.addHabit("Зарядка");
    f.open();
    SettingsScreen& sheet = *settingsSheet(f);
    const auto file = f.folder.path() / "backup.json";
    QStringList seen;
    QObject guard;  // the answers still waiting go with it
    // The save dialog gets the file; every box is noted and answered.
    std::function<void()> answer = [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        dialog->selectFile(QString::fromStdString(file.string()));
        QTimer::singleShot(0, &guard, answer);
        QMetaObject::invokeMethod(dialog, "accept");
        return;
      }
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box == nullptr) {
        QTimer::singleShot(10, &guard, answer);
        return;
      }
      seen << box->text();
      // The first time the confirmation makes the backup, then it is left.
      const QString backup = QStringLiteral("Создать резервную копию");
      QAbstractButton* chosen = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == backup && seen.size() == 1) chosen = button;
      }
      for (QAbstractButton* button : box->buttons()) {
        if (chosen == nullptr && (button->text() == QStringLiteral("Отмена") || button->text() == QStringLiteral("OK"))) {
          chosen = button;
        }
      }
      QTimer::singleShot(0, &guard, answer);
      if (chosen != nullptr) {
        chosen->click();
      } else {
        box->reject();
      }
    };
    QTimer::singleShot(0, &guard, answer);
    if (c.beforeDeleting) {
      sheet.runDataAction([&sheet] { sheet.data().confirmDelete = true; });
      EXPECT_EQ(seen, (QStringList{QStringLiteral("Удалить все данные?"), QStringLiteral("Резервная копия сохранена."),
                                   QStringLiteral("Удалить все данные?")}));
    } else {
      sheet.runDataAction([&sheet] { sheet.data().exportBackup(); });
      EXPECT_EQ(seen, QStringList{QStringLiteral("Резервная копия сохранена.")});
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(f.context().count<Habit>(), 1U);
  }
}

}  // namespace
}  // namespace quelto
