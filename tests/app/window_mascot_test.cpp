// The mascot as the program runs it: the application's mascot over the
// test's clock and scheduler, inside the real main window, whose root view
// is not a window of its own.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "app/window_fixture.h"
#include "mascot/tovi_settings.h"
#include "operations/habit_day_marking.h"
#include "store/habit.h"
#include "ui/components/app_tab.h"
#include "ui/components/page_header.h"
#include "ui/mascot/tovi_reaction_overlay.h"
#include "ui/root/root_model.h"

namespace quelto {
namespace {

using test::WindowFixture;

ToviReactionOverlay* overlayOf(const WindowFixture& f) { return f.window->findChild<ToviReactionOverlay*>(); }

// A reaction that came while another window was active waits, and shows
// once the main window is active again: for a save made meanwhile (another
// program marked the day's last habit) and for the comeback greeting the
// window's first showing found.
TEST(WindowMascotTest, AReactionHeldWhileAnotherWindowIsActiveShowsOnReturn) {
  const struct {
    const char* name;
    bool comeback;
    const char* title;
  } kCases[] = {
      {"the day's plan done by a save elsewhere", false, "План дня выполнен"},
      {"the comeback found at the first showing", true, "Давно не виделись"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    const auto first = f.addHabit("Зарядка");
    const auto last = f.addHabit("Чтение");
    QWidget other;
    const auto away = [&] {
      other.show();
      other.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    };
    if (c.comeback) {
      (void)f.settings.set(kToviLastOpenKey, f.today().dayKey() - 5);
      f.make();
      f.window->show();
      away();
      ASSERT_TRUE(QTest::qWaitFor([&] { return f.settings.get(kToviLastOpenKey) == f.today().dayKey(); }));
    } else {
      toggleHabitDay(*first, f.today(), f.today(), f.context(), f.services);
      f.open();
      away();
      toggleHabitDay(*last, f.today(), f.today(), f.context(), f.services);
      f.scheduler.advance(RootModel::kAfterSaveDelaySeconds);
    }
    ASSERT_NE(overlayOf(f), nullptr);
    EXPECT_FALSE(overlayOf(f)->cardShown()) << "nothing shows over an inactive window";

    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    QApplication::processEvents();
    ASSERT_TRUE(f.mascot.center().reaction());
    EXPECT_EQ(f.mascot.center().reaction()->event.title, c.title);
    ASSERT_TRUE(overlayOf(f)->cardShown());
    EXPECT_EQ(overlayOf(f)->model()->title, c.title);
  }
}

// The greeting shown as the window opens stands below the shown page's
// header, whatever tab shows: the settings button and the page's own buttons
// stay uncovered and in reach while it shows, also on a tab chosen then.
TEST(WindowMascotTest, TheStartUpCardLeavesThePageHeaderUncovered) {
  WindowFixture f;
  (void)f.addHabit("Зарядка");
  (void)f.settings.set(kToviLastOpenKey, f.today().dayKey() - 5);
  f.make();
  f.window->resize(1100, 760);
  f.window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return overlayOf(f) != nullptr && overlayOf(f)->cardShown(); }));
  for (const AppTab tab : kAllAppTabs) {
    SCOPED_TRACE(static_cast<int>(tab));
    f.router().setTab(tab);
    QApplication::processEvents();
    ToviReactionOverlay* card = overlayOf(f);
    ASSERT_TRUE(card->cardShown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->y() == card->restingTop(); }));
    const PageHeader* header = nullptr;
    for (const PageHeader* each : f.window->findChildren<PageHeader*>()) {
      if (each->isVisible()) header = each;
    }
    ASSERT_NE(header, nullptr);
    const QRect headerBox(header->mapTo(f.window.get(), QPoint(0, 0)), header->size());
    const QRect cardBox(card->mapTo(f.window.get(), QPoint(0, 0)), card->size());
    EXPECT_FALSE(cardBox.intersects(headerBox)) << "the card at " << cardBox.y() << " covers the header down to "
                                                << headerBox.bottom();
  }
}

// A program left running keeps its outfit schedule true to the clock and to
// the sleep window: awake in the morning after days without a restart, and
// awake at once when the sleep window is moved to end before now.
TEST(WindowMascotTest, TheOutfitScheduleFollowsTheDaysAndTheSleepWindow) {
  const auto ranFor = [](WindowFixture& f) {
    // Five days later, at 10:30.
    f.scheduler.advance(5 * 86'400 - 1.5 * 3600);
  };
  const auto movedTheWake = [](WindowFixture& f) {
    // At 01:45, asleep; the window now ends at 01:41.
    f.scheduler.advance(13.75 * 3600);
    ASSERT_TRUE(f.mascot.looks().schedule().segmentAt(f.clock.now())->sleeping);
    (void)f.settings.set(kToviSleepEndKey, std::int64_t{101});
    f.scheduler.advance(5 * 60);
  };
  const struct {
    const char* name;
    void (*run)(WindowFixture&);
  } kCases[] = {{"left running for five days", +ranFor}, {"the wake moved before now", +movedTheWake}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    f.open();
    c.run(f);
    const auto segment = f.mascot.looks().schedule().segmentAt(f.clock.now());
    ASSERT_TRUE(segment);
    EXPECT_FALSE(segment->sleeping);
    EXPECT_NE(segment->outfit, ToviOutfit::pajamas);
    EXPECT_EQ(LocalDate::fromDate(segment->start, "UTC"), f.today()) << "the period woken into today";
  }
}

}  // namespace
}  // namespace quelto
