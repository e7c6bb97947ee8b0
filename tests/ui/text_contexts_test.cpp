// A short Russian text that means different things in different places is
// translated for each place on its own where the language tells them apart.

#include <functional>
#include <memory>
#include <string>

#include <QLabel>

#include <gtest/gtest.h>

#include "domain/health_metric.h"
#include "domain/interface_language.h"
#include "domain/stats_engine.h"
#include "store/goal.h"
#include "store/model_container.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/components/app_router.h"
#include "ui/components/screen_blocks.h"
#include "ui/goals/plan/tracker_editor_model.h"
#include "ui/qt_app.h"
#include "ui/settings/settings_screen.h"

namespace quelto::test {
namespace {

class TextContextsTest : public ::testing::Test, public ServicesFixture {
 protected:
  TextContextsTest() : ServicesFixture(Instant(790'000'000)) { ensureQApplication(); }

  // Whether the settings screen holds a label reading `text`.
  bool settingsLabelReads(const std::string& text) {
    SettingsScreen screen(SettingsScreen::Environment{
        services, stores, stores.container(false).mainContext(), router, notifications,
        [] { return StatsEngine(); }, [] { return LocalDate(2025, 3, 12); }, [] {}});
    for (const QLabel* label : screen.findChildren<QLabel*>()) {
      if (label->text().toStdString() == text) return true;
    }
    return false;
  }

  ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  StoreProvider stores{folder.path()};
  AppRouter router{settings};
  LocalNotificationCenter notifications;
};

std::string rangeTopLabel() {
  TrackerEditorModel editor(std::make_shared<Goal>(Uuid::generate(), "Экзамен", Instant(0)), nullptr);
  editor.threshold = TrackerThreshold::range;
  return editor.highBoundLabel();
}

// «Шаги»: steps walked, a goal's steps. «До»: the top of a range of values,
// the end of the quiet hours.
TEST_F(TextContextsTest, EachPlaceHasItsOwnTranslation) {
  const struct {
    const char* language;
    const char* stepsWalked;
    const char* goalSteps;
    const char* rangeTop;
    const char* quietHoursEnd;
  } kCases[] = {
      {"fr", "Pas", "Étapes", "À", "Jusqu’à"},
      {"ja", "歩数", "ステップ", "まで", "まで"},
      {"tr", "Adımlar", "Adımlar", "Üst sınır", "Bitiş"},
      {"zh-Hans", "步数", "步骤", "至", "至"},
      {"ru", "Шаги", "Шаги", "До", "До"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    setAppLanguage(c.language);
    EXPECT_EQ(HealthMetric(HealthMetric::steps).title(), c.stepsWalked);
    EXPECT_EQ(title(GoalBlock::steps), c.goalSteps);
    EXPECT_EQ(rangeTopLabel(), c.rangeTop);
    EXPECT_TRUE(settingsLabelReads(c.quietHoursEnd));
  }
  setAppLanguage(std::nullopt);
}

}  // namespace
}  // namespace quelto::test
