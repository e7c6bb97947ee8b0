#include "ui/components/first_frame.h"

#include <memory>

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "qt_app.h"

namespace quelto {
namespace {

// Work asked for before a window shows runs once its first frame is on
// screen, once, and never while the showing itself is still under way;
// asked for in a window already on screen it waits for the next turn of
// the event loop; a window closed first drops it.
TEST(FirstFrameTest, WorkWaitsForTheFirstFrameAndRunsOnce) {
  test::ensureQApplication();
  const struct {
    const char* name;
    bool shownBefore;
  } kCases[] = {{"asked before the window shows", false}, {"asked in a window on screen", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.resize(200, 100);
    if (c.shownBefore) {
      window.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    int runs = 0;
    bool exposedWhenRun = false;
    runAfterFirstFrame(window, [&] {
      ++runs;
      exposedWhenRun = window.windowHandle() != nullptr && window.windowHandle()->isExposed();
    });
    window.show();
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }));
    EXPECT_TRUE(exposedWhenRun);
    window.hide();
    window.show();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
  }

  int runs = 0;
  {
    auto window = std::make_unique<QWidget>();
    runAfterFirstFrame(*window, [&] { ++runs; });
    window->show();
  }
  QTest::qWait(50);
  EXPECT_EQ(runs, 0) << "a window closed before its frame drops the work";
}

}  // namespace
}  // namespace quelto
