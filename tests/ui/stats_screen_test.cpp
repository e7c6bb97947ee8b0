/*
 * Checks the statistics screen over a small store: stepping between periods, the comparison
 * switch, dragging and reordering blocks, the empty state, and drawing in both colour schemes.
 * Tests that need data save it first and build the screen afterwards, because the screen is handed
 * an engine computed from the store at that moment. Block order is checked from two sides, as the
 * frames the screen shows and as the comma-separated list in the settings that the screen and the
 * tests share.
 */
#include "ui/stats/stats_screen.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QStackedWidget>

#include "ui/components/app_router.h"
#include "ui/components/colors.h"
#include "ui/qt_app.h"
#include "ui/stats/stats_block_drag.h"
#include "ui/stats/stats_block_frame.h"
#include "ui/stats/stats_cards.h"
#include "ui/stats/stats_order_sheet.h"
#include "ui/today_fixture.h"

namespace quelto::test {
namespace {

class StatsScreenTest : public TodayTest {
 protected:
  // Qt aborts when a widget is built without an application object, so one has to exist before the
  // first screen.
  StatsScreenTest() { ensureQApplication(); }

  // Four habits with three weeks of marks before Wednesday 12 March.
  void seed() {
    // The day target of 8000 equals the amount of each water mark below, so each marked day
    // reaches it.
    auto water = addHabit("Вода", HabitMeasure::atLeast, Cadence::daily, {}, 8000);
    water->setColorName("sky");
    water->setIconName("drop.fill");
    auto workout = addHabit("Зарядка");
    workout->setColorName("emerald");
    workout->setIconName("figure.walk");
    auto english = addHabit("Английский", HabitMeasure::check, Cadence::weekdays, {1, 3, 5});
    auto pool = addHabit("Бассейн", HabitMeasure::check, Cadence::weekly, {}, std::nullopt, 2);
    // Colours and icons are set after addHabit has saved the habits, so they need a save of their
    // own.
    context->save();
    // Covers 23 days, Monday 17 February to Tuesday 11 March; today gets its single mark after the
    // loop. Remainders of the day number give each habit its own rhythm: workout misses one day in
    // three, water has every second day.
    for (std::int64_t n = today.dayNumber() - 23; n < today.dayNumber(); ++n) {
      const LocalDate d = LocalDate::fromDayNumber(n);
      if (n % 3 != 0) addMark(*workout, d, true);
      if (n % 2 == 0) addMark(*water, d, true, 8000);
      if (n % 4 == 1) addMark(*english, d, true);
      if (n % 5 == 0) addMark(*pool, d, true);
    }
    addMark(*workout, today, true);
  }

  // The engine reads the store once, here. Habits and marks saved later reach the screen only
  // through another setInputs call with a new engine.
  std::unique_ptr<StatsScreen> makeScreen() {
    auto screen = std::make_unique<StatsScreen>(*context, router, settings);
    screen->setInputs(today, engine(), calendar);
    return screen;
  }

  // Turns the visible frames into their block kinds, in display order, so a whole layout compares
  // as one list.
  static std::vector<StatsBlock> shown(const StatsScreen& screen) {
    std::vector<StatsBlock> blocks;
    for (StatsBlockFrame* frame : screen.shownFrames()) blocks.push_back(frame->block());
    return blocks;
  }

