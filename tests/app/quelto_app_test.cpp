#include "app/quelto_app.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include <QApplication>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "domain/schedule_rule.h"
#include "exchange/widget_queue.h"
#include "platform/file_locations.h"
#include "store/completion.h"
#include "store/habit.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/files.h"

namespace quelto {
namespace {

void ensureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

// Points the program's data folder at a scratch folder while it lives.
class ScratchHome {
 public:
  ScratchHome() {
    if (const char* old = std::getenv("QUELTO_HOME")) old_ = old;
    ::setenv("QUELTO_HOME", folder_.path().c_str(), 1);
  }
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;
  ~ScratchHome() {
    if (old_) {
      ::setenv("QUELTO_HOME", old_->c_str(), 1);
    } else {
      ::unsetenv("QUELTO_HOME");
    }
  }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  test::TempFolder folder_;
  std::optional<std::string> old_;
};

// A mark the widget queued while the program was closed is in the store once
// the application stands, before its window first paints.
TEST(QueltoAppTest, TheWidgetsQueuedMarkIsInTheStoreBeforeTheFirstFrame) {
  ensureApplication();
  ScratchHome home;
  const std::optional<FileLocations> locations = FileLocations::resolve();
  ASSERT_TRUE(locations);
  const Uuid habitID = Uuid::generate();
  const LocalDate day(2025, 1, 20);
  {
    StoreProvider stores(locations->root());
    ScheduleRule rule;
    rule.cadence = Cadence::daily;
    rule.effectiveFrom = LocalDate(2020, 1, 1);
    ModelContext& main = stores.container(false).mainContext();
    main.insert(std::make_shared<Habit>(habitID, "Пробежка", LocalDate(2020, 1, 1), rule, 0, Instant(0)));
    main.save();
  }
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
