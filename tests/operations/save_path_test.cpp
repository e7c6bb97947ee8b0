/*
 * Checks how SavePath turns saves into notices, counts and rollbacks, and how the services around
 * it debounce refresh requests. The fixture counts the saved and failed notices, so each test
 * compares those counts with what the store holds. Failures are produced by making the store's
 * writes fail around a single save. The manual clock and scheduler make times exact.
 */
#include "operations/save_path.h"

#include <gtest/gtest.h>

#include "operations/operations_fixture.h"
#include "store/day_note.h"

namespace quelto::test {
namespace {

class SavePathTest : public OperationsTest {
 protected:
  // The fixture's own save path, shared by the tests that do not need a fresh batch depth or
  // failure count.
  SavePath& path() { return services.savePath(); }
  void changeSomething() { context->insert(std::make_shared<DayNote>(day(20250301), "заметка", clock.now())); }
};

// Good saves inside a batch owe one notice, posted when the outermost batch closes, while a
// failure is posted at once. A later failure does not cancel a notice already owed, hence one
// saved and one failed in the mixed case.
TEST_F(SavePathTest, BatchesFoldGoodSavesIntoOneNotice) {
  // Each step: open (+1) or close (-1) a batch, or save (0) with the writes
  // passing or failing. Counts are checked after each step.
  struct Step {
    int batch;
    bool fail;
    int saved;
    int failed;
  };
  const struct {
    const char* name;
    std::vector<Step> steps;
  } kCases[] = {
      {"two good saves in one batch", {{+1, false, 0, 0}, {0, false, 0, 0}, {0, false, 0, 0}, {-1, false, 1, 0}}},
      {"every save fails", {{+1, false, 0, 0}, {0, true, 0, 1}, {0, true, 0, 2}, {-1, false, 0, 2}}},
      {"nothing saved", {{+1, false, 0, 0}, {-1, false, 0, 0}}},
      {"nested batches post when the outer closes",
       {{+1, false, 0, 0}, {+1, false, 0, 0}, {0, false, 0, 0}, {-1, false, 0, 0}, {-1, false, 1, 0}}},
      {"a failure inside a batch keeps the owed notice",
       {{+1, false, 0, 0}, {0, false, 0, 0}, {0, true, 0, 1}, {-1, false, 1, 1}}},
      {"a save without changes still posts", {{0, false, 1, 0}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Depth and failure count start at zero for each case, but the notices go through the
    // fixture's centre, so dataSaved and saveFailed count them and need the differences taken
    // below.
    SavePath fresh(notifications);
    int failures = 0;
    const int savedBefore = dataSaved();
    const int failedBefore = saveFailed();
    for (const auto& step : c.steps) {
      if (step.batch > 0) fresh.beginSaveBatch();
      if (step.batch < 0) fresh.endSaveBatch();
      if (step.batch == 0) {
        // The case with a single step leaves the context unchanged on purpose, to show that a save
        // with nothing to write still posts.
        if (c.steps.size() > 1) changeSomething();
        failWrites(step.fail);
        EXPECT_EQ(fresh.saveOrRollback(*context), !step.fail);
        failures += step.fail ? 1 : 0;
        // Writes work again before the next step, so a failure affects only the save it was meant
        // for.
        failWrites(false);
      }
      EXPECT_EQ(dataSaved() - savedBefore, step.saved);
      EXPECT_EQ(saveFailed() - failedBefore, step.failed);
    }
    EXPECT_EQ(fresh.saveBatchDepth(), 0);
    EXPECT_FALSE(fresh.saveBatchPending());
    EXPECT_EQ(fresh.saveFailureCount(), failures);
  }
}

TEST_F(SavePathTest, AFailedSaveDiscardsEveryUnsavedChangeAndIsCounted) {
  auto note = std::make_shared<DayNote>(day(20250301), "раньше", clock.now());
  context->insert(note);
  context->save();
  note->setText("изменено другим кодом");  // unsaved, not part of the failing change
  changeSomething();
  // A value no counter can have, so the check below also fails if the observer never ran.
  std::int64_t countSeenByObserver = -1;
  const auto watch = notifications.subscribe(std::string(kProgressSaveFailed), [&](const Notification&) {
    countSeenByObserver = path().saveFailureCount();
  });

  failWrites(true);
  EXPECT_FALSE(path().saveOrRollback(*context));
  failWrites(false);

  EXPECT_EQ(countSeenByObserver, 1);  // posted synchronously, after counting
  EXPECT_EQ(note->text(), "раньше");
  // Only the note saved before the failure is left; the inserted one is gone from memory, and the
  // reopened store below confirms it never reached the disk.
  EXPECT_EQ(context->count<DayNote>(), 1u);
  EXPECT_FALSE(context->hasChanges());
  EXPECT_EQ(reopen()->count<DayNote>(), 1u);

  // Raises the same counter as a failed save without going through one.
  path().countRefusedChange();
  EXPECT_EQ(path().saveFailureCount(), 2);
  EXPECT_EQ(saveFailed(), 1);  // a refused change posts nothing
}

// A save whose commit is refused (its safety copy failed, say) saved
// nothing and failed nothing: the change is rolled back without a notice or
// a counted failure. One that is let through is an ordinary save.
TEST_F(SavePathTest, ARefusedCommitRollsBackWithoutANotice) {
  // The refused round runs first and must leave the note count as it was; the allowed round then
  // adds exactly one.
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "refused");
    const std::size_t notesBefore = context->count<DayNote>();
    const int savedBefore = dataSaved();
    changeSomething();
    // Counts the calls, since the question must be put once per save whichever way it is answered.
    int asked = 0;
    EXPECT_EQ(path().saveOrRollback(*context,
                                    [&] {
                                      ++asked;
                                      return allowed;
                                    }),
              allowed);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(context->count<DayNote>(), notesBefore + (allowed ? 1 : 0));
    EXPECT_EQ(reopen()->count<DayNote>(), notesBefore + (allowed ? 1 : 0));
    EXPECT_EQ(dataSaved() - savedBefore, allowed ? 1 : 0);
    EXPECT_EQ(saveFailed(), 0);
    EXPECT_EQ(path().saveFailureCount(), 0);
  }
}

TEST_F(SavePathTest, TheMascotHearsTheOverrideWhenSetElseNow) {
  services.reportAction();
  path().setActionDateOverride(Instant(5));
  services.reportAction();
  // The first report carries the clock's time and the second the override of 5, so the override is
  // read when an action is reported.
  EXPECT_EQ(mascot.actions, (std::vector<Instant>{clock.now(), Instant(5)}));
}

TEST_F(SavePathTest, RefreshRequestsAreDebounced) {
  services.requestReminderRefresh();
  services.requestWidgetPublish();
  // The second requests at 0.2 s restart both waits. Reminders refresh 0.3 s later: nothing at
  // 0.49, one run at 0.5. The widget waits longer and has been published by 0.61, again once for
  // two requests.
  scheduler.advance(0.2);
  services.requestReminderRefresh();
  services.requestWidgetPublish();
  scheduler.advance(0.29);
  EXPECT_EQ(refreshes.reminderRefreshes, 0);
  scheduler.advance(0.01);
  EXPECT_EQ(refreshes.reminderRefreshes, 1);
  EXPECT_EQ(refreshes.widgetPublishes, 0);
  scheduler.advance(0.11);
  EXPECT_EQ(refreshes.widgetPublishes, 1);

  services.requestReminderRefresh();
  services.cancelReminderRefresh();
  // A full second is well past the reminder delay, so a cancelled request that was still queued
  // would show up as a second refresh.
  scheduler.advance(1);
  EXPECT_EQ(refreshes.reminderRefreshes, 1);
}

}  // namespace
}  // namespace quelto::test
