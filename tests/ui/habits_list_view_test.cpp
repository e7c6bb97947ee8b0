/*
 * Drives the habits list through its view and its two models, one of active and one of archived
 * habits, and checks both the rows shown and the stored habits behind them. The fixture fills the
 * view's hooks with calls to the archive and reorder operations, so a row move or a click passes
 * through a hook into the model context and comes back as changed rows. Tests that click or read
 * pixels show the view first, because they need rows with a real geometry. Tests that loop over
 * cases and add habits in each pass empty the context first, since one context serves the whole
 * test.
 */
#include "ui/habits/habits_list_view.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include "operations/habit_lifecycle.h"
#include "pixels.h"
#include "operations/habit_timer_center.h"
#include "store/model_context.h"
#include "support/language_test_environment.h"
#include "ui/components/app_theme.h"
#include "ui/components/appearance_store.h"
#include "ui/components/colors.h"
#include "ui/components/readable_ink.h"
#include "ui/habits/habits_list_model.h"
#include "ui/qt_app.h"
#include "ui/today_fixture.h"

namespace quelto {
namespace {

class HabitsListViewTest : public test::TodayTest {
 protected:
  // Qt needs the application object before any widget is built, so it is made here, ahead of every
  // test body. The hooks capture `this`, so a view that may still call them must not outlive the
  // fixture.
  HabitsListViewTest() {
    test::ensureQApplication();
    hooks.archiveHabit = [this](Habit& habit, LocalDate on, ModelContext& into) {
      archiveHabit(habit, on, into, services, timers);
    };
    hooks.reorderHabits = [this](const std::vector<std::shared_ptr<Habit>>& shown,
                                 const std::vector<std::int64_t>& offsets, std::int64_t destination,
                                 ModelContext& into) {
      // The view speaks in signed offsets and the operation in std::size_t. A negative value would
      // wrap to a huge index in these casts, so callers must pass offsets and a destination of
      // zero or more.
      reorderHabits(shown, std::vector<std::size_t>(offsets.begin(), offsets.end()),
                    static_cast<std::size_t>(destination), into, services);
    };
  }

  std::unique_ptr<HabitsListView> makeView() {
    return std::make_unique<HabitsListView>(*context, services, hooks, today, HabitsListView::Callbacks{});
  }

  // A shown list whose rows count in `opened` the histories they open.
  std::unique_ptr<HabitsListView> shownView(int& opened) {
    HabitsListView::Callbacks callbacks;
    // The counter is captured by reference and must outlive the view, so the tests declare it
    // before they call this.
    callbacks.onHistory = [&opened](const std::shared_ptr<Habit>&) { ++opened; };
    auto view = std::make_unique<HabitsListView>(*context, services, hooks, today, std::move(callbacks));
    // A fixed size lets the few rows the tests add be laid out in sight, where visualRect gives
    // places that can be clicked.
    view->resize(480, 600);
    view->show();
    return view;
  }

  // Keeps the order of the rows, so comparing the result checks both which habits are listed and
  // how they are sorted.
  static std::vector<std::string> titles(const HabitsListModel& model) {
    std::vector<std::string> shown;
    for (const HabitsListRow& row : model.rows()) shown.push_back(row.title);
    return shown;
  }