  // Built from the settings of the base class, which exist before this member, and outlives the
  // screens, which are locals of the tests.
  AppRouter router{settings};
};

TEST_F(StatsScreenTest, FirstDisplayAndNavigationFollowTheActionTable) {
  seed();
  auto screen = makeScreen();
  EXPECT_FALSE(screen->nextButton()->isEnabled());
  EXPECT_TRUE(screen->backToCurrentButton()->isHidden());
  EXPECT_FALSE(screen->hint()->isHidden());
  using B = StatsBlock;
  EXPECT_EQ(shown(*screen), (std::vector<B>{B::now, B::comparison, B::daily, B::habits, B::stable, B::changes}));

  screen->previousButton()->click();
  EXPECT_TRUE(screen->nextButton()->isEnabled());
  EXPECT_FALSE(screen->backToCurrentButton()->isHidden());
  EXPECT_EQ(screen->backToCurrentButton()->text(), QStringLiteral("К текущей неделе"));
  // The block for the current moment has no place in a past week, so comparison moves up to the
  // front until the screen returns to offset 0.
  EXPECT_EQ(shown(*screen).front(), B::comparison);
  screen->backToCurrentButton()->click();
  EXPECT_EQ(screen->model().offset(), 0);
  EXPECT_EQ(shown(*screen).front(), B::now);

  screen->monthButton()->click();
  EXPECT_EQ(screen->model().kind(), PeriodKind::month);
  EXPECT_EQ(screen->model().groupUnits().size(), 3u);
}

TEST_F(StatsScreenTest, TheSwitchKeepsItsWidgetAndTheNoteAcrossRedraws) {
  seed();
  // A habit that starts today adds nothing; one archived last week is missing now.
  auto gone = addHabit("Старая");
  // With its only mark on 3 March and the archive starting on 10 March, this habit belongs to the
  // previous week but not to the current one. That difference is what makes the switch appear.
  gone->setArchivedFromKey(20250310);
  addMark(*gone, day(20250303), true);
  context->save();
  auto screen = makeScreen();
  QCheckBox* box = screen->comparisonBlock()->commonOnlySwitch();
  ASSERT_FALSE(box->isHidden());
  box->click();
  EXPECT_TRUE(screen->model().commonOnly());
  // Feeding the same inputs again forces a redraw. The pointer comparison below proves that the
  // checkbox was kept, not replaced by a new one in the same state.
  screen->setInputs(today, engine(), calendar);
  EXPECT_EQ(screen->comparisonBlock()->commonOnlySwitch(), box);
  EXPECT_TRUE(box->isChecked());
  screen->previousButton()->click();
  EXPECT_TRUE(screen->model().commonOnly());
}

TEST_F(StatsScreenTest, DropsAcceptOnlyBlocksAndReorderWithinTheDrop) {
  seed();
  auto screen = makeScreen();
  StatsBlockFrame* daily = screen->frame(StatsBlock::daily);
  // Sends the enter event straight to the daily frame, without a real drag, and reports whether
  // the frame took it.
  const auto drag = [&](QMimeData& data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(daily, &enter);
    return enter.isAccepted();
  };
  QMimeData text;
  // The word matches a block name in the stored order, so the refusal shows that a fitting text is
  // not enough without the block mime type.
  text.setText(QStringLiteral("now"));
  EXPECT_FALSE(drag(text));
  EXPECT_FALSE(daily->isHighlighted());

  QMimeData block;
  block.setData(QString::fromUtf8(StatsBlockDrag::kMimeType.data()),
                QByteArray::fromStdString(StatsBlockDrag{StatsBlock::now}.encode()));
  EXPECT_TRUE(drag(block));
  EXPECT_TRUE(daily->isHighlighted());
  QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &block, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(daily, &drop);
  EXPECT_FALSE(daily->isHighlighted());
  // Taking now out leaves comparison at 0 and daily at 1; now goes in at 2, the index daily had
  // before the drop.
  EXPECT_EQ(settings.get(kStatsBlockOrder), "comparison,daily,now,habits,stable,changes");
  EXPECT_EQ(screen->shownFrames()[2], screen->frame(StatsBlock::now));
  EXPECT_TRUE(screen->hint()->isHidden());
}

TEST_F(StatsScreenTest, MenuMovesAndTheSheetKeepTheOrderAndTheResetStoresEmpty) {
  seed();
  auto screen = makeScreen();
  QMenu* menu = screen->frame(StatsBlock::changes)->makeMenu(screen.get());
  ASSERT_EQ(menu->actions().size(), 3);
  menu->actions().at(1)->trigger();  // "В начало"
  EXPECT_EQ(settings.get(kStatsBlockOrder), "changes,now,comparison,daily,habits,stable");
  EXPECT_EQ(screen->shownFrames().front(), screen->frame(StatsBlock::changes));

  StatsOrderSheet sheet(screen->model());
  EXPECT_EQ(sheet.shownOrder().front(), StatsBlock::changes);
  // Qt counts the destination before the row is taken out, so 6 in a list of six rows means behind
  // the last one: changes goes from the front to the end.
  sheet.list()->model()->moveRow(QModelIndex(), 0, QModelIndex(), 6);
  EXPECT_EQ(settings.get(kStatsBlockOrder), "now,comparison,daily,habits,stable,changes");
  sheet.resetOrder();
  // Looks at the optional itself, to tell a key stored with an empty value from a key that is
  // absent.
  EXPECT_EQ(settings.find(kStatsBlockOrder), std::optional<std::string>(""));
  EXPECT_EQ(screen->shownFrames().front(), screen->frame(StatsBlock::now));
  delete menu;
}

TEST_F(StatsScreenTest, EmptyStoreShowsOnlyTheEmptyText) {
  auto screen = makeScreen();
  EXPECT_FALSE(screen->emptyText()->isHidden());
  EXPECT_TRUE(screen->hint()->isHidden());
  EXPECT_TRUE(screen->shownFrames().empty());
  screen->showTrophies();
  // Index 0 is the root page; opening the trophies has to leave it, and popToRoot has to come
  // back.
  EXPECT_NE(screen->navigation()->currentIndex(), 0);
  screen->popToRoot();
  EXPECT_EQ(screen->navigation()->currentIndex(), 0);
}

TEST_F(StatsScreenTest, RendersInLightAndDark) {
  seed();
  settings.set(kStatsHintSeen, true);
  for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    // Scheme and palette are both set before the screen is built, so it is created in the colours
    // under test.
    setCurrentColorScheme(scheme);
    QApplication::setPalette(makeWidgetPalette(scheme, DarkBackground::navy, AccentTone::tovi));
    auto screen = makeScreen();
    screen->resize(1100, 1900);
    screen->show();
    QApplication::processEvents();
    const QPixmap shot = screen->grab();
    // A grabbed pixmap is measured in device pixels, so this equality holds at a display scale of
    // 1.
    EXPECT_EQ(shot.size(), QSize(1100, 1900));
    // Pictures are written only when the variable names a folder; otherwise the test checks just
    // that drawing works and gives the right size.
    if (const char* dir = std::getenv("QUELTO_SHOT_DIR")) {
      shot.save(QString::fromUtf8(dir) + (scheme == ColorScheme::light ? QStringLiteral("/stats-light.png")
                                                                       : QStringLiteral("/stats-dark.png")));
    }
  }
}

}  // namespace
}  // namespace quelto::test
