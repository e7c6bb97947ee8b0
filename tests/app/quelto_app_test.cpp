#include "app/quelto_app.h"

#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app_test_support.h"
#include "exchange/widget_queue.h"
#include "platform/file_locations.h"
#include "store/completion.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/files.h"

namespace quelto {
namespace {

// A mark the widget queued while the program was closed is in the store once
// the application stands, before its window first paints.
TEST(QueltoAppTest, TheWidgetsQueuedMarkIsInTheStoreBeforeTheFirstFrame) {
  test::ensureApplication();
  const test::TempFolder home;
  const test::ScopedVariable homeVariable("QUELTO_HOME", home.path().string());
  const std::optional<FileLocations> locations = FileLocations::resolve();
  ASSERT_TRUE(locations);
  const Uuid habitID = test::addDailyHabit(locations->root());
  const LocalDate day(2025, 1, 20);
  WidgetQueue queue;
  queue.operations.push_back({Uuid::generate(), habitID, day, MarkState::done, MarkVersion{Instant(5), "widget"}, {}});
  std::filesystem::create_directories(locations->sharedContainer());
  test::writeText(locations->sharedContainer() / kWidgetQueueFileName, widgetQueueToJson(queue).dump());

  QueltoApp app(*locations);
  bool marked = false;
  app.stores().container(false).mainContext().forEach<Completion>([&](const Completion& mark) {
    marked = marked || (mark.habitID() == habitID && mark.dateKey() == day.dayKey() && mark.isDone());
  });
  EXPECT_TRUE(marked);
}

}  // namespace
}  // namespace quelto