  // The expected subtitles are Russian, so the language is set here and not left to the machine.
  test::ScopedLanguageEnvironment language{"ru_RU", {"ru-RU"}};
  HabitTimerCenter timers{services};
};

// The sort orders already in use are dealt out again from the top. With 1, 2, 5 the new order В,
// А, Б gives В 1, А 2 and Б 5, so the gap before 5 stays. Tied orders cannot tell rows apart, so
// 3, 3, 7 becomes 3, 4, 5, counting up from the lowest.
TEST_F(HabitsListViewTest, DraggingTheLastHabitToTheTopHandsOnTheSortOrders) {
  const struct {
    const char* name;
    std::int64_t orders[3];
    bool byDrop;  // through the drag's drop rather than a plain move
    std::int64_t expected[3];  // of the rows in their new order
  } kCases[] = {
      {"distinct orders", {1, 2, 5}, false, {1, 2, 5}},
      {"tied orders become consecutive", {3, 3, 7}, false, {3, 4, 5}},
      {"dropped", {1, 2, 5}, true, {1, 2, 5}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const auto& habit : context->fetchAll<Habit>()) context->remove(habit);
    const auto a = addHabit("А");
    const auto b = addHabit("Б");
    const auto last = addHabit("В");
    // Set by hand after adding, so each case starts from its own orders, whatever addHabit gave.
    a->setSortOrder(c.orders[0]);
    b->setSortOrder(c.orders[1]);
    last->setSortOrder(c.orders[2]);
    // Saved before the move, so that the hasChanges check at the end speaks of the move alone.
    context->save();
    auto view = makeView();
    HabitsListModel& model = view->activeModel();
    // Watches the model's signals and indexes during the move and aborts on the first
    // inconsistency. Declared after the view, it is destroyed before the model it watches.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The moves below name rows by number, so a wrong starting order has to stop the test here.
    ASSERT_EQ(titles(model), (std::vector<std::string>{"А", "Б", "В"}));
    if (c.byDrop) {
      // The caller owns what mimeData returns. Row 2 is the last habit, and the drop at row 0 puts
      // it before the first.
      std::unique_ptr<QMimeData> data(model.mimeData({model.index(2)}));
      // The model moves the rows itself, so the view must not remove the source.
      EXPECT_FALSE(model.dropMimeData(data.get(), Qt::MoveAction, 0, 0, {}));
    } else {
      // The arguments are the source parent, first row, row count, target parent and the row to
      // insert before: one row, number 2, goes to the top.
      EXPECT_TRUE(model.moveRows({}, 2, 1, {}, 0));
    }
    EXPECT_EQ(titles(model), (std::vector<std::string>{"В", "А", "Б"}));
    EXPECT_EQ(last->sortOrder(), c.expected[0]);
    EXPECT_EQ(a->sortOrder(), c.expected[1]);
    EXPECT_EQ(b->sortOrder(), c.expected[2]);
    EXPECT_FALSE(context->hasChanges());
  }
}

// A habit still open today is archived from today, 12 March. One already marked today is archived
// from 13 March, so the day it was done stays outside the archive. Restoring at once clears the
// key in both cases.
TEST_F(HabitsListViewTest, ArchivingAndRestoringMoveTheRowBetweenSections) {
  const struct {
    const char* name;
    bool doneToday;
    std::int64_t archivedFrom;
    const char* subtitle;
  } kCases[] = {
      {"open today", false, 20250312, "Каждый день · в архиве с 12 марта"},
      {"done today: from tomorrow", true, 20250313, "Каждый день · в архиве с 13 марта"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const auto& habit : context->fetchAll<Habit>()) context->remove(habit);
    const auto habit = addHabit("Прогулка");
    if (c.doneToday) addMark(*habit, today, true);
    auto view = makeView();
    // Both models are watched, because archiving takes a row out of one and puts it into the
    // other, and restoring does the reverse.
    QAbstractItemModelTester activeTester(&view->activeModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester archivedTester(&view->archivedModel(),
                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(view->showsArchive());
    view->archive(habit);
    EXPECT_EQ(habit->archivedFromKey(), c.archivedFrom);
    EXPECT_EQ(view->activeModel().rowCount(), 0);
    EXPECT_TRUE(view->showsNoActiveText());
    // An assertion, because the next line reads the first row and must not run on an empty list.
    ASSERT_EQ(view->archivedModel().rowCount(), 1);
    EXPECT_EQ(view->archivedModel().rows()[0].subtitle, c.subtitle);
    // Restoring on the same day adds no pause.
    view->restore(habit);
    EXPECT_FALSE(habit->archivedFromKey().has_value());
    EXPECT_TRUE(habit->pauses().empty());
    EXPECT_EQ(view->activeModel().rowCount(), 1);
    EXPECT_FALSE(view->showsArchive());
  }
}

TEST_F(HabitsListViewTest, TheRowButtonArchivesAndRestoresWithoutOpeningTheHistory) {
  const auto habit = addHabit("Прогулка");
  int opened = 0;
  const auto view = shownView(opened);
  const auto clickButton = [](QListView* list) {
    // The rectangle is looked up at each click, since archiving changes the layout. It is in
    // viewport coordinates, which is why the click goes to the viewport and not to the list.
    const QRect row = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      HabitsListDelegate::actionRect(row, list->layoutDirection()).center());
  };
  clickButton(view->activeList());
  EXPECT_TRUE(habit->archivedFromKey().has_value());
  // The second click needs the archive section on show with its row laid out.
  ASSERT_TRUE(view->showsArchive());
  clickButton(view->archivedList());
  EXPECT_FALSE(habit->archivedFromKey().has_value());
  EXPECT_EQ(opened, 0);
  // Elsewhere on the row, the click opens the history.
  QListView* list = view->activeList();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
  EXPECT_EQ(opened, 1);
}

// The button acts as buttons do: on a release over it after a press on it,
// not on a press elsewhere dragged onto it, nor a press on it dragged away.
TEST_F(HabitsListViewTest, TheRowButtonActsOnlyOnAPressAndReleaseOnIt) {
  enum class Spot { button, rowMiddle, otherButton };
  const struct {
    const char* name;
    Spot press;
    Spot release;
    bool archives;
  } kCases[] = {
      {"press and release on it", Spot::button, Spot::button, true},
      {"press on the row, release on the button", Spot::rowMiddle, Spot::button, false},
      {"press on another row's button, release on it", Spot::otherButton, Spot::button, false},
      {"press on the button, release on the row", Spot::button, Spot::rowMiddle, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const auto& habit : context->fetchAll<Habit>()) context->remove(habit);
    const auto first = addHabit("Прогулка");
    const auto second = addHabit("Чтение");
    int opened = 0;
    const auto view = shownView(opened);
    QListView* list = view->activeList();
    const auto at = [list](Spot spot) {
      // Only the otherButton spot lies in the second row; the other two are in the first.
      const QRect row = list->visualRect(list->model()->index(spot == Spot::otherButton ? 1 : 0, 0));
      return spot == Spot::rowMiddle ? row.center()
                                     : HabitsListDelegate::actionRect(row, list->layoutDirection()).center();
    };
    // Press and release are sent apart, so that they can land on different spots.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at(c.press));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at(c.release));
    EXPECT_EQ(first->archivedFromKey().has_value(), c.archives);
    // The second habit stays active even when the press was on its own button, because the release
    // came elsewhere.
    EXPECT_FALSE(second->archivedFromKey().has_value());
    // A press that ends on another spot is no click on the row either, so it opens no history.
    EXPECT_EQ(opened, 0);
  }
}

// The most contrasting pixel of a band against the fill behind it.
double strongestContrast(const QImage& picture, QRect band, const QColor& fill) {
  // Also the result when the band lies wholly outside the picture and no pixel is read.
  double best = 1;
  band = band.intersected(picture.rect());
  for (int y = band.top(); y <= band.bottom(); ++y) {
    for (int x = band.left(); x <= band.right(); ++x) best = std::max(best, contrastBetween(picture.pixelColor(x, y), fill));
  }
  return best;
}

// On the accent of a selected row the second line reads as well as the
// title, in both themes.
TEST_F(HabitsListViewTest, ASelectedRowsSecondLineReadsAsWellAsItsTitle) {
  addHabit("Прогулка");
  // Never called by name; it is kept alive while the loop changes only the appearance setting.
  AppTheme theme(services.settings(), AppearanceStore::shared());
  int opened = 0;
  const auto view = shownView(opened);
  QListView* list = view->activeList();
  list->setCurrentIndex(list->model()->index(0, 0));
  for (const char* appearance : {"light", "dark"}) {
    SCOPED_TRACE(appearance);
    services.settings().set(kAppearanceKey, appearance);
    // Lets queued work from the change of appearance run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage picture = list->viewport()->grab().toImage();
    const QRect row = list->visualRect(list->model()->index(0, 0));
    // Read from the picture itself, so contrast is measured against the colour really painted.
    const QColor fill = test::dominantColor(picture, row);
    // Text starts after the badge; the title fills the upper half of the
    // row's text, the second line the lower.
    const QRect text = row.adjusted(70, 2, -16, -2);
    const QRect titleBand(text.left(), text.top(), text.width(), text.height() / 2);
    // Starts just below the title's band. In a row from y 0 to 59 the text runs from 2 to 57, the
    // title band from 2 to 29 and this one from 31 to 56.
    const QRect secondBand(text.left(), text.center().y() + 2, text.width(), text.height() / 2 - 2);
    const double title = strongestContrast(picture, titleBand, fill);
    const double second = strongestContrast(picture, secondBand, fill);
    EXPECT_GE(title, 4.5);
    // Relative to the title, so with a title at the floor of 4.5 the second line needs at least
    // 4.05.
    EXPECT_GE(second, 0.9 * title);
  }
  services.settings().set(kAppearanceKey, "dark");
}

TEST_F(HabitsListViewTest, RestoringAfterFiveDaysPausesTheArchivedDays) {
  const auto active = addHabit("Бег");
  const auto archived = addHabit("Чтение");
  archived->setArchivedFromKey(20250307);
  context->save();
  auto view = makeView();
  EXPECT_EQ(titles(view->activeModel()), std::vector<std::string>{"Бег"});
  EXPECT_EQ(titles(view->archivedModel()), std::vector<std::string>{"Чтение"});
  view->restore(archived);
  // Both ends count: 7 to 11 March are the five archived days, and today, the 12th, is active
  // again.
  EXPECT_EQ(archived->pauses(), (std::vector<DayRange>{DayRange(day(20250307), day(20250311))}));
  EXPECT_EQ(view->activeModel().rowCount(), 2);
  EXPECT_EQ(view->archivedModel().rowCount(), 0);
}

// The two sections treat emptiness differently: the active one shows a text in place of its rows,
// the archive is not shown at all.
TEST_F(HabitsListViewTest, AnEmptyStoreShowsTheEmptyActiveSectionAndNoArchive) {
  auto view = makeView();
  EXPECT_TRUE(view->showsNoActiveText());
  EXPECT_FALSE(view->showsArchive());
}

}  // namespace
}  // namespace quelto
