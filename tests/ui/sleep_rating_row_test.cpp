/*
 * Drives the sleep rating row through a hand-set clock and a settings file, checking when it
 * appears, how its two buttons change the answer and what outlives a restart. The row reads its
 * state from a centre built over the settings, and pressing a button writes through that centre
 * and calls the publish callback. A second test applies the same restart to the mascot's look
 * periods.
 */
#include "ui/today/sleep_rating_row.h"

#include <memory>

#include <QPushButton>
#include <gtest/gtest.h>

#include "mascot/mascot_test_support.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_settings.h"
#include "platform/file_settings.h"
#include "platform/manual_clock.h"
#include "platform/time_setting_keys.h"
#include "support/files.h"
#include "ui/qt_app.h"

namespace quelto::test {
namespace {

// The row over settings kept in a file, so a restart reads what was written.
class SleepRatingRowTest : public testing::Test {
 protected:
  SleepRatingRowTest() {
    ensureQApplication();
    // With the zone set to UTC, the hours given to the clock are also the local hours the row
    // judges by.
    settings_->set(kTimeZoneIdKey, "UTC");
  }

  // Settings are reopened from the same file first, because the new centre is built over them. A
  // row meant to show the restarted state has to be created after this call.
  void restart() {
    settings_ = std::make_unique<FileSettings>(folder_.path() / "settings.json");
    center_ = std::make_unique<ToviCenter>(*settings_, clock_);
  }
  QPushButton* button(SleepRatingRow& row, const char* name) { return row.findChild<QPushButton*>(QString::fromLatin1(name)); }

  TempFolder folder_;
  // One minute before the 07:00 at which the row is first expected to show. The members below rely
  // on their order: the folder gives the settings their path, and the settings and clock feed the
  // centre.
  ManualClock clock_{utc(2025, 6, 10, 6, 59)};
  std::unique_ptr<FileSettings> settings_ = std::make_unique<FileSettings>(folder_.path() / "settings.json");
  std::unique_ptr<ToviCenter> center_ = std::make_unique<ToviCenter>(*settings_, clock_);
};

TEST_F(SleepRatingRowTest, ShowsAfterTheWindowAndAnswersReplaceAndClear) {
  int published = 0;
  SleepRatingRow row(*center_, [&] { ++published; });
  EXPECT_FALSE(row.model().visible) << "inside the window";
  clock_.set(utc(2025, 6, 10, 7, 0, 30));
  // Moving the clock alone is not relied on to update the row; it is asked to look at the time
  // again.
  row.reevaluate();
  ASSERT_TRUE(row.model().visible);
  EXPECT_FALSE(row.model().current);

  // Set up so that the rested answer has a focus to remove. Later steps end on tired, and the
  // focus must not come back.
  center_->chooseFocus(*Uuid::parse("11111111-2222-3333-4444-555555555555"), "result", LocalDate(2025, 6, 10));
  const struct {
    const char* press;
    bool rested;
    bool tired;
  } kSteps[] = {
      {"sleep-tired", false, true},   // set
      {"sleep-rested", true, false},  // replace in one step
      {"sleep-rested", false, false}, // take back
      {"sleep-tired", false, true},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.press);
    button(row, step.press)->click();
    EXPECT_EQ(row.model().restedSelected(), step.rested);
    EXPECT_EQ(row.model().tiredSelected(), step.tired);
    EXPECT_EQ(button(row, "sleep-rested")->isChecked(), step.rested);
  }
  // One call per press, including the one that takes an answer back.
  EXPECT_EQ(published, 4);
  EXPECT_EQ(center_->focus(), std::nullopt) << "the rested answer removed the focus";

  restart();
  SleepRatingRow again(*center_, {});
  EXPECT_TRUE(again.model().tiredSelected()) << "the answer survives a restart";
  // Late in the evening the row hides even though the day's answer is still recorded.
  clock_.set(utc(2025, 6, 10, 23, 30));
  again.reevaluate();
  EXPECT_FALSE(again.model().visible);
  EXPECT_TRUE(again.isHidden());
}

TEST_F(SleepRatingRowTest, PeriodsSurviveARestartAndASecondRefreshWritesNothing) {
  SequenceRandomSource random{{1, 0, 1}};
  {
    // The inner scope ends this object before restart replaces the settings it was built on.
    ToviLookCenter looks(*settings_, random);
    looks.refresh(clock_.now());
    EXPECT_EQ(looks.revision(), 1);
  }
  restart();
  ToviLookCenter looks(*settings_, random);
  EXPECT_EQ(looks.periods().size(), 5u);
  const std::string stored = readText(folder_.path() / "settings.json");
  looks.refresh(clock_.now() + 60);
  // The revision counts changes made by this object, not a stored total: the first one reached 1
  // by creating the periods, while this one loads five and has nothing to change, so the file text
  // must also stay identical.
  EXPECT_EQ(looks.revision(), 0);
  EXPECT_EQ(readText(folder_.path() / "settings.json"), stored);
}

}  // namespace
}  // namespace quelto::test
